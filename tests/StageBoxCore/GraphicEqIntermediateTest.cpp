/*
 * Runs a 28-band graphic EQ from fader message to filter words and checks both ends. A UI probe
 * sends fader codes to the intermediate, which on the next tick corrects neighbouring bands
 * against one another and then designs a few bands per tick; the driver's cGraphicEq stores the
 * bands and passes them to a second probe. Because fader work is deferred, the tests send, tick
 * and then read, clearing the probes between phases so that counts start at zero. Two reference
 * corrections, one in double and one in float, supply the expected gains.
 */
#include "KRX/StageBox/Core/Processing/GraphicEq.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"
#include "KRX/StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioObjectTestSupport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives the gain in dB of one stored band at a frequency. The words are b0, b1, b2 and then the
// two feedback terms with their signs already turned, which is why the denominator subtracts them.
double BandDb(const ULONG* words, double frequency)
{
    // This is one sample of delay at 96 kHz: 0 Hz gives 1, and 48000 Hz gives -1, the top of the
    // band.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * frequency / 96000.0);
    double c[5];
    // The words are unsigned but hold signed values scaled by 2^28. 0xF0000000 must read as -1.0;
    // without the cast it would read as 15.0.
    for (int i = 0; i < 5; ++i)
        c[i] = SLONG(words[i]) / 268435456.0;
    const std::complex<double> h = (c[0] + c[1] * z1 + c[2] * z1 * z1) / (1.0 - c[3] * z1 - c[4] * z1 * z1);
    return 20.0 * std::log10(std::abs(h));
}

// Holds the linked pair and the probes as plain pointers. The objects are handed to Own, so
// nothing here deletes them, and the pointers stay null until a test has built the objects.
class GraphicEqIntermediateTest : public cProcessingTest
{
protected:
    // Builds the driver before the intermediate that names it, links them, and returns with the
    // start-up traffic sent and forgotten. The driver's name ends in a space, and the same
    // spelling has to be used for the driver, the intermediate's target and the listener.
    void MakeLinked()
    {
        mDriver = Own(std::make_unique<cGraphicEqDriver>("Graphic EQ, Mono Aux Channel 01 ", 28, mMix.get(),
                                                         mMix->GetGEQCoeffBase(3), mMix->GetGEQBypassBase(3),
                                                         *mStorage, false));
        mEQ = mDriver->GetGraphicEq();
        mIntermediate = Own(std::make_unique<cGraphicEqIntermediate>("Graphic EQ, Mix Channel 04 - Intermediate", 28,
                                                                     "Graphic EQ, Mono Aux Channel 01 ", nullptr));
        mUI = Probe("GEQ UI", 119);
        mNet = Probe("GEQ Net Listener", 40);
        LinkAll();
        Listen("Graphic EQ, Mix Channel 04 - Intermediate", mUI, 4096, 119);
        // Thirty-five methods from 4096 end at 4130, which is the method of band 27, so the last
        // band is heard too.
        Listen("Graphic EQ, Mono Aux Channel 01 ", mNet, 4096, 35);
        Tick(8); // the bands left by the sync go out
        mNet->ClearReceived();
        mUI->ClearReceived();
    }
    // Counts messages, not distinct bands: a band sent twice since the last clear counts twice.
    // The upper limit is exclusive, so bands 0 to 27 match and bypass, type or whole-set messages
    // do not.
    int BandMessagesToNetObject() const
    {
        int n = 0;
        for (const cQZNetMessage& m : mNet->Received())
            n += m.mMethod >= M_GEQ_BAND_SET && m.mMethod < M_GEQ_BAND_SET + 28;
        return n;
    }
    // Sends a fader position given in dB. Gains are counted in 1/256 dB, so 6.0 becomes 1536
    // before it is turned into the unsigned code. No tick is run here, so the caller decides how
    // many moves share one correction.
    void Fader(UBYTE band, double dB)
    {
        Send(mUI, mIntermediate, mIntermediate->FaderParameter(band), Word(GainToUWORD(GAIN(dB * 256))));
    }
    cGraphicEqDriver* mDriver = nullptr;
    cGraphicEq* mEQ = nullptr;
    cGraphicEqIntermediate* mIntermediate = nullptr;
    cProbeNetObject* mUI = nullptr;
    cProbeNetObject* mNet = nullptr;
};

TEST_F(GraphicEqIntermediateTest, EveryMessageCutShortIsRefused)
{
    MakeLinked();
    const UWORD fader = mIntermediate->FaderParameter(3);
    // Each pair is a method and the length of its complete payload. A band takes 22 bytes, a gain
    // word and five 32-bit coefficients; the whole set takes 2 + 22 * 28 = 618.
    ExpectRefusedWhenShort(mUI, mIntermediate,
                           {{fader, 2}, {UWORD(cGraphicEqIntermediate::kFirstFader + 28 + 3), 22},
                            {cGraphicEqIntermediate::kBypass, 1}, {cGraphicEqIntermediate::kFlatten, 1},
                            {cGraphicEqIntermediate::kGraphicSet, 2 + 22 * 28}, {cGraphicEqIntermediate::kType, 1},
                            {cGraphicEqIntermediate::kNarrowCut, 1}});
    // A fader that was wrongly accepted would not show until its band is designed, so the ticks
    // have to run before the checks.
    Tick(8);
    EXPECT_EQ(BandMessagesToNetObject(), 0);
    EXPECT_EQ(mEQ->GetBandGain(3), 0x8000);
    EXPECT_FALSE(mEQ->GetBypass());
}

TEST_F(GraphicEqIntermediateTest, TheDriverWritesBandsAndSwitchesTheDryPathFirst)
{
    mDriver = Own(std::make_unique<cGraphicEqDriver>("Graphic EQ, Stereo Aux Channel 01 Left", 28, mMix.get(),
                                                     mMix->GetGEQCoeffBase(3), mMix->GetGEQBypassBase(3), *mStorage,
                                                     false));
    // Drops the writes made while the driver was built, leaving just those of the three calls
    // below.
    mSink.Clear();
    const UWORD bypass = mMix->GetGEQBypassBase(3);
    mDriver->SetBypass(true);
    mDriver->SetBypass(false);
    mDriver->UpdateCoeff(2, 10, 11, 12, 13, 14);
    // 268435456 is 1.0 in the 2^28 scale. Bypass on opens the first address and closes the second,
    // bypass off does the reverse, and both times the first address is written first. Band 2 lands
    // at 2 * 5 = 10 words past the base, with its coefficients in the order c2, c1, c0, c4, c3.
    ExpectWrites(Writes(eFPGAMixProcessor),
                 {W(bypass, {268435456}), W(UWORD(bypass + 1), {0}), W(bypass, {0}), W(UWORD(bypass + 1), {268435456}),
                  W(UWORD(mMix->GetGEQCoeffBase(3) + 10), {12, 11, 10, 14, 13})});
}

// Builds the pair by hand, because MakeLinked would already run the ticks that are to be counted.
// mUI stays null here, so Fader cannot be used in this test.
TEST_F(GraphicEqIntermediateTest, TheSyncDesignsForTheGraphFirstAndTheHardwareOverLaterTicks)
{
    mDriver = Own(std::make_unique<cGraphicEqDriver>("Graphic EQ, Mono Aux Channel 01 ", 28, mMix.get(),
                                                     mMix->GetGEQCoeffBase(3), mMix->GetGEQBypassBase(3), *mStorage,
                                                     false));
    mEQ = mDriver->GetGraphicEq();
    mIntermediate = Own(std::make_unique<cGraphicEqIntermediate>("Graphic EQ, Mix Channel 04 - Intermediate", 28,
                                                                 "Graphic EQ, Mono Aux Channel 01 ", nullptr));
    mNet = Probe("GEQ Net Listener", 40);
    Listen("Graphic EQ, Mono Aux Channel 01 ", mNet, 4096, 35);
    LinkAll();
    // Messages sent during linking are dropped, so the counts below cover the ticks alone.
    mNet->ClearReceived();
    std::vector<int> perTick;
    for (int t = 0; t < 7; ++t) {
        Tick();
        perTick.push_back(BandMessagesToNetObject());
        mNet->ClearReceived();
    }
    // 5 + 5 + 5 + 5 + 3 makes 23 of the 28 bands. The two zeros at the end show that the sending
    // stops and does not start another round.
    EXPECT_EQ(perTick, (std::vector<int>{5, 5, 5, 5, 3, 0, 0})) << "23 bands, five a tick";
    EXPECT_TRUE(mIntermediate->IsTickedOnlyWhenMarked()) << "ticked while bands are left, not polled";
    for (UBYTE b = 0; b < 28; ++b) {
        EXPECT_FALSE(mIntermediate->IsDirty(b));
        EXPECT_EQ(mIntermediate->GetAlteredGain(b), 0.0f);
    }
}

// One row of settings with the bell that the intermediate should choose for them. mGain is the
// requested gain in dB, and its sign matters as well as the type.
struct sBellCase
{
    const char* mName;
    UBYTE mType;
    bool mNarrow;
    double mGain;
    eGEQBellType mBell;
};

TEST_F(GraphicEqIntermediateTest, EveryBellHasItsAlteredGainAtItsCentreAndUnityAtTheEnds)
{
    MakeLinked();
    // Type 3 picks its bell by the sign of the gain: a boost gets the hybrid bell, a cut the
    // constant-Q one. The narrow cut row goes back to type 0 and still reports constant-Q, so
    // narrowing does not show in the bell type.
    const sBellCase cases[] = {
        {"constant-Q boost", 0, false, 6.0, eGEQBellConstantQ},
        {"proportional-Q cut", 1, false, -6.0, eGEQBellNonConstantQ},
        {"Digi-GEQ boost", 2, false, 9.0, eGEQBellConstantQ},
        {"hybrid boost", 3, false, 6.0, eGEQBellHybridBoost},
        {"hybrid cut", 3, false, -6.0, eGEQBellConstantQ},
        {"narrow cut", 0, true, -9.0, eGEQBellConstantQ},
    };
    const UBYTE band = 14;
    for (const sBellCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // Type and narrow cut are sent for every row because the intermediate keeps them from one
        // row to the next.
        Send(mUI, mIntermediate, cGraphicEqIntermediate::kType, {c.mType});
        Send(mUI, mIntermediate, cGraphicEqIntermediate::kNarrowCut, {UBYTE(c.mNarrow)});
        Fader(band, c.mGain);
        Tick(8);
        EXPECT_EQ(mIntermediate->GetBellType(band), c.mBell);
        const ULONG* words = mEQ->GetBandCoefficients(band);
        // The filter is measured against the altered gain, not the fader, since the neighbours'
        // corrections can feed back into this band.
        EXPECT_NEAR(BandDb(words, kGraphicEqBandFrequencies[band]), mIntermediate->GetAlteredGain(band), 0.05);
        EXPECT_NEAR(BandDb(words, 0.0), 0.0, 0.02);
        EXPECT_NEAR(BandDb(words, 48000.0), 0.0, 0.02);
        EXPECT_EQ(mEQ->GetBandGain(band), GainToUWORD(GAIN(c.mGain * 256))) << "the requested gain is stored";
    }
    // A narrow cut is narrower: at the next band's centre it cuts less.
    const double next = kGraphicEqBandFrequencies[band + 1];
    // The last row left a -9 dB narrow cut on band 14, so switching the option off and on compares
    // the same fader at both widths.
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kNarrowCut, {0});
    Tick(8);
    const double wide = BandDb(mEQ->GetBandCoefficients(band), next);
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kNarrowCut, {1});
    Tick(8);
    // A smaller cut is a larger number of dB: if the wide bell gives -3.0 at the next centre, the
    // narrow one has to lie above -2.5.
    EXPECT_GT(BandDb(mEQ->GetBandCoefficients(band), next), wide + 0.5);
}

// Three moves of one fader before a tick must cost a single correction, worked from the last
// value. The second half moves all the faders and follows how the designs spread over the ticks.
TEST_F(GraphicEqIntermediateTest, ABoostPullsItsNeighboursDownOncePerTick)
{
    MakeLinked();
    Fader(10, 12.0);
    Fader(10, 11.0);
    Fader(10, 12.0);
    EXPECT_EQ(mUI->ReceivedWithMethod(mIntermediate->AlteredParameter(9)).size(), 0u) << "nothing until the tick";
    Tick();
    EXPECT_EQ(mUI->ReceivedWithMethod(mIntermediate->AlteredParameter(9)).size(), 1u) << "one correction per tick";
    // With the constant-Q figures a 12 dB boost has an error of 0.177 * 12 + 0.0266 * 144 = 5.95
    // one band away, and 0.00092 * 5.95^3 takes about 0.19 dB off each neighbour in the first
    // pass. Ten bands away what is left is below 1/256 dB and is cut to exactly zero.
    EXPECT_LT(mIntermediate->GetAlteredGain(9), 0.0f);
    EXPECT_LT(mIntermediate->GetAlteredGain(11), 0.0f);
    EXPECT_EQ(mIntermediate->GetAlteredGain(20), 0.0f);
    Tick(8);
    EXPECT_EQ(mEQ->GetBandGain(10), GainToUWORD(12 * 256));
    EXPECT_EQ(mEQ->GetBandGain(9), 0x8000) << "the band message carries the requested gain";

    // Every fader at once: five bands a tick, the graph told once the scan has gone round.
    mNet->ClearReceived();
    mUI->ClearReceived();
    for (UBYTE b = 0; b < 28; ++b)
        Fader(b, b % 2 ? 3.0 : -3.0);
    std::vector<int> perTick;
    int invalidates = 0, invalidateTick = -1;
    for (int t = 0; t < 7; ++t) {
        Tick();
        perTick.push_back(BandMessagesToNetObject());
        mNet->ClearReceived();
        const int n = int(mUI->ReceivedWithMethod(cGraphicEqIntermediate::kGraphInvalidate).size());
        // Keeps the first tick with an invalidate; -1 means none has been seen yet.
        if (n && invalidateTick < 0)
            invalidateTick = t;
        invalidates += n;
        mUI->ClearReceived();
    }
    // Five full ticks and one of three make 28. The single invalidate belongs to index 5, the tick
    // that sends the last three bands, so the graph is not told to redraw while designs are still
    // missing.
    EXPECT_EQ(perTick, (std::vector<int>{5, 5, 5, 5, 5, 3, 0}));
    EXPECT_EQ(invalidates, 1);
    EXPECT_EQ(invalidateTick, 5);
}

TEST_F(GraphicEqIntermediateTest, FadersBeyondTheTravelAndUnknownTypesAreHeldInRange)
{
    MakeLinked();
    Send(mUI, mIntermediate, mIntermediate->FaderParameter(5), Word(0)); // minus infinity
    Send(mUI, mIntermediate, mIntermediate->FaderParameter(20), Word(0xFFFF));
    Tick(8);
    // The floor lies half a dB under the -12 dB end of the travel, which leaves room for what the
    // correction may still take off.
    EXPECT_GE(mIntermediate->GetAlteredGain(5), -12.5f);
    EXPECT_LE(mIntermediate->GetAlteredGain(20), 12.0f);
    for (UBYTE b : {UBYTE(5), UBYTE(20)}) {
        const double centre = BandDb(mEQ->GetBandCoefficients(b), kGraphicEqBandFrequencies[b]);
        // A code for minus infinity that got through to the design would show up here as a value
        // that is not finite.
        EXPECT_TRUE(std::isfinite(centre));
        EXPECT_NEAR(centre, mIntermediate->GetAlteredGain(b), 0.05);
    }
    EXPECT_EQ(mEQ->GetBandGain(5), 0) << "the request is stored as made";

    // The expected error is announced before the message that causes it. An unknown type then
    // falls back to the constant-Q bell.
    ExpectError("Unhandled GEQType(7)");
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kType, {7});
    Tick(8);
    EXPECT_EQ(mIntermediate->GetBellType(5), eGEQBellConstantQ);
}

TEST_F(GraphicEqIntermediateTest, FlattenNarrowCutAndBandsFromTheNetObject)
{
    MakeLinked();
    // One cut and one boost, so that a change of narrow cut has a band to redesign and a band to
    // leave alone.
    Fader(3, -6.0);
    Fader(4, 6.0);
    Tick(8);
    // Narrow cut to its current value does nothing; a change redesigns only the cut bands.
    mNet->ClearReceived();
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kNarrowCut, {0});
    Tick(2);
    EXPECT_EQ(BandMessagesToNetObject(), 0);
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kNarrowCut, {1});
    Tick();
    std::vector<int> bands;
    for (const cQZNetMessage& m : mNet->Received())
        if (m.mMethod >= M_GEQ_BAND_SET && m.mMethod < M_GEQ_BAND_SET + 28)
            bands.push_back(m.mMethod - M_GEQ_BAND_SET);
    // The altered gain decides what counts as a cut, so a band whose fader stands at 0 dB but
    // which was pulled below zero may be in the list.
    for (int b : bands)
        EXPECT_LT(mIntermediate->GetAlteredGain(UBYTE(b)), 0.0f) << "band " << b;
    // With an empty list the loop above would pass without checking anything.
    EXPECT_FALSE(bands.empty());

    // Flatten with 0 is nothing and is not passed on; with 1 every band goes flat at once.
    mUI->ClearReceived();
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kFlatten, {0});
    EXPECT_TRUE(mUI->Received().empty());
    EXPECT_EQ(mEQ->GetBandGain(3), GainToUWORD(-6 * 256));
    // No tick runs between this message and the checks, so flatten has to design all 28 bands in
    // the call itself and not five at a time.
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kFlatten, {1});
    for (UBYTE b = 0; b < 28; ++b) {
        EXPECT_EQ(mEQ->GetBandGain(b), 0x8000);
        EXPECT_NEAR(BandDb(mEQ->GetBandCoefficients(b), kGraphicEqBandFrequencies[b]), 0.0, 0.05);
    }
    EXPECT_EQ(mUI->ReceivedWithMethod(cGraphicEqIntermediate::kGraphCoefficients).size(), 28u);

    // A band changed at the net object reaches the fader and the graph without a new design.
    mUI->ClearReceived();
    // A gain of 512 / 256 = 2 dB followed by the bytes 0 to 19 as coefficients. They are no result
    // of a design, and the band must be passed on as it is.
    tBytes band = Word(GainToUWORD(512));
    for (int i = 0; i < 20; ++i)
        band.push_back(UBYTE(i));
    cProbeNetObject* remote = Probe("Remote", 0);
    // Sent to the net object directly, so the intermediate learns of the band only as a listener.
    // No tick follows, which means fader, graph and invalidate must all arrive at once.
    Send(remote, mEQ, UWORD(M_GEQ_BAND_SET + 7), band);
    EXPECT_EQ(cProbeNetObject::Bytes(mUI->ReceivedWithMethod(mIntermediate->FaderParameter(7)).at(0)),
              Word(GainToUWORD(512)));
    EXPECT_EQ(mUI->ReceivedWithMethod(cGraphicEqIntermediate::kGraphCoefficients).size(), 1u);
    EXPECT_EQ(mUI->ReceivedWithMethod(cGraphicEqIntermediate::kGraphInvalidate).size(), 1u);
    EXPECT_EQ(mIntermediate->GetFaderCode(7), GainToUWORD(512));
}

// The correction written out from its description, in plain loops, as an oracle.
std::vector<double> ReferenceCorrection(const std::vector<double>& gains, int type)
{
    const int n = int(gains.size());
    // Only types 0, 1 and 2 have a row here; type 3 would silently be worked as type 0, so the
    // hybrid type is left to FloatCorrection.
    const int row = type == 1 ? 1 : type == 2 ? 2 : 0;
    const double m[3][3] = {{0.00092, 0.00092, 0.00092}, {0.05, 0.05, 0.08}, {0.07, 0.2, 0.35}};
    const int power[3][3] = {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}};
    const sGraphicEQBandErrorApproximationConsts& t = gGraphicEQBandErrorApproximationConsts;
    std::vector<double> a = gains;
    // Reads the gain as it stands at that moment. Bands already corrected in the running sweep
    // therefore act on the later ones with their new value.
    auto error = [&](int k, int distance) {
        const double h = std::fabs(a[size_t(k)]);
        if (row == 1) {
            const float* table = distance == 1 ? t.mTable1 : distance == 2 ? t.mTable2 : t.mTable3;
            // The tables have eight steps per dB: 6 dB reads entry 48, and anything from 12 dB up
            // reads the last entry, 96.
            return double(table[std::min(96, int(8.0 * h + 0.5))]);
        }
        switch (distance) {
        case 1: return 0.177 * h + 0.0266 * h * h;
        case 2: return 0.073 * h + 0.001 * h * h * h;
        default: return 0.0255 * h + 0.0004 * h * h + 0.00053 * h * h * h;
        }
    };
    // The passes reach one, two and three bands to each side. The middle pass runs from the top
    // band down and the others run up; since each step uses gains already changed, another
    // direction gives other results.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < n; ++i) {
            const int j = pass == 1 ? n - 1 - i : i;
            double e = 0.0;
            for (int k = 0; k < n; ++k) {
                const int distance = std::abs(k - j);
                // A boosted neighbour adds to the sum and a cut one takes from it, so a boost
                // pulls this band down and a cut pushes it up. Bands past either end simply add
                // nothing.
                if (distance >= 1 && distance <= pass + 1)
                    e += (a[size_t(k)] > 0 ? 1.0 : a[size_t(k)] < 0 ? -1.0 : 0.0) * error(k, distance);
            }
            // An odd power keeps the sign of the sum. For one neighbour at 12 dB, type 2 takes off
            // 0.07 * 5.95 = 0.42 dB in the first pass, while type 0 cubes the sum and takes off
            // 0.19 dB.
            a[size_t(j)] -= m[row][pass] * std::pow(e, power[row][pass]);
        }
    }
    return a;
}

TEST_F(GraphicEqIntermediateTest, TheCorrectionFollowsItsThreePasses)
{
    MakeLinked();
    std::vector<double> gains(28, 0.0);
    // Covers a lone boost, a cut beside a boost, and the last band, which has neighbours on one
    // side only.
    gains[10] = 12.0, gains[12] = -6.0, gains[13] = 4.5, gains[27] = 9.0;
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        Send(mUI, mIntermediate, cGraphicEqIntermediate::kType, {UBYTE(type)});
        for (UBYTE b = 0; b < 28; ++b)
            Fader(b, gains[b]);
        // One tick is enough for the altered gains, although the band designs they lead to go out
        // over later ticks.
        Tick();
        const std::vector<double> expected = ReferenceCorrection(gains, type);
        // The intermediate cuts its gains to steps of 1/256 dB and the reference does not, so up
        // to one step of difference is expected; the extra half covers float rounding.
        for (UBYTE b = 0; b < 28; ++b)
            EXPECT_NEAR(mIntermediate->GetAlteredGain(b), expected[b], 1.5 / 256) << "band " << int(b);
        // Band 11 has its fader at 0 dB, so this fails if no correction took place at all.
        EXPECT_LT(mIntermediate->GetAlteredGain(11), -0.1f);
    }
}

// The correction worked the long way, in float as the intermediate works it: every
// neighbour sum through its own loop, every band's errors refreshed after its step.
// The words are designed from these gains, so they must agree bit for bit.
std::vector<float> FloatCorrection(const std::vector<double>& faders, int type)
{
    const int n = int(faders.size());
    const sGraphicEQBandErrorApproximationConsts& e = gGraphicEQBandErrorApproximationConsts;
    const float* p = e.mLeadingConstants;
    const float* t = e.mTrailingConstants;
    // One row per distance, holding the factors of h, h^2 and h^3. A zero marks a power that this
    // distance does not use.
    const float constantQ[3][3] = {{p[0], p[1], 0.0f}, {p[2], 0.0f, p[3]}, {p[4], p[5], p[6]}};
    const float hybrid[3][3] = {{t[0], 0.0f, t[3]}, {t[1], 0.0f, t[4]}, {t[2], 0.0f, t[5]}};
    const float multiplier[4][3] = {{0.00092f, 0.00092f, 0.00092f}, {0.05f, 0.05f, 0.08f}, {0.07f, 0.2f, 0.35f},
                                    {0.11f, 0.0007f, 0.0007f}};
    const int power[4][3] = {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}, {1, 3, 3}};
    std::vector<float> a(size_t(n), 0.0f), error(size_t(3 * n), 0.0f);
    std::vector<int> rows(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        // The fader goes through its 16-bit code and back so that it is rounded just as a sent one
        // is, and is then held to the travel: 40 dB becomes 12.
        a[size_t(i)] = std::clamp(float(UWORDToGain(GainToUWORD(GAIN(faders[size_t(i)] * 256)))) / 256.0f, -12.0f, 12.0f);
        // The row is fixed from the fader before the first pass and is not chosen again when the
        // correction moves a band across zero. With type 3 a cut uses row 0; a boost or a fader at
        // 0 dB uses row 3.
        rows[size_t(i)] = type == 1 ? 1 : type == 2 ? 2 : type == 3 ? (a[size_t(i)] < 0.0f ? 0 : 3) : 0;
    }
    // Works out the signed errors of band k at distances one to three and keeps them at 3k, 3k + 1
    // and 3k + 2, where the passes pick them up.
    auto refresh = [&](int k) {
        const float g = a[size_t(k)], h = std::fabs(g);
        const float sign = g > 0.0f ? 1.0f : g < 0.0f ? -1.0f : 0.0f;
        for (int d = 0; d < 3; ++d) {
            float v;
            if (rows[size_t(k)] == 1) {
                const float* table = d == 0 ? e.mTable1 : d == 1 ? e.mTable2 : e.mTable3;
                v = table[std::min(96, int(8.0f * h + 0.5f))];
            } else {
                const float(*poly)[3] = rows[size_t(k)] == 3 ? hybrid : constantQ;
                // The nesting is part of the expected result: the same polynomial written out in
                // powers can round differently in float and break the exact comparison.
                v = h * (poly[d][0] + h * (poly[d][1] + h * poly[d][2]));
            }
            error[size_t(3 * k + d)] = sign * v;
        }
    };
    for (int k = 0; k < n; ++k)
        refresh(k);
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < n; ++i) {
            const int j = pass == 1 ? n - 1 - i : i;
            float total = 0.0f;
            // Nearest distance first, lower band before upper. Float sums depend on their order,
            // so this order must not be changed.
            for (int distance = 1; distance <= pass + 1; ++distance) {
                if (j - distance >= 0)
                    total += error[size_t(3 * (j - distance) + distance - 1)];
                if (j + distance < n)
                    total += error[size_t(3 * (j + distance) + distance - 1)];
            }
            // The cube and the product are worked in double and rounded to float once, just before
            // the subtraction.
            const double x = total;
            const int r = rows[size_t(j)];
            a[size_t(j)] -= float(multiplier[r][pass] * (power[r][pass] == 3 ? x * x * x : x));
            // The next band of this sweep must already see the corrected gain.
            refresh(j);
        }
    }
    // Cut toward zero, not rounded: -0.194 dB is -49.7 steps and becomes -49 / 256, about -0.191
    // dB.
    for (float& g : a)
        g = std::trunc(g * 256.0f) / 256.0f;
    return a;
}

TEST_F(GraphicEqIntermediateTest, AResentFaderChangesNothingAndAFlattenIsNotTakenForTheLastCorrection)
{
    MakeLinked();
    const std::pair<UBYTE, double> faders[] = {{3, -6.0}, {4, 6.0}, {10, 12.0}};
    for (const auto& f : faders)
        Fader(f.first, f.second);
    Tick(8);
    std::vector<float> corrected;
    for (UBYTE b = 0; b < 28; ++b)
        corrected.push_back(mIntermediate->GetAlteredGain(b));
    // Makes sure the baseline holds a real correction, as the comparisons below would otherwise
    // prove little.
    ASSERT_LT(corrected[11], 0.0f);

    // The same value again: only that band is redesigned, nothing else moves.
    mNet->ClearReceived();
    Fader(10, 12.0);
    Tick(8);
    EXPECT_EQ(BandMessagesToNetObject(), 1);
    for (UBYTE b = 0; b < 28; ++b)
        EXPECT_EQ(mIntermediate->GetAlteredGain(b), corrected[b]) << "band " << int(b);

    // Flattened, then the same faders again: corrected and designed again in full.
    Send(mUI, mIntermediate, cGraphicEqIntermediate::kFlatten, {1});
    // Flatten sets the altered gains to zero. If the next faders were compared with the set
    // corrected before it, they would look unchanged and band 11 would stay at zero.
    ASSERT_EQ(mIntermediate->GetAlteredGain(11), 0.0f);
    mNet->ClearReceived();
    for (const auto& f : faders)
        Fader(f.first, f.second);
    Tick(8);
    for (UBYTE b = 0; b < 28; ++b)
        EXPECT_EQ(mIntermediate->GetAlteredGain(b), corrected[b]) << "band " << int(b);
    EXPECT_NEAR(BandDb(mEQ->GetBandCoefficients(11), kGraphicEqBandFrequencies[11]), corrected[11], 0.05);
    // Three faders were moved, so more than three band messages means that neighbours were sent as
    // well.
    EXPECT_GT(BandMessagesToNetObject(), 3) << "the neighbours pulled down are redesigned too";
}

TEST_F(GraphicEqIntermediateTest, TheCorrectedGainsAreExactForEveryTypeAndFaderSet)
{
    MakeLinked();
    std::vector<std::vector<double>> sets;
    sets.push_back(std::vector<double>(28, 12.0));
    sets.push_back(std::vector<double>(28, -12.0));
    std::vector<double> mixed(28, 0.0), alternating(28, 0.0), edges(28, 0.0);
    for (int b = 0; b < 28; ++b) {
        // Spreads the faders over the travel in quarter dB steps: band 0 gets -12, band 1 gets 37
        // / 4 - 12 = -2.75, band 3 gets 14 / 4 - 12 = -8.5. The remainder is at most 96, so 12 is
        // the upper end.
        mixed[size_t(b)] = (b * 37 % 97) / 4.0 - 12.0;
        alternating[size_t(b)] = b % 2 ? 11.5 : -7.25;
    }
    edges[0] = 12.0, edges[1] = -12.0, edges[26] = 6.5, edges[27] = 40.0; // beyond the travel: held at its end
    sets.push_back(mixed);
    sets.push_back(alternating);
    sets.push_back(edges);
    for (int type : {0, 1, 2, 3}) {
        Send(mUI, mIntermediate, cGraphicEqIntermediate::kType, {UBYTE(type)});
        for (size_t set = 0; set < sets.size(); ++set) {
            SCOPED_TRACE("type " + std::to_string(type) + ", set " + std::to_string(set));
            for (UBYTE b = 0; b < 28; ++b)
                Fader(b, sets[set][b]);
            // Each set follows the last without a flatten, so the correction has to start from the
            // faders and not from the gains altered before.
            Tick();
            const std::vector<float> expected = FloatCorrection(sets[set], type);
            for (UBYTE b = 0; b < 28; ++b)
                EXPECT_EQ(mIntermediate->GetAlteredGain(b), expected[b]) << "band " << int(b);
        }
    }
}

} // namespace
