#include "gui/ui/WidgetLook.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

void centreOverOwner(QWidget* window) {
    QRect area;
    if (const QWidget* owner = window->parentWidget())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    centreOn(window, area);
}

void fitToScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // Room for a title bar and a frame the window manager adds.
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    window->setMaximumSize(room.expandedTo(window->minimumSizeHint()));
    window->resize(window->sizeHint().boundedTo(room));
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen())
        centreOn(window, screen->availableGeometry());
}

DesignScale::DesignScale() {
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / 96.0;
    m_factor = std::max(1.0, points / 9.0);
}

void nameFigure(QLabel* figure, const QString& caption) {
    const QString text = figure->text().trimmed();
    figure->setAccessibleName(text.isEmpty() ? caption : caption + QStringLiteral(": ") + text);
}

namespace {
AnnounceListener announceListener = nullptr;
}

AnnounceListener listenToAnnouncements(AnnounceListener listener) {
    return std::exchange(announceListener, listener);
}

void announce(QWidget* widget, bool alert) {
    if (announceListener)
        announceListener(widget, alert);
    QAccessibleEvent event(widget, alert ? QAccessible::Alert : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void keepLightPage(QWidget* window) {
    QPalette page = window->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        page.setColor(group, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        page.setColor(group, QPalette::WindowText, Qt::black);
    }
    page.setColor(QPalette::Disabled, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    page.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x78, 0x78, 0x78));
    window->setPalette(page);
    window->setAutoFillBackground(true);
}

void takeKeyboardBack(QWidget* window, QWidget* box) {
    const QPointer<QWidget> target(box);
    const auto take = [window, target] {
        // Another modal window over this one keeps the keyboard; this one
        // being the modal window the user returns to does not.
        QWidget* modal = QApplication::activeModalWidget();
        if (!target || !window->isVisible() || QApplication::activeWindow() ||
            (modal && modal != window))
            return;
        window->raise();
        window->activateWindow();
        target->setFocus();
    };
    take();
    for (const int ms : {50, 150, 300, 600, 1000})
        QTimer::singleShot(ms, window, take);
}
