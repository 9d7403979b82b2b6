#include "gui/ui/WidgetLook.h"

#include <QAccessible>
#include <QLabel>

#include <QScreen>

void centreOverOwner(QWidget* window) {
    QRect area;
    if (const QWidget* owner = window->parentWidget())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    centreOn(window, area);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen())
        centreOn(window, screen->availableGeometry());
}

void nameFigure(QLabel* figure, const QString& caption) {
    const QString text = figure->text().trimmed();
    figure->setAccessibleName(text.isEmpty() ? caption : caption + QStringLiteral(": ") + text);
}

void announce(QWidget* widget, bool alert) {
    QAccessibleEvent event(widget, alert ? QAccessible::Alert : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
