#pragma once

#include <QString>

// The digest under which the teacher password is kept; the password itself
// is never stored. The count of characters is taken after trimming spaces,
// the characters themselves from the text as typed, each by its Windows-1252
// code: the cube of each code is added, and the square of the position too
// whenever the running sum is divisible by 2 or 3.
QString Encrypt(const QString& Sname);

// The longest password the password boxes take; the digest of any text up to
// this length stays within 32 bits.
constexpr int maxPasswordLength = 128;
