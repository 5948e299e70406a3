#pragma once
// Keeps the touch screen's selected channel, mix and strip in step with the
// surface's "Bank Switcher Manager": the surface's selections arrive here and
// go to the holder; a channel chosen on the touch screen goes to the surface
// and to the holder at once.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QZNet/Core/NetObject.h"

class cUIManagerHolder;

class cUIChannelSelectListener : public cNetObject
{
public:
    static constexpr const char* kObjectName = "UI Channel Select Listener";
    static constexpr const char* kBankSwitcherManagerName = "Bank Switcher Manager";
    static constexpr UWORD kNumberOfParameters = 3;
    enum eParameter : UWORD {
        M_SELECTED_CHANNEL = 0x1000,
        M_SELECTED_MIX_CHANNEL = 0x1001,
        M_SELECTED_STRIP = 0x1002,
    };
    // The surface manager's parameters they are linked with.
    enum eSurfaceParameter : UWORD {
        M_SURFACE_SELECTED_CHANNEL = 0x1005,
        M_SURFACE_SELECTED_MIX_CHANNEL = 0x1006,
        M_SURFACE_SELECTED_STRIP = 0x1014,
    };

    explicit cUIChannelSelectListener(cUIManagerHolder* holder);
    ~cUIChannelSelectListener() override;

    // GUI thread, or another object's handler on the message thread.
    void SelectChannel(sChannelStripKey key);

    void EntrypointMessage(cQZNetMessage& message) override;

private:
    cUIManagerHolder* mHolder;
};
