#pragma once
// The base of every positional on-screen control. It holds the position (0 at
// the bottom or left, 1 at the top or right), the touched state the network
// tick reports, and the look of a control attached to the external rotary.
//
// The controller drivers read the position and the touched state on the
// network's ticks (each one stored is told through the watch point, so a
// driver can be ticked only after a change) and move the control with
// UpdateToPos, all on the syscall thread, while the GUI thread writes them as
// the user drags: both are atomic so either thread sees a whole value.
#include "QtGUIComponents/Widgets/ControlWatchPoint.h"

#include <QWidget>

#include <atomic>

class QGraphicsDropShadowEffect;
class cTextDisplay;

class cUserControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
public:
    // Which driver serves the control (chosen by the driver wrapper).
    enum eContinuousControllerType { LINEAR_DELTA = 0, LINEAR = 1, NON_LINEAR = 2 };

    // The colour of the attached look's drop shadow.
    static constexpr int kEffectRed = 247;
    static constexpr int kEffectGreen = 173;
    static constexpr int kEffectBlue = 52;
    static constexpr int kEffectBlurRadius = 20;

    explicit cUserControl(QWidget* parent);
    ~cUserControl() override;

    // The GUI-side setter: moves the control and announces a change.
    virtual void SetCurrentPos(float position) = 0;
    // Stores the position and refreshes the look; announces nothing. Drivers
    // call it, possibly on the syscall thread.
    virtual void UpdateToPos(float position) = 0;
    virtual void SetBypassed(bool bypassed);
    // The display of the control's value; the base has none.
    virtual cTextDisplay* GetTextDisplay();
    // Virtual so that drivers can name a control after its net object and
    // subclasses can pass the name on to their children.
    virtual void setObjectName(const QString& name);
    virtual void VisualUpdate();

    // The position as 0..255.
    int CurrentPos() const;
    float GetPosition() const { return mPosition.load(std::memory_order_relaxed); }
    bool IsDragging() const { return mDragging.load(std::memory_order_relaxed); }

    bool IsControlConnected() const { return mControlConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayedAsConnected; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    // A user control is never a target of redirected presses or releases: both store false.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);

    void SetOpaque();
    void SetDontToggleConnection(bool dontToggle) { mDontToggleConnection = dontToggle; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }
    void SetMouseControlForced(bool forced) { mMouseControlForced = forced; }
    bool IsMouseControlForced() const { return mMouseControlForced; }
    void SetContinuousControllerType(eContinuousControllerType type) { mContinuousControllerType = type; }
    eContinuousControllerType GetContinuousControllerType() const { return mContinuousControllerType; }
    void SetShowConnectedWhileTouched(bool show) { mShowConnectedWhileTouched = show; }
    bool IsBypassed() const { return mBypassed; }

    // The attached look becomes a drop shadow at the next VisualUpdate.
    void EnableExternalControlEffect(bool enable);
    QGraphicsDropShadowEffect* GetExternalControlEffect() const { return mExternalControlEffect; }

    // Callable from any thread: the show or hide runs on the GUI thread.
    void ThreadSafeShow();
    void ThreadSafeHide();

    void SetExternalControlSuspended(bool suspended);
    bool IsExternalControlSuspended() const { return mExternalControlSuspended; }

    // Opens the public attachment requests: the driver that can attach the
    // control to the external controller does so when it takes the control.
    void SetExternalRequestsEnabled(bool enabled) { mExternalRequestsEnabled = enabled; }
    bool AreExternalRequestsEnabled() const { return mExternalRequestsEnabled; }

    // For subclasses that must warn their drivers early in their own destructors.
    void SignalDeletion();
    // Told of every position and touched state stored.
    cControlWatchPoint& WatchPoint() { return mWatchPoint; }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    // Gated by SetExternalRequestsEnabled: a control no driver can attach
    // asks for nothing.
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();

protected:
    void StorePosition(float position)
    {
        mPosition.store(position, std::memory_order_relaxed);
        mWatchPoint.Notify();
    }
    // Sets or clears the touched state; emits DraggingChanged on a change.
    void SetDragging(bool dragging);

    std::atomic<float> mPosition;
    bool mMousePressRedirect;
    bool mMouseReleaseRedirect;
    std::atomic<bool> mDragging;
    bool mControlConnected;
    bool mDisplayedAsConnected;
    bool mExternalControlSuspended;
    bool mDontToggleConnection;
    bool mMouseControlSuspended;
    bool mMouseControlForced;
    bool mBypassed;
    bool mExternalRequestsEnabled;
    bool mShowConnectedWhileTouched;
    eContinuousControllerType mContinuousControllerType;
    bool mExternalControlEffectEnabled;
    QGraphicsDropShadowEffect* mExternalControlEffect;

private:
    cControlWatchPoint mWatchPoint;
};
