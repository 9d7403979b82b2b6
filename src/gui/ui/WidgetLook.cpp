#include "gui/ui/WidgetLook.h"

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
