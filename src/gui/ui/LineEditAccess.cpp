#include "gui/ui/LineEditAccess.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVersionNumber>

#include <algorithm>

namespace line_edit_access {

namespace {

constexpr QChar mask(0x2022); // the bullet a password box shows

// The text a box shows: a password box's as one mask a character.
QString shown(const QLineEdit* edit) {
    switch (edit->echoMode()) {
    case QLineEdit::Normal:
        return edit->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        return QString(edit->text().size(), mask);
    }
}

// Where each segment starts, and the text's length last. Words run from a
// letter or digit to the next word's first (the spaces after a word are
// its own, as a reader moving by words expects); characters keep a pair of
// surrogates together; a box is one line, one sentence, one paragraph.
QList<int> starts(const QString& text, QAccessible::TextBoundaryType boundary) {
    QList<int> out;
    const int n = int(text.size());
    if (boundary == QAccessible::CharBoundary) {
        for (int i = 0; i < n; ++i) {
            out << i;
            if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
                ++i;
        }
    } else if (boundary == QAccessible::WordBoundary) {
        const auto inWord = [](QChar c) {
            return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() ||
                   c == QLatin1Char('\'') || c == QChar(0x2019);
        };
        if (n > 0)
            out << 0;
        for (int i = 1; i < n; ++i) {
            if (inWord(text.at(i)) && !inWord(text.at(i - 1)))
                out << i;
        }
    } else if (n > 0) {
        out << 0;
    }
    out << n;
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown(edit());
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!edit()->isReadOnly())
            edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString all = shown(edit());
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return segment(shown(edit()), boundary, offset, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return segment(shown(edit()), boundary, offset, +1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return segment(shown(edit()), boundary, offset, 0, start, end);
    }
    int characterCount() const override { return int(shown(edit()).size()); }
    QRect characterRect(int offset) const override {
        // From the box's text margin, by the widths of the characters
        // before (a long text scrolled aside is not followed).
        const QString all = shown(edit());
        const int at = std::clamp(offset, 0, int(all.size()));
        const QFontMetrics m = edit()->fontMetrics();
        const QRect inner = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const QRect r(inner.left() + 2 + m.horizontalAdvance(all.left(at)), inner.top(),
                      at < all.size() ? m.horizontalAdvance(all.at(at)) : 1, inner.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    // A box's text has one look throughout: one run over the whole value.
    QString attributes(int offset, int* start, int* end) const override {
        (void)offset;
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        edit()->setText(all.replace(start, end - start, text));
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    (void)className;
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    return nullptr;
}

// A password box's changes go to the reader with masks for characters.
QAccessible::UpdateHandler qtHandler = nullptr;
void maskPasswords(QAccessibleEvent* event) {
    const auto* edit = qobject_cast<const QLineEdit*>(event->object());
    const bool secret = edit && edit->echoMode() != QLineEdit::Normal;
    const auto masked = [](const QString& text) { return QString(text.size(), mask); };
    const auto forward = [](QAccessibleEvent* e) {
        if (qtHandler) {
            qtHandler(e);
            return;
        }
        // Qt's own path to the bus, with this handler out of the way.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(e);
        QAccessible::installUpdateHandler(maskPasswords);
    };
    if (secret && event->type() == QAccessible::TextInserted) {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent m(event->object(), e->changePosition(),
                                     masked(e->textInserted()));
        forward(&m);
    } else if (secret && event->type() == QAccessible::TextRemoved) {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent m(event->object(), e->changePosition(),
                                     masked(e->textRemoved()));
        forward(&m);
    } else if (secret && event->type() == QAccessible::TextUpdated) {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent m(event->object(), e->changePosition(), masked(e->textRemoved()),
                                     masked(e->textInserted()));
        forward(&m);
    } else {
        forward(event);
    }
}

} // namespace

bool needsOwnInterface(const QVersionNumber& qt) {
    return qt < QVersionNumber(6, 8);
}

QString segment(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                int* start, int* end) {
    const int n = int(text.size());
    const QList<int> at = starts(text, boundary);
    // The segment that holds the offset; at the end, the last one (the
    // word a reader moving back from the end wants), or none.
    const int clamped = std::clamp(offset, 0, n);
    int index = int(std::upper_bound(at.begin(), at.end(), clamped) - at.begin()) - 1;
    if (clamped == n && boundary != QAccessible::CharBoundary)
        index = int(at.size()) - 2;
    if (clamped == n && boundary == QAccessible::CharBoundary)
        index = int(at.size()) - 1; // none at the end
    index += step;
    if (index < 0 || index + 1 >= at.size()) {
        *start = *end = (index < 0 ? 0 : n);
        return {};
    }
    *start = at.at(index);
    *end = at.at(index + 1);
    return text.mid(*start, *end - *start);
}

void install() {
    static const bool done = [] {
        if (needsOwnInterface(QVersionNumber::fromString(QString::fromLatin1(qVersion()))))
            QAccessible::installFactory(factory);
        qtHandler = QAccessible::installUpdateHandler(maskPasswords);
        return true;
    }();
    (void)done;
}

} // namespace line_edit_access
