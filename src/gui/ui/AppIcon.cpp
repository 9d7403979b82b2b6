#include "gui/ui/AppIcon.h"

#include <QPainter>
#include <QPixmap>

QPixmap drawAppIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = size / 8.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 70, 160));
    p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
    p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap));
    const qreal a = size * 0.3;
    const qreal b = size * 0.7;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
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
