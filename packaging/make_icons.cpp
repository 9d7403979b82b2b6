// Draws the PNG sizes of the program's icon for the desktop's icon theme:
// make_icons <folder> writes <folder>/<n>x<n>.png for each size.
#include "gui/ui/AppIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = out.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!drawAppIcon(size).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
