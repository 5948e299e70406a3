#pragma once
// The strip control of a main mix channel: the mix strip with the main's
// sends to the matrices, its name and colour and, on a stereo main, the
// output balance on the pan rotary.
#include "KRX/Surface/Core/Strips/MixStripKeys.h"

class cStripMainChannel : public cMixStripKeys
{
public:
    static constexpr UWORD kNumberOfParameters = 310; // 0x1000 to 0x1135

    cStripMainChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager, cStripRackContext* rack,
                      cChannelMapperDiscovery* discovery, const cPatchExpanderStatus* surfaceExpanders,
                      const cPatchExpanderStatus* rackExpanders);
    ~cStripMainChannel() override;

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void RotaryFunctionChange() override;
    void SurfacePanRotary(UWORD value, cChannelListener* listener) override;
    void ToggleOn(cChannelListener* listener) override;
    void TogglePre() override;
    bool GetPanValue(UWORD& value) override;

    void CreateMainAssignments(const char* prefix);

private:
    // The pan rotary's display for the pan function.
    sRotaryDisplay PanDisplay();
    // The keys and fader for the current mix; on one listener or, with none, on all.
    void ShowKeysAndFader(cChannelListener* listener);
};
