/*
 * Checks the signal generator from its four parameters (type, frequency, gain and mute) down to
 * the DSP words it writes. Helpers build the expected address and data pairs for gains, oscillator
 * and noise filter, and Take returns what was written since the previous call, so each comparison
 * covers one action and also its write order. Other tests cover the saved status, the refusal of
 * short or mismatched messages, and restarts on intact and damaged storage. The gain is stored
 * lower than the user sees it, which is why stored and reported values differ throughout.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Monitor/SignalGeneratorDriver.h"
#include "KRX/StageBox/Core/Monitor/SignalGeneratorManager.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <cmath>

namespace {

constexpr ULONG kSignalGeneratorY = 0x100000;
using tPairs = std::vector<std::pair<ULONG, ULONG>>;

class SignalGeneratorTest : public cProcessingTest
{
protected:
    // The fixture owns the driver and mDriver is a plain pointer to it. A test that has to destroy
    // the driver early must create its own instead.
    cSignalGeneratorManager* Make()
    {
        mDriver = Own(std::make_unique<cSignalGeneratorDriver>(mDSP.get(), *mStorage));
        return mDriver->GetSignalGeneratorManager();
    }
    // Keeps the low 16 bits of each command as the address. Emptying the sink makes every call
    // start afresh, so an empty result means that nothing was written since the last one.
    tPairs Take()
    {
        tPairs out;
        for (const auto& w : mSink.DSPWrites(0, 0))
            out.push_back({w.mCommand & 0xFFFF, w.mData});
        mSink.Clear();
        return out;
    }
    // Sine and noise have separate gain words, and the noise word is written first. Selecting a
    // type puts the gain in one and zero in the other.
    static tPairs Gains(ULONG sine, ULONG noise) { return {{0x8B9, noise}, {0x8B8, sine}}; }
    static tPairs Osc(double hz)
    {
        // Phase step per sample at 96 kHz, about 0.0288 radians for 440 Hz. Sine and cosine are
        // scaled by 2^23.
        const double w = 2.0 * M_PI * hz / 96000.0;
        return {{0x45, 0},
                {0x46, ULONG(SLONG(std::sin(w) * 8388608.0))},
                {0x47, ULONG(SLONG(std::cos(w) * 8388608.0))},
                {0x44, 0x555555}};
    }
    static tPairs Filter(const std::vector<SLONG>& words)
    {
        // Ten consecutive words fill 0x8AE to 0x8B7, directly below the gain words. Negative
        // coefficients become their two's complement pattern in the conversion to ULONG.
        tPairs out;
        for (size_t i = 0; i < words.size(); ++i)
            out.push_back({ULONG(0x8AE + i), ULONG(words[i])});
        return out;
    }
    static tPairs Cat(tPairs a, const tPairs& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::vector<UBYTE> Status(cSignalGeneratorManager* generator, cProbeNetObject* from)
    {
        // Old replies are dropped first so that element 0 is the answer to this request.
        from->ClearReceived();
        Send(from, generator, M_ALL_GET_CURRENT_STORE, {});
        return cProbeNetObject::Bytes(from->ReceivedWithMethod(M_REPLY_OK).at(0));
    }
    cSignalGeneratorDriver* mDriver = nullptr;
};

const std::vector<SLONG> kSignalGeneratorPink = {-32856,  22558,    751617,  3436312, 55419,
                                                 2445537, -5013141, -225231, 486856,  2568122};

} // namespace

TEST_F(SignalGeneratorTest, AFreshImageStartsA440HzSineAtMinus30dB)
{
    cSignalGeneratorManager* generator = Make();
    EXPECT_STREQ(generator->GetObjectName(), "Signal Generator Manager");
    EXPECT_EQ(generator->GetNumberOfParameters(), 4);
    EXPECT_NEAR(UWORDToFreq(31249), 440.03, 0.01);
    // Gains count 256 steps per dB, so -7680 is -30 dB.
    const ULONG sine = ULONG(gCoeffLookup.GetCoeffSd23(-7680));
    const double hz = UWORDToFreq(31249);
    // Type change (gains, then the oscillator), frequency change, gains.
    EXPECT_EQ(Take(), Cat(Cat(Cat(Gains(sine, 0), Osc(hz)), Osc(hz)), Gains(sine, 0)));

    cProbeNetObject* ui = Probe("UI", 4);
    // The bytes are version 1, type 0, frequency 0x7A11 (31249), stored gain 0xE200 (-7680) and
    // mute 0.
    EXPECT_EQ(Status(generator, ui), (tBytes{1, 0, 0x7A, 0x11, 0xE2, 0x00, 0}));
    // The user sees +0.04 dB.
    for (UWORD m = 0x1000; m < 0x1004; ++m)
        CreateAssignmentsUtility("Signal Generator Manager", m, "UI", m, false, 0, 1);
    Pump();
    // Reported gains add 7690 to the stored value and are centred on 0x8000: -7680 + 7690 = 10,
    // which gives 0x800A.
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(0x1002).at(0)), Word(0x800A));
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(0x1000).at(0)), (tBytes{0}));
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(0x1001).at(0)), Word(31249));
    EXPECT_EQ(cProbeNetObject::Bytes(ui->ReceivedWithMethod(0x1003).at(0)), (tBytes{0}));
}

TEST_F(SignalGeneratorTest, GainsAreStored30dBLowerAndNeverWrapRound)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    cProbeNetObject* screen = Probe("Screen", 4);
    Listen("Signal Generator Manager", screen, 0x1002, 1);
    // The stored gain is code - 0x8000 - 7690, limited to -32767 at the bottom. A code stored at
    // that limit is reported back as 0, minus infinity.
    struct sCase {
        UWORD code;
        SWORD stored;
        UWORD reported;
    };
    // Code 1 shows why the limit is needed: -32767 - 7690 = -40457 does not fit 16 bits and would
    // wrap to 25079, a very high gain.
    const std::vector<sCase> cases = {
        {UWORD(0x8000 - 1536), -9226, UWORD(0x8000 - 1536)}, // -6 dB
        {0, -32767, 0},                                       // minus infinity
        {UWORD(0x8000 - 25077), -32767, 0},                   // the lowest gain that fits ...
        {UWORD(0x8000 - 25076), -32766, UWORD(0x8000 - 25076)},
        {1, -32767, 0},                                       // ... anything lower is silence, never full level
        {UWORD(0x8000 - 30000), -32767, 0},
        {0xFFFF, 32767 - 7690, 0xFFFF},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(ui, generator, M_SIGGEN_GAIN, Word(c.code));
        EXPECT_EQ(generator->GetStoredGain(), c.stored) << c.code;
        EXPECT_EQ(cSignalGeneratorManager::CodeFromStoredGain(generator->GetStoredGain()), c.reported) << c.code;
        EXPECT_EQ(Take(), Gains(ULONG(gCoeffLookup.GetCoeffSd23(c.stored)), 0)) << c.code;
    }
    // Some neighbouring cases store the same -32767, and they are still passed on one by one.
    EXPECT_EQ(Params(screen).size(), cases.size()) << "every gain is passed on";
    Send(ui, generator, M_SIGGEN_GAIN, Word(1));
    EXPECT_EQ(Take(), Gains(0, 0)) << "silence writes a zero word";
}

TEST_F(SignalGeneratorTest, SignalTypesMoveTheGainAndWriteTheirFilterWords)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    const ULONG gain = ULONG(gCoeffLookup.GetCoeffSd23(-7680));
    mSink.Clear();

    Send(ui, generator, M_SIGGEN_TYPE, {2});
    EXPECT_EQ(Take(), Cat(Gains(0, gain), Filter(kSignalGeneratorPink))) << "pink noise; the oscillator is left alone";
    Send(ui, generator, M_SIGGEN_FREQUENCY, Word(36000));
    EXPECT_TRUE(Take().empty()) << "a frequency means nothing to pink noise";
    // The frequency is remembered although no word was written; the return to sine below uses it.
    EXPECT_EQ(generator->GetFrequencyCode(), 36000);

    Send(ui, generator, M_SIGGEN_TYPE, {1});
    // Only words 4 and 9 are non-zero, so this noise is scaled but not shaped. As fractions of
    // 2^23 they are 0.5 and 0.03125.
    EXPECT_EQ(Take(), Cat(Gains(0, gain), Filter({0, 0, 0, 0, 0x400000, 0, 0, 0, 0, 0x40000})));

    Send(ui, generator, M_SIGGEN_TYPE, {0});
    EXPECT_EQ(Take(), Cat(Gains(gain, 0), Osc(UWORDToFreq(36000))));
    Send(ui, generator, M_SIGGEN_FREQUENCY, Word(31249));
    EXPECT_EQ(Take(), Osc(UWORDToFreq(31249)));
}

TEST_F(SignalGeneratorTest, BandPassNoiseFollowsItsCentreFrequency)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    for (double hz : {100.0, 1000.0, 10000.0}) {
        SLONG words[10];
        cSignalGeneratorManager::FillCoeffsBandPassNoise(words, hz);
        // The same filter designed in double precision.
        const double d = 2.0 * M_PI * hz;
        // The tangent compensates for the frequency warping of the bilinear transform, which keeps
        // the band centred on hz at the 96 kHz sample rate.
        const double k = d / std::tan(M_PI * hz / 96000.0);
        const double g = 0.22936 * d * k;
        const double h = 1.0 / (2.0 * (d * d + k * k + g));
        // The last word is a level that falls with the square root of the centre frequency: about
        // 0.28 at 100 Hz and 0.028 at 10 kHz. The bandwidth grows with the centre, so the lower
        // level offsets the wider band.
        const double expected[10] = {-g * h, 0, -(k * k - g + d * d) * h, -h * (2 * d * d - 2 * k * k), g * h,
                                     0,      0, 0,                         0,
                                     std::pow(10.0, 1.95 - 0.5 * std::log10(hz)) * 0.03125};
        // The tolerance of 1e-5 is about 84 steps of 2^-23, which leaves room for rounding in the
        // fixed-point words.
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(words[i] / 8388608.0, expected[i], 1e-5) << hz << " Hz word " << i;
    }
    // A 1 kHz band is about 0.05 wide, symmetric about its centre: b0 = -b2.
    SLONG words[10];
    cSignalGeneratorManager::FillCoeffsBandPassNoise(words, 1000.0);
    EXPECT_EQ(words[4], -words[0]);

    mSink.Clear();
    Send(ui, generator, M_SIGGEN_TYPE, {3});
    cSignalGeneratorManager::FillCoeffsBandPassNoise(words, UWORDToFreq(31249));
    EXPECT_EQ(Take(), Cat(Gains(0, ULONG(gCoeffLookup.GetCoeffSd23(-7680))),
                          Filter(std::vector<SLONG>(words, words + 10))));
    Send(ui, generator, M_SIGGEN_FREQUENCY, Word(40000));
    cSignalGeneratorManager::FillCoeffsBandPassNoise(words, UWORDToFreq(40000));
    // A new centre frequency rewrites the filter and leaves the gain words alone.
    EXPECT_EQ(Take(), Filter(std::vector<SLONG>(words, words + 10)));
}

TEST_F(SignalGeneratorTest, MuteSilencesBothGainsAndHoldsBackGainWrites)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    mSink.Clear();
    Send(ui, generator, M_SIGGEN_MUTE, {1});
    EXPECT_EQ(Take(), Gains(0, 0));
    Send(ui, generator, M_SIGGEN_GAIN, Word(0x8000));
    EXPECT_TRUE(Take().empty());
    // The new gain of 0 dB is stored as -7690 while muted, although no word goes out.
    EXPECT_EQ(generator->GetStoredGain(), -7690);
    Send(ui, generator, M_SIGGEN_TYPE, {2});
    EXPECT_EQ(Take(), Filter(kSignalGeneratorPink)) << "no gain words while muted";
    Send(ui, generator, M_SIGGEN_MUTE, {0});
    // Unmuting writes the gain and the type that were set during the mute, so the level lands in
    // the noise word.
    EXPECT_EQ(Take(), Gains(0, ULONG(gCoeffLookup.GetCoeffSd23(-7690))));
}

TEST_F(SignalGeneratorTest, AnUnknownTypeIsStoredAndLoggedAndFeedsTheNoiseGain)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    mSink.Clear();
    ExpectError("Unknown SignalType = 4");
    Send(ui, generator, M_SIGGEN_TYPE, {4});
    EXPECT_EQ(generator->GetSignalType(), 4u);
    // An unknown type is treated as noise for the gains, but no filter words follow.
    EXPECT_EQ(Take(), Gains(0, ULONG(gCoeffLookup.GetCoeffSd23(-7680))));
    VerifyAndClearErrors();
    // A frequency change looks at the stored type again, so the same error is logged a second
    // time.
    ExpectError("Unknown SignalType = 4");
    Send(ui, generator, M_SIGGEN_FREQUENCY, Word(30000));
    EXPECT_TRUE(Take().empty());
}

TEST_F(SignalGeneratorTest, AFrequencyOrGainOfOneByteIsRefusedAndWritesNothing)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* ui = Probe("UI", 4);
    const UWORD frequency = generator->GetFrequencyCode();
    const GAIN gain = generator->GetStoredGain();
    mSink.Clear();
    ExpectError("Message too short: \"Signal Generator Manager\" Method: 4097");
    // Frequency and gain are two-byte values. With one byte missing, the stored value must stay as
    // it was and no partial value may reach the DSP.
    Send(ui, generator, M_SIGGEN_FREQUENCY, {0x40});
    ExpectError("Message too short: \"Signal Generator Manager\" Method: 4098");
    Send(ui, generator, M_SIGGEN_GAIN, {0x80});
    VerifyAndClearErrors();
    EXPECT_EQ(generator->GetFrequencyCode(), frequency);
    EXPECT_EQ(generator->GetStoredGain(), gain);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SignalGeneratorTest, StatusIsAppliedAndInformedButASceneRecallNeverStartsTheGenerator)
{
    cSignalGeneratorManager* generator = Make();
    cProbeNetObject* show = Probe("Show", 4);
    cProbeNetObject* screen = Probe("Screen", 4);
    Listen("Signal Generator Manager", screen, 0x1000, 4);
    mSink.Clear();

    // A scene's copy is refused: it cannot know where the generator is patched.
    Send(show, generator, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 0x7A, 0x11, 0xF0, 0x00, 0});
    // Here the refusal is logged as an event, not as an error, and it applies although no recall
    // filter was set.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Signal Generator should not be store in a patch"), 1);
    EXPECT_EQ(generator->GetSignalType(), 0u);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Params(screen).empty());

    // A show's copy is applied: type, mute, frequency, then all four informed.
    Send(show, generator, M_ALL_SET_CURRENT_STORE, {1, 1, 0x7A, 0x11, 0xF0, 0x00, 0});
    EXPECT_EQ(generator->GetSignalType(), 1u);
    // 0xF000 is -4096 as a signed 16-bit value, or -16 dB. The status carries the stored gain, not
    // the reported one.
    EXPECT_EQ(generator->GetStoredGain(), -4096);
    const ULONG gain = ULONG(gCoeffLookup.GetCoeffSd23(-4096));
    // The type change writes gains and filter, and the mute writes the gains again. The frequency
    // adds no words because this noise does not depend on it.
    EXPECT_EQ(Take(), Cat(Cat(Gains(0, gain), Filter({0, 0, 0, 0, 0x400000, 0, 0, 0, 0, 0x40000})), Gains(0, gain)));
    const auto informed = Params(screen);
    ASSERT_EQ(informed.size(), 4u);
    for (UWORD i = 0; i < 4; ++i)
        EXPECT_EQ(informed[i].mMethod, 0x1000 + i);
    // Listeners get the user's gain: -4096 + 7690 = 3594, about +14 dB.
    EXPECT_EQ(cProbeNetObject::Bytes(informed[2]), Word(GainToUWORD(-4096 + 7690)));
    EXPECT_EQ(Status(generator, show), (tBytes{1, 1, 0x7A, 0x11, 0xF0, 0x00, 0}));

    // Another version or a short block changes nothing.
    ExpectError("Mismatched version numbers");
    ExpectError("Message too short");
    screen->ClearReceived();
    Send(show, generator, M_ALL_SET_CURRENT_STORE, {2, 0, 0x7A, 0x11, 0xF0, 0x00, 0});
    // This block lacks just the mute byte. The type 0 it carries is not applied either, so a short
    // block is refused as a whole.
    Send(show, generator, M_ALL_SET_CURRENT_STORE, {1, 0, 0x7A, 0x11, 0xF0, 0x00});
    EXPECT_EQ(generator->GetSignalType(), 1u);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Params(screen).empty());
}

TEST_F(SignalGeneratorTest, ARestartKeepsTheSettingsAndADamagedBlockComesBackAsDefaults)
{
    // Held by the test and not by the fixture, because the driver has to be destroyed before the
    // storage is reopened.
    auto driver = std::make_unique<cSignalGeneratorDriver>(mDSP.get(), *mStorage);
    cProbeNetObject* ui = Probe("UI", 4);
    Send(ui, driver->GetSignalGeneratorManager(), M_SIGGEN_TYPE, {2});
    Send(ui, driver->GetSignalGeneratorManager(), M_SIGGEN_MUTE, {1});
    driver.reset();
    OpenStorage();
    // Cleared before the second driver is built, since its constructor writes the words checked
    // below.
    mSink.Clear();
    driver = std::make_unique<cSignalGeneratorDriver>(mDSP.get(), *mStorage);
    EXPECT_EQ(driver->GetSignalGeneratorManager()->GetSignalType(), 2u);
    EXPECT_TRUE(driver->GetSignalGeneratorManager()->GetMute());
    EXPECT_EQ(Take(), Cat(Filter(kSignalGeneratorPink), Gains(0, 0))) << "muted: the DSP hears silence at once";

    driver.reset();
    // One flipped bit in the stored image, made after the driver is gone, is enough to bring back
    // the default type, mute and frequency on the next start.
    mStorage->GetStartAddress()[0] ^= 1;
    OpenStorage();
    driver = std::make_unique<cSignalGeneratorDriver>(mDSP.get(), *mStorage);
    EXPECT_EQ(driver->GetSignalGeneratorManager()->GetSignalType(), 0u);
    EXPECT_FALSE(driver->GetSignalGeneratorManager()->GetMute());
    EXPECT_EQ(driver->GetSignalGeneratorManager()->GetFrequencyCode(), 31249);
    driver.reset();
}
