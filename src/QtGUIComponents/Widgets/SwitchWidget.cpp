/*
 * Runs a key with several states: a press, a timer or another caller picks a state, SetState
 * stores it and emits a signal, and the receiver refreshes the label and asks for a repaint. The
 * label and the picture both follow the display state, which is the current state or, when
 * inverted, the one after it. Pictures from the factory are only marked as wanted and are fetched
 * on first use; a switch without any paints its own key. The display state, the state count and
 * the inversion are atomics, while the label, images and press flags belong to the GUI thread.
 * SetFonts makes the label, so it normally comes before the label text.
 */
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QHideEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {
// The label styles' colour until SetFonts gives real ones.
const QColor kSwitchPlaceholderColour(255, 0, 0);
} // namespace

cSwitchWidget::cSwitchWidget(QWidget* parent) : cSwitchControlWidget(parent)
{
    // The styles keep a pointer to the colour, so it has to point at something that outlives them,
    // here a constant of the program.
    mOffStyle.mColour = &kSwitchPlaceholderColour;
    mOnStyle.mColour = &kSwitchPlaceholderColour;
    mDisabledStyle.mColour = &kSwitchPlaceholderColour;
    // A size of 1 by 1 stands for a switch not yet sized; SetStyle compares with it before asking
    // for images.
    resize(1, 1);
    // A driver's SetState on the network's thread reaches the label through a
    // queued call, which needs the state's type known by name.
    static const int kStateTypeId = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(kStateTypeId);
    // The connection type is decided at each emit: on the GUI thread the slot runs inside
    // SetState, from another thread it is queued. The slot takes no argument and reads the state
    // when it runs, so a late call shows the newest state.
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cSwitchWidget::StateChangeReceived);
}

cSwitchWidget::~cSwitchWidget()
{
    SignalDeletion();
}

QSize cSwitchWidget::sizeHint() const
{
    return QSize(40, 20);
}

void cSwitchWidget::SetStyle(QString style, bool labelFollowsPress)
{
    mStyle = std::move(style);
    mLabelFollowsPress = labelFollowsPress;
    if (mStyle.contains("MOMENTARY_"))
        mMomentary = true;
    AcceptNumberOfStates(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(mStyle));
    if (parentWidget() && size() != QSize(1, 1))
        CreateSwitchImages();
    else
        mImagesPending = true;
}

void cSwitchWidget::CreateSwitchImages()
{
    // The set is asked for when the switch is first drawn or shown (or its
    // set is asked for), at the size it has then: the pages make their
    // keyboards, popups and hidden panels up front, and each set made is
    // painted and kept by the factory for the program's life, some 3 MB at
    // start for keys nobody had seen. A widget drawn while hidden (a grab)
    // gets all its children's sizes first, so a size alone asks for nothing.
    mSwitchImages = nullptr;
    mHeldImages.reset();
    // Until the fetch, mSwitchImages is null while this flag is set, so code asking whether the
    // switch uses images must test both.
    mImagesWanted = true;
    cDrawingUtility::Update(this);
}

// Const, with mutable members behind it, because it only fills in what was already asked for. The
// flag is cleared before the fetch, so a factory that returns nothing is not asked again at each
// paint; the key is then painted by hand.
cSwitchImages* cSwitchWidget::GetSwitchImages() const
{
    if (mImagesWanted) {
        mImagesWanted = false;
        mHeldImages = cSwitchImageFactory::Instance()->GetSwitchImages(size(), mStyle);
        mSwitchImages = mHeldImages.get();
    }
    return mSwitchImages;
}

void cSwitchWidget::ResizeSwitchImages()
{
    // Without a style there is nothing to ask the factory for, so a caller's set is kept and
    // stretched to the new size.
    if ((mSwitchImages || mImagesWanted) && !mStyle.isEmpty())
        CreateSwitchImages();
}

void cSwitchWidget::SetSwitchImages(cSwitchImages* images)
{
    // The switch takes over the set's number of states, and a refused count leaves the present
    // images in place. Null skips the check and returns the switch to painting itself.
    if (images && !AcceptNumberOfStates(images->GetNumberOfStates()))
        return;
    mImagesWanted = false;
    // The caller's set is only pointed at and must outlive its use here, so no factory set may
    // stay held beside it.
    mHeldImages.reset();
    mSwitchImages = images;
    cDrawingUtility::Update(this);
}

// Takes an int so that a count too large for a UWORD is judged before the cast. 256 is allowed
// because its states run from 0 to 255, which a UBYTE holds. A refused count leaves the old one
// standing.
bool cSwitchWidget::AcceptNumberOfStates(int numberOfStates)
{
    if (numberOfStates > kMaximumNumberOfStates) {
        QZ_ERROR("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return false;
    }
    if (numberOfStates < 1) {
        QZ_ERROR("NumberOfStates must be at least 1: %d refused for %s", numberOfStates,
                 objectName().toLocal8Bit().constData());
        return false;
    }
    mNumberOfStates.store(UWORD(numberOfStates), std::memory_order_relaxed);
    return true;
}

void cSwitchWidget::SetNumberOfStates(UWORD numberOfStates)
{
    AcceptNumberOfStates(numberOfStates);
}

void cSwitchWidget::SetPressAndHoldMode(bool on)
{
    mPressAndHoldMode = on;
    // The timer is made on first use and then kept, as a child of the switch. StartPressAndHold
    // tests the mode as well, so a kept timer is not started once the mode is off.
    if (on && !mPressAndHoldTimer) {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(kPressAndHoldMs);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

void cSwitchWidget::StartPressAndHold()
{
    if (mPressAndHoldMode && mPressAndHoldTimer)
        mPressAndHoldTimer->start();
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer && mPressAndHoldTimer->isActive())
        mPressAndHoldTimer->stop();
}

void cSwitchWidget::SetInverted(bool inverted)
{
    mInverted.store(inverted, std::memory_order_relaxed);
    // The display state is derived, so it is worked out again before the label and the repaint
    // read it. The current state is unchanged, so no signal goes out.
    SetDisplayState();
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetDisplayState()
{
    const UBYTE state = GetCurrentState();
    const UWORD states = mNumberOfStates.load(std::memory_order_relaxed);
    const bool inverted = mInverted.load(std::memory_order_relaxed);
    // Inverted shows the following state: with 2 states 0 and 1 swap, with 3 states 0, 1, 2 show
    // as 1, 2, 0. The test of the count guards the modulus against zero.
    mDisplayState.store(inverted && states ? UBYTE((state + 1) % states) : state, std::memory_order_relaxed);
}

UBYTE cSwitchWidget::NextState() const
{
    const UWORD states = mNumberOfStates.load(std::memory_order_relaxed);
    // The sum is an int, so with 256 states 255 + 1 is 256 and wraps to 0. A switch with one state
    // gets 0 again, which SetState ignores as no change.
    return states ? UBYTE((GetCurrentState() + 1) % states) : 0;
}

void cSwitchWidget::SetState(UBYTE State)
{
    const UBYTE current = GetCurrentState();
    // Setting the same state again ends here, so listeners hear of real changes only.
    if (State == current)
        return;
    const UWORD states = mNumberOfStates.load(std::memory_order_relaxed);
    if (State >= states) {
        QZ_ERROR("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", State, states, current);
        QZ_ERROR("For: %s", objectName().toLocal8Bit().constData());
        return;
    }
    StoreCurrentState(State);
    // The display state must be current before the signal goes out, since the label and the
    // painting read it and not the signal's argument.
    SetDisplayState();
    StateChanged();
}

// Runs on the thread that called SetState, so an override must not touch widgets directly.
void cSwitchWidget::StateChanged()
{
    emit StateChangedSignal(GetCurrentState());
}

void cSwitchWidget::StateChangeReceived()
{
    UpdateLabel();
    // Every change of state ends here on the GUI thread, a driver's from the
    // network as well as a press: the face must be drawn again, or a state
    // set from elsewhere shows only once something else repaints the switch.
    update();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::PressAndHoldTimeout()
{
    SetState(NextState());
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on)
{
    // A disabled switch then wears the off style, even while its display state is on.
    SetFonts(off, on, off);
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    mOffStyle = off;
    mOnStyle = on;
    mDisabledStyle = disabled;
    const bool onShown = GetDisplayState() != 0;
    const sFontStyle& style = !isEnabled() ? mDisabledStyle : (onShown ? mOnStyle : mOffStyle);
    // The label is made once and later calls only restyle it, so a pointer taken from GetLabel
    // stays good.
    if (mLabel) {
        mLabel->SetFontStyle(style);
        return;
    }
    // A switch disabled before its fonts came gets no enabled-state change
    // later to put its label right: the label starts in the disabled style.
    mLabel = new cTextDisplay(onShown ? mOnText : mOffText, style, this);
    ApplyLabelGeometry();
}

void cSwitchWidget::ApplyLabelGeometry()
{
    // With the default x offset of 2, an 80 by 30 switch gets a label at (2, 1) of 76 by 28.
    // Another offset shifts the label and leaves its width alone.
    if (mLabel)
        mLabel->setGeometry(mLabelXOffset, 1, width() - 4, height() - 2);
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(QString off, QString on)
{
    mOffText = std::move(off);
    mOnText = std::move(on);
    if (mLabel) {
        mLabel->SetText(GetLabelText());
    } else {
        QZ_ERROR("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles "
                 "for now.");
        // SetFonts creates the label, which is why the pointer can be used right after it.
        const sFontStyle& fallback = cFontManager::Instance()->mStyleBlack10;
        SetFonts(fallback, fallback, fallback);
        mLabel->SetText(GetLabelText());
    }
    // The off text names a nameless switch, so the log messages here can tell which one they mean.
    // A name already there is kept.
    if (objectName().isEmpty())
        setObjectName(mOffText);
}

QString cSwitchWidget::GetLabelText() const
{
    return GetDisplayState() != 0 ? mOnText : mOffText;
}

void cSwitchWidget::SetAlignment(Qt::Alignment alignment)
{
    // Nothing is remembered for a label still to come, so the alignment has to be set after
    // SetFonts or SetLabelText.
    if (mLabel)
        mLabel->SetAlignment(alignment);
}

void cSwitchWidget::SetOffsets(int horizontal, int vertical)
{
    // The four-offset form starts with the top, hence the swap: SetOffsets(3, 5) gives 5 above and
    // below and 3 at the sides.
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cSwitchWidget::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetLabelXOffset(int offset)
{
    mLabelXOffset = offset;
    ApplyLabelGeometry();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetManualOnColour(QColor colour)
{
    // The colour is kept even when the message is logged, and shows if SetSwitchImages(nullptr)
    // later takes the images away.
    mManualOnColour = colour;
    if (mSwitchImages || mImagesWanted)
        QZ_ERROR("SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
}

void cSwitchWidget::UpdateLabel()
{
    if (!mLabel)
        return;
    const bool onShown = GetDisplayState() != 0;
    mLabel->SetFontStyle(!isEnabled() ? mDisabledStyle : (onShown ? mOnStyle : mOffStyle));
    mLabel->SetText(onShown ? mOnText : mOffText);
    // The label sinks from y 1 to y 2 while the key is down, and the update after the release
    // brings it back.
    if (mLabelFollowsPress)
        mLabel->move(mLabelXOffset, mPressed ? 2 : 1);
}

void cSwitchWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cSwitchWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    // Set even while mouse control is suspended: the key still looks pressed and Pressed is still
    // emitted, only the state is left alone.
    mPressed = true;
    if (!mMouseControlSuspended) {
        if (mMomentary) {
            // A momentary switch is at 1 while held. With a single state there is no 1, and
            // SetState would refuse it, so it stays at 0.
            SetState(mNumberOfStates.load(std::memory_order_relaxed) == 1 ? 0 : 1);
        } else if (mPressActivated && !(mRadioSwitch && GetDisplayState() != 0)) {
            // A radio switch already on does not get here, so pressing it cannot turn it off. In
            // hold mode the press only starts the timer, and PressAndHoldTimeout makes the change.
            if (mPressAndHoldMode)
                StartPressAndHold();
            else
                SetState(NextState());
        }
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
    emit Pressed();
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    StopPressAndHold();
    if (!isEnabled())
        return;
    mPressed = false;
    const bool near = cUIUtility::IsNearBounds(this, event);
    if (!mMouseControlSuspended) {
        // A momentary switch falls back to 0 wherever the finger lifts, so sliding off does not
        // leave it on. One activated on release steps only near its bounds, so sliding off cancels
        // it; one activated on press has had its turn.
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && near)
            SetState(NextState());
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
    if (near)
        emit Released();
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const bool near = cUIUtility::IsNearBounds(this, event);
    // Only crossing the edge matters; moves that stay inside or outside return without a repaint.
    // Sliding back in starts the hold time again from zero.
    if (near && !mPressed) {
        mPressed = true;
        StartPressAndHold();
    } else if (!near && mPressed) {
        mPressed = false;
        StopPressAndHold();
    } else {
        return;
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
}

cSwitchImages::eDisplayState cSwitchWidget::DisplayMode() const
{
    // Disabled wins over pressed, so a key disabled under the finger shows its disabled picture.
    if (!isEnabled())
        return cSwitchImages::DISABLED;
    return mPressed ? cSwitchImages::DOWN : cSwitchImages::UP;
}

void cSwitchWidget::PaintSwitch(QPainter& painter)
{
    // The first paint may fetch the set here. A set whose slot is empty draws nothing; it does not
    // fall back to the painted key.
    if (cSwitchImages* images = GetSwitchImages()) {
        images->Paint(painter, this, GetDisplayState(), DisplayMode(), mTopOffset, mRightOffset,
                             mBottomOffset, mLeftOffset);
        return;
    }
    const QPixmap key = ManuallyPaintSwitch();
    if (!key.isNull())
        painter.drawPixmap(mLeftOffset, mTopOffset, key);
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintSwitch(painter);
}

QPixmap cSwitchWidget::ManuallyPaintSwitch() const
{
    const int w = width() - mLeftOffset - mRightOffset - 2;
    const int h = height() - mTopOffset - mBottomOffset - 2;
    // A switch still at 1 by 1 comes to -1 here, and the null pixmap tells PaintSwitch to draw
    // nothing.
    if (w <= 0 || h <= 0)
        return QPixmap();

    QPainterPath outline;
    // The inset of 1.5 is half the 3 pixel pen, so the border just fits the pixmap. The radius is
    // a whole-number division: a height of 28 gives 5.
    outline.addRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), h / 5, h / 5);

    QColor base;
    QLinearGradient body;
    if (GetDisplayState() != 0) {
        base = QColor(255, 255, 255, 190);
        body = QLinearGradient(0, 0, w, h);
        QColor opaque = mManualOnColour;
        opaque.setAlpha(255);
        body.setColorAt(0, opaque);
        body.setColorAt(1.0, opaque.darker(200));
    } else {
        base = QColor(0, 0, 0);
        body = QLinearGradient(w / 2.0, 0, w / 2.0, h);
        // The off look is the on colour at 100/450 of its brightness, 255 falling to about 57, and
        // half transparent over the black base.
        QColor dim = mManualOnColour.darker(450);
        dim.setAlpha(128);
        body.setColorAt(0, dim);
        body.setColorAt(1.0, dim.darker(500));
    }
    // The gradient ends at half height; below it the last colour carries on, so the lower half has
    // an even gloss.
    QLinearGradient gloss(w / 2.0, 0, w / 2.0, h / 2.0);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 90));

    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    {
        // The block ends this painter before the pixmap is copied or painted on again below, as a
        // pixmap takes one painter at a time.
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(outline, base);
        painter.setBrush(body);
        painter.setPen(QPen(QColor(0, 0, 0), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPath(outline);
        painter.fillPath(outline, gloss);
    }

    if (!isEnabled()) {
        QPixmap tinted = pixmap;
        {
            QPainter tint(&tinted);
            // SourceIn keeps the grey only where the copy has pixels, so the tint takes the key's
            // shape and the corners stay clear.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted.rect(), QColor(50, 50, 50, 180));
        }
        QPainter painter(&pixmap);
        painter.drawPixmap(0, 0, tinted);
    } else if (mPressed) {
        // The pressed key is shrunk and centred in a pixmap of the old size, so PaintSwitch can
        // place it as before. 78 by 28 becomes 74 by 27, drawn at (2, 1).
        const int scaledWidth = int(std::lround(w * 0.95));
        const int scaledHeight = int(std::lround(h * 0.95));
        const QPixmap scaled = pixmap.scaled(scaledWidth, scaledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap pressed(w, h);
        pressed.fill(Qt::transparent);
        QPainter painter(&pressed);
        painter.drawPixmap(w / 2 - scaledWidth / 2, h / 2 - scaledHeight / 2, scaled);
        // This painter is still in scope, so it is ended by hand before its pixmap is handed over.
        painter.end();
        pixmap = pressed;
    }
    return pixmap;
}

void cSwitchWidget::resizeEvent(QResizeEvent*)
{
    ApplyLabelGeometry();
    // This is the first size after a SetStyle that came too early. Later sizes take the other
    // branch, which leaves a switch without images alone.
    if (mImagesPending) {
        mImagesPending = false;
        CreateSwitchImages();
    } else {
        ResizeSwitchImages();
    }
}

void cSwitchWidget::showEvent(QShowEvent* event)
{
    // Shown at last: the set is asked for now, as a switch shown from the
    // start had it.
    GetSwitchImages();
    QWidget::showEvent(event);
}

void cSwitchWidget::hideEvent(QHideEvent* event)
{
    // A page left lets its switches' sets go: the factory keeps a set only
    // while someone holds it, so the pages once visited no longer keep
    // theirs for the program's life. Shown or drawn again, the switch asks
    // anew, and a set made again is painted from the same recipe. A window
    // minimised is still shown, and keeps them.
    if (mHeldImages && !event->spontaneous()) {
        // Only a factory set is let go. One from SetSwitchImages leaves mHeldImages empty and
        // stays, as the switch could not ask for it again. The plain pointer is cleared along with
        // the holder, or it could point at a deleted set.
        mHeldImages.reset();
        mSwitchImages = nullptr;
        mImagesWanted = true;
    }
    QWidget::hideEvent(event);
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    // The label has a style of its own for a disabled switch, so it must be refreshed here; the
    // picture follows at the next paint through DisplayMode.
    if (event->type() == QEvent::EnabledChange)
        UpdateLabel();
    QWidget::changeEvent(event);
}
