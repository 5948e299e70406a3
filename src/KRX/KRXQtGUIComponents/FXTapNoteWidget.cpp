/*
 * Shows a note picture chosen by a position from 0 to 1 and lets the user drag that position. The
 * image set turns the position into a note index, and the tempo decides whether that note is
 * disabled. Positions set through UpdateToPos are stored silently, while a drag also emits
 * PositionChanged. Repaints are limited to changes in the picture. Init supplies the images;
 * without them nothing is painted and the note is 0.
 */
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

cFXTapNoteWidget::cFXTapNoteWidget(QWidget* parent) : cUserControl(parent) { PrimaryInit(); }

void cFXTapNoteWidget::PrimaryInit()
{
    mImages = nullptr;
    mMouseMoveControl = true;
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

void cFXTapNoteWidget::Init(cFXTapNoteWidgetImages* images, bool fixSize)
{
    mImages = images;
    StorePosition(1.0f);
    mBPM = cFXTapUtility::GetGlobalBPMMax();
    mNoteDisabled = false;
    mControlConnected = false;
    mDisplayedAsConnected = false;
    if (fixSize && images)
        MakeRigid(images->GetOverlay().width(), images->GetOverlay().height());
    update();
}

void cFXTapNoteWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cFXTapNoteWidget::SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type)
{
    if (mImages)
        mImages->SetStateMapForLinearOffsetParam(type);
    update();
}

UBYTE cFXTapNoteWidget::GetCurrentNote() const { return mImages ? mImages->GetCurrentIndex(GetPosition()) : 0; }

bool cFXTapNoteWidget::CheckDisabled()
{
    // The limit is exclusive: with a maximum of 5, notes 0 to 4 are enabled and 5 is disabled.
    const bool disabled = GetCurrentNote() >= cFXTapUtility::GetMaximumNoteForBPM(mBPM);
    const bool changed = disabled != mNoteDisabled;
    mNoteDisabled = disabled;
    return changed;
}

void cFXTapNoteWidget::UpdateToPos(float position)
{
    const UBYTE before = GetCurrentNote();
    // Stored even when the note stays the same, so small changes add up and are not lost.
    StorePosition(position);
    if (GetCurrentNote() == before)
        return;
    CheckDisabled();
    update();
}

void cFXTapNoteWidget::SetBPM(UWORD bpm)
{
    if (bpm == mBPM)
        return;
    mBPM = bpm;
    // The tempo does not alter the note, so a repaint is due only when the limit passes over it.
    if (CheckDisabled())
        update();
}

void cFXTapNoteWidget::paintEvent(QPaintEvent*)
{
    if (!mImages)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mImages->GetPicture(GetCurrentNote(), mNoteDisabled));
    if (IsDisplayedAsConnected())
        painter.drawPixmap(rect(), mImages->GetOverlay());
}

void cFXTapNoteWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseMoveControl) {
        // Remembered in screen coordinates so that the release can put the hidden pointer back
        // here.
        mSavedPointer = event->globalPos();
        setCursor(Qt::BlankCursor);
    }
    mLastDrag = event->localPos().toPoint();
    bool drag = IsDragging();
    if (!drag) {
        if (IsMouseControlForced() || !IsMouseControlSuspended()) {
            SetDragging(true);
            drag = true;
        } else {
            PublicToggleConnection();
        }
    }
    if (drag && mShowConnectedWhileTouched)
        DisplayAsConnectedToExternalControl();
    emit Pressed();
}

void cFXTapNoteWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsDragging() || !mMouseMoveControl)
        return;
    const QPoint p = event->localPos().toPoint();
    // Right and up both increase the value and add together: 3 right and 2 up give 5, 3 right and
    // 3 down give 0.
    const int step = (p.x() - mLastDrag.x()) + (mLastDrag.y() - p.y());
    // Updated before clamping, so travel beyond an end is dropped and reversing takes effect at
    // once.
    mLastDrag = p;
    double change = step / kFullDrag;
    if (event->modifiers() & Qt::ControlModifier)
        change *= kFineFactor;
    if (mImages && mImages->IsDragInverted())
        change = -change;
    const float old = GetPosition();
    const float position = float(std::clamp(double(old) + change, 0.0, 1.0));
    // At an end stop nothing changes, so no signal goes out.
    if (position == old)
        return;
    const UBYTE before = GetCurrentNote();
    const bool wasDisabled = mNoteDisabled;
    StorePosition(position);
    // Runs before the signal so that listeners find the disabled state matching the new position.
    CheckDisabled();
    emit PositionChanged(position);
    if (GetCurrentNote() != before || mNoteDisabled != wasDisabled)
        update();
}

void cFXTapNoteWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseMoveControl) {
        // Moved back before the cursor shape returns, so the pointer reappears where the press
        // began.
        QCursor::setPos(mSavedPointer);
        unsetCursor();
    }
    // No DraggingChanged here: the driver reads the released state on its tick.
    mDragging.store(false, std::memory_order_relaxed);
    if (mShowConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    emit Released();
}
