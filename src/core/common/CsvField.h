#pragma once

#include <QString>

#include <algorithm>

// A field of a CSV file a spreadsheet reads.
namespace csv_field {

// A spreadsheet runs a field that starts like a formula, quoted or not; an
// apostrophe before it makes it text.
inline QString asText(const QString& field) {
    static const QString formula = QStringLiteral("=+-@\t\r");
    return !field.isEmpty() && formula.contains(field.front()) ? QLatin1Char('\'') + field : field;
}

// The field in quotes, its own quotes doubled, when it holds any of
// `special`; as it is otherwise.
inline QString quoted(const QString& field, const QString& special) {
    if (std::none_of(field.begin(), field.end(), [&](QChar c) { return special.contains(c); }))
        return field;
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace csv_field
