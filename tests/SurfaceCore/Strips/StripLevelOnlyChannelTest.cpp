#include "StripBuilderTestFactory.h"
#include "SurfaceChannelsTestSupport.h"

#include "KRX/Surface/Core/Strips/StripDCAChannel.h"
#include "KRX/Surface/Core/Strips/StripMonitorChannel.h"
#include "KRX/Surface/Core/Strips/StripOutputPatches.h"

#include <gtest/gtest.h>

namespace StripLevelOnlyChannelTestFile {

// A sparse patch table keyed by table and output number. The tests edit mSources directly, which
// notifies nobody, so they call NewOutputPatch() on the strip afterwards.
class cLevelOnlyTestPatches : public cStripOutputPatches
{
public:
    sAudioSource GetOutputSource(eOutputTable table, UBYTE output) const override
    {
        // Looked up with find because operator[] would insert an entry and cannot be used in a
        // const method. An output without an entry reads as a default-constructed source.
        auto found = mSources.find({int(table), int(output)});
        return found == mSources.end() ? sAudioSource() : found->second;
    }
    std::map<std::pair<int, int>, sAudioSource> mSources;
};

// Builds the DCA and monitor strips for real; every other type as the base control.
class cLevelOnlyTestBuilder : public cSurfaceStripBuilder
{
public:
    // Both pointers are borrowed and handed on to the strips, so the rack and the patches must
    // outlive the builder and what it creates.
    cLevelOnlyTestBuilder(cStripRackContext* rack, const cStripOutputPatches* patches)
        : mRack(rack), mPatches(patches)
    {
    }
    std::unique_ptr<cChannelStripControl> CreateStrip(const char* name, sStripConfig config, bool,
                                                      cBankSwitcherManager* manager,
                                                      cNonVolatileStorageManager&) override
    {
        // Only the types under test get their real class. The casts to cStripMonitorChannel in the
        // socket text test rely on the next branch covering both wedge and IEM.
        if (config.mType == eDCAChannelStrip)
            return std::make_unique<cStripDCAChannel>(name, config, manager, mRack);
        if (config.mType == eMonoWedgeChannelStrip || config.mType == eStereoIEMChannelStrip)
            return std::make_unique<cStripMonitorChannel>(name, config, manager, mRack, mPatches);
        return std::make_unique<cChannelStripControl>(name, cChannelStripControl::kNumberOfParameters, false, config,
                                                      manager, mRack);
    }
    void SetMIDIStripRecallFilter(cChannelStripControl&, bool) override {}

private:
    cStripRackContext* mRack;
    const cStripOutputPatches* mPatches;
};

} // namespace StripLevelOnlyChannelTestFile

class cStripLevelOnlyChannelTest : public cSurfaceChannelsTest
{
protected:
    // The base set-up runs first, then the builder, then the factory that takes the builder's raw
    // pointer. The override has to be in place before a test calls Build().
    void SetUp() override
    {
        cSurfaceChannelsTest::SetUp();
        mStripBuilder = std::make_unique<StripLevelOnlyChannelTestFile::cLevelOnlyTestBuilder>(&mRack, &mPatches);
        mLevelFactory = std::make_unique<cBuilderTestFactory>(&mRack, mStripBuilder.get());
        mFactoryOverride = mLevelFactory.get();
        // "DCA Levels and Mutes" is among the panel probes of the strip test
        // surface; here it answers no sync, like the other engine objects.
        CreatePanelProbes();
        // The old probe is destroyed before its successor is constructed. With the assignment
        // alone, make_unique would run first and two objects of the same name would exist for a
        // moment.
        mProbes["DCA Levels and Mutes"].reset();
        mProbes["DCA Levels and Mutes"] = std::make_unique<cChannelsTestEngine>("DCA Levels and Mutes", 0x200);
        // Gives the ten parameters 0x118A to 0x1193 a single zero byte. The last argument is false
        // here, while the tests pass true for changes that a strip should see.
        for (UWORD b = 0; b < 10; ++b)
            mProbes["DCA Levels and Mutes"]->SetParameter(UWORD(0x118A + b), {0}, false);
        for (const char* name : {"DCA Channel Name Colour Manager", "Monitor Mixer",
                                 "Monitor Channel Name Colour Manager"})
            mEngines[name] = std::make_unique<cChannelsTestEngine>(name, 0x200);
    }
    // Tears down users before what they use: the base's objects first, then the factory, then the
    // builder it points to, and the engine objects last.
    void DestroyObjects() override
    {
        cSurfaceChannelsTest::DestroyObjects();
        mLevelFactory.reset();
        mStripBuilder.reset();
        mEngines.clear();
    }
    cChannelStripControl* Level(eChannelStripType type, int n) const
    {
        return mLevelFactory->mChannels->GetChannel(type, UBYTE(n));
    }
    // Searches this fixture's own engines first and falls back to the base's probes, which is
    // where "DCA Levels and Mutes" is found.
    cProbeNetObject* Engine(const std::string& name)
    {
        auto found = mEngines.find(name);
        return found == mEngines.end() ? Probe(name) : found->second.get();
    }

    StripLevelOnlyChannelTestFile::cLevelOnlyTestPatches mPatches;
    std::unique_ptr<StripLevelOnlyChannelTestFile::cLevelOnlyTestBuilder> mStripBuilder;
    std::unique_ptr<cBuilderTestFactory> mLevelFactory;
    std::map<std::string, std::unique_ptr<cChannelsTestEngine>> mEngines;
};

// Whatever the current mix, a DCA strip's fader sets the DCA level on "DCA
// Levels and Mutes" and its on and pre keys stay dark and send nothing.
TEST_F(cStripLevelOnlyChannelTest, DCAFaderIsItsLevelForEveryCurrentMix)
{
    Build();
    AssignLeftLayer0({{eDCAChannelStrip, 2}, {eStereoIEMChannelStrip, 0}});
    LinkAll(2000);
    cChannelListener* dca = Bank(eBankLeft)->GetListener(0);
    cChannelListener* iem = Bank(eBankLeft)->GetListener(1);
    cProbeNetObject* dcas = Engine("DCA Levels and Mutes");
    cProbeNetObject* monitors = Engine("Monitor Mixer");
    const std::vector<std::pair<eChannelStripType, UBYTE>> mixes = {
        {eNoChannelStrip, 0}, {eInputChannelStrip, 3}, {eMonoAuxChannelStrip, 0}, {eStereoAuxChannelStrip, 1},
        {eMainChannelStrip, 0}, {eDCAChannelStrip, 2}, {eStereoMatrixChannelStrip, 0}, {eMonoWedgeChannelStrip, 0}};
    // Each round uses a fresh level, 0x6100 for the first mix and 0x6800 for the eighth, so a
    // value left from an earlier round cannot pass. The IEM gets one more than the DCA, 0x6101 in
    // the first round, which exposes a crossed route.
    UWORD level = 0x6000;
    for (const auto& mix : mixes) {
        SCOPED_TRACE(int(mix.first));
        mManager->SelectMixChannel(mix.first, mix.second, mix.second);
        Pump();
        dcas->ClearReceived();
        monitors->ClearReceived();
        level = UWORD(level + 0x100);
        dca->SurfaceFader(level);
        iem->SurfaceFader(UWORD(level + 1));
        Pump();
        // Both strips write method 0x1002, but on different objects. For the DCA it is 0x1000 plus
        // its index 2.
        EXPECT_EQ(dcas->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{Word(level)}));
        EXPECT_EQ(monitors->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{Word(UWORD(level + 1))}));
        dca->ToggleOn();
        dca->TogglePre();
        iem->ToggleOn();
        Pump();
        // The one message is the fader move already checked, so the key presses added none.
        EXPECT_EQ(1u, dcas->Received().size());
        EXPECT_EQ(1u, monitors->Received().size());
        for (cChannelListener* l : {dca, iem}) {
            EXPECT_FALSE(l->GetMixAssignIconShowing());
            EXPECT_EQ(eShiftMode2, l->GetMixAssignMode());
            EXPECT_FALSE(l->GetPreIconShowing());
            EXPECT_EQ(eShiftMode2, l->GetPrePostMode());
        }
    }
    // The engine's change comes back to the strip and its mute too.
    dcas->SetParameter(0x1022, {1}, true);
    Pump();
    EXPECT_TRUE(Level(eDCAChannelStrip, 2)->GetMute());

    // A current mix type that does not exist is logged; keys stay as they were.
    ExpectError("Unknown mCurrentMixChannelType");
    mManager->SelectMixChannel(eChannelStripType(9), 0, 0);
    Pump();
}

// The DCA's PAFL key follows 0x1040 + 10 x n + the PAFL number; a monitor
// strip's PAFL and scene-safe keys never light.
TEST_F(cStripLevelOnlyChannelTest, PAFLFollowsTheDCAParameterOfThePAFLNumber)
{
    Build();
    cChannelStripControl* dca = Level(eDCAChannelStrip, 1);
    cProbeNetObject* dcas = Engine("DCA Levels and Mutes");
    // DCA 1 with PAFL number 0 listens to 0x1040 + 10 x 1 + 0 = 0x104A. After the change to number
    // 3 it listens to 0x104D.
    dcas->SetParameter(0x1040 + 10, {1}, true);
    Pump();
    EXPECT_TRUE(dca->GetPAFL());
    mLevelFactory->mChannels->PAFLNumberChanged(3);
    LinkAll(2000);
    // The old parameter goes to 0 and the new one to 1, so a strip still following the old one
    // would read false.
    dcas->SetParameter(0x1040 + 10, {0}, true);
    dcas->SetParameter(0x1040 + 10 + 3, {1}, true);
    Pump();
    EXPECT_TRUE(dca->GetPAFL());
    dcas->SetParameter(0x1040 + 10 + 3, {0}, true);
    Pump();
    EXPECT_FALSE(dca->GetPAFL());

    AssignLeftLayer0({{eMonoWedgeChannelStrip, 0}});
    LinkAll(2000);
    cChannelListener* wedge = Bank(eBankLeft)->GetListener(0);
    Engine("Monitor Mixer")->ClearReceived();
    wedge->SurfacePAFL(true);
    wedge->SurfaceSceneSafe(true);
    Pump();
    EXPECT_FALSE(Level(eMonoWedgeChannelStrip, 0)->GetPAFL());
    EXPECT_FALSE(Level(eMonoWedgeChannelStrip, 0)->GetMainSceneSafe());
    EXPECT_TRUE(Engine("Monitor Mixer")->Received().empty());
}

// The socket text of the monitor strips: first match over the tables, a
// slash after a stereo mix only on the tables that carry pairs.
TEST_F(cStripLevelOnlyChannelTest, MonitorSocketText)
{
    typedef cStripOutputPatches T;
    struct sCase {
        const char* mWhat;
        T::eOutputTable mTable;
        int mOutput;
        const char* mIEM;
        const char* mWedge;
    };
    // Outputs count from 0 and the texts from 1, so local output 2 reads R-3. GVek output 13 is
    // S-14, 14 gives six blanks, and 16 starts a new count at Zv5-1.
    const std::vector<sCase> cases = {
        {"local outputs 3 and 4", T::eLocalOutputs, 2, "R-3/", "R-3"},
        {"Corvex 1", T::eCorvex1Outputs, 2, "Zv1-3", "Zv1-3"},
        {"Corvex 2", T::eCorvex2Outputs, 9, "Zv3-10", "Zv3-10"},
        {"GVek surface sockets", T::eGVekOutputs, 13, "S-14/", "S-14"},
        {"GVek outside the searched range", T::eGVekOutputs, 14, "      ", "      "},
        {"GVek expander", T::eGVekOutputs, 16, "Zv5-1/", "Zv5-1"},
        {"Xq", T::eXqOutputs, 39, "M-40", "M-40"},
    };
    Build();
    auto* iem = static_cast<cStripMonitorChannel*>(Level(eStereoIEMChannelStrip, 0));
    auto* wedge = static_cast<cStripMonitorChannel*>(Level(eMonoWedgeChannelStrip, 0));
    EXPECT_STREQ("      ", iem->GetSocketIDString());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mPatches.mSources.clear();
        mPatches.mSources[{int(c.mTable), c.mOutput}] = sAudioSource(eAudioSourceStereoIEM, 0);
        // The right side of the stereo mix sits on the next output, yet the expected text names
        // only the left one.
        mPatches.mSources[{int(c.mTable), c.mOutput + 1}] = sAudioSource(eAudioSourceStereoIEM, 1);
        iem->NewOutputPatch();
        EXPECT_STREQ(c.mIEM, iem->GetSocketIDString());
        mPatches.mSources.clear();
        mPatches.mSources[{int(c.mTable), c.mOutput}] = sAudioSource(eAudioSourceMonoWedge, 0);
        wedge->NewOutputPatch();
        EXPECT_STREQ(c.mWedge, wedge->GetSocketIDString());
    }
    // The local outputs are searched before the Corvex ones.
    mPatches.mSources.clear();
    // The Corvex entry has the lower output number, 0 against 7, so R-8 can only result from the
    // order of the tables.
    mPatches.mSources[{int(T::eCorvex1Outputs), 0}] = sAudioSource(eAudioSourceMonoWedge, 0);
    mPatches.mSources[{int(T::eLocalOutputs), 7}] = sAudioSource(eAudioSourceMonoWedge, 0);
    wedge->NewOutputPatch();
    EXPECT_STREQ("R-8", wedge->GetSocketIDString());
}

// A monitor strip built for another type links nothing and says so.
TEST_F(cStripLevelOnlyChannelTest, MonitorStripOfAnotherTypeIsRefused)
{
    Build();
    sStripConfig config;
    config.mType = eDCAChannelStrip;
    ExpectError("Invalid mChannelStripType");
    // Constructed directly, because the test builder would never make a monitor strip for this
    // type. It stays in scope while LinkAll() runs.
    cStripMonitorChannel wrong("Surface Strip, Wrong Monitor", config, mManager.get(), &mRack, &mPatches);
    LinkAll(2000);
}

// Switching a custom rotary to "Channel Level" while it is the rotary
// function shows the level with the rotary's colour and the name "Level";
// moving it sets the DCA level.
TEST_F(cStripLevelOnlyChannelTest, CustomRotaryOnChannelLevel)
{
    Build();
    AssignLeftLayer0({{eDCAChannelStrip, 0}});
    LinkAll(2000);
    cChannelListener* dca = Bank(eBankLeft)->GetListener(0);
    Engine("DCA Levels and Mutes")->SetParameter(0x1000, Word(0x7000), true);
    Pump();
    // Selects the second custom rotary, the same one addressed below as M_CUSTOM_ROTARY_1 + 1 and
    // eCustomRotary2. Its display stays off until it is given the level mode.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1 + 1)});
    EXPECT_EQ(eLowerDisplayOff, dca->GetLowerDisplayType());
    // The first byte is the mode and the last the colour, which is read back as eRGBLEDColours(5).
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 1,
           {UBYTE(eCustomRotaryChannelLevel), 0, 0, UBYTE(5)});
    EXPECT_EQ(eLowerDisplayLevel, dca->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(5), dca->GetRotaryColour());
    EXPECT_EQ(0x7000, dca->GetCustomRotaryValue(eCustomRotary2));
    Engine("DCA Levels and Mutes")->ClearReceived();
    dca->SurfaceCustomRotaryValue(eCustomRotary2, 0x7100);
    Pump();
    EXPECT_EQ(Engine("DCA Levels and Mutes")->DataReceivedWithMethod(0x1000),
              (std::vector<std::vector<UBYTE>>{Word(0x7100)}));
    // Leaving the custom rotary for pan turns off both the display and the colour, so neither may
    // linger from the previous function.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionPan)});
    EXPECT_EQ(eLowerDisplayOff, dca->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDOff, dca->GetRotaryColour());
}
