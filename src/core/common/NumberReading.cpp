#include "core/common/NumberReading.h"

#include <QByteArray>

#include <cmath>
#include <string>

namespace reading {
namespace {

// A decimal digit of any script: an answer typed with Arabic-Indic,
// Persian, Devanagari or full-width digits counts by its value.
bool isDigit(QChar c) {
    return c.category() == QChar::Number_DecimalDigit;
}

char asciiDigit(QChar c) {
    return static_cast<char>('0' + c.digitValue());
}

// Collects sign, digits, point and exponent; returns how far the number went.
// `skipSpaces` lets spaces stand anywhere inside (the leading reading).
qsizetype scanNumber(const QString& text, qsizetype pos, bool skipSpaces, std::string& out) {
    const auto skip = [&](qsizetype p) {
        while (skipSpaces && p < text.size() && text.at(p) == QLatin1Char(' '))
            ++p;
        return p;
    };
    qsizetype p = skip(pos);
    if (p < text.size() && (text.at(p) == QLatin1Char('+') || text.at(p) == QLatin1Char('-'))) {
        out += static_cast<char>(text.at(p).unicode());
        p = skip(p + 1);
    }
    int digits = 0;
    while (p < text.size() && isDigit(text.at(p))) {
        out += asciiDigit(text.at(p));
        ++digits;
        p = skip(p + 1);
    }
    if (p < text.size() && text.at(p) == QLatin1Char('.')) {
        out += '.';
        p = skip(p + 1);
        while (p < text.size() && isDigit(text.at(p))) {
            out += asciiDigit(text.at(p));
            ++digits;
            p = skip(p + 1);
        }
    }
    if (digits == 0) {
        out.clear();
        return pos;
    }
    if (p < text.size() && (text.at(p) == QLatin1Char('e') || text.at(p) == QLatin1Char('E'))) {
        std::string exponent = "e";
        qsizetype q = skip(p + 1);
        if (q < text.size() && (text.at(q) == QLatin1Char('+') || text.at(q) == QLatin1Char('-'))) {
            exponent += static_cast<char>(text.at(q).unicode());
            q = skip(q + 1);
        }
        int expDigits = 0;
        while (q < text.size() && isDigit(text.at(q))) {
            exponent += asciiDigit(text.at(q));
            ++expDigits;
            q = skip(q + 1);
        }
        if (expDigits > 0) {
            out += exponent;
            p = q;
        }
    }
    return p;
}

// Always with "." as the point, whatever the user's locale.
std::optional<double> toDouble(const std::string& number) {
    if (number.empty())
        return std::nullopt;
    bool ok = false;
    const double value = QByteArray::fromStdString(number).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double leadingNumber(const QString& text) {
    std::string number;
    scanNumber(text, 0, true, number);
    return toDouble(number).value_or(0.0);
}

std::optional<std::int16_t> toInt16(double value) {
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> wholeNumber(const QString& text) {
    return toInt16(leadingNumber(text));
}

std::optional<double> strictNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    std::string number;
    const qsizetype end = scanNumber(trimmed, 0, false, number);
    if (end != trimmed.size())
        return std::nullopt;
    return toDouble(number);
}

} // namespace reading
