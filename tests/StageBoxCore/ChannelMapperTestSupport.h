/*
 * Gives channel mapper tests a real cChannelMapper whose collaborators are doubles. SetUp loads
 * the worked example mixer configuration, Build creates the mapper on the fixture's storage, and
 * the slot, table and change helpers then read through mMapper, so they need Build first. A test
 * packs a patch payload, sends it to the mapper, then checks the routes in the slots and the calls
 * the audio core double kept as text. The configuration structures are plain members, which a test
 * may edit before it builds.
 */
#pragma once
// The channel mapper's fixture: the processing blocks' network and storage, a
// recording audio core, expander status and channel selector manager, and
// helpers that build patch payloads and read slots by port.
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelSelectorPatchLinks.h"
#include "KRX/StageBox/Core/ChannelMapper/ExpanderCardStatus.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"

#include "AudioObjectTestSupport.h"
#include "support/MixerConfigurations.h"

#include <string>

// The getters return references to mMixer and mStereo, so a test that edits these members changes
// what the next caller reads.
class cRecordingAudioCore : public cAudioCoreRouting
{
public:
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixer; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const override { return mStereo; }
    // The recorded words are InsertA and InsertB, not the 1 and 2 of the method names: input 5
    // switched on reads "InsertA 5 1".
    void AssignInputInsert1(UBYTE input, bool on) override { Call("InsertA", input, on); }
    void AssignInputInsert2(UBYTE input, bool on) override { Call("InsertB", input, on); }
    void AssignMixInsert(UBYTE mix, bool on) override { Call("MixInsert", mix, on); }
    void MuteExternalInput(UBYTE mix, SWORD gain) override { Call("Mute", mix, gain); }
    void UnMuteExternalInput(UBYTE mix) override { Call("UnMute", mix, 0); }
    void FXHasShortReturn(UBYTE unit, bool on) override { Call("ShortReturn", unit, on); }
    void FXHasShortSend(UBYTE unit, bool on) override { Call("ShortSend", unit, on); }
    void FXIsInserted(UBYTE unit, bool on) override { Call("Inserted", unit, on); }

    void Call(const char* what, int a, int b) { mCalls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b)); }
    // Calls whose text starts with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> out;
        // Matching is by text, so "InsertA 1" also finds "InsertA 12 1"; end the prefix with a
        // space after the number to pin it down.
        for (const std::string& c : mCalls)
            if (c.compare(0, prefix.size(), prefix) == 0)
                out.push_back(c);
        return out;
    }

    sMixerConfigurationSettings mMixer;
    sIPStereoConfigurationData mStereo;
    std::vector<std::string> mCalls;
};

class cFakeExpanderStatus : public cExpanderCardStatus
{
public:
    // Indexes without a range check: device must be 0 or 1 and card 0 to 3.
    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override { return mAnalogue[device][card]; }
    bool mAnalogue[2][4] = {{true, true, true, true}, {true, true, true, true}};
};

class cRecordingSelectorManager : public cChannelSelectorPatchLinks
{
public:
    // The second number is the remove flag as passed, so a removal and a new link of the same
    // input stay distinct: "MicPre 3 1" against "MicPre 3 0".
    void LinkInputMicPre(UBYTE input, UBYTE remove) override
    {
        mCalls.push_back("MicPre " + std::to_string(input) + " " + std::to_string(remove));
    }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override
    {
        mCalls.push_back("External " + std::to_string(mix) + " " + std::to_string(remove));
    }
    std::vector<std::string> mCalls;
};

class ChannelMapperTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mCore.mMixer = WorkedExampleMixerConfiguration();
    }

    cChannelMapper* Build()
    {
        // Own keeps the object; mMapper is a plain pointer that the helpers below dereference
        // without a null check.
        mMapper = Own(std::make_unique<cChannelMapper>(*mStorage, &mCore, &mExpander));
        return mMapper;
    }
    // A restart: the mapper goes, the image is reopened, a new mapper is built on it.
    cChannelMapper* Rebuild()
    {
        // From here until Build returns, mMapper points at a mapper that is gone, and so does a
        // reference obtained from At.
        mOwned.clear();
        OpenStorage();
        return Build();
    }

    UWORD SlotOf(eChannelMapperPorts port, int index) const
    {
        return UWORD(mMapper->GetChannelMapIndex(port) + index);
    }
    const sChannelMap& At(eChannelMapperPorts port, int index) const { return mMapper->GetChannelMap(SlotOf(port, index)); }

    // A patch payload: n entries of (type, number), all unassigned but those given.
    static tBytes Entries(int count, const std::vector<std::pair<int, sAudioSource>>& set = {})
    {
        return Pack(std::vector<sAudioSource>(size_t(count)), set);
    }
    // The current table as a payload, with entries changed.
    tBytes Table(cChannelMapper::ePatchTable table, const std::vector<std::pair<int, sAudioSource>>& set = {}) const
    {
        std::vector<sAudioSource> entries;
        for (int i = 0; i < cChannelMapper::GetTableSize(table); ++i)
            entries.push_back(mMapper->GetPatchEntry(table, i));
        return Pack(entries, set);
    }
    static tBytes Pack(std::vector<sAudioSource> entries, const std::vector<std::pair<int, sAudioSource>>& set)
    {
        // at() throws for an index beyond the table, so a mistyped entry fails the test instead of
        // writing outside the vector.
        for (const auto& e : set)
            entries.at(size_t(e.first)) = e.second;
        tBytes bytes;
        // Three bytes an entry, number high byte first: 300 goes out as 0x01, 0x2C.
        for (const sAudioSource& s : entries) {
            bytes.push_back(UBYTE(s.meType));
            bytes.push_back(UBYTE(s.mNumber >> 8));
            bytes.push_back(UBYTE(s.mNumber));
        }
        return bytes;
    }

    // Every record's changed flag cleared, as the driver's transfer cycle does.
    void TakeChanges()
    {
        mMapper->TakeChangedChannelMap();
        mMapper->TakeChangedCoefficients();
    }
    int ChangedSlots() const
    {
        // Adds the flags as numbers, so this is a slot count while each flag is 0 or 1; after
        // TakeChanges it counts what changed since.
        int n = 0;
        for (int s = 0; s < cChannelMapper::kChannelMapSize; ++s)
            n += mMapper->GetChannelMap(UWORD(s)).mChanged;
        return n;
    }

    // An omitted argument is still checked, against zero.
    static void ExpectRoute(const sChannelMap& r, int port, int address, int coefficient = 0, int mute = 0,
                            int polarity = 0)
    {
        EXPECT_EQ(r.mPortNumber, port);
        EXPECT_EQ(r.mAddress, address);
        EXPECT_EQ(r.mCoefficientIndex, coefficient);
        EXPECT_EQ(r.mMute, mute);
        EXPECT_EQ(r.mPolarity, polarity);
    }

    cRecordingAudioCore mCore;
    cFakeExpanderStatus mExpander;
    cRecordingSelectorManager mSelector;
    cChannelMapper* mMapper = nullptr;
};
