#include "StripTestSurface.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

class BankSwitcherManagerTest : public cStripSurfaceTest
{
protected:
    // Links every parameter of the manager to the same parameter of a watch probe.
    void WatchManager()
    {
        mWatch = std::make_unique<cProbeNetObject>("Manager Watch", cBankSwitcherManager::kNumberOfParameters);
        for (UWORD p = 1; p < cBankSwitcherManager::kNumberOfParameters; ++p)
            CreateAssignmentsUtility(cBankSwitcherManager::kObjectName, UWORD(0x1000 + p), "Manager Watch",
                                     UWORD(0x1000 + p), false, 0, 0);
        LinkAll();
    }
    std::vector<UBYTE> Status()
    {
        mSender->ClearReceived();
        SendTo(mManager.get(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mSender->DataReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back();
    }
    void DestroyObjects() override
    {
        cStripSurfaceTest::DestroyObjects();
        mWatch.reset();
    }
    std::unique_ptr<cProbeNetObject> mWatch;
};

TEST_F(BankSwitcherManagerTest, BlankImageTakesTheDefaultsAndChangesSurviveARestart)
{
    BuildSurface(eUnitTypeKestrowSurface);
    std::vector<UBYTE> blank(cBankSwitcherManager::kStatusLength, 0);
    blank[0] = 1; // version
    blank[4] = 1; // Show Peak Band
    blank[5] = 1; // Display Parameter Values On LCD
    EXPECT_EQ(blank, Status());

    SendTo(mManager.get(), cBankSwitcherManager::M_SEL_FOLLOWS_PAFL, {1});
    SendTo(mManager.get(), cBankSwitcherManager::M_VIEW, {2});
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 2, {5, 0, 0, 3});
    DestroySurface();
    BuildSurface(eUnitTypeKestrowSurface, false);
    EXPECT_TRUE(mManager->GetSelFollowsPAFL());
    EXPECT_TRUE(Bank(eBankRight)->mLinkPAFLToSel);
    EXPECT_EQ(2, mManager->GetView());
    EXPECT_EQ(eCustomRotaryChannelLevel, mManager->GetCustomRotaryMode(eCustomRotary3));
    EXPECT_EQ(3, mManager->GetCustomRotaryColour(eCustomRotary3));

    // A broken head guard resets all sixteen blocks.
    DestroySurface();
    {
        cNonVolatileStorageManager image(TempPath() + "/SurfaceSRAM.dat", cNonVolatileStorageManager::kSurfaceSRAMSize,
                                         false, true);
        UWORD head;
        std::memcpy(&head, image.GetStartAddress(), 2);
        ASSERT_EQ(0xA21F, head);
        image.GetStartAddress()[0] = 0;
    }
    BuildSurface(eUnitTypeKestrowSurface, false);
    EXPECT_EQ(blank, Status());
    EXPECT_EQ(0, mManager->GetView());
}

TEST_F(BankSwitcherManagerTest, StatusRecordInformsWhatChangedAndAlwaysTheLayerLinks)
{
    BuildSurface(eUnitTypeKestrowSurface);
    WatchManager();
    std::vector<UBYTE> record = Status();
    SendTo(mManager.get(), M_ALL_SET_CURRENT_STORE, record);
    const auto unchanged = Params(mWatch.get());
    ASSERT_EQ(1u, unchanged.size());
    EXPECT_EQ(cBankSwitcherManager::M_LAYER_LINKS, unchanged[0].mMethod);

    mWatch->ClearReceived();
    record[2] = 1;  // Mix Follows Input PAFL
    record[5] = 0;  // Display Parameter Values On LCD
    record[22] = 4; // rotary function
    record[26] = 1; // No Sends On Faders
    SendTo(mManager.get(), M_ALL_SET_CURRENT_STORE, record);
    std::vector<UWORD> methods;
    for (const cQZNetMessage& m : Params(mWatch.get()))
        methods.push_back(m.mMethod);
    EXPECT_EQ((std::vector<UWORD>{cBankSwitcherManager::M_MIX_FOLLOWS_INPUT_PAFL,
                                  cBankSwitcherManager::M_DISPLAY_VALUES_ON_LCD,
                                  cBankSwitcherManager::M_ROTARY_FUNCTION, cBankSwitcherManager::M_LAYER_LINKS,
                                  cBankSwitcherManager::M_NO_SENDS_ON_FADERS}),
              methods);
    EXPECT_TRUE(Bank(eBankLeft)->mLinkInputPAFLToMix);
    EXPECT_EQ(record, Status());

    ExpectError("Bank Switcher Manager - Mismatch version numbers");
    record[0] = 2;
    record[26] = 0;
    SendTo(mManager.get(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(mManager->GetNoSendsOnFaders());
}

TEST_F(BankSwitcherManagerTest, CustomRotaryCountsAsChangedByItsMode)
{
    BuildSurface(eUnitTypeKestrowSurface);
    WatchManager();
    struct sCase {
        const char* mWhat;
        std::vector<UBYTE> mStored, mRecord;
        bool mChanged;
    };
    const sCase cases[] = {
        {"send level ignores the colour", {2, 4, 1, 3}, {2, 4, 1, 5}, false},
        {"send level follows the strip", {2, 4, 1, 3}, {2, 4, 2, 3}, true},
        {"channel level compares the mode only", {5, 0, 0, 1}, {5, 3, 3, 7}, false},
        {"direct out follows the colour", {1, 0, 0, 2}, {1, 0, 0, 4}, true},
        {"HPF ignores the strip", {3, 0, 0, 2}, {3, 4, 4, 2}, false},
        {"compressor threshold follows the colour", {4, 0, 0, 2}, {4, 0, 0, 6}, true},
        {"another mode", {3, 0, 0, 2}, {4, 0, 0, 2}, true},
    };
    for (const sCase& c : cases) {
        SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, c.mStored);
        std::vector<UBYTE> record = Status();
        std::copy(c.mRecord.begin(), c.mRecord.end(), record.begin() + 6);
        mWatch->ClearReceived();
        const int before = mFactory->mChannels->mCalls["NewRotaryMode"];
        SendTo(mManager.get(), M_ALL_SET_CURRENT_STORE, record);
        EXPECT_EQ(c.mChanged, !Got(mWatch.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1).empty()) << c.mWhat;
        EXPECT_EQ(c.mChanged ? before + 1 : before, mFactory->mChannels->mCalls["NewRotaryMode"]) << c.mWhat;
        UBYTE now[4];
        cQZNetMessage out;
        mManager->SendCustomRotaryModeMessage(out, eCustomRotary1);
        std::memcpy(now, out.GetDataBuffer(), 4);
        EXPECT_EQ(c.mChanged ? c.mRecord : c.mStored, std::vector<UBYTE>(now, now + 4)) << c.mWhat;
    }
}

TEST_F(BankSwitcherManagerTest, PAFLNumberMovesTheLEDAndMeterLinks)
{
    BuildSurface(eUnitTypeKestrowSurface);
    cProbeNetObject* dca = Probe("DCA Levels and Mutes");
    cProbeNetObject* led = Probe("Control Surface PAFL LED");
    cProbeNetObject* meters = Probe("Metering Repeater");
    cProbeNetObject* left = Probe("Control Surface Main Meter Left");
    cProbeNetObject* mapper = Probe("Channel Mapper");
    SendTo(mManager.get(), cBankSwitcherManager::M_PAFL_NUMBER, {1});
    LinkAll();
    EXPECT_EQ(1, mFactory->mChannels->mPAFLNumber);
    EXPECT_EQ((std::vector<UBYTE>{0, 1}), Got(mapper, 0x10C1).back());
    led->ClearReceived();
    dca->SetParameter(0x118A, {1}, true);
    dca->SetParameter(0x118B, {1}, true);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{1}}), Got(led));

    // Two PAFL buses: bus 1 has its own source, bus 2 the silent one.
    struct sCase {
        UBYTE mPAFLs, mNumber;
        UWORD mLeft;
    };
    // First PAFL mix: 2 MG + 6 MA + 4 MFx + 2 mains + 2 x (1 SG + 3 SA + 1 SFx) = 24.
    const sCase cases[] = {{2, 1, 0x16E7}, {2, 0, 0x16D7}, {2, 2, 0x194D}, {4, 2, 0x15D7 + 24 + 4}, {4, 3, 0x15D7 + 30}};
    for (const sCase& c : cases) {
        if (mRack.mMixer.mNumberOfPAFLs != c.mPAFLs) {
            mRack.mMixer.mNumberOfPAFLs = c.mPAFLs;
            mManager->NewMixerConfiguration(false);
        }
        SendTo(mManager.get(), cBankSwitcherManager::M_PAFL_NUMBER, {c.mNumber});
        LinkAll();
        left->ClearReceived();
        meters->SetParameter(c.mLeft, {0xF0, 0, 0xF0, 0}, true);
        Pump();
        EXPECT_EQ(1u, Got(left, 0x1001).size()) << "buses " << int(c.mPAFLs) << " number " << int(c.mNumber);
    }

    ExpectError("PAFL number 10 refused");
    SendTo(mManager.get(), cBankSwitcherManager::M_PAFL_NUMBER, {10});
    EXPECT_EQ(3, mManager->GetPAFLNumber());
}

TEST_F(BankSwitcherManagerTest, RecordsAndMessagesShortOfTheirFieldsAreRefused)
{
    BuildSurface(eUnitTypeKestrowSurface);
    WatchManager();
    const std::vector<UBYTE> before = Status();
    std::vector<UBYTE> record = before;
    record[26] = 1; // No Sends On Faders, the byte cut off below
    record[2] = 1;
    record.resize(26);
    AllowError("Message too short");
    SendTo(mManager.get(), M_ALL_SET_CURRENT_STORE, record);
    SendTo(mManager.get(), cBankSwitcherManager::M_LAYER_LINKS, {1, 1});
    SendTo(mManager.get(), cBankSwitcherManager::M_MIX_TARGET, {eMonoAuxChannelStrip, 2});
    EXPECT_EQ(3, ErrorCount("Message too short"));
    EXPECT_TRUE(Params(mWatch.get()).empty());
    EXPECT_EQ(before, Status());
    EXPECT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
}

TEST_F(BankSwitcherManagerTest, SelectedChannelMessageSelectsOrIsRefused)
{
    BuildSurface(eUnitTypeKestrowSurface);
    WatchManager();
    SendTo(mManager.get(), cBankSwitcherManager::M_SELECTED_CHANNEL, {eInputChannelStrip, 5, 0});
    EXPECT_EQ(Strip(eInputChannelStrip, 5), mManager->GetSelectedChannel());
    EXPECT_TRUE(Bank(eBankLeft)->GetSelectLEDState(5));
    SendTo(mManager.get(), cBankSwitcherManager::M_SELECTED_CHANNEL, {0, 0, 0});
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    EXPECT_FALSE(Bank(eBankLeft)->GetSelectLEDState(5));
    EXPECT_EQ((std::vector<UBYTE>{0, 0, 0}), Got(mWatch.get(), cBankSwitcherManager::M_SELECTED_CHANNEL).back());
    ExpectError("Attempt to select non-existant channel");
    SendTo(mManager.get(), cBankSwitcherManager::M_SELECTED_CHANNEL, {eInputChannelStrip, 130, 0});
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
}

TEST_F(BankSwitcherManagerTest, LayerLinksSpreadTheFirstLinkedBanksLayer)
{
    BuildSurface(eUnitTypeLindaroSurface);
    SendTo(mManager.get(), cBankSwitcherManager::M_LAYER_LINKS, {0, 0, 1});
    Probe("Control Surface Fader Bank 02 Radio Switch Manager")->SetParameter(0x1000, {3}, true);
    Pump();
    EXPECT_EQ(3, Bank(eBankMiddle)->GetCurrentLayer());
    EXPECT_EQ(0, Bank(eBankRight)->GetCurrentLayer());
    SendTo(mManager.get(), cBankSwitcherManager::M_LAYER_LINKS, {0, 1, 1});
    EXPECT_EQ(3, Bank(eBankRight)->GetCurrentLayer());
    Probe("Control Surface Fader Bank 03 Radio Switch Manager")->SetParameter(0x1000, {5}, true);
    Pump();
    EXPECT_EQ(5, Bank(eBankMiddle)->GetCurrentLayer());
    EXPECT_EQ(0, Bank(eBankLeft)->GetCurrentLayer());

    // Home: default mix target, nothing selected, every bank on layer 0; a release does nothing.
    mManager->SelectChannel(Strip(eInputChannelStrip, 1));
    mManager->SelectMixChannel(eMonoAuxChannelStrip, 2, 2);
    SendTo(mManager.get(), cBankSwitcherManager::M_HOME_KEY, {0});
    EXPECT_EQ(eMonoAuxChannelStrip, mManager->GetMixTargetType());
    SendTo(mManager.get(), cBankSwitcherManager::M_HOME_KEY, {1});
    EXPECT_EQ(eMainChannelStrip, mManager->GetMixTargetType());
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(0, Bank(eBank(b))->GetCurrentLayer());
}

TEST_F(BankSwitcherManagerTest, BooleansOtherThanZeroOrOneAreLoggedAndTakenAsTrue)
{
    BuildSurface(eUnitTypeKestrowSurface);
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    SendTo(mManager.get(), cBankSwitcherManager::M_MIX_FOLLOWS_MIX_PAFL, {2});
    EXPECT_TRUE(mManager->GetMixFollowsMixPAFL());
    EXPECT_TRUE(Bank(eBankLeft)->mLinkMixPAFLToMix);
    ExpectError("Message too short");
    SendTo(mManager.get(), cBankSwitcherManager::M_MIX_TARGET, {8, 0});
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {5, 0, 0});
    EXPECT_EQ(eCustomRotaryUnused, mManager->GetCustomRotaryMode(eCustomRotary1));
}

TEST_F(BankSwitcherManagerTest, NewConfigurationsRebuildTheStripsAndReselect)
{
    BuildSurface(eUnitTypeKestrowSurface);
    mManager->SelectChannel(Strip(eInputChannelStrip, 3));
    const int builds = mFactory->mChannels->mBuilds;
    mManager->NewInputConfiguration();
    EXPECT_EQ(builds + 1, mFactory->mChannels->mBuilds);
    EXPECT_EQ(Unassigned(), mManager->GetSelectedChannel());
    EXPECT_EQ(Strip(eInputChannelStrip, 3), Bank(eBankLeft)->GetShownControl(3));
    // No mains: the default mix target is no strip.
    mRack.mMixer.mMainMixMode = eMainMixNone;
    mManager->NewMixerConfiguration(false);
    LinkAll();
    EXPECT_EQ(eNoChannelStrip, mManager->GetMixTargetType());
    EXPECT_EQ(Strip(eMainChannelStrip, 0), Bank(eBankRight)->GetShownControl(0));
}
