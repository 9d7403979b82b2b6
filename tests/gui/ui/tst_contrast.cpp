#include "Quiz.h"
#include "TestMain.h"
#include "gui/about/frmAbout.h"
#include "gui/teacher/frmTeacherMode.h"
#include "gui/ui/AppIcon.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours, from 1:1 to 21:1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a label is drawn on: the nearest widget that paints its background,
// or the window.
QColor backgroundOf(const QWidget* w) {
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow())
            return at->palette().color(at->backgroundRole());
    }
    return {};
}

QPalette darkDesktop() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x3C, 0x3C, 0x3C));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The contrast of every label with text, window by window, under the
// application's palette as it stands.
QMap<QString, double> contrasts() {
    QMap<QString, double> out;
    Quiz q;
    q.window().show();
    QList<QWidget*> windows{&q.window()};
    q.settings().txtNumberProblem->setText("2");
    q.begin("Anna", {pick(2, 12), pick(7, 12)});
    q.answer("23"); // the verdict in red
    windows << q.drill;
    q.answer("0");
    windows << q.results;
    frmTeacherMode* teacher = q.window().teacherWindow();
    windows << teacher;
    auto* about = new frmAbout(q.context(), &q.window());
    windows << about;
    for (QWidget* window : windows) {
        window->show();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
                continue;
            out.insert(
                window->objectName() + QLatin1Char('.') + label->objectName() + QLatin1Char(' ') +
                    label->text().left(20),
                contrast(label->palette().color(label->foregroundRole()), backgroundOf(label)));
        }
    }
    about->deleteLater();
    return out;
}

} // namespace

class tst_Contrast : public QObject {
    Q_OBJECT

private slots:
    // Every label reads at 4.5:1 or better on a dark desktop, or, where its
    // colours are the program's own, as well as on a light one.
    void textHoldsOnADarkDesktop() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        const QMap<QString, double> light = contrasts();
        QApplication::setPalette(darkDesktop());
        const QMap<QString, double> dark = contrasts();
        QApplication::setPalette(QApplication::style()->standardPalette());
        QVERIFY(dark.size() > 20);
        QStringList poor;
        for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
            const double before = light.value(it.key(), 0);
            if (it.value() < 4.5 && it.value() < before - 0.01)
                poor << QStringLiteral("%1: %2 (light %3)")
                            .arg(it.key())
                            .arg(it.value(), 0, 'f', 2)
                            .arg(before, 0, 'f', 2);
        }
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join("; ")));
    }

    // The icon is a times table (a grid of cells, the answer yellow), not a
    // lone sign a title bar shows for "close", at every size it is drawn.
    void theIconIsATimesTable() {
        for (const int size : {16, 32, 48, 128}) {
            const QImage icon = drawAppIcon(size).toImage();
            const auto at = [&](double x, double y) {
                return icon.pixelColor(int(x * size / 128.0), int(y * size / 128.0));
            };
            QCOMPARE(at(100, 100), QColor(0xff, 0xc4, 0x00)); // the answer
            for (const auto& [x, y] :
                 {std::pair{64.0, 28.0}, {28.0, 64.0}, {64.0, 64.0}, {100.0, 28.0}, {28.0, 100.0}})
                QVERIFY2(at(x, y) == QColor(Qt::white), qPrintable(QString::number(size)));
            if (size >= 48)
                QVERIFY(at(46, 46) == QColor(0, 70, 160)); // between the cells
        }
    }
};

ZORVANE_TEST(tst_Contrast)
#include "tst_contrast.moc"
