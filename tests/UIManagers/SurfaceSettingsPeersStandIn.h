#pragma once
// Stand-ins for what the holder's soft control, custom rotary and custom
// metering managers link to when no surface runs in the process: the
// surface's soft controls, bank switcher manager and custom metering manager,
// answering with empty settings.
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "support/ProbeNetObject.h"

class cSurfaceSettingsPeersStandIn
{
public:
    static constexpr UWORD kSoftKeys = 26;

    cSurfaceSettingsPeersStandIn()
        : mSoftControls("Surface Soft Controls", 4 * kSoftKeys), mBankSwitcher("Bank Switcher Manager", 0x11),
          mCustomMetering("Custom Metering Manager Name", 4)
    {
        cQZNetMessage unused;
        cUnusedSoftSetting(eRGBLEDOff).SetLengthAndPackMessage(unused);
        for (UWORD i = 2 * kSoftKeys; i < 4 * kSoftKeys; ++i)
            mSoftControls.SetParameter(UWORD(0x1000 + i), cProbeNetObject::Bytes(unused), false);
        for (UWORD n = 0; n < 4; ++n) {
            mBankSwitcher.SetParameter(UWORD(0x100D + n), {0, 0, 0, 0}, false);
            mCustomMetering.SetParameter(UWORD(0x1000 + n), {0}, false);
        }
    }

    cProbeNetObject mSoftControls;
    cProbeNetObject mBankSwitcher;
    cProbeNetObject mCustomMetering;
};
