#include "gui/ui/AccentRoom.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class AccentRoomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // As much again below as above, so that the text, drawn in the
        // middle of its row, gains the room at the top.
        return {size.width(), size.height() + 2 * overAscent(option.font)};
    }

private:
    // How far the accented capitals reach above the font's ascent; worked
    // out once for each font the view uses.
    int overAscent(const QFont& font) const {
        if (font != m_font || m_over < 0) {
            const QFontMetrics metrics(font);
            m_font = font;
            m_over =
                std::max(0, -metrics.tightBoundingRect(QStringLiteral("\u00C5\u00C9\u00D6")).top() -
                                metrics.ascent());
        }
        return m_over;
    }

    mutable QFont m_font;
    mutable int m_over = -1;
};

} // namespace

void makeRoomForAccents(QAbstractItemView* view) {
    view->setItemDelegate(new AccentRoomDelegate(view));
}
