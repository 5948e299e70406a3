#pragma once
// The touch screen's external controller manager: the rotary it attaches
// widgets to is the TFT rotary of the surface below this touch screen.
#include "KRX/KRXCommon/FileLocations.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"

class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT
public:
    static constexpr int kNameLength = 128;

    // The editor runs as its own application type; the touch-screen
    // programs pass theirs.
    explicit cExternalControllerManager(eAppType appType = eAppTypeEditor);

    const char* GetExternalControlNetObjectName() override { return mExternalControlName; }

private:
    char mExternalControlName[kNameLength];
};
