#pragma once
// Stand-ins for what the holder's soft control, custom rotary and custom
// metering managers link to when no surface runs in the process: the
// surface's soft controls, bank switcher manager and custom metering manager,
// answering with empty settings. Where a surface stand-in already plays the
// bank switcher manager, its settings are set on that one.
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "support/ProbeNetObject.h"

#include <memory>

class cSurfaceSettingsPeersStandIn
{
public:
    static constexpr UWORD kSoftKeys = 26;

    cSurfaceSettingsPeersStandIn()
        : mSoftControls("Surface Soft Controls", 4 * kSoftKeys), mCustomMetering("Custom Metering Manager Name", 4)
    {
        mBankSwitcher = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Bank Switcher Manager"));
        if (!mBankSwitcher) {
            mOwnBankSwitcher = std::make_unique<cProbeNetObject>("Bank Switcher Manager", 0x11);
            mBankSwitcher = mOwnBankSwitcher.get();
        }
        cQZNetMessage unused;
        cUnusedSoftSetting(eRGBLEDOff).SetLengthAndPackMessage(unused);
        for (UWORD i = 2 * kSoftKeys; i < 4 * kSoftKeys; ++i)
            mSoftControls.SetParameter(UWORD(0x1000 + i), cProbeNetObject::Bytes(unused), false);
        for (UWORD n = 0; n < 4; ++n) {
            mBankSwitcher->SetParameter(UWORD(0x100D + n), {0, 0, 0, 0}, false);
            mCustomMetering.SetParameter(UWORD(0x1000 + n), {0}, false);
        }
    }

    cProbeNetObject mSoftControls;
    cProbeNetObject* BankSwitcher() const { return mBankSwitcher; }
    cProbeNetObject mCustomMetering;

private:
    std::unique_ptr<cProbeNetObject> mOwnBankSwitcher;
    cProbeNetObject* mBankSwitcher = nullptr;
};
