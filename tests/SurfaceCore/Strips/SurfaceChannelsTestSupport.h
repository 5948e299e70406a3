/*
 * Puts the real strip container on the strip test surface, with its surroundings replaced by
 * objects the test controls. SetUp installs a factory in mFactoryOverride, so the manager creates
 * the real container, which gets its strips from the test builder and its patch from mSources.
 * Build creates the engine probes once, builds the surface and lets the links settle. The test
 * then drives strips through RackProbe and reads them through Channels or Input. Changes to mRack,
 * mSources or the builder's flags belong before Build, because the container keeps pointers to
 * these objects and reads them while it creates and links strips.
 */
#pragma once
// The real strip container on the strip test surface: a builder that stands
// base-class strip controls in for the strip types built elsewhere, a patch
// mirror the test sets input by input, and probes for every engine object an
// input strip links to.
#include "StripTestSurface.h"

#include "KRX/Surface/Core/Strips/StripChannelSources.h"
#include "KRX/Surface/Core/Strips/StripAuxChannel.h"
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "KRX/Surface/Core/Strips/StripInputChannel.h"
#include "KRX/Surface/Core/Strips/StripMatrixChannel.h"
#include "KRX/Surface/Core/Strips/SurfaceChannels.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// An engine object that answers no sync: its values reach the strips only
// when the test informs them.
class cChannelsTestEngine : public cProbeNetObject
{
public:
    using cProbeNetObject::cProbeNetObject;
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// Hands the container base-class strips by default, and real bus strips when mRealBusStrips is
// set. It also records the FX send count and the MIDI filters for the tests to read.
class cChannelsTestBuilder : public cSurfaceStripBuilder
{
public:
    explicit cChannelsTestBuilder(cStripRackContext* rack) : mRack(rack) {}
    std::unique_ptr<cChannelStripControl> CreateStrip(const char* name, sStripConfig config, bool fxSend,
                                                      cBankSwitcherManager* manager,
                                                      cNonVolatileStorageManager&) override
    {
        if (fxSend)
            ++mFXSends;
        if (mRealBusStrips && (config.mType == eMonoGroupChannelStrip || config.mType == eStereoGroupChannelStrip))
            return std::make_unique<cStripGroupChannel>(name, config, manager, mRack, nullptr, nullptr, nullptr);
        // This range relies on the aux and FX send types standing together in the enum. Both use
        // the same class, and fxSend tells them apart.
        if (mRealBusStrips && config.mType >= eMonoAuxChannelStrip && config.mType <= eStereoFXSendChannelStrip)
            return std::make_unique<cStripAuxChannel>(name, config, manager, mRack, nullptr, fxSend, nullptr, nullptr);
        if (mRealBusStrips && (config.mType == eMonoMatrixChannelStrip || config.mType == eStereoMatrixChannelStrip))
            return std::make_unique<cStripMatrixChannel>(name, config, manager, mRack, nullptr, nullptr, nullptr);
        if (mRealBusStrips && config.mType == eFXReturnChannelStrip)
            return std::make_unique<cStripFXReturnChannel>(name, config, manager, mRack);
        // Types not picked out above end up here, as do all types while mRealBusStrips is off.
        return std::make_unique<cChannelStripControl>(name, cChannelStripControl::kNumberOfParameters, false, config,
                                                      manager, mRack);
    }
    void SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered) override
    {
        // Keyed by the strip's channel number from 0; a later call for the same strip replaces the
        // earlier value.
        mMIDIFilters[strip.GetChannelNumber()] = filtered;
    }
    int mFXSends = 0;
    // Build real group, aux, FX send, matrix and FX return strips in place of stand-ins.
    bool mRealBusStrips = false;
    std::map<int, bool> mMIDIFilters;

private:
    cStripRackContext* mRack;
};

// A patch mirror made of plain tables. What the test leaves unset reads as a default source, a
// disconnected expander or no card.
class cChannelsTestSources : public cStripChannelSources
{
public:
    sAudioSource GetInputChannelSource(UBYTE channel) const override
    {
        auto found = mInputs.find(channel);
        return found == mInputs.end() ? sAudioSource() : found->second;
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return sAudioSource(); }
    bool IsExpanderDeviceConnected(bool surface, UBYTE device) const override
    {
        return mConnected.count({surface, device}) != 0;
    }
    // The device number is ignored, so all devices on one side share the same cards by slot.
    eExpanderCard GetExpanderCard(bool surface, UBYTE, UBYTE slot) const override
    {
        auto found = mCards.find({surface, slot});
        return found == mCards.end() ? eExpanderCardNone : found->second;
    }
    std::map<int, sAudioSource> mInputs;
    std::set<std::pair<bool, int>> mConnected;
    std::map<std::pair<bool, int>, eExpanderCard> mCards;
};

// Keeps the builder as a member and gives the container its address, so the factory must outlive
// the containers it creates.
class cChannelsTestFactory : public cSurfaceStripsFactory
{
public:
    cChannelsTestFactory(cStripRackContext* rack, const cStripChannelSources* sources)
        : mBuilder(rack), mRack(rack), mSources(sources)
    {
    }
    std::unique_ptr<cSurfaceChannelsInterface> CreateSurfaceChannels(cBankSwitcherManager* manager,
                                                                     cNonVolatileStorageManager& storage,
                                                                     UBYTE paflNumber) override
    {
        auto channels = std::make_unique<cSurfaceChannels>(manager, mRack, storage, paflNumber, mSources, &mBuilder);
        // The manager owns the container. This plain pointer is for the tests and is valid only as
        // long as that container exists.
        mChannels = channels.get();
        return channels;
    }
    std::unique_ptr<cSurfaceChannelColoursInterface> CreateChannelColours(cBankSwitcherManager*) override
    {
        // These tests run without channel colours.
        return nullptr;
    }
    cChannelsTestBuilder mBuilder;
    cSurfaceChannels* mChannels = nullptr;

private:
    cStripRackContext* mRack;
    const cStripChannelSources* mSources;
};

// The strip test surface with the real container.
class cSurfaceChannelsTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        mChannelsFactory = std::make_unique<cChannelsTestFactory>(&mRack, &mSources);
        // Has to be set before Build, since the manager is given its factory there. The fixture
        // only borrows the pointer, and mChannelsFactory keeps ownership.
        mFactoryOverride = mChannelsFactory.get();
    }
    void DestroyObjects() override
    {
        cStripSurfaceTest::DestroyObjects();
        mRackProbes.clear();
        // The factory goes last because the container points to the builder inside it.
        mChannelsFactory.reset();
    }
    // Probes for every engine object the input strips link to.
    void CreateRackProbes()
    {
        // Makes 708 probes: 4 shared managers and mixers, 5 for each of 128 inputs, and 64 stage
        // box inputs. Adding a name twice replaces the earlier probe.
        auto add = [&](const std::string& name, UWORD parameters) {
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name.c_str(), parameters);
        };
        add("Input Mixer", 0xDC00);
        add("Scene safe manager", 0x0E00);
        add("Input Channel Name Colour Manager", 0x100);
        add("PreAmp Option Manager", 0x80);
        char name[96];
        // Names count from 1, so the probes numbered 01 belong to the strip returned by Input(0).
        for (int c = 1; c <= 128; ++c) {
            for (const char* format :
                 {"Compressor, Input Channel %02d - Intermediate", "Gate, Input Channel %02d - Intermediate",
                  "Highpass Filter Input Channel %02d - Intermediate", "Direct Output, Input Channel %02d",
                  "Digital Attenuator Input Channel %02d"}) {
                std::snprintf(name, sizeof(name), format, c);
                add(name, 8);
            }
        }
        for (int n = 1; n <= 64; ++n) {
            std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", n);
            add(name, 4);
        }
    }
    // Real group, aux, matrix and FX return strips, with stand-ins for the
    // engine objects they link to (which hold no values to sync from).
    void UseRealBusStrips()
    {
        // Call this before Build, because the flag is read while each strip is being created.
        mChannelsFactory->mBuilder.mRealBusStrips = true;
        for (const char* name : {"FX Return Mixer", "FX Send Mixer", "Mix Mixer", "Surface Scene Safe Manager",
                                 "Mono Aux Channel Name Colour Manager", "Mono FX Send Channel Name Colour Manager",
                                 "Mono Group Channel Name Colour Manager", "Stereo Aux Channel Name Colour Manager",
                                 "Stereo FX Send Channel Name Colour Manager",
                                 "Stereo Group Channel Name Colour Manager", "FX Return Channel Name Colour Manager",
                                 "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager"})
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0xF000);
        for (int mix = 1; mix <= 64; ++mix) {
            char name[64];
            std::snprintf(name, sizeof name, "Compressor, Mix Channel %02d - Intermediate", mix);
            mRackProbes[name] = std::make_unique<cChannelsTestEngine>(name, 0x10);
        }
        AllowError("UpdateNewObject needs overloading");
    }
    void Build()
    {
        // Later builds in the same test reuse the probes. Probes a test has already put into
        // mRackProbes stay, unless they share a name with one created here.
        if (!mRackProbesMade) {
            mRackProbesMade = true;
            CreateRackProbes();
            // The input strips' peak links ask the repeater for its value.
            if (mProbes.empty())
                CreatePanelProbes();
            // The old probe is released first. Plain assignment would construct the new one while
            // the old one still existed under the same name.
            mProbes["Metering Repeater"].reset();
            mProbes["Metering Repeater"] = std::make_unique<cChannelsTestEngine>("Metering Repeater", 0x950);
        }
        BuildSurface(eUnitTypeKestrowSurface);
        // Lets the links settle, so that values set right after Build reach the strips.
        LinkAll(2000);
    }
    // Gives null for a name that has no probe, so a mistyped name shows up as a null pointer in
    // the test.
    cChannelsTestEngine* RackProbe(const std::string& name) const
    {
        auto found = mRackProbes.find(name);
        return found == mRackProbes.end() ? nullptr : found->second.get();
    }
    // Ask again after each build instead of keeping the pointer, since DestroySurface ends the
    // container's life.
    cSurfaceChannels* Channels() const { return mChannelsFactory->mChannels; }
    cStripInputChannel* Input(int channel) const { return Channels()->GetInputChannel(UBYTE(channel)); }
    // Splits a value into two bytes, high byte first: 0x9400 becomes 0x94, 0x00.
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

    cChannelsTestSources mSources;
    std::unique_ptr<cChannelsTestFactory> mChannelsFactory;
    std::map<std::string, std::unique_ptr<cChannelsTestEngine>> mRackProbes;
    bool mRackProbesMade = false;
};
