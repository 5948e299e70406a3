#pragma once
// Mouse events with any button and modifiers, sent directly, for the drag
// tests of the knobs and value boxes; and pixel checks with a tolerance for
// antialiased edges.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

#include <cstdlib>

inline void SendPointer(QWidget& widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, at, changed, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// A press at `from`, moves through each point, and no release.
inline void PressAndMove(QWidget& widget, QPoint from, std::initializer_list<QPoint> moves,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendPointer(widget, QEvent::MouseButtonPress, from, modifiers);
    for (const QPoint& at : moves)
        SendPointer(widget, QEvent::MouseMove, at, modifiers);
}

// Resizes and delivers the resize event now: a hidden widget would otherwise
// get it only when shown or rendered.
inline void ResizeNow(QWidget& widget, QSize size)
{
    const QSize old = widget.size();
    widget.resize(size);
    QResizeEvent event(widget.size(), old);
    QApplication::sendEvent(&widget, &event);
}

inline bool PixelNear(QRgb pixel, QColor expected, int tolerance = 8)
{
    const QColor got = QColor::fromRgba(pixel);
    return std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
           std::abs(got.blue() - expected.blue()) <= tolerance && std::abs(got.alpha() - expected.alpha()) <= tolerance;
}
