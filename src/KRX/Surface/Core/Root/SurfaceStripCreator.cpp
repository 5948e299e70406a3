/*
 * Turns a strip configuration into the strip control class for its type and hands that class the
 * shared objects it works with. The creator keeps plain pointers and owns none of them; ownership
 * of each new strip passes to the caller. The discovery pointer comes through its own setter, so
 * it must be set before CreateStrip makes a strip that takes it.
 */
#include "KRX/Surface/Core/Root/SurfaceStripCreator.h"

#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "KRX/Surface/Core/Strips/StripDCAChannel.h"
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "KRX/Surface/Core/Strips/StripMIDIController.h"
#include "KRX/Surface/Core/Strips/StripMainChannel.h"
#include "KRX/Surface/Core/Strips/StripMatrixChannel.h"
#include "KRX/Surface/Core/Strips/StripMonitorChannel.h"

cSurfaceStripCreator::cSurfaceStripCreator(cStripRackContext* rack, const cStripOutputPatches* outputPatches,
                                           const cPatchExpanderStatus* surfaceExpanders,
                                           const cPatchExpanderStatus* rackExpanders)
    : mRack(rack), mOutputPatches(outputPatches), mSurfaceExpanders(surfaceExpanders), mRackExpanders(rackExpanders)
{
}

// The result can be null, so a caller must test it before use. Nothing is remembered here about
// the strips already made.
std::unique_ptr<cChannelStripControl> cSurfaceStripCreator::CreateStrip(const char* name, sStripConfig config,
                                                                        bool fxSend, cBankSwitcherManager* manager,
                                                                        cNonVolatileStorageManager& storage)
{
    // Mono and stereo types of one kind share a class; the difference travels inside config, which
    // is passed on unchanged.
    switch (config.mType) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        return std::make_unique<cStripGroupChannel>(name, config, manager, mRack, mDiscovery, mSurfaceExpanders,
                                                    mRackExpanders);
    case eMainChannelStrip:
        return std::make_unique<cStripMainChannel>(name, config, manager, mRack, mDiscovery, mSurfaceExpanders,
                                                   mRackExpanders);
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        return std::make_unique<cStripMatrixChannel>(name, config, manager, mRack, mDiscovery, mSurfaceExpanders,
                                                     mRackExpanders);
    case eFXReturnChannelStrip:
        return std::make_unique<cStripFXReturnChannel>(name, config, manager, mRack);
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
        // The aux class serves four types. fxSend comes from the caller and is not worked out from
        // config.mType, so the caller has to keep the two in agreement.
        return std::make_unique<cStripAuxChannel>(name, config, manager, mRack, mDiscovery, fxSend,
                                                  mSurfaceExpanders, mRackExpanders);
    case eDCAChannelStrip:
        return std::make_unique<cStripDCAChannel>(name, config, manager, mRack);
    case eMonoWedgeChannelStrip:
    case eStereoIEMChannelStrip:
        return std::make_unique<cStripMonitorChannel>(name, config, manager, mRack, mOutputPatches);
    case eMIDIChannelStrip:
        // The only strip made here that takes the storage manager.
        return std::make_unique<cStripMIDIController>(name, config, manager, mRack, storage);
    default:
        // Input strips are the container's own; no other type has a strip.
        return nullptr;
    }
}

// The cast has no run-time check. It holds as long as every strip that reports eMIDIChannelStrip
// is a cStripMIDIController, so a second class for that type would break it. Strips of other types
// are left alone.
void cSurfaceStripCreator::SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered)
{
    // Only MIDI strips are handed in here, and only this builder makes them.
    if (strip.GetStripType() == eMIDIChannelStrip)
        static_cast<cStripMIDIController&>(strip).SetRecallFilter(filtered);
}
