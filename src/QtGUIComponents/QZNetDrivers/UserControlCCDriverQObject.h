#pragma once
// The user-control drivers that also interpret their values: every value read
// or written passes to the interpreter, which queues a text update to the GUI
// thread only when the value changed.
#include "QtGUIComponents/QZNetDrivers/NonLinearContCntrDriver.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriver.h"

#include <atomic>

class cUserControlCCDriverQObject : public cQZCCValueInterpreterQObject, public cUserControlCCDriver
{
    Q_OBJECT
public:
    cUserControlCCDriverQObject(const cQZCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                UWORD upper, bool minimumIsOff, cExternalControllerManagerBase* manager);
    ~cUserControlCCDriverQObject() override;

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};

class cUserControlCCDeltaDriverQObject : public cQZCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT
public:
    cUserControlCCDeltaDriverQObject(const cQZCCFormat* format, cUserControl* control, const char* name, UWORD lower,
                                     UWORD upper, bool minimumIsOff, cExternalControllerManagerBase* manager);
    ~cUserControlCCDeltaDriverQObject() override;

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};

// Places the control by the fader law: the control's position is the fader
// step, the network value the step's gain code.
class cUserControlNonLinearCCDriverQObject : public cQZCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT
public:
    cUserControlNonLinearCCDriverQObject(const cQZCCFormat* format, cUserControl* control, const char* name,
                                         const cFaderLookup* lookup, cExternalControllerManagerBase* manager);
    ~cUserControlNonLinearCCDriverQObject() override;

    float CalculatePosition(UWORD linear) const;
    UWORD InternalValueChanged() override;
    // Applies a pending move of the control, on the syscall thread at each tick.
    void SyncControl() override;

    bool IsPositionChangePending() const { return mPositionChangedPending.load(std::memory_order_relaxed); }

public slots:
    void PositionChanged(float position);

private:
    cUserControl* mUserControl;
    // Set on the GUI thread, taken on the syscall thread.
    std::atomic<bool> mPositionChangedPending;
};
