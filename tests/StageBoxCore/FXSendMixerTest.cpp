/*
 * Drives the FX send mixer through method messages and checks three results: the words that reach
 * the FX DSP cores, the notifications a listening object gets, and the reports to MIDI. The
 * surface probe sends parameters and reads replies, while the screen probe only listens. Words
 * pile up in a shared sink and notifications in the screen's queue, so a test must empty both
 * before the step it wants to measure. Sends are paired on cores: send s sits on core s / 2 as
 * unit s % 2, which is why a test on send 5 reads core 2.
 */
#include "KRX/StageBox/Core/Monitor/MonitorMixer.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"

#include "FXSendTestSupport.h"

namespace {

using tWords = std::vector<std::pair<ULONG, ULONG>>;

ULONG FXSendSd23(int gain)
{
    return ULONG(gCoeffLookup.GetCoeffSd23(SWORD(gain)));
}
// The send level word of a gain as the FX DSP takes it.
ULONG FXSendLevel(int gain)
{
    // Gains run at 256 per dB, so the offset of 6164 is about 24 dB. The cutoff keeps the shifted
    // value inside a signed 16-bit word: -26603 - 6164 is -32767, and a little lower the SWORD
    // cast would wrap to a loud level.
    return gain < -26603 ? 0 : FXSendSd23(gain - 6164);
}

class FXSendMixerTest : public cFXSendMixerTest
{
protected:
    void SetUp() override
    {
        cFXSendMixerTest::SetUp();
        mSurface = Probe("Surface", 0x300);
        mScreen = Probe("Screen", 0x300);
        // The count 0x2F0 is 752, the mixer's number of parameters, so the screen hears methods
        // 0x1000 to 0x12EF.
        Listen("FX Send Mixer", mScreen, 0x1000, 0x2F0);
    }
    // The words written to one FX core since the last clear, as (Y address, word).
    tWords Words(UBYTE core)
    {
        tWords out;
        // Two cores share one DSP number: core 3 is read as DSP 99, core 1. The mask below drops
        // the upper command bits and leaves the address.
        for (const auto& w : mSink.DSPWrites(UBYTE(98 + core / 2), UBYTE(core % 2)))
            out.push_back({w.mCommand & 0xFFFF, w.mData});
        return out;
    }
    // Clears the whole sink, not just this core's words. Read other cores with Words first if they
    // matter.
    tWords Take(UBYTE core)
    {
        tWords out = Words(core);
        mSink.Clear();
        return out;
    }
    // Each level is written twice, to two consecutive addresses.
    static tWords Pair(ULONG address, ULONG word) { return {{address, word}, {address + 1, word}}; }
    static tWords Cat(tWords a, const tWords& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    void Param(UWORD method, const tBytes& data) { Send(mSurface, mFX, method, data); }
    void DCAParam(UWORD method, const tBytes& data) { Send(mSurface, mDCA.get(), method, data); }
    // Returns the method numbers in order of arrival and empties the screen's queue, so a second
    // call sees only newer notifications.
    std::vector<UWORD> Informed()
    {
        std::vector<UWORD> out;
        for (const auto& m : Params(mScreen))
            out.push_back(m.mMethod);
        mScreen->ClearReceived();
        return out;
    }
    // Returns the bytes of the last OK reply, or an empty vector if none came. Callers that index
    // the result check its size first. The update method answers with a block too, so it also goes
    // through here.
    tBytes Status(UWORD method = M_ALL_GET_CURRENT_STORE, const tBytes& block = {})
    {
        mSurface->ClearReceived();
        Param(method, block);
        const auto replies = mSurface->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tBytes{} : cProbeNetObject::Bytes(replies.back());
    }

    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(FXSendMixerTest, AFreshImageSilencesEverySendAndItsPAFLLevels)
{
    mFXDriver.reset();
    mSink.Clear();
    MakeFXSend();
    EXPECT_STREQ(mFX->GetObjectName(), "FX Send Mixer");
    EXPECT_EQ(mFX->GetNumberOfParameters(), 752);
    // MakeFXSend ends by clearing the sink, which loses the words written during construction. The
    // driver is therefore built again by hand. The old one is reset first, because a plain
    // assignment would construct the new driver while the old one still exists.
    mFXDriver.reset();
    mSink.Clear();
    mFXDriver = std::make_unique<cFXSendMixerDriver>(*mStorage, mDCA.get(), mRecall, mUpdate, mDSPManager.get(),
                                                     mConfiguration);
    // mFX is a plain pointer obtained from the driver, so it must be fetched again after every
    // rebuild.
    mFX = mFXDriver->GetFXSendMixer();
    // Core 3 hosts sends 6 and 7: PAFL 0, PAFL 1 and the send level of each.
    EXPECT_EQ(Words(3), Cat(Cat(Cat(Pair(1542, 0), Pair(1558, 0)), Pair(1536, 0)),
                            Cat(Cat(Pair(1544, 0), Pair(1560, 0)), Pair(1538, 0))));
    for (UBYTE s = 0; s < 16; ++s)
        EXPECT_EQ(mFX->GetSend(s).mGain.mCurrent, MINUS_INFINITY);
}

TEST_F(FXSendMixerTest, MasterGainMuteAndDCAsMakeTheSendLevel)
{
    // Send 5 is the odd unit of core 2; its PAFL levels follow in AFL mode (silent: no PAFL selected).
    Param(0x1005, Code(0));
    // Unit 1 adds 2 to each base address: the send level moves from 1536 to 1538, PAFL 0 from 1542
    // to 1544 and PAFL 1 from 1558 to 1560.
    EXPECT_EQ(Take(2), Cat(Cat(Pair(1538, FXSendLevel(0)), Pair(1544, 0)), Pair(1560, 0)));
    // MIDI gets the gain as an unsigned word, with 0 dB at 32768.
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"FXSendGain 5 32768"}));
    Param(0x1015, {1});
    EXPECT_EQ(Take(2), Cat(Cat(Pair(1538, 0), Pair(1544, 0)), Pair(1560, 0)));
    Param(0x1015, {0});
    Take(2);

    // Assigned to DCA 3 at +6 dB: the total is the sum; a muted DCA silences the send.
    Param(UWORD(0x10C0 + 16 * 3 + 5), {1});
    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_GAIN + 3), Code(1536));
    EXPECT_EQ(mFX->TotalGain(5), 1536);
    const tWords afterDCA = Words(2);
    ASSERT_GE(afterDCA.size(), 6u);
    // The last write is a batch of six words: the send level pair, then two PAFL pairs. Five from
    // the end is thus the second word of the send level, at 1538 + 1.
    EXPECT_EQ(afterDCA[afterDCA.size() - 5], (std::pair<ULONG, ULONG>{1539, FXSendLevel(1536)}));
    mScreen->ClearReceived();
    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_MUTE + 3), {1});
    EXPECT_EQ(mFX->TotalGain(5), MINUS_INFINITY);
    EXPECT_TRUE(mFX->IsChannelMutedByDCA(5));
    const auto muted = mScreen->ReceivedWithMethod(0x12C5);
    ASSERT_FALSE(muted.empty());
    EXPECT_EQ(cProbeNetObject::Bytes(muted.back()), (tBytes{1}));

    // Large boosts saturate rather than wrap round.
    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_MUTE + 3), {0});
    Param(0x1005, Code(30000));
    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_GAIN + 3), Code(4000));
    EXPECT_EQ(mFX->TotalGain(5), PLUS_INFINITY);
}

TEST_F(FXSendMixerTest, PAFLFollowsTheMasterInAFLAndIsUnityInPFL)
{
    Param(0x1003, Code(-2560));
    Param(0x12D3, {1}); // wedge
    Probe("Channel Mapper", 0x60)->SetParameter(0x105E, {0}, false);
    cMonitorMixerDriver monitor(nullptr, nullptr, *mStorage, mDCA.get());
    Pump();
    cMonitorMixer* monitorMixer = monitor.GetMonitorMixer();
    // The wedge starts muted, so finding it open further down shows that selecting the PAFL opened
    // it.
    Send(mSurface, monitorMixer, M_MONITOR_WEDGE_MUTE, {1});
    Take(1);

    Param(UWORD(0x1020 + 10 * 3 + 0), {1});
    EXPECT_TRUE(mFX->IsPAFLActive(3, 0));
    EXPECT_FALSE(monitorMixer->GetWedgeMute()) << "the send's wedge is heard";
    EXPECT_TRUE(monitorMixer->GetIEMMute());
    // The selections of bus 0 are cleared first, then the level of send 3 is written.
    EXPECT_EQ(Take(1), Cat(Cat(Pair(1542, 0), Pair(1544, 0)), Pair(1544, FXSendLevel(-2560))))
        << "AFL: the PAFL level follows the master";
    EXPECT_TRUE(mDCA->IsMixPAFLActive(0));

    // PFL (output AFL mode off): 0 dB, whatever the master or its mute.
    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_OUTPUT_AFL_MODE + 0), {0});
    // The last word belongs to send 3 on bus 0, the second address of the pair at 1544. It now
    // holds the 0 dB level although the master is at -10 dB.
    EXPECT_EQ(Words(1).back(), (std::pair<ULONG, ULONG>{1545, FXSendLevel(0)}));
    Take(1);
    Param(0x1013, {1});
    // Muted: a silent send; bus 0 is in PFL, so only bus 1's level (no selection) is written.
    EXPECT_EQ(Take(1), Cat(Pair(1538, 0), Pair(1560, 0))) << "muted: silent send, PFL unchanged";
    EXPECT_TRUE(Take(1).empty());

    // The monitor manager's mute of the bus, and a PAFL bus the configuration lacks.
    mFX->MutePAFLBuss(true, 0);
    EXPECT_EQ(Words(1).size(), 4u);
    // Four words are the bus 0 pairs of both units, send 2 at 1542 and send 3 at 1544, so index 2
    // is the first word of send 3.
    EXPECT_EQ(Words(1)[2], (std::pair<ULONG, ULONG>{1544, 0}));
    Take(1);
    mScreen->ClearReceived();
    // Each send has ten PAFL methods whatever the number of buses. With two configured, bus 4 is
    // not stored.
    Param(UWORD(0x1020 + 10 * 3 + 4), {1});
    EXPECT_FALSE(mFX->GetSend(3).mPAFLState[4]);
    EXPECT_EQ(Informed(), (std::vector<UWORD>{UWORD(0x1020 + 34)})) << "still passed on";
}

TEST_F(FXSendMixerTest, AnotherSendsPAFLReplacesTheFirstUnlessAddModeIsOn)
{
    Param(UWORD(0x1020 + 10 * 1), {1});
    mScreen->ClearReceived();
    Param(UWORD(0x1020 + 10 * 2), {1});
    EXPECT_FALSE(mFX->GetSend(1).mPAFLState[0]);
    EXPECT_TRUE(mFX->GetSend(2).mPAFLState[0]);
    const auto cleared = mScreen->ReceivedWithMethod(0x1020 + 10);
    // Exactly one notification, for send 1 on bus 0, tells listeners that the old selection was
    // dropped.
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(cleared[0]), (tBytes{0}));

    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_PAFL_ADD_MODE + 0), {1});
    // Send 2 is still selected from the step before, so both must now be on.
    Param(UWORD(0x1020 + 10 * 1), {1});
    EXPECT_TRUE(mFX->GetSend(1).mPAFLState[0]);
    EXPECT_TRUE(mFX->GetSend(2).mPAFLState[0]);
}

TEST_F(FXSendMixerTest, WithoutItsShortSendAUnitGetsAFixedLevelAndNoPAFL)
{
    Param(0x1005, Code(0));
    Param(UWORD(0x1020 + 10 * 5), {1});
    Take(2);
    mFXDriver->TurnOnShortSend(5, false);
    // The fixed level is looked up without the usual offset. It equals FXSendLevel(-3082), about
    // -12 dB. The PAFL goes silent although send 5 is still selected.
    EXPECT_EQ(Take(2), Cat(Cat(Pair(1538, FXSendSd23(-9246)), Pair(1544, 0)), Pair(1560, 0)));
    mFXDriver->TurnOnShortSend(5, false);
    EXPECT_TRUE(Take(2).empty()) << "switching off twice writes once";
    // The gain is stored while the fixed level stays in force, and takes effect once the short
    // send is back on.
    Param(0x1005, Code(-1000));
    EXPECT_EQ(Take(2), Cat(Cat(Pair(1538, FXSendSd23(-9246)), Pair(1544, 0)), Pair(1560, 0)));
    mFXDriver->TurnOnShortSend(5, true);
    EXPECT_EQ(Take(2), Cat(Cat(Pair(1538, FXSendLevel(-1000)), Pair(1544, FXSendLevel(-1000))), Pair(1560, 0)));

    AllowError("Invalid PAFLNumber");
    ExpectError("Invalid PAFLNumber(2) for FX sends");
    // The fixture has buses 0 and 1, so 2 is the first invalid index. It is logged and writes
    // nothing.
    mFXDriver->SetFXSendPAFL(5, 2, 0, 0);
    EXPECT_TRUE(Take(2).empty());
}

TEST_F(FXSendMixerTest, ARecallRampsTheMasterEveryFourthTick)
{
    Param(0x1002, Code(-5120));
    tBytes block = Status();
    ASSERT_EQ(block.size(), 593u);
    // The block is one version byte followed by 37 bytes for each of 16 sends, 593 in all. Send 2
    // starts at byte 75 with its gain, high byte first.
    const int at = 1 + 2 * 37;
    block[at] = 0x00;
    block[at + 1] = 0x00; // 0 dB
    gCrossFadeTimeInFrames = 20;
    Take(1);
    Param(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_TRUE(mFX->IsCrossFadeActive());
    Take(1);
    std::vector<GAIN> seen;
    // The limit of 40 ticks keeps a ramp that never finishes from hanging the test.
    for (int tick = 1; tick <= 40 && mFX->IsCrossFadeActive(); ++tick) {
        Tick();
        const tWords words = Take(1);
        if (tick % 4 != 0) {
            EXPECT_TRUE(words.empty()) << "tick " << tick;
            continue;
        }
        // A fourth tick without words means that the ramp is over.
        if (words.empty())
            break;
        seen.push_back(mFX->GetSend(2).mGain.mCurrent);
        EXPECT_EQ(words.front(), (std::pair<ULONG, ULONG>{1536, FXSendLevel(seen.back())}));
        const tBytes status = Status();
        EXPECT_EQ(SWORD((status[at] << 8) | status[at + 1]), seen.back()) << "the status shows the running value";
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 0);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_FALSE(mFX->IsCrossFadeActive());

    // A fader move during a ramp ends it at once.
    block[at] = 0xEC;
    Param(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    Tick(4);
    Param(0x1002, Code(-256));
    EXPECT_EQ(mFX->GetSend(2).mGain.mCurrent, -256);
    // The target must move with the current value, or the next step would pull the gain back
    // towards the recalled one.
    EXPECT_EQ(mFX->GetSend(2).mGain.mTarget, -256);
}

TEST_F(FXSendMixerTest, SafesAndTheUpdateFilterGuardTheirItems)
{
    Param(0x1004, Code(-1024));
    tBytes block = Status();
    const int at = 1 + 4 * 37;
    // The low byte is already 0 because -1024 is 0xFC00, so the new gain is 0xF000, or -4096.
    // Within a record, the mute is byte 2 and the DCA flags start at byte 5.
    block[at] = 0xF0;          // a new gain
    block[at + 2] = 1;         // mute
    block[at + 5 + 7] = 1;     // DCA 7
    block[at + 5 + 8] = 1;     // DCA 8

    // Recall: the send's gain is safe, DCA 8 is safe by its own record.
    mRecall.SetFXSendFlag(4, cStageBoxSceneSafesOrRecallFilter::eFXSendGain, true);
    // DCA 8's own flag is enough to block the assignment on recall, without any flag on the send.
    // DCA 7 has none and goes through.
    mRecall.SetDCAFlag(8, cStageBoxSceneSafesOrRecallFilter::eDCAAssignment, true);
    Param(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mFX->GetSend(4).mGain.mCurrent, -1024);
    EXPECT_TRUE(mFX->GetSend(4).mMute);
    EXPECT_TRUE(mFX->GetSend(4).mDCAAssign[7]);
    EXPECT_FALSE(mFX->GetSend(4).mDCAAssign[8]);

    // Method 10 ignores the safes.
    Param(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mFX->GetSend(4).mGain.mCurrent, SWORD(0xF000));
    EXPECT_TRUE(mFX->GetSend(4).mDCAAssign[8]);

    // Update: a set gain item keeps the stored gain in the reply; DCA items need both flags.
    Param(0x1004, Code(-1024));
    Param(UWORD(0x10C0 + 16 * 8 + 4), {0});
    mUpdate.SetFXSendFlag(4, cStageBoxSceneSafesOrRecallFilter::eFXSendGain, true);
    mUpdate.SetDCAFlag(8, cStageBoxSceneSafesOrRecallFilter::eDCAAssignment, true);
    block[at + 5 + 9] = 1;
    mUpdate.SetDCAFlag(9, cStageBoxSceneSafesOrRecallFilter::eDCAAssignment, true);
    mUpdate.SetFXSendFlag(4, cStageBoxSceneSafesOrRecallFilter::eFXSendDCAAssignment, true);
    mScreen->ClearReceived();
    const tBytes reply = Status(M_ALL_UPDATE_CURRENT_STORE, block);
    ASSERT_EQ(reply.size(), 593u);
    EXPECT_EQ(SWORD((reply[at] << 8) | reply[at + 1]), -1024);
    EXPECT_EQ(reply[at + 5 + 8], 0) << "both flags set: kept";
    EXPECT_EQ(reply[at + 5 + 9], 0);
    EXPECT_EQ(reply[at + 5 + 10], 0);
    EXPECT_TRUE(Informed().empty()) << "nothing changes live";
    EXPECT_FALSE(mFX->GetSend(4).mDCAAssign[8]);
}

TEST_F(FXSendMixerTest, BadBlocksAndUnansweredMethodsChangeNothing)
{
    Param(0x1001, Code(-512));
    tBytes block = Status();
    // Changes send 0's gain in the block. If either damaged block were taken, send 0 would no
    // longer be at MINUS_INFINITY.
    block[1] = 0;
    ExpectError("Mismatched version numbers");
    ExpectError("Message too short");
    ExpectError("Unknown Method: 12");
    tBytes wrong = block;
    wrong[0] = 2;
    Param(M_ALL_SET_CURRENT_STORE, wrong);
    // One byte short of the 593 needed.
    Param(M_ALL_SET_CURRENT_STORE, tBytes(block.begin(), block.begin() + 592));
    Param(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // A gain needs two bytes. With only one, send 1 keeps -512.
    Param(0x1001, {0x80});
    EXPECT_EQ(mFX->GetSend(0).mGain.mCurrent, MINUS_INFINITY);
    EXPECT_EQ(mFX->GetSend(1).mGain.mCurrent, -512);
}

TEST_F(FXSendMixerTest, MIDISettersInformWithoutReportingBack)
{
    mFX->MIDISetMainGain(6, GainToUWORD(-256));
    mFX->MIDISetDCAGroupAssign(2, 6, true);
    Pump();
    // An assignment announces the send's DCA mute state (0x12C6) before the assignment itself
    // (0x10E6), even though no mute changed.
    EXPECT_EQ(Informed(), (std::vector<UWORD>{0x1006, 0x12C6, UWORD(0x10C0 + 32 + 6)}));
    EXPECT_TRUE(mMIDI.mReports.empty());
    mFX->MIDISetMainMute(6, true);
    Pump();
    // Unlike the gain and DCA setters, the mute setter does report to MIDI.
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"FXSendMute 6 1"}));
    EXPECT_EQ(Informed(), (std::vector<UWORD>{0x1016}));
}

TEST_F(FXSendMixerTest, TheRecordsSurviveARestart)
{
    Param(0x100F, Code(-300));
    Param(0x12EF, {1});
    // The driver was constructed from the storage and the DCA object, so it goes before Build sets
    // those up again.
    mFXDriver.reset();
    Build();
    MakeFXSend();
    EXPECT_EQ(mFX->GetSend(15).mGain.mCurrent, -300);
    EXPECT_TRUE(mFX->GetSend(15).mIEM);
}

// A recall that brings a send into a DCA already listened to, or takes it out
// again, changes what the PAFL bus carries: the mix indication follows, as it
// does for a member assigned by hand.
TEST_F(FXSendMixerTest, RecalledSendInAListenedDCARefreshesTheMixIndication)
{
    // Takes two images that differ only in whether send 6 belongs to DCA 2. The live state ends
    // without the member, so listening to that DCA does not yet light the mix indication.
    Param(UWORD(0x10C0 + 16 * 2 + 6), {1});
    const tBytes withMember = Status();
    Param(UWORD(0x10C0 + 16 * 2 + 6), {0});
    const tBytes withoutMember = Status();
    ASSERT_FALSE(withMember.empty());
    ASSERT_FALSE(withoutMember.empty());

    DCAParam(UWORD(cDCALevelsAndMutes::M_DCA_PAFL + 10 * 2), {1});
    ASSERT_FALSE(mDCA->IsMixPAFLActive(0));
    Listen("DCA Levels and Mutes", mScreen, cDCALevelsAndMutes::M_DCA_PAFL_ACTIVE, 1);

    // Recalls use the method that ignores safes, so membership always follows the block. After
    // each one, both the send's PAFL state and the mix indication on bus 0 must match it.
    ExpectPAFLIndicationFollowsRecalledMembership(
        mScreen, withMember, withoutMember, [this](const tBytes& block) { Param(M_ALL_SET_CURRENT_STORE, block); },
        [this](bool active) {
            EXPECT_EQ(mFX->IsPAFLActive(6, 0), active);
            EXPECT_EQ(mDCA->IsMixPAFLActive(0), active);
        });
}
