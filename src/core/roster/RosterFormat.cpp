#include "core/roster/RosterFormat.h"

#include "core/common/Cp1252.h"
#include "core/common/PupilName.h"

#include <QStringDecoder>

namespace roster_format {

namespace {

// `plain` tells whether the bytes were UTF-8 without a byte-order mark, as
// this program writes them.
std::optional<QString> decodeTelling(const QByteArray& bytes, bool& plain) {
    plain = false;
    const auto strictly = [](QStringDecoder::Encoding encoding,
                             const QByteArray& body) -> std::optional<QString> {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return strictly(QStringDecoder::Utf8, bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return strictly(QStringDecoder::Utf16LE, bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return strictly(QStringDecoder::Utf16BE, bytes.mid(2));
    // Valid UTF-8 is UTF-8; anything else was made as 8-bit text.
    if (std::optional<QString> text = strictly(QStringDecoder::Utf8, bytes)) {
        plain = true;
        return text;
    }
    return cp1252::decode(bytes);
}

} // namespace

std::optional<QString> decode(const QByteArray& bytes) {
    bool plain = false;
    return decodeTelling(bytes, plain);
}

std::optional<QStringList> parse(const QByteArray& bytes, bool* inWrittenForm,
                                 QList<int>* refusedLines) {
    // A NUL is in no text file: this is some other kind of file.
    bool form = false;
    const std::optional<QString> text = decodeTelling(bytes, form);
    if (!text)
        return std::nullopt;
    QStringList names;
    // One pass, a line at a time: a CR, an LF or both end it. A line of
    // plain characters only (nearly every one) is taken as it stands; any
    // other goes through the name rule.
    const QChar* const data = text->constData();
    const qsizetype size = text->size();
    names.reserve(size / 8);
    qsizetype from = 0;
    int line = 0;
    while (from < size) {
        ++line;
        qsizetype end = from;
        bool plain = true;
        for (; end < size; ++end) {
            const char16_t u = data[end].unicode();
            if (u == '\r' || u == '\n')
                break;
            if (u == 0)
                return std::nullopt;
            plain = plain && u >= 0x20 && u < 0x7F;
        }
        bool kept = true;
        if (end > from) {
            QString name(data + from, end - from);
            if (plain && name.size() <= pupil_name::MaxLength) {
                names.append(std::move(name));
            } else {
                const pupil_name::Tidied tidied = pupil_name::tidy(name);
                kept = tidied.name == name;
                if (tidied.refusal != pupil_name::Refusal::None && refusedLines)
                    refusedLines->append(line);
                if (!tidied.name.isEmpty())
                    names.append(tidied.name);
            }
        }
        const bool crLf =
            end + 1 < size && data[end] == QLatin1Char('\r') && data[end + 1] == QLatin1Char('\n');
        // The written form: every line a name as the rule keeps it, ended by
        // CR LF.
        form = form && kept && end > from && crLf;
        from = end + (crLf ? 2 : 1);
    }
    if (inWrittenForm)
        *inWrittenForm = form;
    return names;
}

QByteArray serialize(const QStringList& names, QStringList* written) {
    // Never a name the reader would not give back as it is.
    QStringList clean;
    clean.reserve(names.size());
    for (const QString& name : names) {
        QString kept = pupil_name::clean(name);
        if (!kept.isEmpty())
            clean.append(std::move(kept));
    }
    if (written)
        *written += clean;
    return serializeClean(clean);
}

QByteArray serializeClean(const QStringList& names) {
    qsizetype size = 0;
    for (const QString& name : names)
        size += name.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& name : names) {
        text += name;
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

} // namespace roster_format
