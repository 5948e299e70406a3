#pragma once
// The touch screen's copy of one layer of a remote controller: a setting per
// soft key, soft LED and continuous controller, owned; an index out of range
// answers a fallback setting.
#include "Common/Qt/QZTypes.h"

#include <vector>

class cSoftSetting;
class cIPCtlrContinuousControllerSetting;

class cIPCtlrUILayerData
{
public:
    cIPCtlrUILayerData(UWORD Switches, UWORD LEDs, UWORD ContinuousControllers);
    ~cIPCtlrUILayerData();
    cIPCtlrUILayerData(const cIPCtlrUILayerData&) = delete;
    cIPCtlrUILayerData& operator=(const cIPCtlrUILayerData&) = delete;

    // The stored settings, not copies.
    cSoftSetting* GetSoftSwitchSetting(UWORD index) const;
    cSoftSetting* GetSoftLEDSetting(UWORD index) const;
    cIPCtlrContinuousControllerSetting* GetContinuousCtlrSetting(UWORD index) const;
    // Store a copy of the given setting in place of the old one.
    void NewSwitchSetting(const cSoftSetting* setting, UWORD index);
    void NewLEDSetting(const cSoftSetting* setting, UWORD index);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index);

private:
    std::vector<cSoftSetting*> mSwitches;
    std::vector<cSoftSetting*> mLEDs;
    std::vector<cIPCtlrContinuousControllerSetting*> mControllers;
    cSoftSetting* mFallbackSetting;
    cIPCtlrContinuousControllerSetting* mFallbackController;
};
