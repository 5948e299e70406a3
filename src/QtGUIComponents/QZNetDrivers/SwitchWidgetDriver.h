#pragma once
// Binds a switch control (a key, a radio group) to a switch net object: the
// net object reads the control's state on the ticks after the control stored
// one (or the driver was written) and tells its links of a change; a value from the network sets the control's state. Without a
// control the driver keeps the state itself. ReadSwitch and WriteSwitch run
// on the network's thread; the signals reach GUI receivers queued.
#include "QZNet/Core/SwitchObject.h"
#include "QtGUIComponents/QZNetDrivers/ControlTickMarker.h"

#include <QObject>

#include <atomic>

class cSwitchControl;

class cSwitchWidgetDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    cSwitchWidgetDriver(const char* name, cSwitchControl* control, QObject* parent);
    cSwitchWidgetDriver(cSwitchControl* control, const char* name);
    // Frees the net object first, so it never calls into a half-destroyed driver.
    ~cSwitchWidgetDriver() override;

    UBYTE ReadSwitch() override;
    // The control's first state stored since the last take, so that a key
    // pressed and let go between two ticks is told pressed, then released.
    UBYTE TakeSwitch() override;
    // Sets the state, then Pressed always and StateChanged when it changed.
    void WriteSwitch(UBYTE state) override;
    // Sets the state without signals.
    void SetSwitchValue(UBYTE state);

    cSwitchControl* GetControl() const { return mControl; }

signals:
    void Pressed(UBYTE Pressed);
    void StateChanged(UBYTE Value);

private:
    void Init(const char* name);

    cSwitchControl* mControl;
    std::atomic<UBYTE> mOwnState{0};
    cControlTickMarker mTickMarker;
};
