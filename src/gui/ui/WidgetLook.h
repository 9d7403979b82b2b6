#pragma once

class QLabel;

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

// Gives a control the name the rest of the program finds it by.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A window whose text colours are fixed (black captions, green and red
// figures) is a light page whatever the desktop's colours, so that those
// colours keep the contrast they were chosen for on a dark desktop too.
void keepLightPage(QWidget* window);

// A label that shows a figure is read by a screen reader as its caption and
// the figure: "Number Correct: 3".
void nameFigure(QLabel* figure, const QString& caption);
// Tells a screen reader that the widget's name changed, or that it is an
// alert to be spoken now.
void announce(QWidget* widget, bool alert);
// Also hands each announcement to `listener` (a test's, as no screen reader
// listens on the offscreen platform); returns the one it replaces.
using AnnounceListener = void (*)(QWidget* widget, bool alert);
AnnounceListener listenToAnnouncements(AnnounceListener listener);

// The green of a right answer and of the figures, on the windows' light page.
inline const QColor figureGreen(0, 128, 0);

inline void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A window laid out in pixels for the usual 9-point desktop text grows in
// proportion when the desktop's text is larger: its places, sizes and fixed
// fonts are multiplied by the same factor (1 at 9 points or less).
class DesignScale {
public:
    DesignScale();
    double factor() const { return m_factor; }
    int operator()(int pixels) const { return qRound(pixels * m_factor); }
    QRect operator()(int x, int y, int width, int height) const {
        return {(*this)(x), (*this)(y), (*this)(width), (*this)(height)};
    }
    QSize size(int width, int height) const { return {(*this)(width), (*this)(height)}; }
    double points(double designPoints) const { return designPoints * m_factor; }

private:
    double m_factor = 1.0;
};

// Moves a window so that its frame is centred on the area (its owner's frame
// or the screen); an empty area leaves it where it is.
inline void centreOn(QWidget* window, const QRect& area) {
    if (area.isEmpty())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

// The keyboard in `box` of `window`, under any window manager or none. A
// window manager still busy with windows that just closed may pass over
// the first request (openbox then gives the keyboard to nobody), so it is
// made again, for a moment, while no window of the program has the
// keyboard; never once another of its windows has it, nor while another
// modal window is over `window`.
void takeKeyboardBack(QWidget* window, QWidget* box);

// Centred over the owner's window, or over the screen without an owner.
void centreOverOwner(QWidget* window);

// Centred over the screen the window is on.
void centreOnScreen(QWidget* window);

// Sized to what it asks for, but never larger than the screen's free area
// less a margin for the window's frame, so that its buttons stay on screen.
void fitToScreen(QWidget* window);
