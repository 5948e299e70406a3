#pragma once
// What a switch driver sees of a switch: its current state, which the driver
// reads on the network's thread, and SetState, which it calls there. The two
// Qt flavours announce their destruction first, so a driver can let go while
// the switch is still whole.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/ControlWatchPoint.h"

#include <QObject>
#include <QWidget>

#include <atomic>

class cSwitchControl
{
public:
    virtual ~cSwitchControl() = default;

    virtual void SetState(UBYTE state) = 0;
    virtual void SetName(const char* name) = 0;

    // Read on the network's thread while the GUI thread writes it: relaxed
    // atomic, so either side sees a whole value.
    UBYTE GetCurrentState() const { return mCurrentState.load(std::memory_order_relaxed); }
    // Told of every state stored, so a driver can be ticked only after a change.
    cControlWatchPoint& WatchPoint() { return mWatchPoint; }

    // For the one driver that tells the network of every change: the first
    // state stored since its last take, else the current one. A key pressed
    // and let go between two takes is so still taken pressed, then (set in
    // more: it differs from the current state) released on the next take.
    UBYTE TakeState(bool& more)
    {
        const int unread = mUnreadState.exchange(kNoState, std::memory_order_acq_rel);
        const UBYTE current = GetCurrentState();
        const UBYTE taken = unread == kNoState ? current : UBYTE(unread);
        mTakenState.store(taken, std::memory_order_release);
        more = taken != current;
        return taken;
    }
    // The driver stored this state itself: it is nothing to take again.
    void StateTaken(UBYTE state)
    {
        mTakenState.store(state, std::memory_order_release);
        mUnreadState.store(kNoState, std::memory_order_release);
    }

protected:
    void StoreCurrentState(UBYTE state)
    {
        mCurrentState.store(state, std::memory_order_relaxed);
        // Only the first change after a take is kept: later ones are either
        // the current state or were undone before the take.
        int none = kNoState;
        if (state != mTakenState.load(std::memory_order_acquire))
            mUnreadState.compare_exchange_strong(none, state, std::memory_order_acq_rel);
        mWatchPoint.Notify();
    }

private:
    static constexpr int kNoState = -1;

    std::atomic<UBYTE> mCurrentState{0};
    std::atomic<UBYTE> mTakenState{0};
    std::atomic<int> mUnreadState{kNoState};
    cControlWatchPoint mWatchPoint;
};

class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlObject(QObject* parent = nullptr);
    ~cSwitchControlObject() override;

    // The object name from 8-bit text; empty for null.
    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};

class cSwitchControlWidget : public QWidget, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlWidget(QWidget* parent = nullptr);
    ~cSwitchControlWidget() override;

    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};
