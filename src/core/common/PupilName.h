#pragma once

#include <QChar>
#include <QString>

// What a pupil's name may hold, and the one form a name is kept in: every
// way a name comes in (the name box, name.lst, an imported class list, a
// lab's roster table) goes through tidy(), so that a name that looks the
// same is the same pupil, in the list, the file and the store alike.
//
// A name is one line of the roster file, with no control character (C0,
// DEL or C1, line breaks among them), no line or paragraph separator, no
// format character (a byte-order mark, a zero-width or direction mark: two
// joined exports, or a name copied from a web page, carry them unseen) and
// no noncharacter (U+FFFE, the mark of text read the wrong way round). It is
// in Unicode's composed form (NFC): "Zoë" typed on a Mac, an "e" with a
// combining diaeresis, is the same pupil as "Zoë" typed elsewhere. A lone
// half of a surrogate pair is no character at all: such a name is refused,
// never guessed at. No class list has a name of more than MaxLength
// characters: a longer one is refused too.
namespace pupil_name {

constexpr int MaxLength = 64;

// Whether a name may hold the character (a surrogate half is judged with its
// partner, by tidy()).
bool allowed(QChar c);

enum class Refusal {
    None,
    LoneSurrogate, // half of a surrogate pair: the text was damaged
    TooLong,       // more than MaxLength characters
};

struct Tidied {
    QString name; // the name as it is kept; empty when nothing is left
    Refusal refusal = Refusal::None;
    explicit operator bool() const { return refusal == Refusal::None && !name.isEmpty(); }
};

// The text as a name is kept: the characters a name may not hold dropped,
// composed; or why it cannot be a name.
Tidied tidy(const QString& text);

// Whether the text is a name as tidy() leaves it.
bool isTidy(const QString& text);

// The text with every character a name may not hold dropped, composed; a
// text that cannot be a name gives an empty one.
QString clean(const QString& text);

} // namespace pupil_name
