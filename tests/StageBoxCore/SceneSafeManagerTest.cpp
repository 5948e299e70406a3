/*
 * Checks a manager that keeps recall-protection flags for inputs, mixes, FX units, controllers and
 * preamps, using the mixer and input configuration held by the fixture's host. Flags arrive as
 * one-byte messages from a client or through direct setter calls, land in the structure returned
 * by GetSafes, and are passed on to linked probes. The tests compare the stored flags with what
 * the probes received. Restart checks destroy the manager, reopen the storage and call Make again,
 * in that order, so that a surviving flag can only come from the stored image.
 */
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"

#include "SceneTestSupport.h"

namespace {

// Flag methods run in blocks of 128, one number per input. 5120 is 4224 + 128 * 7, so gain is
// block 7 of the 15 blocks, and the gain flag of input 4 has method 5124.
constexpr UWORD kSafeInputGain = 5120;
constexpr UWORD kSafeInputAll = 4096;

class SceneSafeManagerTest : public cSceneTest
{
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        mHost.mMixer = WorkedExampleMixerConfiguration();
        mHost.mInputs.mIPStereoConfiguration.mStereo[2] = 1; // inputs 4 and 5
        Make();
    }
    void Make()
    {
        // The old manager has to go first: assigning the new one directly would construct it while
        // an object of the same name still used the same storage.
        mSafes.reset();
        mSafes = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage, &mHost);
        Pump();
    }
    void Flag(UWORD method, UBYTE value) { Send(mClient, mSafes.get(), method, {value}); }
    const sInputSceneSafeRecallFilter& Input(int i) const { return mSafes->GetSafes().mInput[i]; }
};

TEST_F(SceneSafeManagerTest, AFreshImageHoldsClearSafesInTheCurrentConfigurationAndARestartKeepsThem)
{
    EXPECT_FALSE(mSafes->GetSafes().AreAnyFiltersSet(mHost.mMixer));
    EXPECT_TRUE(mSafes->GetSafes().mMixerConfiguration == mHost.mMixer);
    // Counted from 4096, 3564 parameters end at method 7659.
    EXPECT_EQ(mSafes->GetNumberOfParameters(), 3564);
    Flag(kSafeInputGain + 9, 1);
    mSafes.reset();
    OpenStorage();
    Make();
    EXPECT_TRUE(Input(9).mFlag[sInputSceneSafeRecallFilter::eGain]);
}

TEST_F(SceneSafeManagerTest, AFlagOnTheEvenInputOfAStereoPairSetsBothAndTellsTheOthers)
{
    cProbeNetObject* screen = Probe("Safes Screen", 0);
    (void)screen;
    cProbeNetObject* other = Probe("Other Screen", 0);
    for (UWORD method : {UWORD(kSafeInputGain + 4), UWORD(kSafeInputAll + 4), UWORD(kSafeInputGain + 5)})
        CreateAssignmentsUtility("Scene safe manager", method, "Other Screen", method, false, 0, 0);
    // The sender is linked to the flag as well. Without this link, its empty inbox below would
    // prove nothing.
    CreateAssignmentsUtility("Scene safe manager", kSafeInputGain + 4, "Scene Client", kSafeInputGain + 4, false, 0, 0);
    LinkAll();

    Flag(kSafeInputGain + 4, 1);
    EXPECT_TRUE(Input(4).mFlag[sInputSceneSafeRecallFilter::eGain]);
    EXPECT_TRUE(Input(5).mFlag[sInputSceneSafeRecallFilter::eGain]);
    // Input 5 changed too and its method is linked, yet one message arrives: the pair is reported
    // through the even input alone.
    ASSERT_EQ(Params(other).size(), 1u);
    EXPECT_EQ(Params(other)[0].mMethod, kSafeInputGain + 4);
    EXPECT_TRUE(mClient->ReceivedWithMethod(kSafeInputGain + 4).empty()); // not back to the sender

    // The odd input of the pair changes only itself.
    Flag(kSafeInputGain + 5, 0);
    EXPECT_TRUE(Input(4).mFlag[sInputSceneSafeRecallFilter::eGain]);
    EXPECT_FALSE(Input(5).mFlag[sInputSceneSafeRecallFilter::eGain]);

    // Completing all 15 flags of input 4 informs its all-flags parameter with 1;
    // clearing one sends 0; clearing a clear flag sends nothing there.
    Flag(kSafeInputGain + 4, 0);
    other->ClearReceived();
    // Block 7 is the gain flag, left out here so that 14 of 15 flags are set and the all-flags
    // parameter must stay quiet.
    for (UWORD block = 0; block < 15; ++block)
        if (block != 7)
            Flag(static_cast<UWORD>(4224 + 128 * block + 4), 1);
    EXPECT_TRUE(other->ReceivedWithMethod(kSafeInputAll + 4).empty());
    Flag(kSafeInputGain + 4, 1);
    ASSERT_EQ(other->ReceivedWithMethod(kSafeInputAll + 4).size(), 1u);
    EXPECT_EQ(other->ReceivedWithMethod(kSafeInputAll + 4)[0].GetDataBufferUBYTE(0), 1);
    Flag(kSafeInputGain + 4, 0);
    Flag(kSafeInputGain + 4, 0);
    ASSERT_EQ(other->ReceivedWithMethod(kSafeInputAll + 4).size(), 2u);
    EXPECT_EQ(other->ReceivedWithMethod(kSafeInputAll + 4)[1].GetDataBufferUBYTE(0), 0);
}

TEST_F(SceneSafeManagerTest, AllFlagsOfAChannelAreSetAndEachFlagToldInTableOrder)
{
    cProbeNetObject* screen = Probe("Safes Screen", 0);
    for (UWORD block = 0; block < 15; ++block)
        CreateAssignmentsUtility("Scene safe manager", static_cast<UWORD>(4224 + 128 * block + 10), "Safes Screen",
                                 static_cast<UWORD>(4224 + 128 * block + 10), false, 0, 0);
    CreateAssignmentsUtility("Scene safe manager", kSafeInputAll + 10, "Safes Screen", kSafeInputAll + 10, false, 0, 0);
    LinkAll();
    Flag(kSafeInputAll + 10, 1);
    EXPECT_TRUE(Input(10).AreAllFiltersSet());
    // Inputs 10 and 11 are not configured as a stereo pair, so the neighbour stays clear.
    EXPECT_FALSE(Input(11).AreAnyFiltersSet());
    // 15 single flags come first and the all-flags parameter last, 16 messages in all.
    ASSERT_EQ(Params(screen).size(), 16u);
    for (UWORD block = 0; block < 15; ++block)
        EXPECT_EQ(Params(screen)[block].mMethod, 4224 + 128 * block + 10);
    EXPECT_EQ(Params(screen)[15].mMethod, kSafeInputAll + 10);

    // A mix: the first mix of the stereo aux (mix 10) carries its partner along;
    // Delay is told before DCA.
    screen->ClearReceived();
    // Mix methods run in blocks of 64. Block 0 (6496 + mix) is the all-flags parameter and blocks
    // 1 to 12 are the single flags.
    for (UWORD block = 1; block <= 12; ++block)
        CreateAssignmentsUtility("Scene safe manager", static_cast<UWORD>(6496 + 64 * block + 10), "Safes Screen",
                                 static_cast<UWORD>(6496 + 64 * block + 10), false, 0, 0);
    LinkAll();
    mSafes->SetMixAllSafe(10, true);
    Pump();
    EXPECT_TRUE(mSafes->GetSafes().mMix[10].AreAllFiltersSet());
    EXPECT_TRUE(mSafes->GetSafes().mMix[11].AreAllFiltersSet());
    ASSERT_EQ(Params(screen).size(), 12u);
    // 7200 is block 11 and 7136 is block 10, so these two are told in the reverse of their method
    // order.
    EXPECT_EQ(Params(screen)[9].mMethod, 7200 + 10);
    EXPECT_EQ(Params(screen)[10].mMethod, 7136 + 10);
}

TEST_F(SceneSafeManagerTest, LinkSynchronisationAnswersFlagsAndAllFlagsStates)
{
    mSafes->SetMixAllSafe(2, true);
    mSafes->SetPreampSafe(63, true);
    cProbeNetObject* screen = Probe("Safes Screen", 0);
    // The flags were set before any link existed, so what the screen receives is the answer to
    // linking. The target methods differ from the source methods to show that answers arrive under
    // the receiver's own numbers.
    CreateAssignmentsUtility("Scene safe manager", 6496 + 2, "Safes Screen", 0x2001, false, 0, 1);
    CreateAssignmentsUtility("Scene safe manager", 6496 + 3, "Safes Screen", 0x2002, false, 0, 1);
    CreateAssignmentsUtility("Scene safe manager", 7531 + 63, "Safes Screen", 0x2003, false, 0, 1);
    LinkAll();
    std::vector<std::pair<UWORD, UBYTE>> answers;
    for (const auto& m : Params(screen))
        answers.push_back({m.mMethod, m.GetDataBufferUBYTE(0)});
    EXPECT_EQ(answers, (std::vector<std::pair<UWORD, UBYTE>>{{0x2001, 1}, {0x2002, 1}, {0x2003, 1}})); // mix 3 is mix 2's partner
}

TEST_F(SceneSafeManagerTest, StatusCarriesTheWholeFilter)
{
    mSafes->SetFXUnitSafe(3, true);
    mSafes->SetIPControllersSafe(eIPControllerLumo8, 15, true);
    mSafes->SetCorvexPreampSafe(0, true);
    mClient->ClearReceived();
    Send(mClient, mSafes.get(), M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const tBytes status = cProbeNetObject::Bytes(replies[0]);
    ASSERT_EQ(status.size(), 3303u);
    EXPECT_EQ(status[0], 1);
    // The version byte is followed by 128 * 15 input flags and 64 * 12 mix flags, 2688 bytes
    // together. Unit 3 then starts at offset 6, two bytes per FX unit.
    EXPECT_EQ(status[1 + 2688 + 6], 1);

    mSafes.reset();
    OpenStorage();
    Make(); // same image: still set
    EXPECT_TRUE(mSafes->GetSafes().mFX[3].mFlag[0]);
    const cStageBoxSceneSafesOrRecallFilter kept = mSafes->GetSafes();
    // Clearing one flag makes the stored state differ from the status, so equality afterwards
    // shows that the status was applied.
    mSafes->SetFXUnitSafe(3, false);
    Send(mClient, mSafes.get(), M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(mSafes->GetSafes() == kept);

    tBytes wrong = status;
    wrong[0] = 2;
    // The flag is cleared first because the refused status carries it as set; it would reappear if
    // the version were ignored.
    mSafes->SetFXUnitSafe(3, false);
    ExpectError("Version mismatch");
    Send(mClient, mSafes.get(), M_ALL_SET_CURRENT_STORE, wrong);
    EXPECT_FALSE(mSafes->GetSafes().mFX[3].mFlag[0]);
    Send(mClient, mSafes.get(), 7659, {1});
    EXPECT_FALSE(mSafes->GetSafes().AreAnyFiltersSet(mHost.mMixer) && mSafes->GetSafes().mFX[3].mFlag[0]);
    ExpectError("Unhandled eIPControllerManagerType 2");
    mSafes->SetIPControllersSafe(static_cast<eIPControllerManagerType>(2), 0, true);
}

TEST_F(SceneSafeManagerTest, AConfigurationChangeMovesMixSafes)
{
    mSafes->SetMixGainSafe(6, true); // mono aux 1
    mHost.mMixer = MakeMixerConfiguration(4, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 1);
    // The call carries no configuration, so the host must already hold the new one.
    mSafes->NewMixerConfiguration();
    const UBYTE aux = mHost.mMixer.GetNumberOfMixChannel(eMonoAuxChannelStrip, 0);
    EXPECT_TRUE(mSafes->GetSafes().mMix[aux].mFlag[sMixSceneSafeRecallFilter::eGain]);
    // The flag moves with mono aux 1 to its new mix number; a copy left at mix 6 would protect an
    // unrelated channel.
    EXPECT_FALSE(mSafes->GetSafes().mMix[6].mFlag[sMixSceneSafeRecallFilter::eGain]);
}

} // namespace
