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

protected:
    void StoreCurrentState(UBYTE state)
    {
        mCurrentState.store(state, std::memory_order_relaxed);
        mWatchPoint.Notify();
    }

private:
    std::atomic<UBYTE> mCurrentState{0};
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
