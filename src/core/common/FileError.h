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

// Replaces the file with the bytes whole: written beside it, synced to the
// disk, renamed into its place and the folder synced, so that a failure (a
// full disk, a disk that fails a sync) leaves the old file, never a short
// one, and is a failure with the system's reason in `why`. A link in its
// place is replaced, never written through.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why);

// A file or a folder synced to the disk; false, with the errno value in
// `error`, when the system says it is not.
bool syncFile(const QString& path, int* error);
bool syncFolder(const QString& folder, int* error);

// Tests put a failing sync in place of the system's; null restores it.
void setSyncCallForTests(int (*sync)(int));

} // namespace file_error
