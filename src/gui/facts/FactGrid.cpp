#include "gui/facts/FactGrid.h"

#include "core/common/Formats.h"
#include "gui/ui/Languages.h"
#include "gui/ui/WidgetLook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// One cell of the grid as a screen reader sees it: a cell of a table, with
// its row (the first factor) and column (the second).
class FactCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FactCellAccessible(FactGrid* grid, int first, int second)
        : m_grid(grid), m_first(first), m_second(second) {}
    bool isValid() const override { return m_grid; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!m_grid || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        return FactGrid::spoken(m_first, m_second, m_grid->chart().cell(m_first, m_second));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_grid)
            return {};
        const QRect cell = m_grid->cellRect(m_first, m_second);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_second - 1; }
    int rowIndex() const override { return m_first - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (m_grid && m_grid->currentFirst() == m_first && m_grid->currentSecond() == m_second) {
            s.selected = true;
            s.focused = m_grid->hasFocus();
        }
        return s;
    }

private:
    QPointer<FactGrid> m_grid;
    int m_first;
    int m_second;
};

// The grid as a table: its cells row by row, each made once; rows and
// columns described by their factors, the fact with the keyboard the one
// selected.
class FactGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FactGridAccessible(FactGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~FactGridAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return FactChart::Size * FactChart::Size; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!m_cells.contains(index)) {
            auto* cell =
                new FactCellAccessible(static_cast<FactGrid*>(widget()),
                                       index / FactChart::Size + 1, index % FactChart::Size + 1);
            m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(m_cells.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const auto* grid = static_cast<const FactGrid*>(widget());
        if (!grid->hasFocus())
            return nullptr;
        return child((grid->currentFirst() - 1) * FactChart::Size + grid->currentSecond() - 1);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("FactGrid", "Facts 1 times 1 to 12 times 12");
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= FactChart::Size || column >= FactChart::Size)
            return nullptr;
        return child(row * FactChart::Size + column);
    }
    int rowCount() const override { return FactChart::Size; }
    int columnCount() const override { return FactChart::Size; }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    QString columnDescription(int column) const override {
        return QStringLiteral("\u00D7 %1").arg(column + 1);
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const auto* grid = static_cast<const FactGrid*>(widget());
        return {cellAt(grid->currentFirst() - 1, grid->currentSecond() - 1)};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("FactGrid") && object && object->isWidgetType())
        return new FactGridAccessible(static_cast<FactGrid*>(object));
    return nullptr;
}

} // namespace

// The grid's measures grow with the desktop's text.
FactGrid::FactGrid(QWidget* parent)
    : QWidget(parent), m_cellWidth(DesignScale()(54)), m_cellHeight(DesignScale()(36)),
      m_header(DesignScale()(30)) {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(sizeHint());
}

QRect FactGrid::cellRect(int first, int second) const {
    return {m_header + (second - 1) * m_cellWidth, m_header + (first - 1) * m_cellHeight,
            m_cellWidth, m_cellHeight};
}

QString FactGrid::spoken(int first, int second, const FactCell& cell) {
    if (cell.asked <= 0)
        return tr("%1 times %2: not asked yet").arg(first).arg(second);
    QString text = tr("%1 times %2: %3 percent right")
                       .arg(first)
                       .arg(second)
                       .arg(figures::percentageFigure(cell.right, cell.asked));
    if (cell.medianMs)
        text =
            tr("%1, median %2 seconds")
                .arg(text, languages::numbers().toString(double(*cell.medianMs) / 1000.0, 'f', 1));
    // The colour as the legend names it, for whoever cannot see it.
    switch (factColour(cell)) {
    case FactColour::Red:
        return tr("%1, red").arg(text);
    case FactColour::Amber:
        return tr("%1, amber").arg(text);
    case FactColour::Green:
        return tr("%1, green").arg(text);
    case FactColour::Automatic:
        return tr("%1, automatic").arg(text);
    case FactColour::None:
        break;
    }
    return text;
}

void FactGrid::setChart(const FactChart& chart) {
    m_chart = chart;
    update();
    // Another pupil's chart: the fact with the keyboard is read anew.
    if (hasFocus())
        sayCurrent();
}

void FactGrid::setCurrent(int first, int second) {
    first = std::clamp(first, 1, int(FactChart::Size));
    second = std::clamp(second, 1, int(FactChart::Size));
    if (first == m_first && second == m_second)
        return;
    update(cellRect(m_first, m_second).adjusted(-3, -3, 3, 3));
    m_first = first;
    m_second = second;
    update(cellRect(m_first, m_second).adjusted(-3, -3, 3, 3));
    emit currentMoved(cellRect(m_first, m_second));
    if (hasFocus())
        sayCurrent();
}

void FactGrid::sayCurrent() {
    QAccessibleEvent moved(this, QAccessible::Focus);
    moved.setChild((m_first - 1) * FactChart::Size + m_second - 1);
    QAccessible::updateAccessibility(&moved);
}

void FactGrid::keyPressEvent(QKeyEvent* event) {
    const int last = FactChart::Size;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        return setCurrent(m_first, m_second - 1);
    case Qt::Key_Right:
        return setCurrent(m_first, m_second + 1);
    case Qt::Key_Up:
        return setCurrent(m_first - 1, m_second);
    case Qt::Key_Down:
        return setCurrent(m_first + 1, m_second);
    case Qt::Key_Home:
        return setCurrent(control ? 1 : m_first, 1);
    case Qt::Key_End:
        return setCurrent(control ? last : m_first, last);
    case Qt::Key_PageUp:
        return setCurrent(1, m_second);
    case Qt::Key_PageDown:
        return setCurrent(last, m_second);
    default:
        QWidget::keyPressEvent(event);
    }
}

void FactGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint() - QPoint(m_header, m_header);
    if (at.x() >= 0 && at.y() >= 0)
        setCurrent(at.y() / m_cellHeight + 1, at.x() / m_cellWidth + 1);
    QWidget::mousePressEvent(event);
}

void FactGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(cellRect(m_first, m_second).adjusted(-3, -3, 3, 3));
    emit currentMoved(cellRect(m_first, m_second));
    sayCurrent();
}

void FactGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(cellRect(m_first, m_second).adjusted(-3, -3, 3, 3));
}

QSize FactGrid::sizeHint() const {
    return {m_header + FactChart::Size * m_cellWidth + 1,
            m_header + FactChart::Size * m_cellHeight + 1};
}

void FactGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    QFont bold = font();
    bold.setBold(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int n = 1; n <= FactChart::Size; ++n) {
        p.setFont(bold);
        p.drawText(QRect(m_header + (n - 1) * m_cellWidth, 0, m_cellWidth, m_header),
                   Qt::AlignCenter, QStringLiteral("\u00D7 %1").arg(n));
        p.drawText(QRect(0, m_header + (n - 1) * m_cellHeight, m_header - 4, m_cellHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
    for (int a = 1; a <= FactChart::Size; ++a) {
        for (int b = 1; b <= FactChart::Size; ++b) {
            const FactCell& c = m_chart.cell(a, b);
            const QRect cell = cellRect(a, b);
            p.fillRect(cell, QColor::fromRgba(fillColour(factColour(c))));
            p.setPen(QColor(0xB0, 0xB0, 0xB0));
            p.drawRect(cell);
            p.setPen(Qt::black);
            p.setFont(bold);
            p.drawText(cell.adjusted(0, 2, 0, -m_cellHeight / 2), Qt::AlignCenter,
                       markedShareText(c));
            p.setFont(small);
            p.drawText(cell.adjusted(0, m_cellHeight / 2 - 2, 0, -2), Qt::AlignCenter,
                       languages::figure(secondsText(c)));
        }
    }
    // The fact with the keyboard, framed in the desktop's own colour of a
    // selection, thick enough to see on every shade.
    if (hasFocus()) {
        QPen frame(palette().color(QPalette::Highlight), 3);
        frame.setJoinStyle(Qt::MiterJoin);
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cellRect(m_first, m_second).adjusted(1, 1, -1, -1));
    }
}

QSize GridScrollArea::sizeHint() const {
    // The whole grid where the screen allows; QScrollArea's own hint stops
    // short of it.
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

QSize GridScrollArea::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.averageCharWidth() * 24, m.lineSpacing() * 8};
}
