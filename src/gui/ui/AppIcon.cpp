#include "gui/ui/AppIcon.h"

#include <QPainter>
#include <QPixmap>

QPixmap drawAppIcon(int size) {
    // A times table, three by three, on a blue rounded square: a
    // multiplication sign in its corner, the answer cell yellow. As
    // packaging/zorvane.svg draws it, in units of 1/128 of the size.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    const QColor blue(0, 70, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(0, 0, 128, 128), 16, 16);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool answer = row == 2 && column == 2;
            p.setBrush(answer ? QColor(0xff, 0xc4, 0x00) : QColor(Qt::white));
            p.drawRoundedRect(QRectF(13 + 36 * column, 13 + 36 * row, 30, 30), 4, 4);
        }
    }
    p.setPen(QPen(blue, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 21), QPointF(35, 35));
    p.drawLine(QPointF(35, 21), QPointF(21, 35));
    return pixmap;
}

QIcon appIcon() {
    // Drawn once, the first time a window asks; every window shares it. It
    // is never freed: its pixmaps would outlive the application.
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            drawn->addPixmap(drawAppIcon(size));
        return drawn;
    }();
    return *icon;
}
