#include "core/common/PupilName.h"

namespace pupil_name {

namespace {

bool formatOrNoncharacter(char32_t u) {
    if ((u & 0xFFFE) == 0xFFFE || (u >= 0xFDD0 && u <= 0xFDEF))
        return true;
    return QChar::category(u) == QChar::Other_Format;
}

// Below U+0300 every character is in composed form already, whatever
// follows it: a name of such characters needs no composing.
bool mayNeedComposing(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x300)
            return true;
    }
    return false;
}

qsizetype characters(const QString& text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isHighSurrogate() && i + 1 < text.size() &&
              text.at(i + 1).isLowSurrogate()))
            ++n;
    }
    return n;
}

} // namespace

bool allowed(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return false;
    if (u < 0xAD)
        return true;
    if (c.isSurrogate())
        return true;
    return u != 0x2028 && u != 0x2029 && !formatOrNoncharacter(u);
}

Tidied tidy(const QString& text) {
    Tidied out;
    // Nearly every name is plain already: then it is taken as it stands.
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x7F) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.name = text;
    } else {
        QString kept;
        kept.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                const QChar low = text.at(++i);
                if (!formatOrNoncharacter(QChar::surrogateToUcs4(c, low))) {
                    kept += c;
                    kept += low;
                }
                continue;
            }
            if (c.isSurrogate()) {
                out.refusal = Refusal::LoneSurrogate;
                return out;
            }
            if (allowed(c))
                kept += c;
        }
        out.name = mayNeedComposing(kept) ? kept.normalized(QString::NormalizationForm_C) : kept;
    }
    if (characters(out.name) > MaxLength) {
        out.refusal = Refusal::TooLong;
        out.name.clear();
    }
    return out;
}

bool isTidy(const QString& text) {
    const Tidied t = tidy(text);
    return t.refusal == Refusal::None && t.name == text;
}

QString clean(const QString& text) {
    return tidy(text).name;
}

} // namespace pupil_name
