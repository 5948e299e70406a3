// The channel mixers' status block: layout, recall under the safes, cross-fades,
// the merge of a scene update and refused blocks.
#include "MixerTestSupport.h"

#include <functional>

namespace {

// Worked configuration: 2 MG, 1 SG, 2 MFx, 1 SFx, 2 MA, 1 SA: a section of 76 bytes.
constexpr int kSection = 76;
constexpr int kLength = 7 + 128 * kSection;
// Offsets within a section.
constexpr int kMonoFX0 = 3, kMonoAux0 = 11, kStereoFX0 = 19, kStereoAux0 = 24, kChannel = 29;

class MixerStatusTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        Build();
        mDCA->TellMixersOfSettings();
        mScene = Probe("Scene", 0);
        mScreen = Probe("Screen", 0);
    }

    tBytes Status()
    {
        mScene->ClearReceived();
        Send(mScene, mMixer, M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mScene->ReceivedWithMethod(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes{} : cProbeNetObject::Bytes(replies.back());
    }
    static int At(int input, int offset) { return 7 + input * kSection + offset; }
    static void PutGain(tBytes& b, int at, GAIN g)
    {
        b[at] = UBYTE(UWORD(g) >> 8);
        b[at + 1] = UBYTE(g);
    }

    cProbeNetObject* mScene = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(MixerStatusTest, BlockLayoutAndRoundTrip)
{
    mMixer->SetGroupSwitch(0, 1, true);
    mMixer->SetAuxOnSwitch(0, 5, false);
    mMixer->SetAuxPreSwitch(0, 5, true);
    mMixer->SetAuxGain(0, 5, -300);
    mMixer->SetAuxPan(mMixer->GetInputAttributesArray(), 0, 10, 20 << 8, true, false);
    mMixer->SetMainGain(0, -1000);
    mMixer->SetMainMute(0, true);
    mMixer->SetDCAGroupAssign(31, 0, true);
    mMixer->SetWedgeOnSwitch(0, true);

    const tBytes block = Status();
    ASSERT_EQ(block.size(), size_t(kLength));
    EXPECT_EQ(tBytes(block.begin(), block.begin() + 7), (tBytes{1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(block[At(0, 1)], 1);                                           // group on of mono group 1
    EXPECT_EQ(tBytes(block.begin() + At(0, kMonoFX0 + 4), block.begin() + At(0, kMonoFX0 + 8)),
              (tBytes{0, 1, 0xFE, 0xD4}));                                    // mono FX send 2 (bus 5)
    EXPECT_EQ(block[At(0, kMonoAux0)], 1);                                   // aux on by default
    EXPECT_EQ(tBytes(block.begin() + At(0, kMonoAux0 + 2), block.begin() + At(0, kMonoAux0 + 4)),
              (tBytes{0x80, 0x01}));                                          // send off
    EXPECT_EQ(block[At(0, kStereoFX0 + 4)], 37);                             // stereo FX pan, centred
    EXPECT_EQ(block[At(0, kStereoAux0 + 4)], 20);
    const tBytes channel(block.begin() + At(0, kChannel), block.begin() + At(0, kChannel) + 15);
    EXPECT_EQ(channel, (tBytes{1, 1, 1, 0xFC, 0x18, 37, 0, 1, 74, 0x80, 0x01, 0, 0, 1, 0}));
    EXPECT_EQ(block[At(0, kChannel + 15 + 31)], 1);

    // Back to the reset state, then the block brings everything back, informing as it goes.
    mMixer->NewMixerConfiguration(mConfiguration);
    Listen("Input Mixer", mScreen, cInputMixer::M_MAIN_GAIN, 1);
    Listen("Input Mixer", mScreen, UWORD(cInputMixer::M_AUX_PAN + 10), 1);
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE, block);
    Pump();
    EXPECT_EQ(Status(), block);
    EXPECT_EQ(mMixer->GetRawGain(0, 5), MINUS_INFINITY); // aux 5 switched off
    EXPECT_EQ(Methods(mScreen), (std::vector<UWORD>{UWORD(0xBA00 + 10), 0x3000}));
    // A block equal to the stored state changes and sends nothing.
    mScreen->ClearReceived();
    mSink.Clear();
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE, block);
    Pump();
    EXPECT_TRUE(Params(mScreen).empty());
    EXPECT_TRUE(MixerWords().empty());
}

TEST_F(MixerStatusTest, SafeRule)
{
    const struct {
        bool mInput, mSecond, mUpdate, mSafe;
    } rows[] = {{false, false, false, false}, {true, false, false, true},  {false, true, false, true},
                {true, true, false, true},    {false, false, true, false}, {true, false, true, false},
                {false, true, true, false},   {true, true, true, true}};
    for (const auto& r : rows)
        EXPECT_EQ(cMixer::IsSafe(r.mInput, r.mSecond, r.mUpdate), r.mSafe)
            << r.mInput << r.mSecond << r.mUpdate;
}

TEST_F(MixerStatusTest, RecallHonoursInputAndBusFlags)
{
    // The scene: input 0 and 1 fader -5 dB, aux 6 at -2 dB, main off, wedge on.
    tBytes scene = Status();
    for (int input : {0, 1}) {
        PutGain(scene, At(input, kChannel + 3), -1280);
        PutGain(scene, At(input, kMonoAux0 + 4 + 2), -512); // bus 7
        PutGain(scene, At(input, kMonoAux0 + 2), -512);     // bus 6
        scene[At(input, kChannel + 0)] = 0;
        scene[At(input, kChannel + 13)] = 1;
    }
    // Input 0's routing is safe; bus 7's routing is safe for every input.
    mRecall.SetInputFlag(0, cStageBoxSceneSafesOrRecallFilter::eInputRouting, true);
    mRecall.SetMixFlag(7, cStageBoxSceneSafesOrRecallFilter::eMixRouting, true);
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    Pump();
    const sInputAttributes& a0 = mMixer->GetInputAttributes(0);
    const sInputAttributes& a1 = mMixer->GetInputAttributes(1);
    EXPECT_EQ(a0.mMainGain.mCurrent, -1280); // fader follows the scene
    EXPECT_EQ(a0.mMainOn, 1);                 // routing safe
    EXPECT_EQ(a0.mWedgeOn, 0);
    EXPECT_EQ(a0.mAuxGain[6].mCurrent, MINUS_INFINITY);
    EXPECT_EQ(a1.mMainOn, 0);
    EXPECT_EQ(a1.mWedgeOn, 1);
    EXPECT_EQ(a1.mAuxGain[6].mCurrent, -512);
    EXPECT_EQ(a1.mAuxGain[7].mCurrent, MINUS_INFINITY); // the bus's flag
    EXPECT_EQ(mMixer->GetRawGain(1, 6), -1280 - 512);

    // Method 10 ignores the filter.
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE, scene);
    Pump();
    EXPECT_EQ(a0.mMainOn, 0);
    EXPECT_EQ(a1.mAuxGain[7].mCurrent, -512);
}

TEST_F(MixerStatusTest, UpdateMergesUnderTheUpdateFilterAndChangesNothingLive)
{
    mMixer->SetMainGain(0, -100);
    mMixer->SetAuxGain(0, 7, -200);
    mMixer->SetAuxGain(1, 7, -200);
    tBytes incoming = Status();
    for (int input : {0, 1}) {
        PutGain(incoming, At(input, kChannel + 3), -900);
        PutGain(incoming, At(input, kMonoAux0 + 4 + 2), -800);
    }
    // An empty update filter: the block comes back as sent.
    mScene->ClearReceived();
    mScene->Send(0, mMixer->GetHandle(), M_ALL_UPDATE_CURRENT_STORE, incoming);
    Pump();
    ASSERT_EQ(mScene->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(mScene->ReceivedWithMethod(M_REPLY_OK)[0]), incoming);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, -100);

    // Selected items keep the current value: bus 7's sends only where the input's routing is selected too.
    mUpdate.SetMixFlag(7, cStageBoxSceneSafesOrRecallFilter::eMixRouting, true);
    mUpdate.SetInputFlag(0, cStageBoxSceneSafesOrRecallFilter::eInputRouting, true);
    mUpdate.SetInputFlag(1, cStageBoxSceneSafesOrRecallFilter::eInputFader, true);
    mScene->ClearReceived();
    mSink.Clear();
    mScene->Send(0, mMixer->GetHandle(), M_ALL_UPDATE_CURRENT_STORE, incoming);
    Pump();
    const tBytes merged = cProbeNetObject::Bytes(mScene->ReceivedWithMethod(M_REPLY_OK).at(0));
    EXPECT_EQ(tBytes(merged.begin() + At(0, kMonoAux0 + 6), merged.begin() + At(0, kMonoAux0 + 8)),
              (tBytes{0xFF, 0x38})); // -200 kept
    EXPECT_EQ(tBytes(merged.begin() + At(1, kMonoAux0 + 6), merged.begin() + At(1, kMonoAux0 + 8)),
              (tBytes{0xFC, 0xE0})); // -800 taken
    EXPECT_EQ(tBytes(merged.begin() + At(1, kChannel + 3), merged.begin() + At(1, kChannel + 5)),
              (tBytes{0x80, 0x01})); // input 1's fader selected: the stored fader stays
    EXPECT_EQ(mMixer->GetInputAttributes(0).mAuxGain[7].mCurrent, -200);
    EXPECT_EQ(mMixer->GetInputAttributes(1).mAuxGain[7].mCurrent, -200);
    EXPECT_TRUE(MixerWords().empty());
}

// The unit stopped in the middle of a recall's cross-fade: the image holds the
// fader on its way and the recall's target. Started again on that image, the
// fader stays where it stopped (the value the screens read when they link),
// and a recall of the same scene then moves it on to the scene's value.
TEST_F(MixerStatusTest, ACrossFadeStoppedByARestartEndsWhereItStoodAndIsRecalledAgain)
{
    tBytes scene = Status();
    PutGain(scene, At(9, kChannel + 3), 0);
    gCrossFadeTimeInFrames = 100;
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    Pump();
    Tick(12);
    const GAIN midway = mMixer->GetInputAttributes(9).mMainGain.mCurrent;
    ASSERT_NE(midway, 0);

    Build();
    mDCA->TellMixersOfSettings();
    EXPECT_EQ(mMixer->GetInputAttributes(9).mMainGain.mCurrent, midway);
    EXPECT_EQ(mMixer->GetInputAttributes(9).mMainGain.mTarget, midway);
    Tick(40);
    EXPECT_EQ(mMixer->GetInputAttributes(9).mMainGain.mCurrent, midway);

    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    Pump();
    EXPECT_TRUE(mMixer->IsXFadeActive());
    Tick(4 * 100);
    EXPECT_EQ(mMixer->GetInputAttributes(9).mMainGain.mCurrent, 0);
    // Its neighbours were not moved.
    EXPECT_EQ(mMixer->GetInputAttributes(8).mMainGain.mCurrent, mMixer->GetInputAttributes(8).mMainGain.mTarget);
    EXPECT_EQ(mMixer->GetInputAttributes(10).mMainGain.mCurrent, mMixer->GetInputAttributes(10).mMainGain.mTarget);
}

TEST_F(MixerStatusTest, RecallWithCrossFadeMovesEveryFourthTick)
{
    Listen("Input Mixer", mScreen, cInputMixer::M_MAIN_GAIN, 1);
    Listen("Input Mixer", mScreen, cInputMixer::M_IMAGE_CONTROL_1, 1);
    Listen("Input Mixer", mScreen, cInputMixer::M_DIVERGENCE, 1);
    tBytes scene = Status();
    PutGain(scene, At(0, kChannel + 3), 0);
    scene[At(0, kChannel + 5)] = 0;  // image control 1 to hard left
    scene[At(0, kChannel + 8)] = 10; // divergence
    gCrossFadeTimeInFrames = 100;
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    Pump();
    // The fader and the divergence are told at once; the pan only as it moves.
    EXPECT_EQ(Methods(mScreen), (std::vector<UWORD>{0x3000, 0x3380}));
    EXPECT_EQ(Params(mScreen)[0].GetDataBufferUWORD(0), 0x8000);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mDivergence, 10 << 8);
    EXPECT_TRUE(mMixer->IsXFadeActive());

    // Main left: fader from -72 dB in steps of 736 every fourth tick, pan from centre to left.
    std::vector<GAIN> trace;
    for (int tick = 0; tick < 12; ++tick) {
        Tick();
        trace.push_back(mMixer->GetRawGain(0, 12));
    }
    const GAIN start = -18432 - 1024;
    EXPECT_EQ(trace[0], start);
    EXPECT_EQ(trace[2], start);
    EXPECT_NE(trace[3], start);
    EXPECT_EQ(trace[3], trace[6]);
    EXPECT_NE(trace[7], trace[6]);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, -18432 + 3 * 736);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mImageControl1.mCurrent, 0x2500 - 3 * 4 * (0x2500 / 100));
    const auto pans = mScreen->ReceivedWithMethod(cInputMixer::M_IMAGE_CONTROL_1);
    EXPECT_EQ(pans.size(), 3u);

    // A status taken now reports the values on the way.
    const tBytes midway = Status();
    EXPECT_EQ(GAIN(UWORD(midway[At(0, kChannel + 3)] << 8 | midway[At(0, kChannel + 4)])), -18432 + 3 * 736);

    for (int tick = 0; tick < 400 && mMixer->IsXFadeActive(); ++tick)
        Tick();
    EXPECT_FALSE(mMixer->IsXFadeActive());
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mImageControl1.mCurrent, 0);
    EXPECT_EQ(mMixer->GetRawGain(0, 12), 0);
    EXPECT_EQ(mMixer->GetRawGain(0, 13), MINUS_INFINITY);
}

TEST_F(MixerStatusTest, BlockFromAnotherConfigurationAppliesWhereBusesExistInBoth)
{
    // Three mono auxes in the block's configuration, two here: the third entry is skipped.
    const tBytes current = Status();
    tBytes other(current.begin(), current.begin() + 7);
    other[5] = 3;
    const int section = kSection + 4;
    for (int input = 0; input < 128; ++input) {
        const auto from = current.begin() + At(input, 0);
        tBytes s(from, from + kMonoAux0 + 8);
        s.insert(s.end(), {1, 1, 0x7F, 0x00});                  // the aux this mixer does not have
        s.insert(s.end(), from + kMonoAux0 + 8, from + kSection); // stereo sends and channel part
        other.insert(other.end(), s.begin(), s.end());
    }
    ASSERT_EQ(other.size(), size_t(7 + 128 * section));
    PutGain(other, 7 + 5 * section + kChannel + 4 + 3, -640); // input 5's fader
    PutGain(other, 7 + 5 * section + kMonoAux0 + 4 + 2, -64); // input 5's second mono aux
    mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE, other);
    Pump();
    EXPECT_EQ(mMixer->GetInputAttributes(5).mMainGain.mCurrent, -640);
    EXPECT_EQ(mMixer->GetInputAttributes(5).mAuxGain[7].mCurrent, -64);
    EXPECT_EQ(mMixer->GetInputAttributes(5).mAuxGain[8].mCurrent, MINUS_INFINITY);
}

TEST_F(MixerStatusTest, RefusedBlocksChangeNothing)
{
    const tBytes good = Status();
    struct {
        const char* mLog;
        std::function<void(tBytes&)> mDamage;
    } rows[] = {
        {"Version number mismatch", [](tBytes& b) { b[0] = 2; }},
        {"status block of 9734 bytes where its header needs 9735", [](tBytes& b) { b.pop_back(); }},
        {"where its header needs", [](tBytes& b) { b[5] = 9; }},
        {"Message too short", [](tBytes& b) { b.resize(4); }},
        // The last count of the header missing: refused before any count is read.
        {"Length: 6, Needed: 7", [](tBytes& b) { b.resize(6); }},
        {"Value Out of Range = 75", [](tBytes& b) { b[At(127, kChannel + 5)] = 75; }},
        {"Value Out of Range = 200", [](tBytes& b) { b[At(3, kStereoAux0 + 4)] = 200; }},
        {"Bad conversion to boolean for UBYTE with value 0x2", [](tBytes& b) { b[At(127, kChannel + 15 + 31)] = 2; }},
        {"Unknown LCR Mode = 7", [](tBytes& b) { b[At(0, kChannel + 7)] = 7; }},
    };
    for (auto& r : rows) {
        tBytes bad = good;
        PutGain(bad, At(0, kChannel + 3), 0); // a change the refusal must not apply
        r.mDamage(bad);
        mSink.Clear();
        ExpectError(r.mLog);
        mScene->Send(0, mMixer->GetHandle(), M_ALL_SET_CURRENT_STORE, bad);
        mScene->Send(0, mMixer->GetHandle(), M_ALL_UPDATE_CURRENT_STORE, bad);
        Pump();
        VerifyAndClearErrors();
        EXPECT_TRUE(MixerWords().empty()) << r.mLog;
        EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, MINUS_INFINITY) << r.mLog;
    }
    // No merge answer for a refused block.
    EXPECT_TRUE(mScene->ReceivedWithMethod(M_REPLY_OK).size() == 1u);
}
