/*
 * Keeps label, picture and signal in step with one stored position, from which the state is looked
 * up. A touch goes through SetState(), which stores the new state's map entry, while a driver's
 * position arrives through UpdateToPos(). Both call StateChanged() only if the state really
 * differs, and that refreshes the label, emits the signal and asks for a repaint.
 */
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>

// Null images are allowed: the switch then has one state and paints no picture.
cUserControlSwitch::cUserControlSwitch(cSwitchImages* images, QWidget* parent)
    : cUserControl(parent), cStateMapable(images ? images->GetNumberOfStates() : 1)
{
    Init(images);
}

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, QWidget* parent)
    : cUserControl(parent), cStateMapable(numberOfStates)
{
    Init(nullptr);
}

cUserControlSwitch::~cUserControlSwitch() { SignalDeletion(); }

// Puts every option back to its default and clears the texts, so options must be set after it. An
// existing label and its fonts stay, and so does the number of states, which is not taken from the
// images here. The position is stored directly, without a StateChangedSignal.
void cUserControlSwitch::Init(cSwitchImages* images)
{
    mSwitchImages = images;
    mPressActivated = true;
    mPressed = false;
    mMomentary = false;
    mRadioSwitch = false;
    mInverted = false;
    mOffsetTop = mOffsetRight = mOffsetBottom = mOffsetLeft = 0;
    mOffText.clear();
    mOnText.clear();
    StorePosition(0.0f);
    SetMouseControlForced(true);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    update();
}

void cUserControlSwitch::SetInverted(bool inverted)
{
    mInverted = inverted;
    UpdateLabel();
}

// The order turns around: SetOffsets(4, 2) gives top 2, right 4, bottom 2, left 4.
void cUserControlSwitch::SetOffsets(int horizontal, int vertical) { SetOffsets(vertical, horizontal, vertical, horizontal); }

void cUserControlSwitch::SetOffsets(int top, int right, int bottom, int left)
{
    mOffsetTop = top;
    mOffsetRight = right;
    mOffsetBottom = bottom;
    mOffsetLeft = left;
    update();
}

QString cUserControlSwitch::CurrentText() const { return GetCurrentState() == 0 ? mOffText : mOnText; }

sFontStyle cUserControlSwitch::CurrentStyle() const
{
    if (!isEnabled())
        return mDisabledStyle;
    return GetCurrentState() == 0 ? mOffStyle : mOnStyle;
}

void cUserControlSwitch::SetFonts(const sFontStyle& off, const sFontStyle& on) { SetFonts(off, on, off); }

void cUserControlSwitch::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    // The label is replaced, so a pointer got earlier from GetLabel() is no longer valid. The new
    // one reads the stored texts, which therefore survive a change of fonts.
    delete mLabel;
    mOffStyle = off;
    mOnStyle = on;
    mDisabledStyle = disabled;
    mLabel = new cTextDisplay(CurrentText(), CurrentStyle(), this);
    SetLabelLocation();
    // A child made after its parent became visible stays hidden until it is shown.
    mLabel->show();
}

void cUserControlSwitch::SetLabelText(QString text) { SetLabelText(text, text); }

void cUserControlSwitch::SetLabelText(QString off, QString on)
{
    mOffText = off;
    mOnText = on;
    if (!mLabel) {
        QZ_ERROR("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles for now.");
        const cFontManager* fonts = cFontManager::Instance();
        SetFonts(fonts->mStyleWhite10, fonts->mStyleBlack10, fonts->mStyleWhite10);
    }
    mLabel->SetText(CurrentText());
}

void cUserControlSwitch::SetLabelLocation()
{
    // Leaves 2 pixels at each side and 1 above and below: a 50 by 20 switch gets a label of 46 by
    // 18.
    if (mLabel)
        mLabel->setGeometry(2, 1, width() - 4, height() - 2);
}

void cUserControlSwitch::UpdateLabel()
{
    if (!mLabel)
        return;
    mLabel->SetFontStyle(CurrentStyle());
    mLabel->SetText(CurrentText());
}

// Wraps at the end: with three states, state 2 leads to (2 + 1) % 3 = 0. A single state leads back
// to itself.
UBYTE cUserControlSwitch::NextState() const { return UBYTE((GetCurrentState() + 1) % GetNumberOfStates()); }

void cUserControlSwitch::UpdateToPos(float position)
{
    const UBYTE before = GetCurrentState();
    // The position is stored even when it falls into the same state; only the notice and the
    // repaint are saved.
    StorePosition(position);
    if (GetCurrentState() != before) {
        StateChanged();
        update();
    }
}

void cUserControlSwitch::StateChanged()
{
    UpdateLabel();
    emit StateChangedSignal(GetCurrentState());
    update();
}

void cUserControlSwitch::SetState(UBYTE State)
{
    if (State == GetCurrentState())
        return;
    // Checked before the state is used as a map index. With three states, 3 is logged and the
    // state stays as it was.
    if (State >= GetNumberOfStates()) {
        QZ_ERROR("SwitchValue out of range (%d)", int(State));
        return;
    }
    StorePosition(GetStateMap()[State]);
    StateChanged();
}

void cUserControlSwitch::AdvanceState() { SetState(NextState()); }

void cUserControlSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    if (IsMouseControlEffective()) {
        mPressed = true;
        // A momentary switch goes to state 1, or stays in 0 if that is its only state. A
        // press-activated radio switch already in a non-zero state stays there, so touching it
        // again does not turn it off.
        if (mMomentary)
            SetState(GetNumberOfStates() == 1 ? 0 : 1);
        else if (mPressActivated && !(mRadioSwitch && GetCurrentState() != 0))
            SetState(NextState());
    }
    // Sent even when mouse control is not effective and the state was left alone.
    emit Pressed();
    update();
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    mPressed = false;
    const bool near = cUIUtility::IsNearBounds(rect(), event->pos(), kNearBoundsMargin);
    if (IsMouseControlEffective()) {
        if (mMomentary) {
            // Does not depend on where the release happens, so a finger that slides off cannot
            // leave the switch held.
            if (GetCurrentState() != 0)
                SetState(0);
        } else if (!mPressActivated && near) {
            SetState(NextState());
        }
    }
    // A release further away gives no signal, so a Pressed() need not be followed by a Released().
    if (near)
        emit Released();
    update();
}

void cUserControlSwitch::paintEvent(QPaintEvent*)
{
    // Inversion changes the picture only: with two states the pictures swap, while label and
    // signal keep to the real state.
    PaintSwitch(mInverted ? NextState() : GetCurrentState());
}

void cUserControlSwitch::PaintSwitch(UBYTE state)
{
    if (!mSwitchImages)
        return;
    // Disabled wins over pressed.
    const cSwitchImages::eDisplayState display =
        !isEnabled() ? cSwitchImages::DISABLED : (mPressed ? cSwitchImages::DOWN : cSwitchImages::UP);
    mSwitchImages->Paint(this, state, display, mOffsetTop, mOffsetRight, mOffsetBottom, mOffsetLeft);
}

void cUserControlSwitch::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    SetLabelLocation();
}

void cUserControlSwitch::changeEvent(QEvent* event)
{
    cUserControl::changeEvent(event);
    // The label's style depends on isEnabled(), so it has to be chosen again here.
    if (event->type() == QEvent::EnabledChange) {
        UpdateLabel();
        update();
    }
}
