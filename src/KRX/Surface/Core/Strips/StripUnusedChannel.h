#pragma once
// The strip control a physical strip shows when its bank layer assigns it no
// channel: it carries nothing, links to nothing and blanks the strip.
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr const char* kObjectName = "Surface Strip, Unused Channel";

    cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                        cStripRackContext* rack);

    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel) override;
    void SurfaceMute(bool on, cChannelListener* listener) override;
    void SurfacePAFL(bool on, cChannelListener* listener) override;

private:
    void Blank(cChannelListener* listener);
};
