#include "KRX/Surface/Core/Root/SurfaceStripCreator.h"

#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "KRX/Surface/Core/Strips/StripDCAChannel.h"
#include "KRX/Surface/Core/Strips/StripMIDIController.h"
#include "KRX/Surface/Core/Strips/StripMonitorChannel.h"

cSurfaceStripCreator::cSurfaceStripCreator(cStripRackContext* rack, const cStripOutputPatches* outputPatches,
                                           const cPatchExpanderStatus* surfaceExpanders,
                                           const cPatchExpanderStatus* rackExpanders)
    : mRack(rack), mOutputPatches(outputPatches), mSurfaceExpanders(surfaceExpanders), mRackExpanders(rackExpanders)
{
}

std::unique_ptr<cChannelStripControl> cSurfaceStripCreator::CreateStrip(const char* name, sStripConfig config,
                                                                        bool fxSend, cBankSwitcherManager* manager,
                                                                        cNonVolatileStorageManager& storage)
{
    switch (config.mType) {
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        return std::make_unique<cStripAuxChannel>(name, config, manager, mRack, mDiscovery, fxSend,
                                                  mSurfaceExpanders, mRackExpanders);
    case eDCAChannelStrip:
        return std::make_unique<cStripDCAChannel>(name, config, manager, mRack);
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        return std::make_unique<cStripMonitorChannel>(name, config, manager, mRack, mOutputPatches);
    case eMIDIChannelStrip:
        return std::make_unique<cStripMIDIController>(name, config, manager, mRack, storage);
    default:
        // Group, FX-return, main and matrix strips: not made here.
        return nullptr;
    }
}

void cSurfaceStripCreator::SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered)
{
    // Only MIDI strips are handed in here, and only this builder makes them.
    if (strip.GetStripType() == eMIDIChannelStrip)
        static_cast<cStripMIDIController&>(strip).SetRecallFilter(filtered);
}
