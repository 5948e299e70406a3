#pragma once
// The touch screen's end of the surface's Setup key ("TouchScreen Setup Switch
// Manager"). Its one parameter is linked both ways with the surface switch
// manager's Setup key: presses arrive here and are handed to the forms as
// SetupSwitchState, unless a setup mode holds the key, in which case every
// press is turned straight back off and the forms see nothing.
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cUISetupSwitchManager : public cSetupSwitchAccess, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "TouchScreen Setup Switch Manager";
    static constexpr const char* kSurfaceSwitchManagerName = "Surface Switch Manager";
    static constexpr UWORD kSetupKeyParameter = 0x1000;

    // Registers the net object, queues the link with the surface's Setup key
    // and becomes the registered setup switch access.
    explicit cUISetupSwitchManager(const char* name);
    ~cUISetupSwitchManager() override;

    bool RequestSetupAccess(eSetupMode mode) override;
    void CancelSetupAccess(eSetupMode mode) override;
    // Handles a key state in hand as one that came from the surface.
    void SwitchState(bool state);
    // Sends the state to the surface's Setup key, under the poll lock.
    void SendToSetupSwitch(bool state);

    eSetupMode GetSetupMode() const { return static_cast<eSetupMode>(mSetupMode.load()); }

    void EntrypointMessage(cQZNetMessage& message) override;

private:
    // Written on the GUI thread, read by key states on the message thread.
    std::atomic<int> mSetupMode{SETUP_MODE_NONE};
};
