/*
 * Runs the mixer handed out by cFXMixerDriver and checks what leaves it: messages to linked
 * objects, MIDI reports and coefficient words. Parameter messages go out from one probe, Surface,
 * through Param, and a second probe, Screen, receives the methods linked to it in SetUp. An even
 * input and the odd one after it form a stereo return, so MIDI reports carry input / 2 while
 * methods and addresses carry the input itself. Coefficient words collect in the sink, which has
 * to be cleared between steps for a test to see just the latest ones.
 */
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"

#include "MixerTestSupport.h"

namespace {

class FXMixerTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        Build(true);
        MakeFX();
        mSurface = Probe("Surface", 0x3800);
        mScreen = Probe("Screen", 0x3800);
        // Links exist for these methods alone, so expecting silence on another method proves
        // nothing until it is added here. The last three are aux 10 of inputs 0, 3 and 4, at 64
        // methods per input.
        for (UWORD m : {0x1800, 0x1807, 0x1864, 0x1867, 0x2A80 + 10, 0x2A80 + 64 * 3 + 10, 0x2A80 + 64 * 4 + 10})
            CreateAssignmentsUtility("FX Return Mixer", m, "Screen", m, false, 0, 0);
        // Pumped and then cleared, so that nothing sent while linking is counted by a test.
        Pump();
        mScreen->ClearReceived();
    }
    void DestroyObjects() override
    {
        // The driver goes before the base teardown because it was built on the storage, DCA and
        // FPGA mixer of the base fixture. mFX was obtained from it and must not be used
        // afterwards.
        mFXDriver.reset();
        cMixerTest::DestroyObjects();
    }
    void MakeFX()
    {
        mFXDriver = std::make_unique<cFXMixerDriver>(*mStorage, mDCA.get(), mRecall, mUpdate, mFPGAMixer.get(),
                                                     mConfiguration);
        mFX = mFXDriver->GetFXMixer();
        mFX->SetMIDIManager(&mMIDI);
        mSink.Clear();
    }
    void Param(UWORD method, const tBytes& data) { Send(mSurface, mFX, method, data); }
    UWORD FXAddress(UBYTE input, UBYTE bus) const
    {
        // A row has eight slots and a mix frame 32 rows. Input 6 on a bus in frame 1, slot 4 lies
        // (32 + 6) * 8 + 4 = 308 above the start of the row base.
        return UWORD(((mFPGAMixer->GetFXReturnRowBase() + mFPGAMixer->GetMixFrame(bus) * 32 + input) << 3) +
                     mFPGAMixer->GetMixSlot(bus));
    }
    static ULONG Coefficient(GAIN gain) { return cInputMixerDriver::GainToCoefficient(gain, 0) * 8; }
    std::vector<UWORD> Informed(UWORD method)
    {
        std::vector<UWORD> out;
        for (const auto& m : mScreen->ReceivedWithMethod(method))
            out.push_back(m.mMethod);
        return out;
    }

    std::unique_ptr<cFXMixerDriver> mFXDriver;
    cFXMixer* mFX = nullptr;
    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(FXMixerTest, EveryReturnIsAStereoPair)
{
    EXPECT_STREQ(mFX->GetObjectName(), "FX Return Mixer");
    EXPECT_EQ(mFX->GetNumberOfParameters(), 14240);
    EXPECT_EQ(mFX->GetNumberOfInputs(), 32);
    for (UBYTE i = 0; i < 32; ++i) {
        EXPECT_TRUE(mFX->GetInputAttributes(i).mStereo);
        EXPECT_EQ(mFX->GetInputAttributes(i).IsLeftOfPair(), i % 2 == 0);
    }
    // The FX return records of the scene filter, 6 bytes each from byte 2811.
    EXPECT_EQ(mFX->GetSceneSafesRecallFilters(mRecall, 5), mRecall.Bytes() + 2811 + 30);
}

TEST_F(FXMixerTest, AMainGainOfARightLegIsReportedAsItsReturn)
{
    // Input 7 is the right leg of return 7 / 2 = 3. Gains count 256 to the dB, so -512 is -2 dB.
    // The left leg keeps its own gain.
    Param(0x1807, Code(-512));
    EXPECT_EQ(mFX->GetInputAttributes(7).mMainGain.mCurrent, -512);
    EXPECT_NE(mFX->GetInputAttributes(6).mMainGain.mCurrent, -512);
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"FXReturnGain 3 " + std::to_string(GainToUWORD(-512))}));
    EXPECT_EQ(Informed(0x1807).size(), 1u);
    EXPECT_TRUE(mSurface->ReceivedWithMethod(0x1807).empty()) << "not back to the sender";
}

TEST_F(FXMixerTest, ADCAAssignmentOfALeftLegSetsThePairAndIsReportedAsItsReturn)
{
    // With 32 methods per input this is input 6, DCA 31. Input 5 is checked to show that pairs
    // begin on even inputs, and the two changed legs give a single report.
    Param(UWORD(0x4280 + 32 * 6 + 31), {1});
    EXPECT_EQ(mFX->GetInputAttributes(6).mDCAAssign[31], 1);
    EXPECT_EQ(mFX->GetInputAttributes(7).mDCAAssign[31], 1);
    EXPECT_EQ(mFX->GetInputAttributes(5).mDCAAssign[31], 0);
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"FXReturnDCA 3 31 1"}));
}

TEST_F(FXMixerTest, AnUnchangedMuteIsPassedOnAndReportedButNotInformedAgain)
{
    Param(0x1867, {1});
    EXPECT_EQ(Informed(0x1867).size(), 2u) << "the change and the message";
    mScreen->ClearReceived();
    Param(0x1867, {1});
    EXPECT_EQ(Informed(0x1867).size(), 1u) << "only the message";
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"FXReturnMute 3 1", "FXReturnMute 3 1"}));

    mScreen->ClearReceived();
    // The argument is an input, not a return: 4 mutes 4 and 5. No incoming message exists to pass
    // on here, so Screen gets just the one for the change.
    mFX->MIDISetMainMute(4, true);
    Pump();
    EXPECT_TRUE(mFX->GetInputMute(4));
    EXPECT_TRUE(mFX->GetInputMute(5));
    const auto informed = mScreen->ReceivedWithMethod(0x1864);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(informed[0]), (tBytes{1}));
}

TEST_F(FXMixerTest, WithoutItsShortReturnAUnitsCoefficientsStayZero)
{
    // Returns 2 and 3 routed to the mains (buses 12 and 13) at 0 dB and -1 dB.
    const UBYTE mainLeft = 12;
    Param(0x1824, {1});
    Param(0x1804, Code(0));
    Param(0x1826, {1});
    Param(0x1806, Code(-256));
    const GAIN gain4 = mFX->GetRawGain(4, mainLeft);
    const GAIN gain6 = mFX->GetRawGain(6, mainLeft);
    // A silent gain would have coefficient 0, and the checks below could not tell a muted unit
    // from a working one.
    ASSERT_NE(gain4, MINUS_INFINITY);
    ASSERT_NE(gain6, MINUS_INFINITY);
    auto contains = [](const std::vector<std::pair<UWORD, ULONG>>& words, std::pair<UWORD, ULONG> w) {
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    EXPECT_TRUE(contains(MixerWords(), {FXAddress(4, mainLeft), Coefficient(gain4)}));
    mSink.Clear();

    mFXDriver->TurnOnShortReturn(2, false);
    const auto zeros = MixerWords();
    // A unit owns two inputs, here 4 and 5, and each has one word per mix channel. The first word
    // belongs to input 4 on bus 0.
    ASSERT_EQ(zeros.size(), 2u * mFPGAMixer->GetNumberOfMixChannels());
    for (const auto& w : zeros)
        EXPECT_EQ(w.second, 0u);
    EXPECT_EQ(zeros.front().first, FXAddress(4, 0));
    mSink.Clear();
    mFXDriver->TurnOnShortReturn(2, false);
    EXPECT_TRUE(MixerWords().empty()) << "off twice writes once";

    // The stored gains keep following while the coefficients stay 0.
    Param(0x1804, Code(-1024));
    const GAIN lowered = mFX->GetRawGain(4, mainLeft);
    EXPECT_LT(lowered, gain4);
    EXPECT_TRUE(contains(MixerWords(), {FXAddress(4, mainLeft), 0}));
    EXPECT_FALSE(contains(MixerWords(), {FXAddress(4, mainLeft), Coefficient(lowered)}));
    mSink.Clear();

    // Input 6 belongs to unit 3, which was never switched off, so its word shows that the rewrite
    // reaches beyond unit 2.
    mFXDriver->TurnOnShortReturn(2, true);
    const auto rewritten = MixerWords();
    EXPECT_TRUE(contains(rewritten, {FXAddress(4, mainLeft), Coefficient(lowered)}));
    EXPECT_TRUE(contains(rewritten, {FXAddress(6, mainLeft), Coefficient(gain6)})) << "the whole mixer is rewritten";
    for (const auto& w : rewritten)
        EXPECT_NE(w.second, 0u) << "only coefficients that are not silent";

    // 32 inputs make 16 units, numbered 0 to 15, so 16 is the first number refused.
    ExpectError("FX unit 16 out of range");
    mFXDriver->TurnOnShortReturn(16, false);
}

TEST_F(FXMixerTest, TheAllInputsAuxPreSwitchInformsOnlyTheInputsThatChange)
{
    // Input 3 is already pre before the common switch is sent, so it has no change to announce.
    // Inputs 0 and 4 do.
    Param(UWORD(0x2A80 + 64 * 3 + 10), {1});
    mScreen->ClearReceived();
    Param(UWORD(0x4760 + 10), {1});
    EXPECT_TRUE(mScreen->ReceivedWithMethod(0x2A80 + 64 * 3 + 10).empty());
    EXPECT_EQ(mScreen->ReceivedWithMethod(0x2A80 + 64 * 4 + 10).size(), 1u);
    EXPECT_EQ(mScreen->ReceivedWithMethod(0x2A80 + 10).size(), 1u);
    for (UBYTE i = 0; i < 32; ++i)
        EXPECT_TRUE(mFX->GetInputAttributes(i).mAuxPre[10]) << int(i);
}

TEST_F(FXMixerTest, BadValuesAreRefusedAndNotPassedOn)
{
    ExpectError("Message too short");
    ExpectError("Unknown LCR Mode");
    // One byte is too short for a gain, and 9 is no LCR mode.
    Param(0x1807, {1});
    Param(UWORD(0x18C0 + 2), {9});
    EXPECT_TRUE(Informed(0x1807).empty());
    EXPECT_TRUE(mMIDI.mReports.empty());
}

TEST_F(FXMixerTest, ASyncLinkReadsEveryFamilyAtItsOwnBase)
{
    Param(0x1803, Code(-300));
    Param(0x1863, {1});
    Param(UWORD(0x1940 + 10 * 3 + 0), {1});
    Param(UWORD(0x3280 + 64 * 3 + 9), Code(-700));
    Param(UWORD(0x3A80 + 64 * 3 + 9), Word(20));
    Param(UWORD(0x4280 + 32 * 3 + 31), {1});
    Param(UWORD(0x46C0 + 3), {1});
    // Created after the changes, so it can learn the values only through its links.
    cProbeNetObject* late = Probe("Late", 0x3800);
    // The changes all sit on input 3 but at different offsets and with different values, so a
    // family read at the wrong base shows up. Two entries were never set and must read 0, and the
    // last is the calculated gain towards bus 12.
    const std::vector<std::pair<UWORD, tBytes>> expected = {
        {0x1803, Code(-300)},
        {0x1863, {1}},
        {UWORD(0x1940 + 30), {1}},
        {UWORD(0x3280 + 64 * 3 + 9), Code(-700)},
        {UWORD(0x3A80 + 64 * 3 + 9), Word(20)},
        {UWORD(0x4280 + 32 * 3 + 31), {1}},
        {UWORD(0x4680 + 3), {0}},
        {UWORD(0x46C0 + 3), {1}},
        {UWORD(0x18C0 + 3), {0}},
        {UWORD(0x1000 + 64 * 3 + 12), Code(mFX->GetRawGain(3, 12))},
    };
    for (const auto& e : expected)
        CreateAssignmentsUtility("FX Return Mixer", e.first, "Late", e.first, false, 0, 1);
    Pump();
    for (const auto& e : expected) {
        const auto got = late->ReceivedWithMethod(e.first);
        ASSERT_EQ(got.size(), 1u) << std::hex << e.first;
        EXPECT_EQ(cProbeNetObject::Bytes(got[0]), e.second) << std::hex << e.first;
    }
}
