#include "gui/ui/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

namespace languages {

namespace {

QString& chosen() {
    static QString language;
    return language;
}

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void add(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

} // namespace

QStringList folders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/zorvane/translations")))};
}

QString install(const QLocale& locale, const QStringList& where) {
    for (const auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();

    const QString english = QStringLiteral("en");
    auto own = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : where) {
        if (own->load(locale, QStringLiteral("zorvane"), QStringLiteral("_"), folder)) {
            found = true;
            break;
        }
    }
    // English needs its file only for the plural forms ("1 answer"); it is
    // built into the program.
    if (!found && !own->load(QStringLiteral(":/i18n/zorvane_en.qm")))
        return chosen() = english;
    const QString language = QLocale(own->language()).name().section(QLatin1Char('_'), 0, 0);
    chosen() = language;
    add(std::move(own));
    if (language == english)
        return english;

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        add(std::move(qt));
    return language;
}

QString current() {
    return chosen();
}

QLocale numbers() {
    return chosen().isEmpty() ? QLocale(QLocale::English) : QLocale(chosen());
}

QString figure(const QString& withPoint) {
    QString out = withPoint;
    return out.replace(QLatin1Char('.'), numbers().decimalPoint());
}

} // namespace languages

QString languages::keepFiguresTogether(const QString& text) {
    // A space before a figure, a sign or a French mark, or between a figure
    // and its unit, does not break.
    static const QRegularExpression breakable(
        QStringLiteral(
            "(?<=\\S) (?=[\\d%:;!?=\\x{00D7}]|X\\b)|(?<=\\d) (?=(?:s|secs?|Sek\\.?|seg|min)\\b)"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    out.replace(breakable, QString(QChar(0x00A0)));
    return out;
}
