// The pan law, the cross-fade steps and the gain law of the channel mixers.
#include "KRX/StageBox/Core/Mixers/PanLookup.h"
#include "KRX/StageBox/Core/Mixers/XFade.h"

#include "MixerTestSupport.h"

#include <functional>

namespace {

// Fixture for the parts that work without a mixer. The fade tests set the global
// gCrossFadeTimeInFrames, which outlives a test, so each of them puts it back to 0 at its end.
class PanLookupTest : public cTraceTest
{
};

// The worked configuration's channel-mixer buses: 0-1 mono groups, 2-3 stereo
// group, 4-5 mono FX sends, 6-7 mono auxes, 8-9 stereo FX send, 10-11 stereo
// aux, 12-13 mains, 14-15 PAFL 0, 16 on unused.
enum : UBYTE { kMonoGroup = 0, kStereoGroup = 2, kMonoFX = 4, kMonoAux = 6, kStereoFX = 8, kStereoAux = 10,
               kMainL = 12, kMainR = 13, kPAFLL = 14, kPAFLR = 15, kUnused = 16 };

// Fixture for tests that set up a mixer through its setters and read back the gain of one input on
// one bus. Gains count 256 to the dB: -2560 is -10 dB, and the -1024 of a centred pan is -4 dB.
class MixerGainLawTest : public cMixerTest
{
protected:
    // Input 0 mono; inputs 2 and 3 a stereo pair.
    void BuildWithPair()
    {
        // The argument is the number of the pair, not of an input: pair 1 is inputs 2 and 3.
        MakeStereo(1);
        Build();
    }
    GAIN Raw(UBYTE input, UBYTE bus) const { return mMixer->GetRawGain(input, bus); }
    // Back to the reset state with DCAs clear.
    void Fresh()
    {
        // The cases of a table share one mixer, so whatever one case leaves behind could reach the
        // next. The DCA and PAFL settings are put back explicitly: a DCA at gain 0 and unmuted
        // adds nothing, and the PAFL bus returns to PFL with no trim and not held off.
        mMixer->NewMixerConfiguration(mConfiguration);
        for (UBYTE d = 0; d < 32; ++d) {
            mMixer->SetDCAGroupGain(d, 0);
            mMixer->SetDCAGroupMute(d, false);
        }
        mMixer->SetAFLMode(false, 0);
        mMixer->SetAFLTrim(0, 0);
        mMixer->MutePAFLBuss(false, 0);
    }
};

// One row of a gain table: mSetup runs on a mixer just reset by Fresh, then the gain of mInput on
// mBus must equal mExpected exactly.
struct sGainCase {
    const char* mName;
    std::function<void(cInputMixer&)> mSetup;
    UBYTE mInput;
    UBYTE mBus;
    GAIN mExpected;
};

} // namespace

TEST_F(PanLookupTest, PanAndBalanceLawsAtTheirEdgesAndCentre)
{
    cPanLookup lookup;
    // Positions run from 0, hard left, to 74, hard right, with 37 the centre. Positions 36 to 38
    // give the same gains, so there is a small flat zone around the centre. The pan law turns both
    // sides down there by 1024, while the balance law leaves both at 0 and cuts just the side
    // being moved away from: at 40 the left drops by 85 and the right stays at 0.
    struct {
        UBYTE mPosition;
        GAIN mPanLeft, mPanRight, mBalanceLeft, mBalanceRight;
    } rows[] = {{0, 0, -32767, 0, -32767},  {36, -1024, -1024, 0, 0},     {37, -1024, -1024, 0, 0},
                {38, -1024, -1024, 0, 0}, {40, -1107, -944, -85, 0},      {74, -32767, 0, -32767, 0},
                {1, -5, -8914, 0, -10080}, {59, -2064, -283, -2880, 0}};
    for (const auto& r : rows) {
        // No row expects 1, so a pan lookup that leaves a gain unwritten shows up.
        GAIN l = 1, rr = 1;
        lookup.GetPanGains(l, rr, r.mPosition);
        EXPECT_EQ(l, r.mPanLeft) << int(r.mPosition);
        EXPECT_EQ(rr, r.mPanRight) << int(r.mPosition);
        lookup.GetBalanceGains(l, rr, r.mPosition);
        EXPECT_EQ(l, r.mBalanceLeft) << int(r.mPosition);
        EXPECT_EQ(rr, r.mBalanceRight) << int(r.mPosition);
    }
    // Out of range: logged, both gains left alone.
    ExpectError("Value Out of Range = 75");
    // Position 75 is the first one past the end. The two start values differ, so swapped gains
    // would be noticed as well as cleared ones.
    GAIN l = 123, r = 456;
    lookup.GetPanGains(l, r, 75);
    EXPECT_EQ(l, 123);
    EXPECT_EQ(r, 456);
}

TEST_F(PanLookupTest, GainFadeInFromOffTraceReachesTheTargetExactly)
{
    // The step is four times the whole-number quotient of distance and time. Here 18432 / 100
    // gives 184, and 4 x 184 = 736; multiplying before dividing would give 737 and fail the checks
    // below.
    gCrossFadeTimeInFrames = 100;
    sGainXFade fade{MINUS_INFINITY, 0, 0};
    fade.CalculateFrameDelta();
    // Working out the step also lifts a start at off to the floor of -18432, which is -72 dB. The
    // ramp then spends no frames on levels below the floor.
    EXPECT_EQ(fade.mCurrent, -18432);
    EXPECT_EQ(fade.mStep, 736);
    std::vector<GAIN> trace;
    // The limit on the trace size ends the loop even if the ramp fails to arrive, so a fault shows
    // as a failed check and not as a hang.
    while (fade.mCurrent != fade.mTarget && trace.size() < 100)
        trace.push_back(fade.RampGain());
    // 25 full steps cover 18400 of the 18432 and leave the gain at -32. The 26th step would pass
    // the target by 704, so it is cut short to land on 0.
    ASSERT_EQ(trace.size(), 26u);
    EXPECT_EQ(trace[0], -18432 + 736);
    EXPECT_EQ(trace[24], -18432 + 25 * 736);
    EXPECT_EQ(trace[25], 0);

    // Fading out runs down to -72 dB in steps of -736, then drops to off.
    sGainXFade out{0, MINUS_INFINITY, 0};
    out.CalculateFrameDelta();
    // The distance is measured to the floor and not to the off value, which is why fading out has
    // the same step size as fading in.
    EXPECT_EQ(out.mStep, -736);
    int steps = 0;
    GAIN last = 0;
    while (out.mCurrent != MINUS_INFINITY && steps < 100) {
        last = out.mCurrent;
        out.RampGain();
        ++steps;
    }
    // After 25 steps the gain is -18400. One more step would give -19136, which is below the
    // floor, so the 26th goes straight to off.
    EXPECT_EQ(steps, 26);
    EXPECT_EQ(last, -25 * 736);
    gCrossFadeTimeInFrames = 0;
}

TEST_F(PanLookupTest, FadeStepsAreWorkedInThirtyTwoBitsAndNeverOvershoot)
{
    // Each row gives the time, both ends, the step expected and the number of ramps to arrive. A
    // quotient of zero still yields one unit, or the fade would stand still. A step longer than
    // the distance is cut to it: from -100 to -700 in 3 frames, 4 x 200 = 800 becomes 600. In the
    // row starting at off, the distance of 51199 is more than a step can hold, so the step stops
    // at 32767 and two ramps are needed.
    struct {
        UWORD mTime;
        GAIN mFrom, mTo;
        SWORD mStep;
        int mSteps;
    } rows[] = {
        {1, 0, 10000, 10000, 1},          // 4 x 10000 does not fit in 16 bits: clamped to what is left
        {1, -10000, 10000, 20000, 1},
        {2, MINUS_INFINITY, 32767, 32767, 2}, // the difference of 51199 itself needs 32 bits
        {100, 0, 50, 1, 50},              // smaller than the time: one unit a step
        {100, 0, -50, -1, 50},
        {3, -100, -700, -600, 1},
    };
    for (const auto& r : rows) {
        gCrossFadeTimeInFrames = r.mTime;
        sGainXFade fade{r.mFrom, r.mTo, 0};
        fade.CalculateFrameDelta();
        EXPECT_EQ(fade.mStep, r.mStep) << r.mFrom << " to " << r.mTo;
        int steps = 0;
        // The slowest row takes 50 ramps, so the limit of 1000 comes into play just when a fade
        // misses its target.
        while (fade.mCurrent != fade.mTarget && steps < 1000) {
            fade.RampGain();
            ++steps;
        }
        EXPECT_EQ(steps, r.mSteps) << r.mFrom << " to " << r.mTo;
        EXPECT_EQ(fade.mCurrent, r.mTo);
    }

    // Pans: 4 x (9472 / 50) = 756 a step; a one-frame pan arrives in one step.
    gCrossFadeTimeInFrames = 50;
    // Pan values hold the position in the high byte: 0x2500 is 37, the centre, and 0x4A00 is 74,
    // hard right. The distance is 37 x 256 = 9472.
    sPanXFade pan{0x2500, 0x4A00, 0};
    pan.CalculateFrameDelta();
    EXPECT_EQ(pan.mStep, 756);
    gCrossFadeTimeInFrames = 1;
    // 4 x 18944 would be 75776, too large for the 16-bit position. The step is cut to the whole
    // distance of 0x4A00, so a single ramp arrives.
    sPanXFade quick{0, 0x4A00, 0};
    quick.CalculateFrameDelta();
    EXPECT_EQ(quick.mStep, 0x4A00);
    quick.RampPan();
    EXPECT_EQ(quick.mCurrent, 0x4A00);
    gCrossFadeTimeInFrames = 0;
}

TEST_F(PanLookupTest, FadesStopAtTheFloorAndAtTheTargetNeverBeyond)
{
    // A fade out that creeps one unit a step drops to off the first step
    // below -72 dB, never lingering under it.
    gCrossFadeTimeInFrames = 100;
    // The start lies two units above the floor, and 2 / 100 rounds to zero, which gives the
    // smallest step of -1. The floor value -18432 itself is still a valid level and appears in the
    // trace; -18433 would be below it and is replaced by off.
    sGainXFade out{-18430, MINUS_INFINITY, 0};
    out.CalculateFrameDelta();
    EXPECT_EQ(out.mStep, -1);
    std::vector<GAIN> trace;
    while (out.mCurrent != out.mTarget && trace.size() < 10)
        trace.push_back(out.RampGain());
    EXPECT_EQ(trace, (std::vector<GAIN>{-18431, -18432, MINUS_INFINITY}));

    // A pan whose last step would pass the target by one lands on it.
    gCrossFadeTimeInFrames = 4;
    // 7 / 4 rounds to 1, and four times that is 4. The second ramp would reach 8, so it stops at
    // 7.
    sPanXFade pan{0, 7, 0};
    pan.CalculateFrameDelta();
    EXPECT_EQ(pan.mStep, 4);
    std::vector<UWORD> positions;
    while (pan.mCurrent != pan.mTarget && positions.size() < 10) {
        pan.RampPan();
        positions.push_back(pan.mCurrent);
    }
    EXPECT_EQ(positions, (std::vector<UWORD>{4, 7}));
    gCrossFadeTimeInFrames = 0;
}

TEST_F(MixerGainLawTest, BusMapOfTheConfiguration)
{
    Build();
    // The FX sends on buses 4-5 and 8-9 are reported with the aux types, so the gain law treats an
    // FX send just like an aux of the same width.
    const eMixType expected[] = {eMixMonoGroup,     eMixMonoGroup,      eMixStereoGroupLeft, eMixStereoGroupRight,
                                 eMixMonoAux,       eMixMonoAux,        eMixMonoAux,         eMixMonoAux,
                                 eMixStereoAuxLeft, eMixStereoAuxRight, eMixStereoAuxLeft,   eMixStereoAuxRight,
                                 eMixMainLeft,      eMixMainRight,      eMixPAFLLeft,        eMixPAFLRight};
    for (UBYTE bus = 0; bus < 16; ++bus)
        EXPECT_EQ(mMixer->GetMixType(bus), expected[bus]) << int(bus);
    for (UBYTE bus = 16; bus < 64; ++bus)
        EXPECT_EQ(mMixer->GetMixType(bus), eMixUnused) << int(bus);
    EXPECT_EQ(mMixer->GetFirstMainBus(), 12);
    EXPECT_EQ(mMixer->GetFirstPAFLBus(), 14);

    // The mains of each mode.
    const struct {
        UBYTE mMode;
        std::vector<eMixType> mMains;
    } modes[] = {{eMainMixLRMsum, {eMixMainLeft, eMixMainRight, eMixMainMonoSum, eMixUnused}},
                 {eMainMixLRM, {eMixMainLeft, eMixMainRight, eMixMainMonoLevel, eMixUnused}},
                 {eMainMixLCR, {eMixMainLeft, eMixMainRight, eMixMainCentre, eMixUnused}},
                 {eMainMix51Surround,
                  {eMixMainLeft, eMixMainRight, eMixMainCentre, eMixMainLFE, eMixMainSurroundLeft,
                   eMixMainSurroundRight}}};
    // The mains begin at bus 12 in each mode and the PAFL buses follow directly, so their first
    // bus moves with the mode. The modes with a third main take four buses, the last one unused,
    // which puts the first PAFL bus at 16. 5.1 takes six and puts it at 18.
    for (const auto& m : modes) {
        // The change is made on a copy, because mConfiguration is the starting point of the blocks
        // further down too.
        sMixerConfigurationSettings c = mConfiguration;
        c.mMainMixMode = m.mMode;
        mMixer->NewMixerConfiguration(c);
        for (size_t k = 0; k < m.mMains.size(); ++k)
            EXPECT_EQ(mMixer->GetMixType(UBYTE(12 + k)), m.mMains[k]) << int(m.mMode) << "/" << k;
        EXPECT_EQ(mMixer->GetMixType(UBYTE(12 + m.mMains.size())), eMixPAFLLeft);
        EXPECT_EQ(mMixer->GetFirstPAFLBus(), 12 + m.mMains.size());
    }
    // No more than ten PAFL buses, whatever the configuration asks for.
    sMixerConfigurationSettings many = mConfiguration;
    // With two mains the first PAFL pair is on 14-15 and the tenth on 32-33. The eleventh would
    // take 34-35, which must stay unused.
    many.mNumberOfPAFLs = 11;
    mMixer->NewMixerConfiguration(many);
    EXPECT_EQ(mMixer->GetMixType(14 + 2 * 9), eMixPAFLLeft);
    EXPECT_EQ(mMixer->GetMixType(14 + 2 * 9 + 1), eMixPAFLRight);
    EXPECT_EQ(mMixer->GetMixType(14 + 2 * 10), eMixUnused);
    EXPECT_EQ(mMixer->GetMixType(14 + 2 * 10 + 1), eMixUnused);
    sMixerConfigurationSettings bad = mConfiguration;
    // An unknown mode is logged and gets no mains at all, so the PAFL buses move up to bus 12.
    bad.mMainMixMode = 6;
    ExpectError("Unknown Main Mix Mode");
    mMixer->NewMixerConfiguration(bad);
    EXPECT_EQ(mMixer->GetMixType(12), eMixPAFLLeft);
}

TEST_F(MixerGainLawTest, GainLawInLRModeByMixType)
{
    BuildWithPair();
    // Faders start at off, so most cases need this first to hear anything. Setting the left input
    // of the pair is enough: the cases that read input 3 rely on the fader set on input 2.
    auto fader0 = [](cInputMixer& m) {
        m.SetMainGain(0, 0);
        m.SetMainGain(2, 0);
    };
    // Builds a setup that opens the aux and FX sends of both sources. The returned lambda copies
    // pre and send, since it runs after this call has ended and its parameters are gone.
    auto sends = [&](bool pre, GAIN send) {
        return [=](cInputMixer& m) {
            fader0(m);
            // A stereo send is set through its left bus, and that covers the right one as well:
            // the cases reading kStereoAux + 1 have no setting of their own.
            for (UBYTE bus : {kMonoAux, kStereoAux, kMonoFX, kStereoFX}) {
                m.SetAuxGain(0, bus, send);
                m.SetAuxGain(2, bus, send);
                m.SetAuxPreSwitch(0, bus, pre);
                m.SetAuxPreSwitch(2, bus, pre);
            }
        };
    };
    // Gains in a path add up: a post send of -768 with the fader at -1536 gives -2304, and a fader
    // at -2560 with a centred pan gives -3584. An off in the path makes the whole path off. A pre
    // send leaves out the fader but still obeys the mute and its own on switch. A stereo input
    // loses 1536 into a mono bus, and into a stereo bus each side feeds its own side without the
    // pan law.
    const sGainCase cases[] = {
        {"mono input, centred: main left", fader0, 0, kMainL, -1024},
        {"mono input, centred: main right", fader0, 0, kMainR, -1024},
        {"stereo left side to main left", fader0, 2, kMainL, 0},
        {"stereo left side never to main right", fader0, 2, kMainR, OFF},
        {"stereo right side to main right", fader0, 3, kMainR, 0},
        {"stereo right side never to main left", fader0, 3, kMainL, OFF},
        {"main off", [&](cInputMixer& m) { fader0(m); m.SetMainOnSwitch(0, false); }, 0, kMainL, OFF},
        {"muted", [&](cInputMixer& m) { fader0(m); m.SetMainMute(0, true); }, 0, kMainL, OFF},
        {"fader -10 dB", [](cInputMixer& m) { m.SetMainGain(0, -2560); }, 0, kMainL, -3584},
        {"mono group, off by default", fader0, 0, kMonoGroup, OFF},
        {"mono group on", [&](cInputMixer& m) { fader0(m); m.SetGroupSwitch(0, kMonoGroup, true); }, 0, kMonoGroup, 0},
        {"stereo input into a mono group loses 6 dB",
         [&](cInputMixer& m) { fader0(m); m.SetGroupSwitch(2, kMonoGroup, true); }, 3, kMonoGroup, -1536},
        {"mono group with the fader off", [](cInputMixer& m) { m.SetGroupSwitch(0, kMonoGroup, true); }, 0, kMonoGroup, OFF},
        {"mono input into a stereo group: pan law",
         [&](cInputMixer& m) { fader0(m); m.SetGroupSwitch(0, kStereoGroup, true); }, 0, kStereoGroup + 1, -1024},
        {"stereo left into the stereo group's left",
         [&](cInputMixer& m) { fader0(m); m.SetGroupSwitch(2, kStereoGroup, true); }, 2, kStereoGroup, 0},
        {"stereo left never into the group's right",
         [&](cInputMixer& m) { fader0(m); m.SetGroupSwitch(2, kStereoGroup, true); }, 2, kStereoGroup + 1, OFF},
        {"post send 0 dB, fader 0 dB", sends(false, 0), 0, kMonoAux, 0},
        {"post send -3 dB, fader -6 dB",
         [&](cInputMixer& m) { sends(false, -768)(m); m.SetMainGain(0, -1536); }, 0, kMonoAux, -2304},
        {"post send with the fader off", [&](cInputMixer& m) { sends(false, 0)(m); m.SetMainGain(0, OFF); }, 0, kMonoAux, OFF},
        {"pre send keeps its level with the fader off",
         [&](cInputMixer& m) { sends(true, -768)(m); m.SetMainGain(0, OFF); }, 0, kMonoAux, -768},
        {"pre send of a muted input", [&](cInputMixer& m) { sends(true, 0)(m); m.SetMainMute(0, true); }, 0, kMonoAux, OFF},
        {"send switched off", [&](cInputMixer& m) { sends(true, 0)(m); m.SetAuxOnSwitch(0, kMonoAux, false); }, 0, kMonoAux, OFF},
        {"stereo input into a mono aux", sends(false, 0), 2, kMonoAux, -1536},
        {"mono FX send is an aux", sends(false, 0), 0, kMonoFX, 0},
        {"mono input into a stereo aux, centred", sends(false, 0), 0, kStereoAux + 1, -1024},
        {"mono input into a stereo aux panned hard left",
         [&](cInputMixer& m) { sends(false, 0)(m); m.SetAuxPan(m.GetInputAttributesArray(), 0, kStereoAux, 0, true, false); },
         0, kStereoAux + 1, OFF},
        {"stereo input into a stereo aux, its own side", sends(false, 0), 3, kStereoAux + 1, 0},
        {"stereo input into a stereo aux, never the other side", sends(false, 0), 3, kStereoAux, OFF},
        {"stereo FX send is a stereo aux", sends(true, -512), 2, kStereoFX, -512},
        {"unused bus", [&](cInputMixer& m) { sends(true, 0)(m); m.SetGroupSwitch(0, kUnused, true); }, 0, kUnused, OFF},
    };
    for (const sGainCase& c : cases) {
        // The reset has to come before the setup, as several cases depend on defaults such as a
        // fader at off or a group switched off.
        Fresh();
        c.mSetup(*mMixer);
        EXPECT_EQ(mMixer->GetRawGain(c.mInput, c.mBus), c.mExpected) << c.mName;
    }
}

TEST_F(MixerGainLawTest, PAFLAndDCAGainLaw)
{
    BuildWithPair();
    // Mutes the input and leaves its fader at off, so a PFL gain of 0 proves that neither one
    // counts. No pan law applies either: a mono input reaches both sides at 0.
    auto pfl = [](cInputMixer& m) {
        m.SetMainMute(0, true);
        m.SetPAFLState(0, 0, true);
    };
    auto pflStereo = [](cInputMixer& m) {
        m.SetMainMute(2, true);
        m.SetPAFLState(2, 0, true);
    };
    // AFL listens after the fader, the mute and the pan, so the fader must be up here. The trim is
    // added on top: -1024 for the centred pan and -512 for the trim give -1536. A trim of off
    // silences the bus.
    auto afl = [](GAIN trim) {
        return [=](cInputMixer& m) {
            m.SetMainGain(0, 0);
            m.SetPAFLState(0, 0, true);
            m.SetAFLMode(true, 0);
            m.SetAFLTrim(trim, 0);
        };
    };
    // Puts input 0 under DCA 3 with the fader at -512 and an aux send at -256, so each
    // contribution can be told apart in the sum. A DCA gain acts like the fader: at off it takes
    // down the main and a post send but leaves a pre send at -256. A DCA mute acts like the
    // input's mute and cuts the pre send too.
    auto dca = [](GAIN gain, bool mute, bool pre) {
        return [=](cInputMixer& m) {
            m.SetMainGain(0, -512);
            m.SetAuxGain(0, kMonoAux, -256);
            m.SetAuxPreSwitch(0, kMonoAux, pre);
            m.SetDCAGroupGain(3, gain);
            m.SetDCAGroupMute(3, mute);
            m.SetDCAGroupAssign(3, 0, true);
        };
    };
    const sGainCase cases[] = {
        {"not selected", [](cInputMixer& m) { m.SetMainGain(0, 0); }, 0, kPAFLL, OFF},
        {"PFL of a muted mono input with the fader down, left", pfl, 0, kPAFLL, 0},
        {"PFL of a muted mono input with the fader down, right", pfl, 0, kPAFLR, 0},
        {"PFL of a stereo input, its own side", pflStereo, 3, kPAFLR, 0},
        {"PFL of a stereo input, never the other side", pflStereo, 2, kPAFLR, OFF},
        {"AFL of a muted input", [&](cInputMixer& m) { pfl(m); m.SetAFLMode(true, 0); }, 0, kPAFLL, OFF},
        {"AFL, centred, trim -2 dB", afl(-512), 0, kPAFLL, -1024 - 512},
        {"AFL with the trim off", afl(OFF), 0, kPAFLR, OFF},
        {"PAFL bus held off", [&](cInputMixer& m) { pfl(m); m.MutePAFLBuss(true, 0); }, 0, kPAFLL, OFF},
        // A later edit of the input recomputes its buses: the PAFL bus stays held off.
        {"PAFL bus held off through a fader move and a new selection",
         [&](cInputMixer& m) {
             // The bus is held off first, so both the selection and the fader move recompute its
             // gain afterwards and must not open it again.
             m.MutePAFLBuss(true, 0);
             pfl(m);
             m.SetMainGain(0, -512);
         },
         0, kPAFLR, OFF},
        {"selected through a DCA", [](cInputMixer& m) { m.SetDCAGroupAssign(5, 0, true); m.SetDCAGroupPAFLState(5, 0, true); }, 0, kPAFLL, 0},
        {"DCA adds to the fader", dca(-1024, false, false), 0, kMainL, -512 - 1024 - 1024},
        {"DCA off takes the main off", dca(OFF, false, false), 0, kMainL, OFF},
        {"DCA off takes a post send off", dca(OFF, false, false), 0, kMonoAux, OFF},
        {"DCA off leaves a pre send", dca(OFF, false, true), 0, kMonoAux, -256},
        {"DCA mute cuts a pre send", dca(0, true, true), 0, kMonoAux, OFF},
        {"DCA mute cuts the main", dca(0, true, false), 0, kMainR, OFF},
        {"DCA at 0 dB changes nothing", dca(0, false, false), 0, kMainR, -512 - 1024},
        // A boost of fader and DCAs is summed in 32 bits: it tops out, never wraps into a cut.
        {"fader plus DCA boost saturates",
         [](cInputMixer& m) {
             // The sum of 33000 is just above the 16-bit maximum of 32767; wrapped, it would read
             // -32536, almost silence. The case uses a mono group because a main bus would take
             // off 1024 for the pan, and 31976 would fit after all.
             m.SetMainGain(0, 30000);
             m.SetDCAGroupGain(1, 3000);
             m.SetDCAGroupAssign(1, 0, true);
             m.SetGroupSwitch(0, kMonoGroup, true);
         },
         0, kMonoGroup, PLUS_INFINITY},
        {"a deep cut of fader and DCAs stays a cut",
         [](cInputMixer& m) {
             // The mirror case: -33000 wrapped to 16 bits would read 32536, a huge boost where the
             // user asked for a deep cut. It has to end at off.
             m.SetMainGain(0, -30000);
             m.SetDCAGroupGain(1, -3000);
             m.SetDCAGroupAssign(1, 0, true);
             m.SetGroupSwitch(0, kMonoGroup, true);
         },
         0, kMonoGroup, OFF},
    };
    for (const sGainCase& c : cases) {
        Fresh();
        c.mSetup(*mMixer);
        EXPECT_EQ(mMixer->GetRawGain(c.mInput, c.mBus), c.mExpected) << c.mName;
    }
}

TEST_F(MixerGainLawTest, MonoLevelMonoSumLCRAndSurroundModes)
{
    // Inputs 0 mono, 2-3 stereo; mains from bus 12.
    MakeStereo(1);
    struct sModeCase {
        const char* mName;
        UBYTE mMode;
        std::function<void(cInputMixer&)> mSetup;
        UBYTE mInput;
        UBYTE mBus;
        GAIN mExpected;
    };
    // Places input 0 in the left-right image. The position goes into the high byte, so 37 becomes
    // 0x2500.
    auto pan = [](UBYTE position, eLCRMode lcr) {
        return [=](cInputMixer& m) {
            m.SetMainGain(0, 0);
            m.SetLCRMode(m.GetInputAttributesArray(), 0, lcr);
            m.SetImageControl1(m.GetInputAttributesArray(), 0, UWORD(position << 8), true);
            m.SetThisInputsGains(0);
        };
    };
    // x runs from left to right and y from front to back, both 0 to 74. Divergence matters for
    // LCR+: 0 gathers the front signal in the centre, while 74 spreads it to left and right with
    // nothing in the centre. The LFE send of -1024 has its own level, which the LFE case reads
    // back unchanged because no pan law is applied to it.
    auto surround = [](UBYTE x, UBYTE y, eLCRMode lcr, UBYTE divergence) {
        return [=](cInputMixer& m) {
            m.SetMainGain(0, 0);
            sInputAttributes* r = m.GetInputAttributesArray();
            m.SetLCRMode(r, 0, lcr);
            m.SetMainDivergence(r, 0, UWORD(divergence << 8), false);
            m.SetImageControl1(r, 0, UWORD(x << 8), true);
            m.SetImageControl2(r, 0, UWORD(y << 8), true);
            m.SetMainLFESend(0, -1024);
        };
    };
    // Bus 14 is the mono sum, the mono level or the centre, depending on the mode; in 5.1, bus 15
    // is the LFE and 16-17 are the surrounds. LCR pans left to centre and then centre to right: at
    // 18, about halfway to the centre, the centre bus gets -1024, and at 37 it gets the full 0
    // with left and right off. In 5.1 the two pans add up, so the middle of both axes gives -1024
    // - 1024 = -2048.
    const sModeCase cases[] = {
        {"mono sum, mono input", eMainMixLRMsum, [](cInputMixer& m) { m.SetMainGain(0, -256); }, 0, 14, -256},
        {"mono sum, stereo input", eMainMixLRMsum, [](cInputMixer& m) { m.SetMainGain(2, 0); }, 3, 14, -1536},
        {"mono sum follows main on", eMainMixLRMsum,
         [](cInputMixer& m) { m.SetMainGain(0, 0); m.SetMainOnSwitch(0, false); }, 0, 14, OFF},
        {"fourth main bus never carries", eMainMixLRMsum, [](cInputMixer& m) { m.SetMainGain(0, 0); }, 0, 15, OFF},
        {"mono level follows mono on", eMainMixLRM,
         [](cInputMixer& m) { m.SetMainGain(0, 0); m.SetMainOnSwitch(0, false); }, 0, 14, 0},
        {"mono level switched off", eMainMixLRM,
         [](cInputMixer& m) { m.SetMainGain(0, 0); m.SetMainMonoOnSwitch(0, false); }, 0, 14, OFF},
        {"LCR hard left: left", eMainMixLCR, pan(0, eLCRModeLCR), 0, 12, 0},
        {"LCR hard left: no centre", eMainMixLCR, pan(0, eLCRModeLCR), 0, 14, OFF},
        {"LCR centre: centre only", eMainMixLCR, pan(37, eLCRModeLCR), 0, 14, 0},
        {"LCR centre: no left", eMainMixLCR, pan(37, eLCRModeLCR), 0, 12, OFF},
        {"LCR centre: no right", eMainMixLCR, pan(37, eLCRModeLCR), 0, 13, OFF},
        {"LCR hard right: right", eMainMixLCR, pan(74, eLCRModeLCR), 0, 13, 0},
        {"LCR half left: left and centre", eMainMixLCR, pan(18, eLCRModeLCR), 0, 14, -1024},
        {"LR mode in LCR: no centre", eMainMixLCR, pan(37, eLCRModeLR), 0, 14, OFF},
        {"LR mode in LCR: pan law", eMainMixLCR, pan(37, eLCRModeLR), 0, 12, -1024},
        {"LCR fresh record: centre 0 dB", eMainMixLCR, [](cInputMixer& m) { m.SetMainGain(0, 0); }, 0, 14, 0},
        {"5.1 front centre, LR: left", eMainMix51Surround, surround(37, 0, eLCRModeLR, 74), 0, 12, -1024},
        {"5.1 front: no surround", eMainMix51Surround, surround(37, 0, eLCRModeLR, 74), 0, 16, OFF},
        {"5.1 back: surround left", eMainMix51Surround, surround(37, 74, eLCRModeLR, 74), 0, 16, -1024},
        {"5.1 back: no front", eMainMix51Surround, surround(37, 74, eLCRModeLR, 74), 0, 12, OFF},
        {"5.1 middle: front and back", eMainMix51Surround, surround(37, 37, eLCRModeLR, 74), 0, 17, -2048},
        {"LCR+ divergence 74: no centre", eMainMix51Surround, surround(37, 0, eLCRModeLCRPlus, 74), 0, 14, OFF},
        {"LCR+ divergence 74: left", eMainMix51Surround, surround(37, 0, eLCRModeLCRPlus, 74), 0, 12, -1024},
        {"LCR+ divergence 0: centre only", eMainMix51Surround, surround(37, 0, eLCRModeLCRPlus, 0), 0, 14, 0},
        {"LCR+ divergence 0: no left", eMainMix51Surround, surround(37, 0, eLCRModeLCRPlus, 0), 0, 12, OFF},
        {"5.1 LCR centre", eMainMix51Surround, surround(37, 0, eLCRModeLCR, 74), 0, 14, 0},
        {"LFE send", eMainMix51Surround, surround(37, 0, eLCRModeLR, 74), 0, 15, -1024},
        {"LFE of a stereo input", eMainMix51Surround,
         [](cInputMixer& m) { m.SetMainGain(2, 0); m.SetMainLFESend(2, 0); }, 3, 15, -1536},
        {"non-LFE level off takes the front off", eMainMix51Surround,
         [&](cInputMixer& m) { surround(37, 0, eLCRModeLR, 74)(m); m.SetMainNonLFELevel(0, OFF); }, 0, 12, OFF},
        {"non-LFE level off leaves the LFE", eMainMix51Surround,
         [&](cInputMixer& m) { surround(37, 0, eLCRModeLR, 74)(m); m.SetMainNonLFELevel(0, OFF); }, 0, 15, -1024},
    };
    for (const sModeCase& c : cases) {
        // The mode is written to mConfiguration itself because Build works from it. The rebuild
        // for each case must also bring input 0 back to its defaults: the fresh-record case
        // follows several panned ones and expects the centre at 0 without setting a pan.
        mConfiguration.mMainMixMode = c.mMode;
        Build(true);
        c.mSetup(*mMixer);
        EXPECT_EQ(mMixer->GetRawGain(c.mInput, c.mBus), c.mExpected) << c.mName;
    }
}
