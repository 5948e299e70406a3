// "DCA Levels and Mutes" with the input mixer: gains, forcing, PAFL
// arbitration, the status block and its cross-fades.
#include "MixerTestSupport.h"
#include <algorithm>

namespace {

using D = cDCALevelsAndMutes;

// A monitor mixer that records what the DCA object asks of it.
class cTestMonitorMixer : public cDCAMonitorMixer
{
public:
    void SetPFLTrim(UBYTE paflBus) override { mTrims.push_back(paflBus); }
    void ControlMonitorChannels(bool wedge, bool iem) override { mChannels.emplace_back(wedge, iem); }
    std::vector<int> mTrims;
    std::vector<std::pair<bool, bool>> mChannels;
};

class DCALevelsAndMutesTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        mConfiguration.mNumberOfPAFLs = 2; // PAFL buses at 14-15 and 16-17
        Build();
        mDCA->SetMonitorMixer(&mMonitor);
        mDCA->SetMIDIManager(&mMIDI);
        mDCA->TellMixersOfSettings();
        mDesk = Probe("Desk", 0);
        mScreen = Probe("Screen", 0);
    }
    void SendDCA(UWORD method, const tBytes& data) { Send(mDesk, mDCA.get(), method, data); }

    cTestMonitorMixer mMonitor;
    cProbeNetObject* mDesk = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(DCALevelsAndMutesTest, FreshImageDefaultsAndStatus)
{
    EXPECT_STREQ(mDCA->GetObjectName(), "DCA Levels and Mutes");
    EXPECT_EQ(mDCA->GetNumberOfParameters(), 466);
    for (UBYTE d = 0; d < 32; ++d) {
        EXPECT_EQ(mDCA->GetDCA(d).mForceToZerodB, d >= 25 ? 1 : 0) << int(d);
        EXPECT_EQ(mDCA->GetDCA(d).mGain.mCurrent, 0);
    }
    for (UBYTE p = 0; p < 10; ++p) {
        EXPECT_TRUE(mDCA->GetOutputAFLMode(p));
        EXPECT_FALSE(mDCA->GetInputAFLMode(p));
        EXPECT_FALSE(mDCA->GetPAFLAddMode(p));
    }
    SendDCA(D::M_DCA_MUTE + 2, {1});
    SendDCA(M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mDesk->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const tBytes status = cProbeNetObject::Bytes(replies[0]);
    ASSERT_EQ(status.size(), 129u);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(tBytes(status.begin() + 9, status.begin() + 13), (tBytes{1, 0, 0, 0}));    // DCA 2 muted
    EXPECT_EQ(tBytes(status.begin() + 101, status.begin() + 105), (tBytes{0, 1, 0, 0})); // DCA 25 forced

    // A restart keeps what was stored.
    mDCA->SetMonitorMixer(nullptr);
    Build();
    EXPECT_EQ(mDCA->GetDCA(2).mMute, 1);
}

TEST_F(DCALevelsAndMutesTest, GainReachesTheMembersAndMIDIAndIsPassedOn)
{
    mMixer->SetMainGain(4, 0);
    mMixer->SetDCAGroupAssign(6, 4, true);
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_GAIN + 6, 1);
    Listen("DCA Levels and Mutes", mDesk, D::M_DCA_GAIN + 6, 1);
    mSink.Clear();
    SendDCA(D::M_DCA_GAIN + 6, Code(-512));
    EXPECT_EQ(mMixer->GetRawGain(4, 12), -512 - 1024);
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"DCAGain 6 32256"}));
    EXPECT_EQ(Methods(mScreen), (std::vector<UWORD>{UWORD(D::M_DCA_GAIN + 6)}));
    EXPECT_TRUE(Params(mDesk).empty());
    // Only input 4's two main words change.
    EXPECT_EQ(MixerWords().size(), 2u);

    // A mute tells MutedByDCAChanged of the members only.
    Listen("Input Mixer", mScreen, cInputMixer::M_MUTED_BY_DCA, 8);
    SendDCA(D::M_DCA_MUTE + 6, {1});
    EXPECT_EQ(Methods(mScreen), (std::vector<UWORD>{UWORD(cInputMixer::M_MUTED_BY_DCA + 4)}));
    EXPECT_EQ(mMixer->GetRawGain(4, 12), MINUS_INFINITY);
}

TEST_F(DCALevelsAndMutesTest, ForcedDCAIsSentBackToZerodB)
{
    mMixer->SetMainGain(4, 0);
    mMixer->SetDCAGroupAssign(27, 4, true);
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_GAIN + 27, 1);
    Listen("DCA Levels and Mutes", mDesk, D::M_DCA_GAIN + 27, 1);
    mSink.Clear();
    SendDCA(D::M_DCA_GAIN + 27, Code(-2560));
    EXPECT_EQ(mDCA->GetDCA(27).mGain.mCurrent, 0);
    EXPECT_TRUE(MixerWords().empty());
    EXPECT_TRUE(mMIDI.mReports.empty());
    // Everyone, the mover included, sees the fader go back to 0 dB.
    for (cProbeNetObject* p : {mScreen, mDesk}) {
        ASSERT_EQ(Params(p).size(), 1u);
        EXPECT_EQ(Params(p)[0].GetDataBufferUWORD(0), 0x8000);
    }
    mScreen->ClearReceived();
    mDesk->ClearReceived();
    SendDCA(D::M_DCA_GAIN + 27, Code(0));
    EXPECT_TRUE(Params(mScreen).empty());
    EXPECT_TRUE(Params(mDesk).empty());
    mDCA->MIDISetDCAGroupGain(27, 0x4000);
    EXPECT_EQ(mDCA->GetDCA(27).mGain.mCurrent, 0);

    // Forcing a DCA that is not at 0 dB brings it there.
    SendDCA(D::M_DCA_GAIN + 3, Code(-700));
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_GAIN + 3, 1);
    SendDCA(D::M_DCA_FORCE_TO_0DB + 3, {1});
    EXPECT_EQ(mDCA->GetDCA(3).mGain.mCurrent, 0);
    ASSERT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(Params(mScreen)[0].GetDataBufferUWORD(0), 0x8000);
}

TEST_F(DCALevelsAndMutesTest, ChannelPAFLSelectionsReplaceEachOtherUnlessAdding)
{
    mMixer->SetWedgeOnSwitch(1, true);
    Listen("Input Mixer", mScreen, cInputMixer::M_PAFL_STATE + 10, 1);
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_PAFL_ACTIVE, 1);
    SendParam(mDesk, cInputMixer::M_PAFL_STATE + 10, {1});
    EXPECT_EQ(mMonitor.mChannels, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(mDCA->IsChannelPAFLActive(0));
    EXPECT_EQ(mMixer->GetRawGain(1, 14), 0);
    mScreen->ClearReceived();

    SendParam(mDesk, cInputMixer::M_PAFL_STATE + 20, {1});
    EXPECT_FALSE(mMixer->IsPAFLActive(1, 0));
    EXPECT_TRUE(mMixer->IsPAFLActive(2, 0));
    EXPECT_EQ(mMixer->GetRawGain(1, 14), MINUS_INFINITY);
    ASSERT_FALSE(mScreen->ReceivedWithMethod(cInputMixer::M_PAFL_STATE + 10).empty());
    EXPECT_EQ(mScreen->ReceivedWithMethod(cInputMixer::M_PAFL_STATE + 10)[0].GetDataBufferUBYTE(0), 0);

    SendDCA(D::M_DCA_PAFL_ADD_MODE, {1});
    SendParam(mDesk, cInputMixer::M_PAFL_STATE + 10, {1});
    EXPECT_TRUE(mMixer->IsPAFLActive(1, 0));
    EXPECT_TRUE(mMixer->IsPAFLActive(2, 0));

    // Clearing the bus leaves the indication off.
    mScreen->ClearReceived();
    SendDCA(D::M_DCA_CLEAR_PAFLS, {});
    EXPECT_FALSE(mMixer->GetGlobalPAFLActive(0));
    EXPECT_FALSE(mDCA->IsChannelPAFLActive(0));
    const auto indication = mScreen->ReceivedWithMethod(D::M_DCA_PAFL_ACTIVE);
    ASSERT_FALSE(indication.empty());
    EXPECT_EQ(indication.back().GetDataBufferUBYTE(0), 0);
    EXPECT_FALSE(mMonitor.mTrims.empty());
}

TEST_F(DCALevelsAndMutesTest, DCAPAFLSelectionAndCancellingOneBusOnly)
{
    mMixer->SetDCAGroupAssign(5, 7, true);
    mMixer->SetDCAGroupAssign(9, 8, true);
    // DCA 5 on PAFL bus 1 brings input 7 onto PAFL bus 1 (buses 16 and 17).
    SendDCA(D::M_DCA_PAFL + 10 * 5 + 1, {1});
    EXPECT_EQ(mMixer->GetRawGain(7, 16), 0);
    EXPECT_TRUE(mDCA->IsChannelPAFLActive(1));
    // Assigning an input to a DCA already selected on PAFL bus 1 brings it there too.
    mMixer->SetDCAGroupAssign(5, 10, true);
    EXPECT_EQ(mMixer->GetRawGain(10, 17), 0);

    // A channel selection on PAFL bus 0 cancels bus 0 only: DCA 5's copy for bus 1 stays.
    SendParam(mDesk, cInputMixer::M_PAFL_STATE + 10 * 3, {1});
    EXPECT_TRUE(mMixer->IsPAFLActive(7, 1));
    mMixer->SetMainMute(7, false); // any recompute of input 7
    EXPECT_EQ(mMixer->GetRawGain(7, 16), 0);
    EXPECT_TRUE(mMixer->IsPAFLActive(3, 0));

    // A DCA with members selected on bus 0 replaces the channel selection there
    // unless add mode is on.
    SendDCA(D::M_DCA_PAFL + 10 * 9, {1});
    EXPECT_FALSE(mMixer->IsPAFLActive(3, 0));
    EXPECT_EQ(mMixer->GetRawGain(8, 14), 0);
    SendDCA(D::M_DCA_PAFL + 10 * 9, {0});
    SendDCA(D::M_DCA_PAFL_ADD_MODE, {1});
    SendParam(mDesk, cInputMixer::M_PAFL_STATE + 10 * 3, {1});
    SendDCA(D::M_DCA_PAFL + 10 * 9, {1});
    EXPECT_TRUE(mMixer->IsPAFLActive(3, 0));
    EXPECT_EQ(mMixer->GetRawGain(8, 14), 0);
    SendDCA(D::M_DCA_PAFL + 10 * 9, {0});
    SendDCA(D::M_DCA_PAFL_ADD_MODE, {0});

    // A PAFL number at or above the configured count changes nothing.
    SendDCA(D::M_DCA_PAFL + 10 * 9 + 2, {1});
    EXPECT_EQ(mDCA->GetDCA(9).mPAFLState[2], 0);
    mMixer->SetPAFLState(8, 2, true);
    EXPECT_FALSE(mMixer->IsPAFLActive(8, 2));
    mMixer->CancelPAFLs(5);
    mMixer->MutePAFLBuss(true, 3);
    EXPECT_EQ(mMixer->GetRawGain(7, 16), 0);
}

TEST_F(DCALevelsAndMutesTest, AFLModeAndHoldingAPAFLBusOff)
{
    mMixer->SetMainGain(2, -256);
    mMixer->SetMainMute(2, true);
    mMixer->SetPAFLState(2, 0, true);
    EXPECT_EQ(mMixer->GetRawGain(2, 14), 0); // PFL: muted, still heard
    SendDCA(D::M_DCA_INPUT_AFL_MODE, {1});
    EXPECT_EQ(mMixer->GetRawGain(2, 14), MINUS_INFINITY);
    mMixer->SetMainMute(2, false);
    EXPECT_EQ(mMixer->GetRawGain(2, 14), -256 - 1024);
    mMixer->MutePAFLBuss(true, 0);
    EXPECT_EQ(mMixer->GetRawGain(2, 14), MINUS_INFINITY);
    mMixer->MutePAFLBuss(false, 0);
    EXPECT_EQ(mMixer->GetRawGain(2, 14), -256 - 1024);
    // Stored for a bus beyond the configuration, applied to none.
    SendDCA(D::M_DCA_INPUT_AFL_MODE + 4, {1});
    EXPECT_TRUE(mDCA->GetInputAFLMode(4));
}

TEST_F(DCALevelsAndMutesTest, RecallCrossFadesGainsEveryFourthTick)
{
    mMixer->SetMainGain(4, 0);
    mMixer->SetDCAGroupAssign(1, 4, true);
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_GAIN + 1, 1);
    tBytes block(129, 0);
    block[0] = 1;
    for (int d = 25; d < 32; ++d)
        block[1 + 4 * d + 1] = 1;
    block[1 + 4 * 1 + 2] = 0xF6; // DCA 1 to -10 dB (-2560 = 0xF600)
    gCrossFadeTimeInFrames = 10;
    Send(mDesk, mDCA.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    ASSERT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(Params(mScreen)[0].GetDataBufferUWORD(0), GainToUWORD(-2560));
    std::vector<GAIN> trace;
    for (int tick = 0; tick < 16; ++tick) {
        Tick();
        trace.push_back(mMixer->GetRawGain(4, 12));
    }
    // Steps of 4 x (-2560 / 10) = -1024 every fourth tick: -1024, -2048, then clamped at -2560.
    EXPECT_EQ(trace[2], -1024);
    EXPECT_EQ(trace[3], -1024 - 1024);
    EXPECT_EQ(trace[7], -1024 - 2048);
    EXPECT_EQ(trace[11], -1024 - 2560);
    EXPECT_EQ(trace[15], -1024 - 2560);
    EXPECT_EQ(Params(mScreen).size(), 1u);

    // Wrong version and a short block: logged, nothing changes.
    ExpectError("Version number mismatch, Version  = 2");
    block[0] = 2;
    Send(mDesk, mDCA.get(), M_ALL_SET_CURRENT_STORE, block);
    ExpectError("Message too short: \"DCA Levels and Mutes\"");
    Send(mDesk, mDCA.get(), M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    ExpectError("Bad conversion to boolean for UBYTE with value 0x5");
    SendDCA(D::M_DCA_MUTE + 1, {5});
    EXPECT_EQ(mDCA->GetDCA(1).mGain.mCurrent, -2560);
    EXPECT_EQ(mDCA->GetDCA(1).mMute, 0);
}

TEST_F(DCALevelsAndMutesTest, RecallUnderTheFilterAndUpdateMerge)
{
    tBytes block(129, 0);
    block[0] = 1;
    block[1 + 4 * 2] = 1;        // DCA 2 mute
    block[1 + 4 * 3 + 2] = 0xFC; // DCA 3 -4 dB
    mRecall.SetDCAFlag(2, cStageBoxSceneSafesOrRecallFilter::eDCAMute, true);
    Send(mDesk, mDCA.get(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mDCA->GetDCA(2).mMute, 0);
    EXPECT_EQ(mDCA->GetDCA(3).mGain.mCurrent, -1024);
    // Forced flags of 25 to 31 are cleared by this block: it is the scene's.
    EXPECT_EQ(mDCA->GetDCA(25).mForceToZerodB, 0);

    mUpdate.SetDCAFlag(3, cStageBoxSceneSafesOrRecallFilter::eDCAFader, true);
    block[1 + 4 * 3 + 2] = 0xF0;
    mDesk->ClearReceived();
    Send(mDesk, mDCA.get(), M_ALL_UPDATE_CURRENT_STORE, block);
    const auto replies = mDesk->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const tBytes merged = cProbeNetObject::Bytes(replies[0]);
    EXPECT_EQ(merged[1 + 4 * 3 + 2], 0xFC); // selected: the current -4 dB kept
    EXPECT_EQ(merged[1 + 4 * 2], 1);        // not selected: the block's mute
    EXPECT_EQ(mDCA->GetDCA(2).mMute, 0);    // nothing live changed
}

TEST_F(DCALevelsAndMutesTest, GainOrBlockOneByteShortIsRefusedAndChangesNothing)
{
    mMixer->SetMainGain(4, 0);
    mMixer->SetDCAGroupAssign(6, 4, true);
    SendDCA(D::M_DCA_GAIN + 6, Code(-512));
    ASSERT_EQ(mMixer->GetRawGain(4, 12), -512 - 1024);

    // A gain of one byte has no code to read.
    ExpectError("Message too short: \"DCA Levels and Mutes\"");
    SendDCA(D::M_DCA_GAIN + 6, {0x80});
    EXPECT_EQ(mDCA->GetDCA(6).mGain.mCurrent, -512);
    EXPECT_EQ(mMixer->GetRawGain(4, 12), -512 - 1024);

    // A block that ends one byte before DCA 31's gain is complete.
    tBytes block(128, 0);
    block[0] = 1;
    block[1 + 4 * 2] = 1;        // DCA 2 mute
    block[1 + 4 * 6 + 2] = 0xF0; // DCA 6 -16 dB
    ExpectError("Message too short: \"DCA Levels and Mutes\"");
    Send(mDesk, mDCA.get(), M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mDCA->GetDCA(2).mMute, 0);
    EXPECT_EQ(mDCA->GetDCA(6).mGain.mCurrent, -512);
    EXPECT_EQ(mMixer->GetRawGain(4, 12), -512 - 1024);
}

// A recall that makes a stereo pair a member of a DCA already listened to (or
// takes the last member away) changes what the PAFL bus carries: the
// indication and the monitor's PFL trim follow, as they do for a member
// assigned by hand.
TEST_F(DCALevelsAndMutesTest, RecalledMembershipOfAListenedDCARefreshesTheIndication)
{
    MakeStereo(2); // inputs 4 and 5
    Build();
    mDCA->SetMonitorMixer(&mMonitor);
    mDCA->TellMixersOfSettings();
    mMixer->SetDCAGroupAssign(6, 4, true);
    mDesk->ClearReceived();
    Send(mDesk, mMixer, M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mDesk->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const tBytes withMember = cProbeNetObject::Bytes(replies[0]);
    mMixer->SetDCAGroupAssign(6, 4, false);
    mDesk->ClearReceived();
    Send(mDesk, mMixer, M_ALL_GET_CURRENT_STORE, {});
    const tBytes withoutMember = cProbeNetObject::Bytes(mDesk->ReceivedWithMethod(M_REPLY_OK).at(0));

    SendDCA(D::M_DCA_PAFL + 10 * 6, {1});
    ASSERT_FALSE(mDCA->IsChannelPAFLActive(0));
    Listen("DCA Levels and Mutes", mScreen, D::M_DCA_PAFL_ACTIVE, 1);

    ExpectPAFLIndicationFollowsRecalledMembership(
        mScreen, withMember, withoutMember,
        [this](const tBytes& block) {
            mMonitor.mTrims.clear();
            Send(mDesk, mMixer, M_ALL_SET_CURRENT_STORE, block);
        },
        [this](bool active) {
            EXPECT_EQ(mMixer->GetGlobalPAFLActive(0), active);
            EXPECT_EQ(mMixer->GetRawGain(4, 14), active ? 0 : MINUS_INFINITY);
            EXPECT_EQ(mMixer->GetRawGain(5, 15), active ? 0 : MINUS_INFINITY);
            EXPECT_EQ(mDCA->IsChannelPAFLActive(0), active);
            EXPECT_NE(std::find(mMonitor.mTrims.begin(), mMonitor.mTrims.end(), 0), mMonitor.mTrims.end());
        });
}
