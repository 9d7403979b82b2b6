#include "core/roster/NameImport.h"

#include <algorithm>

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

namespace {

enum class Heading { None, First, Surname, Whole, Other };

// What a column's heading names, in the languages the program speaks.
Heading headingOf(const QString& cell) {
    QString h = cell.trimmed().toCaseFolded();
    h.remove(QLatin1Char('.'));
    h.replace(QLatin1Char('_'), QLatin1Char(' '));
    h.replace(QLatin1Char('-'), QLatin1Char(' '));
    static const QStringList first{QStringLiteral("first name"), QStringLiteral("firstname"),
                                   QStringLiteral("forename"),   QStringLiteral("given name"),
                                   QStringLiteral("vorname"),    QStringLiteral("rufname"),
                                   QStringLiteral("prénom"),     QStringLiteral("prenom"),
                                   QStringLiteral("nombre"),     QStringLiteral("nombre de pila")};
    static const QStringList surname{QStringLiteral("surname"),
                                     QStringLiteral("last name"),
                                     QStringLiteral("lastname"),
                                     QStringLiteral("family name"),
                                     QStringLiteral("nachname"),
                                     QStringLiteral("familienname"),
                                     QStringLiteral("nom"),
                                     QStringLiteral("nom de famille"),
                                     QStringLiteral("apellido"),
                                     QStringLiteral("apellidos"),
                                     QStringLiteral("primer apellido")};
    static const QStringList whole{QStringLiteral("name"),
                                   QStringLiteral("pupil"),
                                   QStringLiteral("student"),
                                   QStringLiteral("schüler"),
                                   QStringLiteral("schülerin"),
                                   QStringLiteral("élève"),
                                   QStringLiteral("eleve"),
                                   QStringLiteral("alumno"),
                                   QStringLiteral("alumna"),
                                   QStringLiteral("nom complet"),
                                   QStringLiteral("nombre completo"),
                                   QStringLiteral("full name")};
    static const QStringList other{QStringLiteral("class"),
                                   QStringLiteral("klasse"),
                                   QStringLiteral("classe"),
                                   QStringLiteral("clase"),
                                   QStringLiteral("curso"),
                                   QStringLiteral("grade"),
                                   QStringLiteral("year"),
                                   QStringLiteral("id"),
                                   QStringLiteral("nr"),
                                   QStringLiteral("no"),
                                   QStringLiteral("date of birth"),
                                   QStringLiteral("geburtsdatum"),
                                   QStringLiteral("email"),
                                   QStringLiteral("e mail")};
    if (first.contains(h))
        return Heading::First;
    if (surname.contains(h))
        return Heading::Surname;
    if (whole.contains(h))
        return Heading::Whole;
    return other.contains(h) ? Heading::Other : Heading::None;
}

// A line no class list has as a pupil: a title, with a figure, a date or a
// colon in it.
bool titleLike(const QString& line) {
    for (const QChar c : line) {
        if (c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char(':'))
            return true;
    }
    return false;
}

} // namespace

Choice guess(const Table& table) {
    Choice c;
    if (table.rows.isEmpty())
        return c;
    if (table.separator.isNull()) {
        // A first line that is no name where the others are names.
        const QString top = table.rows.first().value(0);
        int plain = 0;
        for (qsizetype i = 1; i < table.rows.size(); ++i)
            plain += titleLike(table.rows.at(i).value(0)) ? 0 : 1;
        c.header = titleLike(top) && plain * 2 >= int(table.rows.size() - 1);
        return c;
    }
    const QStringList& top = table.rows.first();
    int first = -1;
    int surname = -1;
    int whole = -1;
    bool named = false;
    for (int i = 0; i < top.size(); ++i) {
        const Heading h = headingOf(top.at(i));
        named = named || h != Heading::None;
        if (h == Heading::First && first < 0)
            first = i;
        else if (h == Heading::Surname && surname < 0)
            surname = i;
        else if (h == Heading::Whole && whole < 0)
            whole = i;
    }
    if (named) {
        c.header = true;
        if (first >= 0) {
            c.first = first;
            c.second = surname;
        } else if (whole >= 0) {
            c.first = whole;
        } else if (surname >= 0) {
            c.first = surname;
        }
        return c;
    }
    // No heading: "Surname, First name" on every line reads as one name,
    // the first name first.
    const bool pairs =
        table.separator == QLatin1Char(',') &&
        std::all_of(table.rows.cbegin(), table.rows.cend(), [](const QStringList& r) {
            return r.size() == 2 || (r.size() == 1 && r.first().trimmed().isEmpty());
        });
    if (pairs) {
        c.first = 1;
        c.second = 0;
    }
    return c;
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
