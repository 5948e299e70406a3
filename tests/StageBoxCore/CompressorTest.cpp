/*
 * Drives one input's compressor through network messages, as a control surface would, and checks
 * three results: the values its getters return, the parameters it passes on to listening probes,
 * and the words that reach the input processor through the recording sink. Most cases build the
 * compressor with Make, bring it to a known state, clear the sink and the probes, send one message
 * and compare what came out. The clearing matters because building the compressor already writes a
 * full set of words. Logged errors are announced with ExpectError before the message that causes
 * them. Cases on stored values rebuild the driver over the same storage image after patching it.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/CompressorDriver.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <cmath>
#include <cstring>

namespace {

constexpr UWORD kBase = 70;      // input 1's compressor words
// Two biquads of five words each fill 60 to 69, ending just below kBase, so a band written at a
// wrong offset would land in the compressor's own words.
constexpr UWORD kSideChain = 60; // input 1's side-chain biquads

class CompressorTest : public cProcessingTest
{
protected:
    // Building a second time in one test, after mOwned.clear() and OpenStorage(), loads the values
    // left in the storage image. Pointers obtained from the earlier build must not be used after
    // that.
    cCompressor* Make(const char* name = "Compressor, Input Channel 01", bool loadDefaults = false)
    {
        mDriver = Own(std::make_unique<cCompressorDriver>(name, *mStorage, mInput.get(), kBase, kBase, kSideChain,
                                                          loadDefaults));
        return mDriver->GetCompressor();
    }
    // A screen that hears all 19 parameters, from the threshold on.
    cProbeNetObject* ScreenOf(cCompressor* comp)
    {
        cProbeNetObject* screen = Probe("Screen", 19);
        // The 19 covers a run of consecutive method numbers starting at the threshold, so a
        // parameter added to the compressor needs this count and the probe's raised together.
        Listen(comp->GetObjectName(), screen, M_COMPRESSOR_THRESHOLD, 19);
        return screen;
    }
    // Gains count 256 steps to the dB, so -512 is -2 dB. Make-up words are looked up 4623 steps
    // below the stored gain, which is why the tests pass gain - 4623.
    static ULONG C(int gain) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain))); }
    static ULONG Exp(double seconds)
    {
        // One-pole smoothing coefficient for a 96 kHz sample period, scaled so that 1.0 is 2^28
        // and cut towards zero by the cast. One second gives 2796.19, hence the word 2796.
        // Rounding instead of cutting would miss the expected words by one in some cases.
        return ULONG(SLONG((1.0 - std::exp(-1.0416666555101983e-05 / seconds)) * 268435456.0));
    }
    static ULONG ExpCode(UWORD code) { return Exp(UWORDToTime(code)); }
    // The linear release step is inversely proportional to the time: one second gives 201, half a
    // second 402. Like Exp, it is cut and not rounded.
    static ULONG LinCode(UWORD code) { return ULONG(SLONG(7.495394243051123e-07 / UWORDToTime(code) * 268435456.0)); }
    std::vector<cUSBRecordingSink::sFDSPWrite> Words() const { return Writes(eFPGAInputProcessor); }
    // The last word written at a compressor offset.
    ULONG Last(UWORD offset) const
    {
        // A recognisable filler is returned when the offset was not written since the sink was
        // last cleared, so a missing write fails the comparison instead of passing as zero.
        ULONG value = 0xDEADBEEF;
        for (const auto& w : Words())
            if (w.mAddress == kBase + offset && w.mData.size() == 1)
                value = w.mData[0];
        return value;
    }
    tBytes Status(cNetObject* object)
    {
        // A new probe is made for each call, so its first M_REPLY_OK belongs to this request. If
        // no reply came, at(0) throws and the test fails there.
        cProbeNetObject* scene = Probe("Status Reader", 0);
        Send(scene, object, M_ALL_GET_CURRENT_STORE, {});
        return cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    }
    // Refers to the driver of the latest Make. It is stale between mOwned.clear() and the next
    // Make.
    cCompressorDriver* mDriver = nullptr;
};

// Computes a side-chain band from Bell with a first argument of 0.0 at a 96 kHz sample period. The
// words keep Bell's output order; the processor takes them as 2, 1, 0, 4, 3, so callers reorder
// them.
std::vector<ULONG> FlatBand(double frequency)
{
    double c[5];
    cBiquadFunctions::Bell(0.0, frequency, 2.41, 1.0, 1.0 / 96000.0, c[0], c[1], c[2], c[3], c[4]);
    std::vector<ULONG> words;
    for (double v : c)
        words.push_back(ULONG(SLONG(v * 268435456.0)));
    return words;
}

} // namespace

TEST_F(CompressorTest, DriverConversionsMatchTheirDefinitions)
{
    EXPECT_EQ(cCompressorDriver::ThresholdWord(0), -34767870);
    // The threshold word reaches zero at 4608, which is +18 dB, and is already negative at 0 dB.
    EXPECT_EQ(cCompressorDriver::ThresholdWord(4608), 0);
    // The word is -1/3 of 2^28, which fits half of (1/ratio - 1) for 3 : 1: (1/3 - 1) / 2 = -1/3.
    // The same formula gives the 0 expected below for 1 : 1.
    EXPECT_EQ(cCompressorDriver::RatioWord(20, 1), -89478485);
    EXPECT_EQ(cCompressorDriver::RatioFloorWord(20, 1), -173839355);
    // The floor depends on the type as well as the ratio index: index 20 gives type 2 a tenth of
    // the value it gives type 1.
    EXPECT_EQ(cCompressorDriver::RatioFloorWord(20, 2), -17383935);
    EXPECT_EQ(cCompressorDriver::RatioWord(0, 0), 0);
    EXPECT_EQ(cCompressorDriver::RatioWord(40, 0), -131980765);
    EXPECT_EQ(cCompressorDriver::RatioWord(40, 3), -268435456);
    EXPECT_STREQ(cCompressorDriver::GetRatioLabel(3, 32), "Infinity");
    EXPECT_STREQ(cCompressorDriver::GetRatioLabel(3, 33), "Infinity");
    // In type 3 the scale runs through infinity into negative ratios, so a higher index does not
    // mean a larger printed number. Its last entry, 40, has the word -2^28, a full -1.0.
    EXPECT_STREQ(cCompressorDriver::GetRatioLabel(3, 34), "-5 : 1");
    EXPECT_STREQ(cCompressorDriver::GetRatioLabel(0, 0), "1  : 1");
    EXPECT_STREQ(cCompressorDriver::GetRatioLabel(2, 20), "3 : 1");
    EXPECT_EQ(cCompressorDriver::RatioFloorWord(40, 2), -38630967);
    // Past the 41 entries of every table the default entry is taken, never a word beyond it.
    for (ULONG type = 0; type <= 4; ++type) {
        EXPECT_STREQ(cCompressorDriver::GetRatioLabel(type, 41), cCompressorDriver::GetRatioLabel(type, 20)) << type;
        EXPECT_EQ(cCompressorDriver::RatioWord(41, type), cCompressorDriver::RatioWord(20, type)) << type;
        EXPECT_EQ(cCompressorDriver::RatioFloorWord(41, type), cCompressorDriver::RatioFloorWord(20, type)) << type;
    }
}

TEST_F(CompressorTest, FreshCompressorIsManualRmsOffAndWritesEveryWord)
{
    cCompressor* comp = Make();
    EXPECT_EQ(comp->GetNumberOfParameters(), 19);
    EXPECT_EQ(comp->GetType(), 1u);
    EXPECT_FALSE(comp->GetEnable());
    EXPECT_EQ(comp->GetRatio(), 20);
    EXPECT_EQ(comp->GetAttack(), 21823);
    EXPECT_EQ(comp->GetRelease(), 33954);
    EXPECT_TRUE(comp->GetSideChainBypass());
    EXPECT_EQ(comp->GetSideChainBand(0).mType, 1);
    EXPECT_EQ(comp->GetSideChainBand(1).mFrequency, 56622);

    const auto band0 = FlatBand(50.0);
    const auto band1 = FlatBand(20000.0);
    // The sink is deliberately not cleared first, since the writes made while building are what is
    // checked. The list holds each of the compressor's 19 offsets, 0 to 18, once, plus both
    // biquads.
    ExpectWrites(Words(), {
        W(70, {C(0)}), W(71, {0}),                        // bypassed: dry 0 dB, wet off
        W(83, {C(-4623)}),                                  // make-up 0 dB
        W(77, {ULONG(-89478485)}), W(88, {ULONG(-173839355)}), // 3 : 1
        W(76, {0}), W(74, {268435456}), W(75, {0}),        // hard knee
        W(73, {ULONG(-34767870)}),                          // threshold 0 dB
        W(84, {0xa0000}), W(85, {0x90000}), W(87, {267876800}), W(72, {2304}), W(78, {0}), W(81, {0}),
        W(82, {0}), W(80, {ExpCode(33954)}), W(79, {ExpCode(21823)}),
        W(60, {band0[2], band0[1], band0[0], band0[4], band0[3]}),
        W(65, {band1[2], band1[1], band1[0], band1[4], band1[3]}),
        W(86, {0}),                                         // duck depth off
    });

    const tBytes status = Status(comp);
    // The block is 23 bytes of compressor settings, two side-chain bands of 29 bytes and the
    // bypass: 23 + 58 + 1 = 82.
    ASSERT_EQ(status.size(), 82u);
    // Words are big-endian and signed here, without the 0x8000 offset used in single parameter
    // messages. After the version, type and enable come wet (0) and dry (0x8001, off), parallel,
    // threshold, attack (0x553F = 21823), release (0x84A2 = 33954) and the ratio in bytes 14 and
    // 15.
    EXPECT_EQ(tBytes(status.begin(), status.begin() + 23),
              (tBytes{1, 1, 0, 0, 0, 0x80, 0x01, 0, 0, 0, 0x55, 0x3F, 0x84, 0xA2, 0, 20, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(status[23 + 22], 0x41); // band 0 at 50 Hz (16791)
    EXPECT_EQ(status[23 + 26], 1);    // high-pass
    EXPECT_EQ(status[81], 1);         // side chain bypassed
}

TEST_F(CompressorTest, SixteenVuTurnsTheKneeOffAndOverwritesTheTimes)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    cProbeNetObject* screen = ScreenOf(comp);
    // A fresh compressor has its knee off, so it is switched on first; otherwise the change to
    // type 4 would have nothing to turn off and nothing to report.
    Send(ui, comp, M_COMPRESSOR_KNEE, {1});
    Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(0x8000 + 256));
    screen->ClearReceived();
    mSink.Clear();

    Send(ui, comp, M_COMPRESSOR_TYPE, {4});
    EXPECT_FALSE(comp->GetKnee());
    EXPECT_EQ(comp->GetAttack(), 16080);
    EXPECT_EQ(comp->GetRelease(), 29212);
    std::vector<UWORD> methods;
    for (const auto& m : Params(screen))
        methods.push_back(m.mMethod);
    // The type comes last, after the values it changed. The make-up gain itself is absent because
    // +1 dB lies inside the new range and needs no clamping.
    EXPECT_EQ(methods, (std::vector<UWORD>{M_COMPRESSOR_MAKEUP_GAIN_RANGE, M_COMPRESSOR_KNEE, M_COMPRESSOR_ATTACK,
                                           M_COMPRESSOR_RELEASE, M_COMPRESSOR_TYPE}));
    // The first two words are the ends of the range as gain codes: 0x8000 - 0x6E00 = 4608, so it
    // runs from -18 dB to +18 dB.
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[0]), (tBytes{0x6E, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(Last(4), 268435456u);
    EXPECT_EQ(Last(14), 0x48000u);
    EXPECT_EQ(Last(9), ExpCode(16080));
    // Type 4 releases linearly through offset 11. A fresh type 1 writes its exponential release at
    // offset 10 and zero at offset 11.
    EXPECT_EQ(Last(11), LinCode(29212));
    EXPECT_EQ(Last(7), ULONG(cCompressorDriver::RatioWord(20, 4)));

    // A knee-on edit in this type leaves it off; attack edits are ignored and not passed on.
    screen->ClearReceived();
    Send(ui, comp, M_COMPRESSOR_KNEE, {1});
    EXPECT_FALSE(comp->GetKnee());
    Send(ui, comp, M_COMPRESSOR_ATTACK, Word(20000));
    Send(ui, comp, M_COMPRESSOR_RELEASE, Word(20000));
    EXPECT_EQ(comp->GetAttack(), 16080);
    // The refused knee edit is still passed on, while the attack and release edits leave no
    // message, so exactly one parameter arrives.
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_COMPRESSOR_KNEE);

    // Leaving for Manual Peak keeps the overwritten times.
    Send(ui, comp, M_COMPRESSOR_TYPE, {0});
    EXPECT_EQ(comp->GetAttack(), 16080);
    EXPECT_EQ(Last(11), LinCode(29212));
}

TEST_F(CompressorTest, MakeupGainClampIsToldToEveryoneIncludingTheSender)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    cProbeNetObject* screen = Probe("Screen", 19);
    // The sender has to listen to the make-up gain too, or a correction sent back to it could not
    // be told apart from silence.
    Listen(comp->GetObjectName(), ui, M_COMPRESSOR_MAKEUP_GAIN, 1);
    Listen(comp->GetObjectName(), screen, M_COMPRESSOR_MAKEUP_GAIN, 1);
    Send(ui, comp, M_COMPRESSOR_TYPE, {0});
    ui->ClearReceived();
    screen->ClearReceived();

    // -1536 is -6 dB, below the 0 dB floor of type 0, so the stored gain becomes 0 and the sender
    // gets the code 0x8000 back to correct its own display.
    Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(0x8000 - 1536));
    EXPECT_EQ(comp->GetMakeupGain(), 0);
    ASSERT_EQ(Params(ui).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui)[0]), Word(0x8000));
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(Last(13), C(-4623));

    // An unclamped value goes to the others only.
    ui->ClearReceived();
    Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(0x8000 + 2048));
    EXPECT_TRUE(Params(ui).empty());
    EXPECT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(Last(13), C(2048 - 4623));
    // Above +18 dB is clamped as well.
    Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(0xFFFF));
    // 0xFFFF decodes to 32767 and is cut to 4608. The sender's list was cleared before the +8 dB
    // edit, which was not echoed, so its first entry is this correction.
    EXPECT_EQ(comp->GetMakeupGain(), 4608);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui).at(0)), Word(0x8000 + 4608));
}

TEST_F(CompressorTest, RatioPastTheTablesIsTakenAsTheDefaultOnEveryPath)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    Listen(comp->GetObjectName(), ui, M_COMPRESSOR_RATIO, 1);
    // Moves the ratio away from the default, so that the later 20 can only come from the
    // out-of-range handling and not from an ignored edit.
    Send(ui, comp, M_COMPRESSOR_RATIO, Word(30));
    EXPECT_EQ(comp->GetRatio(), 30);

    ExpectError("Compressor ratio index out of range = 41");
    Send(ui, comp, M_COMPRESSOR_RATIO, Word(41));
    EXPECT_EQ(comp->GetRatio(), 20);
    EXPECT_EQ(Last(7), ULONG(-89478485));
    ASSERT_EQ(Params(ui).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(ui)[0]), Word(20));

    tBytes status = Status(comp);
    status[15] = 41;
    // The enable is changed in the same block to show that a bad ratio is replaced by the default
    // without the rest of the recall being dropped.
    status[2] = 1;
    Send(ui, comp, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(comp->GetRatio(), 20);
    EXPECT_TRUE(comp->GetEnable());
}

TEST_F(CompressorTest, StoredIndexesAreCheckedWhenTheBlockIsLoaded)
{
    // The first build leaves a complete image in storage. It is torn down and the storage reopened
    // before the bytes are patched, so the next build loads the patched values.
    Make();
    mOwned.clear();
    OpenStorage();
    UBYTE* image = mStorage->GetStartAddress();
    // Every field starts on a multiple of 8, as in the real images: head guard, enable,
    // threshold, release, attack, then the ratio at 40; make-up and knee, then the type at 64
    // (the image holds words in the machine's order).
    const UWORD ratio = 256;
    const ULONG type = 9;
    std::memcpy(image + 40, &ratio, 2);
    std::memcpy(image + 64, &type, 4);
    ExpectError("Stored compressor ratio out of range = 256");
    ExpectError("mCompressType out of range = 9");
    cCompressor* comp = Make();
    EXPECT_EQ(comp->GetRatio(), 20);
    EXPECT_EQ(comp->GetType(), 1u);
    EXPECT_EQ(comp->GetAttack(), 21823) << "the rest of the block is kept";
}

TEST_F(CompressorTest, UnchangedStatusReportsOnlyTheRangeAndVersionIsChecked)
{
    cCompressor* comp = Make();
    cProbeNetObject* screen = ScreenOf(comp);
    tBytes status = Status(comp);
    // Drops the words written while building; the empty-sink check after the recall depends on it.
    mSink.Clear();

    // A recall always reports the make-up range of the stored type, and nothing else
    // when nothing changed; no word is written.
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, status);
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_COMPRESSOR_MAKEUP_GAIN_RANGE);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    screen->ClearReceived();

    ExpectError("Mismatched version numbers");
    tBytes wrong = status;
    wrong[0] = 2;
    // Gives the wrong-version block a different threshold, so that accepting it would show in
    // GetThreshold and not pass unnoticed as an identical recall.
    wrong[8] = 0x10;
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, wrong);
    ExpectError("Message too short");
    // 81 bytes is one short, cutting off just the side-chain bypass. The block is refused as a
    // whole.
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, tBytes(status.begin(), status.begin() + 81));
    EXPECT_EQ(comp->GetThreshold(), 0);
    EXPECT_TRUE(Params(screen).empty());
    VerifyAndClearErrors();

    // Only the threshold moves: the threshold, then the range; one word.
    status[8] = 0xF6;
    status[9] = 0x00;
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, status);
    ASSERT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_COMPRESSOR_THRESHOLD);
    EXPECT_EQ(Params(screen)[1].mMethod, M_COMPRESSOR_MAKEUP_GAIN_RANGE);
    ExpectWrites(Words(), {W(73, {ULONG(cCompressorDriver::ThresholdWord(-2560))})});

    // A new side-chain bypass reports the bypass and the whole side chain.
    screen->ClearReceived();
    status[81] = 0;
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, status);
    std::vector<UWORD> methods;
    for (const auto& m : Params(screen))
        methods.push_back(m.mMethod);
    // The range is reported before the side chain but after the threshold in the step above, so it
    // sits between the two groups and not at the front.
    EXPECT_EQ(methods, (std::vector<UWORD>{M_COMPRESSOR_MAKEUP_GAIN_RANGE, M_COMPRESSOR_SIDE_CHAIN_BYPASS,
                                           M_COMPRESSOR_SIDE_CHAIN_ALL_SET}));
    EXPECT_EQ(Params(screen)[2].GetLength(), 59);
}

TEST_F(CompressorTest, OptoStatesDriveDetectorAndReleaseWords)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    Send(ui, comp, M_COMPRESSOR_TYPE, {2});
    Send(ui, comp, M_COMPRESSOR_TRANSIENT_STATE, {1});
    // The same value as RatioFloorWord(20, 2): the transient state decides which floor goes to
    // offset 18, and it is sent although the ratio did not change.
    EXPECT_EQ(Last(18), ULONG(-17383935));
    mSink.Clear();
    Send(ui, comp, M_COMPRESSOR_ATTACK_STATE, {1});
    Send(ui, comp, M_COMPRESSOR_RECOVERY_STATE, {2});
    // The states choose the times here: the attack word becomes that of 5 ms and the exponential
    // release that of 1 s, while the linear release at offset 11 is zero.
    ExpectWrites(Words(), {W(84, {0x140000}), W(85, {0x140000}), W(79, {ExpCode(TimeToUWORD(0.005))}),
                           W(82, {0x11000}), W(78, {0}), W(81, {0}), W(80, {ExpCode(TimeToUWORD(1.0))})});

    ExpectError("mAttackState out of range = 3");
    Send(ui, comp, M_COMPRESSOR_ATTACK_STATE, {3});
    EXPECT_EQ(comp->GetAttackState(), 1);
    ExpectError("mCompressType out of range = 7");
    Send(ui, comp, M_COMPRESSOR_TYPE, {7});
    EXPECT_EQ(comp->GetType(), 2u);
}

TEST_F(CompressorTest, SideChainBandsAreStoredAndWrittenAndBadBandsDropped)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    mSink.Clear();
    tBytes band(31, 0);
    band[0] = 1;
    // Bytes 1 to 20 carry five big-endian coefficients after the band number. Counting values make
    // the order visible: the first, 0x01020304, ends up third in the write, the same 2, 1, 0, 4, 3
    // order as for a fresh band.
    for (int i = 0; i < 20; ++i)
        band[1 + i] = UBYTE(i + 1);
    band[23] = 0x55;
    band[27] = 0;
    Send(ui, comp, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, band);
    ExpectWrites(Words(), {W(65, {0x090A0B0C, 0x05060708, 0x01020304, 0x11121314, 0x0D0E0F10})});
    EXPECT_EQ(comp->GetSideChainBand(1).mFrequency, 0x5500);
    EXPECT_EQ(comp->GetSideChainBand(1).mType, 0);

    ExpectError("Compressor SC Band number out-of-range = 2");
    band[0] = 2;
    Send(ui, comp, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, band);
    // Still the single write of band 1: a band number past 1 neither reaches the processor nor
    // clamps to the last band.
    EXPECT_EQ(Words().size(), 1u);

    ExpectError("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read");
    // Called directly to ask for one parameter's current value on behalf of a new listener. A band
    // edit can be written but has no value to read back, so it is logged.
    comp->UpdateNewObject(0, ui->GetHandle(), M_COMPRESSOR_SIDE_CHAIN_BAND_SET, M_COMPRESSOR_SIDE_CHAIN_BAND_SET);
    ExpectError("UpdateNewObject method undefined");
    comp->UpdateNewObject(0, ui->GetHandle(), 0x1013, 0x1013);
    Pump();
}

TEST_F(CompressorTest, WithoutAProcessorNothingIsWritten)
{
    // A null processor with all bases at 0: any word sent by mistake would show in the sink, while
    // the settings must still be stored.
    auto bare = std::make_unique<cCompressorDriver>("Bare Compressor", *mStorage, nullptr, 0, 0, 0, true);
    cProbeNetObject* ui = Probe("UI", 19);
    Send(ui, bare->GetCompressor(), M_COMPRESSOR_ENABLE, {1});
    EXPECT_TRUE(bare->GetCompressor()->GetEnable());
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    bare.reset();
}

namespace {
// Keeps the order of arrival, so comparing the result with a list checks the sequence as well as
// the set of parameters.
std::vector<UWORD> MethodsOf(const std::vector<cQZNetMessage>& messages)
{
    std::vector<UWORD> out;
    for (const auto& m : messages)
        out.push_back(m.mMethod);
    return out;
}
} // namespace

TEST_F(CompressorTest, DefaultsReportEveryParameterInTheFrontEndOrder)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    cProbeNetObject* screen = ScreenOf(comp);
    // Type, threshold and enable are moved off their defaults so that the reset has something to
    // undo. The report is nevertheless complete, covering unchanged parameters too.
    Send(ui, comp, M_COMPRESSOR_TYPE, {0});
    Send(ui, comp, M_COMPRESSOR_THRESHOLD, Word(0x8000 - 2560));
    Send(ui, comp, M_COMPRESSOR_ENABLE, {1});
    screen->ClearReceived();

    Send(ui, comp, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(comp->GetType(), 1u);
    EXPECT_EQ(comp->GetThreshold(), 0);
    EXPECT_FALSE(comp->GetEnable());
    const auto params = Params(screen);
    // The type goes first because a type change can clamp the make-up and overwrite knee and
    // times; values sent after it are the ones that stand.
    EXPECT_EQ(MethodsOf(params),
              (std::vector<UWORD>{M_COMPRESSOR_TYPE, M_COMPRESSOR_THRESHOLD, M_COMPRESSOR_KNEE, M_COMPRESSOR_RATIO,
                                  M_COMPRESSOR_ATTACK, M_COMPRESSOR_RELEASE, M_COMPRESSOR_ATTACK_STATE,
                                  M_COMPRESSOR_RECOVERY_STATE, M_COMPRESSOR_BURN_STATE, M_COMPRESSOR_TRANSIENT_STATE,
                                  M_COMPRESSOR_MAKEUP_GAIN_RANGE, M_COMPRESSOR_MAKEUP_GAIN, M_COMPRESSOR_ENABLE,
                                  M_COMPRESSOR_WET_GAIN, M_COMPRESSOR_DRY_GAIN, M_COMPRESSOR_PARALLEL,
                                  M_COMPRESSOR_SIDE_CHAIN_BYPASS, M_COMPRESSOR_SIDE_CHAIN_ALL_SET}));
    // 18 and not 19: the single-band edit has no message of its own, since both bands travel
    // together in the last one.
    ASSERT_EQ(params.size(), 18u);
    EXPECT_EQ(cProbeNetObject::Bytes(params[0]), tBytes{1}) << "the type as one byte: an edit, not a recall";
    EXPECT_EQ(cProbeNetObject::Bytes(params[1]), Word(0x8000));
    EXPECT_EQ(cProbeNetObject::Bytes(params[3]), Word(20));
    EXPECT_EQ(cProbeNetObject::Bytes(params[4]), Word(21823));
    EXPECT_EQ(cProbeNetObject::Bytes(params[5]), Word(33954));
    EXPECT_EQ(cProbeNetObject::Bytes(params[10]), (tBytes{0x80, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(cProbeNetObject::Bytes(params[14]), Word(0)) << "dry gain off: minus infinity on the wire";
    EXPECT_EQ(cProbeNetObject::Bytes(params[16]), tBytes{1});
    EXPECT_EQ(params[17].GetLength(), 59);
}

TEST_F(CompressorTest, StatusReportsEachChangedGroupInItsOrder)
{
    cCompressor* comp = Make();
    cProbeNetObject* screen = ScreenOf(comp);
    tBytes status = Status(comp);
    mSink.Clear();

    status[1] = 0;                      // Manual Peak
    status[2] = 1;                      // enable
    status[3] = 0xFF, status[4] = 0x00; // wet -1 dB
    status[5] = 0xFE, status[6] = 0x00; // dry -2 dB
    status[7] = 1;                      // parallel
    status[8] = 0xF6, status[9] = 0x00; // threshold -10 dB
    // 0x4E20 is 20000 for the attack; 0x7530 on the next line is 30000 for the release.
    status[10] = 0x4E, status[11] = 0x20;
    status[12] = 0x75, status[13] = 0x30;
    status[15] = 10;                      // ratio
    status[16] = 0x02, status[17] = 0x00; // make-up +2 dB
    status[18] = 1;                       // knee
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, status);

    const auto params = Params(screen);
    // A recall reports in block-related groups, unlike the defaults: enable and gains lead,
    // release precedes attack, and the range comes before the make-up it bounds. The side chain is
    // absent because it did not change.
    EXPECT_EQ(MethodsOf(params),
              (std::vector<UWORD>{M_COMPRESSOR_ENABLE, M_COMPRESSOR_WET_GAIN, M_COMPRESSOR_DRY_GAIN,
                                  M_COMPRESSOR_PARALLEL, M_COMPRESSOR_TYPE, M_COMPRESSOR_RATIO, M_COMPRESSOR_RELEASE,
                                  M_COMPRESSOR_ATTACK, M_COMPRESSOR_ATTACK_STATE, M_COMPRESSOR_RECOVERY_STATE,
                                  M_COMPRESSOR_BURN_STATE, M_COMPRESSOR_TRANSIENT_STATE, M_COMPRESSOR_THRESHOLD,
                                  M_COMPRESSOR_MAKEUP_GAIN_RANGE, M_COMPRESSOR_MAKEUP_GAIN, M_COMPRESSOR_KNEE}));
    ASSERT_EQ(params.size(), 16u);
    EXPECT_EQ(cProbeNetObject::Bytes(params[1]), Word(0x8000 - 256)) << "gains travel as gain codes";
    EXPECT_EQ(cProbeNetObject::Bytes(params[2]), Word(0x8000 - 512));
    EXPECT_EQ(cProbeNetObject::Bytes(params[4]), (tBytes{0, 1})) << "the type marked as set by a status";
    EXPECT_EQ(cProbeNetObject::Bytes(params[6]), Word(30000));
    EXPECT_EQ(cProbeNetObject::Bytes(params[7]), Word(20000));
    EXPECT_EQ(cProbeNetObject::Bytes(params[13]), (tBytes{0x80, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(cProbeNetObject::Bytes(params[14]), Word(0x8000 + 512));

    EXPECT_EQ(comp->GetType(), 0u);
    EXPECT_EQ(comp->GetRatio(), 10);
    EXPECT_TRUE(comp->GetKnee());
    // Parallel: the stored dry and wet gains; Manual Peak: linear release, no exponential one.
    EXPECT_EQ(Last(0), C(-512));
    EXPECT_EQ(Last(1), C(-256));
    EXPECT_EQ(Last(10), 0u);
    EXPECT_EQ(Last(11), LinCode(30000));
    EXPECT_EQ(Last(9), ExpCode(20000));
    EXPECT_EQ(Last(13), C(512 - 4623));
}

TEST_F(CompressorTest, StoredIndexesAtTheEndsOfTheirTablesAreKeptAndOnePastIsReset)
{
    // Ratio at 40 and type at 64 in the image, as above.
    struct sCase {
        UWORD ratio;
        ULONG type;
        UWORD expectedRatio;
        ULONG expectedType;
    };
    // The first pair holds the last valid entries and must survive; the second is one past both
    // and must fall back to ratio 20 and type 1.
    for (const sCase c : {sCase{40, 4, 40, 4}, sCase{41, 5, 20, 1}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", type " << c.type);
        mOwned.clear();
        OpenStorage();
        // Makes sure a full image exists before patching. On the second round it loads the 40 and
        // 4 left by the first, which are valid and log nothing.
        Make();
        mOwned.clear();
        OpenStorage();
        UBYTE* image = mStorage->GetStartAddress();
        std::memcpy(image + 40, &c.ratio, 2);
        std::memcpy(image + 64, &c.type, 4);
        if (c.expectedRatio != c.ratio) {
            ExpectError("Stored compressor ratio out of range = 41");
            ExpectError("mCompressType out of range = 5");
        }
        cCompressor* comp = Make();
        EXPECT_EQ(comp->GetRatio(), c.expectedRatio);
        EXPECT_EQ(comp->GetType(), c.expectedType);
        VerifyAndClearErrors();
    }
}

TEST_F(CompressorTest, MakeupGainClampsAtTheExactEndsOfEachTypesRange)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    Listen(comp->GetObjectName(), ui, M_COMPRESSOR_MAKEUP_GAIN, 1);
    struct sCase {
        UBYTE type;
        GAIN sent;
        GAIN stored;
    };
    // One step past either end is clamped and the sender is told; the ends themselves are kept.
    for (const sCase c : {sCase{0, -1, 0}, sCase{0, 0, 0}, sCase{0, 4609, 4608}, sCase{0, 4608, 4608},
                          sCase{1, -1, 0}, sCase{2, -4609, -4608}, sCase{2, -4608, -4608},
                          sCase{3, -4609, -4608}, sCase{4, 4609, 4608}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", make-up " << c.sent);
        Send(ui, comp, M_COMPRESSOR_TYPE, {c.type});
        // +8 dB lies inside the range of each type, so the following edit is a real change even
        // when it asks for 0, and its word must appear after the sink is cleared.
        Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(UWORD(0x8000 + 2048)));
        ui->ClearReceived();
        mSink.Clear();
        Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(UWORD(0x8000 + c.sent)));
        EXPECT_EQ(comp->GetMakeupGain(), c.stored);
        EXPECT_EQ(Last(13), C(c.stored - 4623));
        if (c.sent == c.stored) {
            EXPECT_TRUE(Params(ui).empty());
        } else {
            ASSERT_EQ(Params(ui).size(), 1u);
            EXPECT_EQ(cProbeNetObject::Bytes(Params(ui)[0]), Word(UWORD(0x8000 + c.stored)));
        }
    }
}

TEST_F(CompressorTest, TypesStatesAndSideChainsOutOfRangeAreRefused)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    cProbeNetObject* screen = ScreenOf(comp);
    Send(ui, comp, M_COMPRESSOR_TYPE, {2});
    // States other than the fresh 0 are set first, so that keeping the stored ones differs from
    // resetting them.
    Send(ui, comp, M_COMPRESSOR_ATTACK_STATE, {1});
    Send(ui, comp, M_COMPRESSOR_RECOVERY_STATE, {2});
    screen->ClearReceived();
    mSink.Clear();

    // The first type past the last one is an edit like any other bad type.
    ExpectError("mCompressType out of range = 5");
    Send(ui, comp, M_COMPRESSOR_TYPE, {5});
    EXPECT_EQ(comp->GetType(), 2u);

    // A recall naming the first type and states past their ends keeps the stored ones.
    tBytes status = Status(comp);
    status[1] = 5;
    status[19] = 3;
    status[20] = 3;
    ExpectError("mCompressType out of range = 5");
    ExpectError("mAttackState out of range = 3");
    ExpectError("mRecoveryState out of range = 3");
    Send(screen, comp, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(comp->GetType(), 2u);
    EXPECT_EQ(comp->GetAttackState(), 1);
    EXPECT_EQ(comp->GetRecoveryState(), 2);

    // Both side-chain bands and the bypass come as 59 bytes: 58 are refused whole.
    tBytes all(59, 0x11);
    // A bypass of 0 would switch the side chain in if the short message were taken, which is what
    // the GetSideChainBypass check below would catch.
    all[58] = 0;
    ExpectError("Message too short");
    Send(ui, comp, M_COMPRESSOR_SIDE_CHAIN_ALL_SET, tBytes(all.begin(), all.end() - 1));
    // One band comes as 31 bytes: 30 are refused as well.
    tBytes band(31, 0x22);
    band[0] = 0;
    Send(ui, comp, M_COMPRESSOR_SIDE_CHAIN_BAND_SET, tBytes(band.begin(), band.end() - 1));
    EXPECT_TRUE(comp->GetSideChainBypass());
    EXPECT_EQ(comp->GetSideChainBand(0).mFrequency, 16791);
    VerifyAndClearErrors();
    EXPECT_TRUE(Words().empty());
    // The refused type still leads to a range report, for the type that was kept.
    EXPECT_EQ(MethodsOf(Params(screen)), std::vector<UWORD>{M_COMPRESSOR_MAKEUP_GAIN_RANGE});
}

TEST_F(CompressorTest, ATypeSetByARecallTellsOnlyTheOverwrittenTimes)
{
    cCompressor* comp = Make();
    cProbeNetObject* ui = Probe("UI", 19);
    cProbeNetObject* screen = ScreenOf(comp);
    // Type 2 is needed first because it allows a make-up below 0 dB. At -6 dB the later move to
    // type 0 is forced to clamp.
    Send(ui, comp, M_COMPRESSOR_TYPE, {2});
    Send(ui, comp, M_COMPRESSOR_MAKEUP_GAIN, Word(0x8000 - 1536));
    Send(ui, comp, M_COMPRESSOR_KNEE, {1});
    screen->ClearReceived();

    // A second byte 1 marks the type as sent by a status: the make-up is clamped and
    // written but neither the range nor the clamped value is told.
    Send(ui, comp, M_COMPRESSOR_TYPE, {0, 1});
    EXPECT_EQ(comp->GetMakeupGain(), 0);
    EXPECT_EQ(Last(13), C(-4623));
    EXPECT_EQ(MethodsOf(Params(screen)), std::vector<UWORD>{M_COMPRESSOR_TYPE});

    // Into 16 VU the knee goes off without being told; the times are told in any case.
    screen->ClearReceived();
    Send(ui, comp, M_COMPRESSOR_TYPE, {4, 1});
    EXPECT_FALSE(comp->GetKnee());
    EXPECT_EQ(Last(4), 268435456u);
    // Compared with the same change made as an edit, the range and the knee are left out, while
    // attack and release still come before the type.
    EXPECT_EQ(MethodsOf(Params(screen)),
              (std::vector<UWORD>{M_COMPRESSOR_ATTACK, M_COMPRESSOR_RELEASE, M_COMPRESSOR_TYPE}));
}
