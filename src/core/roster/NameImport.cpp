#include "core/roster/NameImport.h"

#include "core/common/PupilName.h"
#include "core/common/Spaces.h"
#include "core/roster/ListOrder.h"
#include "core/roster/RosterFormat.h"

#include <QRegularExpression>
#include <QSet>

namespace name_import {
namespace {

// The separator a first line shows: the one it holds most of.
QChar separatorOf(const QString& firstLine) {
    QChar best;
    qsizetype most = 0;
    for (const QChar candidate : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
        const qsizetype count = firstLine.count(candidate);
        if (count > most) {
            most = count;
            best = candidate;
        }
    }
    return best;
}

// The cells of the text's lines; quoted cells may hold the separator and
// doubled quotes. A quote still open at the end of its line ends there.
void split(const QString& text, QChar separator, Table& table) {
    QStringList row;
    QString cell;
    bool quoted = false;
    bool leftOpen = false;
    const auto endRow = [&] {
        row << cell;
        table.rows << row;
        table.openQuote << leftOpen;
        row.clear();
        cell.clear();
        quoted = false;
        leftOpen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            leftOpen = leftOpen || quoted;
            endRow();
        } else if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && !separator.isNull() && cell.isEmpty()) {
            quoted = true;
        } else if (!separator.isNull() && c == separator) {
            row << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty() || quoted) {
        leftOpen = leftOpen || quoted;
        endRow();
    }
}

// The cells the choice names, joined, as the name rule keeps them.
pupil_name::Tidied nameOf(const QStringList& cells, const Choice& choice) {
    const auto cell = [&](int column) { return trimSpaces(cells.value(column)); };
    QString name = cell(choice.first);
    if (choice.second >= 0) {
        const QString more = cell(choice.second);
        name = name.isEmpty() ? more : more.isEmpty() ? name : name + QLatin1Char(' ') + more;
    }
    pupil_name::Tidied tidied = pupil_name::tidy(name);
    tidied.name = trimSpaces(tidied.name);
    return tidied;
}

} // namespace

std::optional<Table> read(const QByteArray& bytes, Refusal* refusal) {
    const auto refuse = [&](Refusal why) -> std::optional<Table> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    if (refusal)
        *refusal = Refusal::None;
    if (bytes.size() > MaxBytes)
        return refuse(Refusal::TooLarge);
    const std::optional<QString> text = roster_format::decode(bytes);
    if (!text || text->contains(QChar(0)))
        return refuse(Refusal::NotText);
    Table table;
    const qsizetype lineEnd = text->indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    table.separator = separatorOf(text->left(lineEnd < 0 ? text->size() : lineEnd));
    split(*text, table.separator, table);
    if (table.rows.size() > MaxLines)
        return refuse(Refusal::TooManyLines);
    return table;
}

QList<Line> plan(const Table& table, const Choice& choice, const QStringList& listed) {
    QList<Line> lines;
    QSet<QString> seen;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        Line line;
        line.row = int(i + 1);
        line.openQuote = table.openQuote.value(i);
        const pupil_name::Tidied name = nameOf(table.rows.at(i), choice);
        line.name = name.name;
        if (i == 0 && choice.header)
            line.kind = Line::Kind::Header;
        else if (name.refusal == pupil_name::Refusal::LoneSurrogate)
            line.kind = Line::Kind::Damaged;
        else if (name.refusal == pupil_name::Refusal::TooLong)
            line.kind = Line::Kind::TooLong;
        else if (line.name.isEmpty())
            line.kind = Line::Kind::Empty;
        else if (seen.contains(line.name))
            line.kind = Line::Kind::Twice;
        else if (list_order::contains(listed, line.name))
            line.kind = Line::Kind::Listed;
        if (line.kind == Line::Kind::Added)
            seen.insert(line.name);
        lines << line;
    }
    return lines;
}

QStringList added(const QList<Line>& lines) {
    QStringList names;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Added)
            names << line.name;
    }
    return names;
}

} // namespace name_import
