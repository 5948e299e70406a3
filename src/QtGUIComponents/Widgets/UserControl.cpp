/*
 * Keeps two states apart: whether the control is attached to the external controller, and whether
 * it looks attached. The public requests change neither; they pass their gates and go out as
 * signals, and the state follows when one of the four connected or disconnected slots is called.
 * Those slots ignore repeats and set the flags before they emit, so a receiver reads the new
 * state. A change of look goes through VisualUpdate, which switches the drop shadow and repaints.
 */
#include "QtGUIComponents/Widgets/UserControl.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QGraphicsDropShadowEffect>

cUserControl::cUserControl(QWidget* parent)
    : QWidget(parent), mPosition(0.0f), mMousePressRedirect(false), mMouseReleaseRedirect(false), mDragging(false),
      mControlConnected(false), mDisplayedAsConnected(false), mExternalControlSuspended(false),
      mDontToggleConnection(false), mMouseControlSuspended(false), mMouseControlForced(false), mBypassed(false),
      mExternalRequestsEnabled(false), mShowConnectedWhileTouched(true), mContinuousControllerType(LINEAR),
      mExternalControlEffectEnabled(false), mExternalControlEffect(nullptr)
{
    // Automatic connections: a request from another thread is queued to ours.
    connect(this, &cUserControl::RequestShow, this, &QWidget::show);
    connect(this, &cUserControl::RequestHide, this, &QWidget::hide);
}

cUserControl::~cUserControl()
{
    // By now the subclass part is already destroyed, so receivers may use only what this base
    // provides. After SignalDeletion the signal arrives a second time from here, and receivers
    // must cope with that.
    emit AboutToBeDeleted();
}

void cUserControl::SignalDeletion()
{
    emit AboutToBeDeleted();
}

int cUserControl::CurrentPos() const
{
    // Adding 0.5 before the cut rounds to the nearest step: 0.5 gives 128 and 1.0 gives 255. The
    // position is not clamped here.
    return int(GetPosition() * 255.0f + 0.5f);
}

void cUserControl::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cUserControl::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cUserControl::SetOpaque()
{
    // Qt then no longer clears the background before a paint, so the subclass must paint its whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    VisualUpdate();
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    // Callers that may hold a control without a value display must expect null.
    QZ_ERROR("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::setObjectName(const QString& name)
{
    // QObject::setObjectName is not virtual, so a call through a QObject pointer bypasses this
    // method and its overrides.
    QObject::setObjectName(name);
}

void cUserControl::EnableExternalControlEffect(bool enable)
{
    mExternalControlEffectEnabled = enable;
    cDrawingUtility::Update(this);
}

void cUserControl::VisualUpdate()
{
    if (mDisplayedAsConnected && mExternalControlEffectEnabled) {
        // Built on first use and then only switched on and off. The widget it is set on owns it,
        // so setting another graphics effect there would delete it while the member still points
        // at it. The parent is looked at just this once.
        if (!mExternalControlEffect) {
            mExternalControlEffect = new QGraphicsDropShadowEffect;
            mExternalControlEffect->setColor(QColor(kEffectRed, kEffectGreen, kEffectBlue));
            mExternalControlEffect->setBlurRadius(kEffectBlurRadius);
            mExternalControlEffect->setOffset(0, 0);
            mExternalControlEffect->setEnabled(false);
            // A labelled component casts the shadow around its label as well.
            QWidget* parent = parentWidget();
            if (parent && parent->inherits("cLabeledComponent"))
                parent->setGraphicsEffect(mExternalControlEffect);
            else
                setGraphicsEffect(mExternalControlEffect);
        }
        mExternalControlEffect->setEnabled(true);
    } else if (mExternalControlEffect) {
        mExternalControlEffect->setEnabled(false);
    }
    cDrawingUtility::Update(this);
}

void cUserControl::ThreadSafeShow()
{
    emit RequestShow();
}

void cUserControl::ThreadSafeHide()
{
    emit RequestHide();
}

void cUserControl::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    // Sent directly, so it goes out even when external requests are not enabled. Lifting the
    // suspension does not attach the control again.
    if (suspended && mControlConnected)
        emit DisconnectionRequested();
}

void cUserControl::SetDragging(bool dragging)
{
    // The exchange stores the new value and returns the old one in a single step, so a repeated
    // call notifies nobody. The store precedes Notify, so a tick it causes can read the new state.
    if (mDragging.exchange(dragging, std::memory_order_relaxed) != dragging) {
        mWatchPoint.Notify();
        emit DraggingChanged(dragging);
    }
}

void cUserControl::PublicToggleConnection()
{
    if (!mExternalRequestsEnabled || mExternalControlSuspended)
        return;
    // Blocks only the toggle that would detach; an unattached control can still be toggled on.
    if (mControlConnected && mDontToggleConnection)
        return;
    emit ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (!mExternalRequestsEnabled || mExternalControlSuspended)
        return;
    emit ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    // Suspension is not checked, so a suspended control can still be detached.
    if (!mExternalRequestsEnabled)
        return;
    emit DisconnectionRequested();
}

void cUserControl::ConnectedToExternalControl()
{
    if (mControlConnected)
        return;
    mControlConnected = true;
    // The look may already be on through DisplayAsConnectedToExternalControl; then only the
    // attachment itself is news.
    if (mDisplayedAsConnected) {
        emit ConnectionChanged(true);
        return;
    }
    mDisplayedAsConnected = true;
    VisualUpdate();
    emit DisplayAsConnected(true);
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    if (mDisplayedAsConnected) {
        mDisplayedAsConnected = false;
        VisualUpdate();
        emit DisplayAsConnected(false);
    }
    emit ConnectionChanged(false);
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (mDisplayedAsConnected)
        return;
    // Changes the look alone: mControlConnected stays as it was and ConnectionChanged is not
    // emitted.
    mDisplayedAsConnected = true;
    VisualUpdate();
    emit DisplayAsConnected(true);
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (!mDisplayedAsConnected)
        return;
    mDisplayedAsConnected = false;
    VisualUpdate();
    emit DisplayAsConnected(false);
}
