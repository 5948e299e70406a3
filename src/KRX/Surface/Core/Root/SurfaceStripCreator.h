#pragma once
// The surface's builder of the strip controls whose classes live outside the
// strip container: group, aux and FX-send, main, matrix, FX-return and DCA
// strips, the wedge and IEM monitor strips and the 32 MIDI strips. The patch
// mirror is built after the container, so it is handed over before the strips
// that read it are made.
#include "KRX/Surface/Core/Strips/SurfaceChannels.h"

class cChannelMapperDiscovery;
class cPatchExpanderStatus;
class cStripOutputPatches;

class cSurfaceStripCreator : public cSurfaceStripBuilder
{
public:
    // Every pointer may be none and must outlive the strips made.
    cSurfaceStripCreator(cStripRackContext* rack, const cStripOutputPatches* outputPatches,
                         const cPatchExpanderStatus* surfaceExpanders, const cPatchExpanderStatus* rackExpanders);

    void SetChannelMapperDiscovery(cChannelMapperDiscovery* discovery) { mDiscovery = discovery; }

    std::unique_ptr<cChannelStripControl> CreateStrip(const char* name, sStripConfig config, bool fxSend,
                                                      cBankSwitcherManager* manager,
                                                      cNonVolatileStorageManager& storage) override;
    void SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered) override;

private:
    cStripRackContext* mRack;
    const cStripOutputPatches* mOutputPatches;
    const cPatchExpanderStatus* mSurfaceExpanders;
    const cPatchExpanderStatus* mRackExpanders;
    cChannelMapperDiscovery* mDiscovery = nullptr;
};
