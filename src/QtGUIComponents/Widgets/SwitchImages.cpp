/*
 * Keeps a table of pixmaps, one row for each switch state and one column for each display state,
 * and draws one of them scaled into a widget. Setting, reading and painting share one range check,
 * so a bad index never reaches the table. Both Paint overloads check first and then meet in
 * PaintFace; they differ in whose painter is used. An empty slot is allowed: it reads as a null
 * pixmap and paints nothing.
 */
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QWidget>

cSwitchImages::cSwitchImages(UBYTE numberOfStates) : mNumberOfStates(numberOfStates), mPixmaps(numberOfStates) {}

// The display state comes as a plain int, so a value cast from outside the enum is caught too.
// With 2 states, indexes 0 and 1 pass and 2 fails.
bool cSwitchImages::Valid(UBYTE stateIndex, int state) const
{
    return stateIndex < mNumberOfStates && state >= 0 && state < kNumberOfDisplayStates;
}

void cSwitchImages::SetPixmap(UBYTE stateIndex, eDisplayState state, QPixmap pixmap)
{
    if (!Valid(stateIndex, state)) {
        QZ_ERROR("cSwitchImages::SetPixmap() state %d, display state %d out of range (states: %d)", stateIndex,
                 int(state), mNumberOfStates);
        return;
    }
    QPixmap& slot = mPixmaps[stateIndex][state];
    if (!slot.isNull())
        QZ_ERROR("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = std::move(pixmap);
}

void cSwitchImages::SetPixmapFromFile(UBYTE stateIndex, eDisplayState state, const char* path)
{
    // A file that cannot be loaded gives a null pixmap, which is stored like any other and leaves
    // the slot empty.
    SetPixmap(stateIndex, state, QPixmap(QString::fromLocal8Bit(path)));
}

QPixmap cSwitchImages::Get(UBYTE stateIndex, eDisplayState state) const
{
    return Valid(stateIndex, state) ? mPixmaps[stateIndex][state] : QPixmap();
}

QPixmap cSwitchImages::GetUpPixmap(UBYTE stateIndex) const
{
    return Get(stateIndex, UP);
}

QPixmap cSwitchImages::GetDownPixmap(UBYTE stateIndex) const
{
    return Get(stateIndex, DOWN);
}

QPixmap cSwitchImages::GetDisabledPixmap(UBYTE stateIndex) const
{
    return Get(stateIndex, DISABLED);
}

bool cSwitchImages::CanPaint(const QWidget* widget, UBYTE stateIndex, eDisplayState state) const
{
    if (widget && Valid(stateIndex, state))
        return true;
    QZ_ERROR("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s", mNumberOfStates,
             stateIndex, int(state), widget ? widget->objectName().toLocal8Bit().constData() : "NULL");
    return false;
}

void cSwitchImages::Paint(QWidget* widget, UBYTE stateIndex, eDisplayState state, int top, int right, int bottom,
                          int left) const
{
    // An empty slot returns before a painter is opened on the widget, and without a log.
    if (!CanPaint(widget, stateIndex, state) || mPixmaps[stateIndex][state].isNull())
        return;
    QPainter painter(widget);
    PaintFace(painter, widget->size(), stateIndex, state, top, right, bottom, left);
}

void cSwitchImages::Paint(QPainter& painter, QWidget* widget, UBYTE stateIndex, eDisplayState state, int top,
                          int right, int bottom, int left) const
{
    if (CanPaint(widget, stateIndex, state))
        PaintFace(painter, widget->size(), stateIndex, state, top, right, bottom, left);
}

void cSwitchImages::PaintFace(QPainter& painter, QSize size, UBYTE stateIndex, eDisplayState state, int top,
                              int right, int bottom, int left) const
{
    const QPixmap& pixmap = mPixmaps[stateIndex][state];
    if (pixmap.isNull())
        return;
    cDrawingUtility::SetHighQuality(painter);
    // The aspect ratio is not kept. A 100 by 40 widget with offsets top 2, right 3, bottom 4 and
    // left 5 is filled at (5, 2) with 92 by 34.
    painter.drawPixmap(QRect(left, top, size.width() - left - right, size.height() - top - bottom), pixmap,
                       pixmap.rect());
}
