#pragma once
// The surface's layout as the touch screen sees it: the surface may be
// another unit, so each bank switcher's name carries the surface's prefix.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

class cRemoteSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int kNameLength = 128;

    explicit cRemoteSurfaceHardwareDiscovery(const char* prefix);

    QString GetBankSwitcherName(eBank bank) const override;
    void SetSurfaceUnitType(eUnitType type) { SetUnitType(type); }

private:
    char mBankSwitcherNames[kNumberOfBanks][kNameLength];
};
