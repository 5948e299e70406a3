/*
 * Answers each query of the context from a public member, so a test sets the members before it
 * runs the code that asks. Inputs and mixes without an entry get a default source instead of
 * failing.
 */
#pragma once
// A copy, paste and reset context that a test fills by hand.
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetContext.h"

#include <map>
#include <set>
#include <utility>

class cFakeCopyPasteContext : public cCopyPasteResetContext
{
public:
    std::string GetMixRackPrefix() const override { return mPrefix; }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sIPStereoConfigurationData GetInputStereoConfiguration() const override { return mStereo; }
    sAudioSource GetInputChannelSource(UBYTE input) const override
    {
        const auto it = mInputSources.find(input);
        // An input that was not entered counts as fed by the local socket of its own number, so
        // input 5 gives local socket 5.
        return it == mInputSources.end() ? sAudioSource(eAudioSourceLocalSocket, input) : it->second;
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const override
    {
        const auto it = mMixSources.find(mix);
        return it == mMixSources.end() ? sAudioSource() : it->second;
    }
    bool IsAnalogueInputSlot(bool mixRack, UBYTE device, UBYTE slot) const override
    {
        // The surface is looked up under 0 whatever device is passed. Rack devices are shifted up
        // by one so that device 0 cannot collide with it: (true, 2, 5) looks up {3, 5}.
        return mAnalogueSlots.count({mixRack ? 1 + device : 0, slot}) != 0;
    }

    std::string mPrefix;
    sMixerConfigurationSettings mMixer;
    sIPStereoConfigurationData mStereo;
    std::map<UBYTE, sAudioSource> mInputSources;
    std::map<UBYTE, sAudioSource> mMixSources;
    // (0 surface, 1 + device of the mix rack, slot)
    std::set<std::pair<int, int>> mAnalogueSlots;
};
