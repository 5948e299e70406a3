#pragma once
// The pictures of a switch: for each state, an up, a down (held) and a
// disabled pixmap. Made by the switch image factory, shared by every switch
// of the same size and style through the switch image cache.
#include "Common/Qt/QZTypes.h"

#include <QPixmap>
#include <QSize>

#include <array>
#include <vector>

class QPainter;
class QWidget;

class cSwitchImages
{
public:
    enum eDisplayState { UP = 0, DOWN = 1, DISABLED = 2 };
    static constexpr int kNumberOfDisplayStates = 3;

    explicit cSwitchImages(UBYTE numberOfStates);
    virtual ~cSwitchImages() = default;

    UBYTE GetNumberOfStates() const { return mNumberOfStates; }

    // A slot already filled is replaced with a warning. A state or display
    // state out of range is logged and ignored.
    void SetPixmap(UBYTE stateIndex, eDisplayState state, QPixmap pixmap);
    void SetPixmapFromFile(UBYTE stateIndex, eDisplayState state, const char* path);
    // Null for a state out of range.
    QPixmap GetUpPixmap(UBYTE stateIndex) const;
    QPixmap GetDownPixmap(UBYTE stateIndex) const;
    QPixmap GetDisabledPixmap(UBYTE stateIndex) const;

    // Draws the picture for (state, display state) scaled into the widget less
    // the offsets; logs a state or widget it cannot paint.
    void Paint(QWidget* widget, UBYTE stateIndex, eDisplayState state, int top, int right, int bottom, int left) const;
    // The same into a painter over an area of the widget's size.
    void Paint(QPainter& painter, QWidget* widget, UBYTE stateIndex, eDisplayState state, int top, int right,
               int bottom, int left) const;

private:
    bool Valid(UBYTE stateIndex, int state) const;
    // Logs what cannot be painted.
    bool CanPaint(const QWidget* widget, UBYTE stateIndex, eDisplayState state) const;
    void PaintFace(QPainter& painter, QSize size, UBYTE stateIndex, eDisplayState state, int top, int right,
                   int bottom, int left) const;
    QPixmap Get(UBYTE stateIndex, eDisplayState state) const;

    const UBYTE mNumberOfStates;
    std::vector<std::array<QPixmap, kNumberOfDisplayStates>> mPixmaps;
};
