/*
 * Tests the high-pass filter from the front end's frequency, type and bypass values to the two
 * biquads the hardware runs in series. The intermediate designs both stages and hands them to the
 * filter as one set, which the filter stores, writes and passes on. The tests read the stored
 * words back and work out the response, so slopes are judged by what they do and not by their
 * coefficients alone. Recalled sets take the opposite path, from the filter to the front end, and
 * must arrive without a new design.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/HighPassFilter.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterDriver.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <cmath>
#include <complex>

namespace {

// |H| in dB of the two stored biquads in cascade (each b2, b1, b0, -a2, -a1 over 2^28).
double CascadeDb(const cHighPassFilter* filter, double frequency)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * frequency / 96000.0);
    std::complex<double> h = 1.0;
    for (int k = 0; k < 2; ++k) {
        double w[5];
        // GetWord already gives signed values, so no cast is needed before scaling.
        for (int i = 0; i < 5; ++i)
            w[i] = filter->GetWord(5 * k + i) / 268435456.0;
        // Stages in series multiply, so one product gives the response of both. The feedback words
        // hold turned signs and are therefore subtracted.
        h *= (w[2] + w[1] * z1 + w[0] * z1 * z1) / (1.0 - w[4] * z1 - w[3] * z1 * z1);
    }
    // A high-pass can be exactly zero at 0 Hz. The floor of 1e-12 turns that into -240 dB instead
    // of minus infinity.
    return 20.0 * std::log10(std::max(std::abs(h), 1e-12));
}

// Make gives a filter alone, MakeLinked one with its intermediate and a listening probe. The
// objects belong to the fixture through Own.
class HighPassFilterTest : public cProcessingTest
{
protected:
    void Make()
    {
        mDriver = Own(std::make_unique<cHighPassFilterDriver>("Highpass Filter Input Channel 01", nullptr, 0, 0,
                                                              *mStorage, mInput.get(), mInput->GetHPFCoeffBase(0)));
        mFilter = mDriver->GetHighPassFilter();
    }
    void MakeLinked()
    {
        Make();
        mIntermediate = Own(std::make_unique<cHighPassFilterIntermediate>(
            "Highpass Filter Input Channel 01 - Intermediate", "Highpass Filter Input Channel 01", nullptr, 1.0));
        mUI = Probe("HPF UI", 4);
        LinkAll();
        Listen("Highpass Filter Input Channel 01 - Intermediate", mUI, 4096, 4);
        // Forgets the writes of construction and linking, so a test sees just the ones it causes.
        mSink.Clear();
    }
    cHighPassFilterDriver* mDriver = nullptr;
    cHighPassFilter* mFilter = nullptr;
    cHighPassFilterIntermediate* mIntermediate = nullptr;
    cProbeNetObject* mUI = nullptr;
};

TEST_F(HighPassFilterTest, AFreshFilterIsBypassedAt100HzWithUnroundedUnityBells)
{
    Make();
    EXPECT_TRUE(mFilter->IsBypassed());
    EXPECT_EQ(mFilter->GetFrequency(), 21398);
    EXPECT_EQ(mFilter->GetType(), 0);
    double c[5];
    // A bell with 0 dB gain passes the signal unchanged, and this one is the expected content of
    // both stages while the filter is bypassed.
    cBiquadFunctions::Bell(0.0, 100.0, 2.41, 1.0, 1.0 / 96000.0, c[0], c[1], c[2], c[3], c[4]);
    // Puts the design into stored order, b2, b1, b0 and then the feedback terms, cut toward zero.
    // These start values lack the 8 that is added to words the intermediate computes.
    const SLONG expected[5] = {SLONG(c[2] * 268435456.0), SLONG(c[1] * 268435456.0), SLONG(c[0] * 268435456.0),
                               SLONG(c[4] * 268435456.0), SLONG(c[3] * 268435456.0)};
    // Both stages hold the same five words, hence the remainder.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mFilter->GetWord(i), expected[i % 5]) << "word " << i;
    const UWORD base = mInput->GetHPFCoeffBase(0);
    const std::vector<ULONG> words(expected, expected + 5);
    ExpectWrites(Writes(eFPGAInputProcessor), {W(base, words), W(UWORD(base + 5), words)});
}

// Limits for one slope. The corner value is met within a tolerance, while the value an octave
// below is an upper limit, so a steeper filter passes.
struct sSlopeCase
{
    UBYTE mType;
    double mAtCorner; // dB at the corner frequency
    double mAtHalf;   // dB an octave below, at most
};

TEST_F(HighPassFilterTest, EverySlopeHasItsCornerAndItsOrder)
{
    MakeLinked();
    // The frequency is set while the filter is bypassed, to show that the design then stays at
    // unity and the bypass flag is not touched.
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kFrequency, Word(FreqToUWORD(200.0)));
    EXPECT_TRUE(mFilter->IsBypassed());
    for (double f : {0.0, 200.0, 48000.0})
        EXPECT_NEAR(CascadeDb(mFilter, f), 0.0, 0.05) << "bypassed: unity at " << f;
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kBypass, {0});
    // An octave below the corner, Butterworth filters of second, third and fourth order reach
    // about -12.3, -18.1 and -24.1 dB. The limits for types 0 to 2 lie just above these, so a
    // slope one order too low fails.
    const sSlopeCase cases[] = {{0, -3.01, -11.5}, {1, -3.01, -17.0}, {2, -3.01, -23.0}, {3, -5.0, -12.0}};
    // The frequency the code really stands for, which need not be exactly 200 Hz after rounding.
    const double corner = UWORDToFreq(FreqToUWORD(200.0));
    for (const sSlopeCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        Send(mUI, mIntermediate, cHighPassFilterIntermediate::kType, {c.mType});
        EXPECT_FALSE(mFilter->IsBypassed());
        EXPECT_EQ(mFilter->GetType(), c.mType);
        if (c.mType == 3)
            EXPECT_LT(CascadeDb(mFilter, corner), -1.0) << "the Bessel slope rolls off early";
        else
            EXPECT_NEAR(CascadeDb(mFilter, corner), c.mAtCorner, 0.1);
        EXPECT_LT(CascadeDb(mFilter, corner / 2), c.mAtHalf);
        EXPECT_LT(CascadeDb(mFilter, 0.0), -60.0);
        EXPECT_NEAR(CascadeDb(mFilter, 48000.0), 0.0, 0.05);
        EXPECT_NEAR(CascadeDb(mFilter, 20000.0), 0.0, 0.1);
    }
    // Words the intermediate computes carry the +8.
    double a[5], b[5];
    ASSERT_TRUE(mIntermediate->Design(a, b));
    // Word 7 is the third word of the second stage, its b0. The value is cut toward zero first and
    // the 8 is added to the whole number.
    EXPECT_EQ(mFilter->GetWord(7), SLONG(std::trunc(b[0] * 268435456.0)) + 8);

    // The Bessel stages sit at f / 1.3227 and f / 1.4476.
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kFrequency, Word(21398));
    // Type 3 is still set from the last round of the loop, so Design works out the Bessel pair.
    // For 100 Hz the stages come to about 75.6 Hz and 69.1 Hz.
    ASSERT_TRUE(mIntermediate->Design(a, b));
    double e[5];
    cBiquadFunctions::HPRC(UWORDToFreq(21398) / 1.32267579991, 1.0, 1.0 / 96000.0, 96000.0, e[0], e[1], e[2], e[3], e[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(a[i], e[i]);
    cBiquadFunctions::HPF(0.691046625825, UWORDToFreq(21398) / 1.44761713315, 1.0, 1.0 / 96000.0, 96000.0, e[0], e[1],
                          e[2], e[3], e[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(b[i], e[i]);
}

TEST_F(HighPassFilterTest, BadValuesAreLoggedOrHeldInRange)
{
    MakeLinked();
    // The bypass has to be off, or the words would stay at unity whatever the frequency.
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kBypass, {0});
    // A frequency code far beyond 20 kHz designs at 20 kHz; the code itself is kept.
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kFrequency, Word(0xFFFF));
    EXPECT_EQ(mFilter->GetFrequency(), 0xFFFF);
    // Code 56622 marks the 20 kHz limit, so the response must be 3 dB down there even though the
    // stored code is 0xFFFF.
    EXPECT_NEAR(CascadeDb(mFilter, UWORDToFreq(56622)), -3.01, 0.1);
    EXPECT_NEAR(CascadeDb(mFilter, 47999.0), 0.0, 0.5);
    // An unknown slope is refused and the stored set stays.
    const SLONG before = mFilter->GetWord(0);
    mUI->ClearReceived();
    ExpectError("Unknown filter type!!");
    for (UBYTE type : {4, 7}) {
        Send(mUI, mIntermediate, cHighPassFilterIntermediate::kType, {type});
        EXPECT_EQ(mFilter->GetType(), 0) << int(type);
        EXPECT_EQ(mFilter->GetWord(0), before) << int(type);
    }
    // A refused type must not send a set either, or listeners would take it for a change.
    EXPECT_TRUE(mUI->ReceivedWithMethod(cHighPassFilterIntermediate::kHPFSet).empty());
    // A set one byte short is refused by the filter and by the intermediate alike.
    ExpectError("Message too short: \"Highpass Filter Input Channel 01\" Method: 4096");
    ExpectError("Message too short: \"Highpass Filter Input Channel 01 - Intermediate\" Method: 4096");
    // A full set is 44 bytes: ten words of four bytes, a two-byte frequency code, the type and the
    // bypass. The filler 0x11 would show as a frequency of 0x1111.
    Send(mUI, mFilter, cHighPassFilterIntermediate::kHPFSet, tBytes(43, 0x11));
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kHPFSet, tBytes(43, 0x11));
    EXPECT_EQ(mFilter->GetWord(0), before);
    EXPECT_EQ(mFilter->GetFrequency(), 0xFFFF);
    EXPECT_EQ(mIntermediate->GetFrequency(), 0xFFFF);
    ExpectError("Message too short: \"Highpass Filter Input Channel 01 - Intermediate\" Method: 4098");
    // One byte is only half a frequency code, so it has to be refused and not filled up.
    Send(mUI, mIntermediate, cHighPassFilterIntermediate::kFrequency, {1});
}

TEST_F(HighPassFilterTest, StoreMethodsAndSetsFromTheNetObject)
{
    MakeLinked();
    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, mFilter, M_ALL_GET_CURRENT_STORE, {});
    tBytes block = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    // The version byte and the 44 bytes of the set. The words take bytes 1 to 40, the frequency
    // code 41 and 42, and the bypass flag is last.
    ASSERT_EQ(block.size(), 45u);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[44], 1);

    // The same block changes and sends nothing.
    mUI->ClearReceived();
    Send(scene, mFilter, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
    EXPECT_TRUE(Params(mUI).empty());

    // A recalled set reaches the front end value by value, without a new design.
    block[41] = 0x60, block[42] = 0x00; // a new frequency code
    // Takes the bypass off but leaves the words at unity, so a new design would replace them and
    // be noticed.
    block[44] = 0;
    // With the recall filter on, the conditional store call is ignored, while the plain one below
    // still takes effect.
    mFilter->SetRecallFilter(true);
    Send(scene, mFilter, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_TRUE(mFilter->IsBypassed());
    Send(scene, mFilter, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_FALSE(mFilter->IsBypassed());
    EXPECT_EQ(mFilter->GetFrequency(), 0x6000);
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(cHighPassFilterIntermediate::kFrequency).at(0)),
              (tBytes{0x60, 0x00}));
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(cHighPassFilterIntermediate::kBypass).at(0)), tBytes{0});
    // The type in the block equals the stored one, so it is not sent.
    EXPECT_TRUE(mUI->ReceivedWithMethod(cHighPassFilterIntermediate::kType).empty());
    // The set itself is only passed on as recalled: no new design.
    const auto sets = mUI->ReceivedWithMethod(cHighPassFilterIntermediate::kHPFSet);
    ASSERT_EQ(sets.size(), 1u);
    // The set is passed on byte for byte without the version in front, including words that do not
    // match the new frequency.
    EXPECT_EQ(cProbeNetObject::Bytes(sets[0]), tBytes(block.begin() + 1, block.end()));

    block[0] = 2;
    ExpectError("Unknown version");
    Send(scene, mFilter, M_ALL_SET_CURRENT_STORE, block);
    // With the version valid again, the missing last byte is the only thing left to refuse.
    block[0] = 1;
    ExpectError("Message too short: \"Highpass Filter Input Channel 01\" Method: 10");
    Send(scene, mFilter, M_ALL_SET_CURRENT_STORE, tBytes(block.begin(), block.end() - 1));

    // Reset: filter flag cleared, defaults back.
    mDriver->Reset();
    // Delivers the waiting messages. The intermediate hears of the reset through them, so its
    // frequency can be checked only afterwards.
    Pump();
    EXPECT_TRUE(mFilter->IsBypassed());
    EXPECT_EQ(mFilter->GetFrequency(), 21398);
    EXPECT_EQ(mIntermediate->GetFrequency(), 21398);
}

} // namespace
