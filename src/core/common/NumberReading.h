#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How the program reads a number typed into a text box.
namespace reading {

// The decimal number the text begins with, spaces ignored, "." as the
// decimal point; reading stops at the first character that cannot continue
// the number. A text that does not begin with a number reads as 0.
double leadingNumber(const QString& text);

// The leading number brought to the nearest whole number, halves to the even
// one, as a 16-bit signed integer; nullopt when it does not fit.
std::optional<std::int16_t> wholeNumber(const QString& text);

// Rounds halves to the even whole number; nullopt outside the 16-bit range.
std::optional<std::int16_t> toInt16(double value);

// The whole text, spaces around it allowed, as a decimal number; nullopt
// when it is not one.
std::optional<double> strictNumber(const QString& text);

} // namespace reading
