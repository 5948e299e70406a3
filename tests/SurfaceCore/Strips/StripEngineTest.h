#pragma once
// The strip fixture with stand-ins for the engine objects mix strips link:
// builds a strip, records the link commands it queued and links it.
#include "StripTestSurface.h"

#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"

#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

class cStripEngineTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        // Mono groups 0-1, stereo group 2, mono FX sends 4-5, mono auxes 6-7,
        // stereo FX send 8, stereo aux 10, mains 12-13, matrices after them.
        mRack.mMixer = WorkedExampleMixerConfiguration();
        BuildSurface(eUnitTypeKestrowSurface);
        mInputMixer = std::make_unique<cProbeNetObject>("Input Mixer", UWORD(0x4A00));
        mFXReturnMixer = std::make_unique<cProbeNetObject>("FX Return Mixer", UWORD(0x3800));
        mMixMixer = std::make_unique<cProbeNetObject>("Mix Mixer", UWORD(0xA000));
        for (const char* name : {"Scene safe manager", "Mono Group Channel Name Colour Manager",
                                 "Stereo Group Channel Name Colour Manager", "Main Channel Name Colour Manager",
                                 "FX Return Channel Name Colour Manager",
                                 "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager"})
            mEngine.push_back(std::make_unique<cProbeNetObject>(name, UWORD(0x1000)));
        for (int mix = 1; mix <= 20; ++mix) {
            char name[64];
            std::snprintf(name, sizeof name, "Compressor, Mix Channel %02d - Intermediate", mix);
            mEngine.push_back(std::make_unique<cProbeNetObject>(name, UWORD(0x10)));
        }
        // The stand-ins hold no values to sync from.
        AllowError("UpdateNewObject needs overloading");
    }
    void DestroyObjects() override
    {
        mStrip.reset();
        mInputMixer.reset();
        mFXReturnMixer.reset();
        mMixMixer.reset();
        mEngine.clear();
        cStripSurfaceTest::DestroyObjects();
    }
    // Builds a strip with `make` and returns the link commands it queued, "source:param>param".
    std::vector<std::string> Make(const std::function<cChannelStripControl*(sStripConfig)>& make,
                                  eChannelStripType type, UBYTE number)
    {
        mStrip.reset();
        const size_t before = gSystemBuilder->GetQueuedCommands().size();
        sStripConfig config;
        config.mType = type;
        config.mNumber = number;
        mStrip.reset(make(config));
        std::vector<std::string> out;
        const auto commands = gSystemBuilder->GetQueuedCommands();
        for (size_t i = before; i < commands.size(); ++i) {
            char text[200];
            std::snprintf(text, sizeof text, "%s:%04X>%04X", commands[i].mSourcePath, commands[i].mSourceParameter,
                          commands[i].mDestinationParameter);
            out.push_back(text);
        }
        LinkAll();
        Pump();
        ClearEngine();
        return out;
    }
    void ClearEngine()
    {
        mInputMixer->ClearReceived();
        mFXReturnMixer->ClearReceived();
        mMixMixer->ClearReceived();
    }
    static bool Has(const std::vector<std::string>& links, const std::string& link)
    {
        return std::find(links.begin(), links.end(), link) != links.end();
    }
    // How many one-byte messages of this value reached a stand-in.
    static int Sent(const cProbeNetObject& probe, UBYTE value)
    {
        int count = 0;
        for (const cQZNetMessage& message : probe.Received())
            count += message.mMethod >= 0x1000 && message.GetLength() == 1 && message.GetDataBufferUBYTE(0) == value;
        return count;
    }

    std::unique_ptr<cProbeNetObject> mInputMixer, mFXReturnMixer, mMixMixer;
    std::vector<std::unique_ptr<cProbeNetObject>> mEngine;
    std::unique_ptr<cChannelStripControl> mStrip;
};
