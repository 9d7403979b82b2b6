#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Files written whole, and the system's reason when that fails: Qt's own
// text is "Unknown error" for some failed writes, a full disk among them.
namespace file_error {

// The system's words for an errno value.
QString systemReason(int error);

// What the system said about the last failed call on the file: the errno
// value when there is one, else the file's own error text.
QString reason(const QFileDevice& file, int error);

// Replaces the file with the bytes whole, so that a failure leaves the old
// file, never a short one. On failure, `why` holds the system's reason.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why);

} // namespace file_error
