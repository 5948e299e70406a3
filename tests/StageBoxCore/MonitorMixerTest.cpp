/*
 * Runs the monitor mixer on a stored image and checks the DSP words for the two monitor outputs
 * (wedge and IEM) and the two PFL trims. Settings arrive as messages on methods 0x1000 to 0x1006,
 * are kept in the image and end up as coefficients on core 0 or core 1. A trim also depends on
 * state held elsewhere: the DCA object tells whether it is active, and the channel mapper whether
 * talkback is on. Tests call Make after SetUp or Restart, then compare what TakeAll returns.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixer.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"
#include "KTS-Standards/ValueEncodings.h"

#include "MixerTestSupport.h"

namespace {

using tPairs = std::vector<std::pair<ULONG, ULONG>>;

ULONG MonitorMixerSd23(int gain)
{
    // Gains count 256 steps to the dB, so 5120 is 20 dB. The cast keeps 16 bits, so callers must
    // stay within that range.
    return ULONG(gCoeffLookup.GetCoeffSd23(SWORD(gain)));
}

class MonitorMixerTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        Build(true);
        mCore1 = std::make_unique<cDSPM5637x>(mDSPTransport.get(), 1);
        // The channel mapper's talkback switch, which the monitor mixer follows.
        mMapper = Probe("Channel Mapper", 0x60);
        // Set before Make, so the value is already there when the monitor mixer links to the
        // mapper.
        mMapper->SetParameter(0x105E, {0}, false);
    }
    void DestroyObjects() override
    {
        // The driver works on the DSP, the storage and the DCA object of the base fixture, so it
        // must go before they do.
        mMonitor.reset();
        cMixerTest::DestroyObjects();
    }
    cMonitorMixer* Make()
    {
        // The block starts at the next multiple of 8 of the image.
        mMonitorBlock = ((mStorage->GetNextFreeAddress() - mStorage->GetStartAddress()) + 7) & ~7L;
        mMonitor = std::make_unique<cMonitorMixerDriver>(mDSP.get(), mCore1.get(), *mStorage, mDCA.get());
        Pump();
        return mMonitor->GetMonitorMixer();
    }
    tPairs Take(UBYTE core)
    {
        tPairs out;
        for (const auto& w : mSink.DSPWrites(0, core))
            out.push_back({w.mCommand & 0xFFFF, w.mData});
        return out;
    }
    // Joins both cores in one list, core 0 first, so the order of writes between the cores is not
    // kept. Addresses are cut to 16 bits, which leaves bit 16 free as the mark for core 1.
    // Clearing the sink makes the next call return only new words.
    tPairs TakeAll()
    {
        tPairs out = Take(0);
        for (const auto& w : Take(1))
            out.push_back({w.first | 0x10000, w.second});
        mSink.Clear();
        return out;
    }
    // The test must have created mUI first; the fixture leaves it null.
    void Set(cMonitorMixer* mixer, UWORD method, const tBytes& bytes) { Send(mUI, mixer, method, bytes); }

    // Listens to input 3 on a PAFL bus: the DCA object then reports the bus's PFL trim active.
    void ListenToInput(UBYTE pafl, bool on)
    {
        if (!mSurface)
            mSurface = Probe("Surface", 1);
        // An input has ten methods in this range, so input 3 starts at offset 30, and the PAFL
        // number picks the bus within it.
        Send(mSurface, mMixer, UWORD(cInputMixer::M_PAFL_STATE + 10 * 3 + pafl), {UBYTE(on)});
    }
    // A restart of the unit: everything is built again on the stored image,
    // with the monitor mixer's guard word damaged when asked.
    void Restart(bool damage = false)
    {
        // A mixer pointer from an earlier Make is no longer valid after this; the test calls Make
        // again.
        mMonitor.reset();
        Build();
        // One flipped bit is enough to make the guard word wrong. This must happen after Build has
        // set up the storage and before Make reads the block, and it relies on the offset found by
        // the last Make.
        if (damage)
            mStorage->GetStartAddress()[mMonitorBlock] ^= 1;
    }
    std::unique_ptr<cDSPM5637x> mCore1;
    std::unique_ptr<cMonitorMixerDriver> mMonitor;
    long mMonitorBlock = 0;
    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mMapper = nullptr;
    cProbeNetObject* mUI = nullptr;
};

// Core 1's words are marked with 0x10000.
constexpr ULONG kMonitorMixerCore1 = 0x10000;

} // namespace

TEST_F(MonitorMixerTest, AFreshImageWritesUnityOutputsAndTrims)
{
    cMonitorMixer* mixer = Make();
    EXPECT_STREQ(mixer->GetObjectName(), "Monitor Mixer");
    EXPECT_EQ(mixer->GetNumberOfParameters(), 8);

    // Both trims are written again when the mapper's talkback state arrives over the sync link.
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AE, MonitorMixerSd23(-6164)},
                                 {0x8AF, MonitorMixerSd23(-6164)},
                                 {0x8AD, 0x7FFFFF},
                                 {0x8AD, 0x7FFFFF},
                                 {kMonitorMixerCore1 | 0x8AD, 0x7FFFFF},
                                 {kMonitorMixerCore1 | 0x8AD, 0x7FFFFF}}));
    EXPECT_FALSE(mixer->IsTalkbackActive());
}

TEST_F(MonitorMixerTest, OutputGainsMutesAndTheirWords)
{
    cMonitorMixer* mixer = Make();
    mUI = Probe("UI", 8);
    cProbeNetObject* screen = Probe("Screen", 8);
    Listen("Monitor Mixer", screen, 0x1000, 8);
    mSink.Clear();
    struct sCase
    {
        int gain;
        ULONG word;
    };
    // The output word is the coefficient of gain - 6164. Gain 6164 gives 0 and so full scale;
    // -26603 gives -32767, the lowest value still looked up; -26604 would give -32768 and is
    // written as 0.
    const std::vector<sCase> cases = {{6164, 0x7FFFFF}, {0, MonitorMixerSd23(-6164)}, {-26603, MonitorMixerSd23(-32767)},
                                      {-26604, 0},      {-32767, 0},      {-20000, MonitorMixerSd23(-26164)}};
    for (const sCase& c : cases) {
        Set(mixer, 0x1000, Word(GainToUWORD(GAIN(c.gain))));
        Set(mixer, 0x1002, Word(GainToUWORD(GAIN(c.gain))));
        EXPECT_EQ(TakeAll(), (tPairs{{0x8AE, c.word}, {0x8AF, c.word}})) << c.gain;
    }
    Set(mixer, 0x1000, Word(GainToUWORD(-1280)));
    Set(mixer, 0x1001, {1});
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AE, MonitorMixerSd23(-1280 - 6164)}, {0x8AE, 0}}));
    // The new gain is stored while muted, and the unmute below writes it: -2560 - 6164, not the
    // older -1280.
    Set(mixer, 0x1000, Word(GainToUWORD(-2560)));
    EXPECT_TRUE(TakeAll().empty()) << "a muted output keeps quiet";
    Set(mixer, 0x1001, {0});
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AE, MonitorMixerSd23(-2560 - 6164)}}));
    EXPECT_EQ(mixer->GetWedgeGain(), -2560);
    // Two gain messages per case and the four after the loop, 16 in all. The gain set while muted
    // counts too, although it wrote no word.
    EXPECT_EQ(Params(screen).size(), 2 * cases.size() + 4) << "every message is passed on";

    // A message without its value changes nothing.
    ExpectError("Message too short");
    // A gain takes two bytes and a mute one, so both messages are one byte short. The IEM gain
    // stays at -20000 from the last case.
    Set(mixer, 0x1002, {1});
    Set(mixer, 0x1003, {});
    EXPECT_TRUE(TakeAll().empty());
    EXPECT_EQ(mixer->GetIEMGain(), -20000);
}

TEST_F(MonitorMixerTest, PFLTrimFollowsItsActivityAndTheTalkbackDimNeverWraps)
{
    cMonitorMixer *mixer = Make();
    mUI = Probe("UI", 8);
    mSink.Clear();
    Set(mixer, 0x1004, Word(GainToUWORD(-1536)));
    Set(mixer, 0x1005, Word(GainToUWORD(-768)));
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, 0x7FFFFF}, {kMonitorMixerCore1 | 0x8AD, 0x7FFFFF}})) << "inactive trims are 0 dB";
    // Listening to a channel in PFL on PAFL 0: the DCA object has the trim of PAFL 0 applied.
    ListenToInput(0, true);
    // Only the trim of the bus that is listened to changes. PAFL 1 keeps 0 dB on core 1 although
    // -768 is stored for it.
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, MonitorMixerSd23(-1536)}}));
    ListenToInput(0, false);
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, 0x7FFFFF}}));
    ListenToInput(0, true);
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, MonitorMixerSd23(-1536)}}));
    // Trims are numbered 0 and 1; number 2 is ignored without a write.
    mixer->SetPFLTrim(2);
    EXPECT_TRUE(TakeAll().empty());

    // Dim on talkback: both trims 20 dB lower while the mapper's talkback is on.
    Set(mixer, 0x1006, {1});
    // Turning the option on writes both trims again, but with unchanged values, because talkback
    // is still off.
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, MonitorMixerSd23(-1536)}, {kMonitorMixerCore1 | 0x8AD, 0x7FFFFF}}));
    mMapper->SetParameter(0x105E, {1}, true);
    Pump();
    EXPECT_TRUE(mixer->IsTalkbackActive());
    // The dim of 5120 is added to an inactive trim as well: PAFL 1 goes from 0 to -5120, still
    // without its stored -768.
    EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, MonitorMixerSd23(-1536 - 5120)}, {kMonitorMixerCore1 | 0x8AD, MonitorMixerSd23(-5120)}}));

    // A trim near or at minus infinity stays silent under the dim.
    struct sCase {
        UWORD code;
        int expected;
    };
    // The sum is held at -32767. -27647 - 5120 lands exactly there and -27646 one step above.
    // -30000 - 5120 = -35120 does not fit in 16 bits and would wrap to +30416, a loud gain instead
    // of silence.
    const std::vector<sCase> cases = {{0, -32767}, {1, -32767}, {GainToUWORD(-27647), -32767},
                                      {GainToUWORD(-27646), -32766}, {GainToUWORD(-30000), -32767}};
    for (const sCase& c : cases) {
        Set(mixer, 0x1004, Word(c.code));
        EXPECT_EQ(mixer->PFLTrimAttenuation(0), c.expected) << c.code;
        EXPECT_EQ(TakeAll(), (tPairs{{0x8AD, MonitorMixerSd23(c.expected)}})) << c.code;
    }
    mMapper->SetParameter(0x105E, {0}, true);
    Pump();
    // Without the dim, the stored trim of the last case applies again on PAFL 0, which is still
    // listened to. PAFL 1 is inactive and returns to 0.
    EXPECT_EQ(mixer->PFLTrimAttenuation(0), -30000);
    EXPECT_EQ(mixer->PFLTrimAttenuation(1), 0);
}

TEST_F(MonitorMixerTest, APressedPFLSwitchesTheMonitorOutputsItNeeds)
{
    cMonitorMixer* mixer = Make();
    cProbeNetObject* screen = Probe("Screen", 8);
    Listen("Monitor Mixer", screen, 0x1000, 8);
    struct sCase {
        bool wedgeMuted, iemMuted;
        bool wedge, iem;
        bool wedgeAfter, iemAfter;
        std::vector<UWORD> informed;
    };
    // In these rows an output ends unmuted exactly when the PFL needs it. The methods listed are
    // those whose mute really changed: in the second row only the IEM goes from open to muted, so
    // only 0x1003 is sent.
    const std::vector<sCase> cases = {
        {true, true, true, true, false, false, {0x1001, 0x1003}},
        {false, false, true, false, false, true, {0x1003}},
        {false, true, true, false, false, true, {}},
        {false, false, false, true, true, false, {0x1001}},
        {true, false, false, true, true, false, {}},
        {true, true, false, false, true, true, {}},
    };
    cProbeNetObject* setter = Probe("Setter", 8);
    for (const sCase& c : cases) {
        // The starting mutes go in as ordinary messages, which also reach the screen and the DSP.
        // Both records are therefore cleared before the call under test.
        Send(setter, mixer, 0x1001, {UBYTE(c.wedgeMuted)});
        Send(setter, mixer, 0x1003, {UBYTE(c.iemMuted)});
        screen->ClearReceived();
        mSink.Clear();
        mixer->ControlMonitorChannels(c.wedge, c.iem);
        Pump();
        EXPECT_EQ(mixer->GetWedgeMute(), c.wedgeAfter);
        EXPECT_EQ(mixer->GetIEMMute(), c.iemAfter);
        std::vector<UWORD> informed;
        for (const auto& m : Params(screen))
            informed.push_back(m.mMethod);
        EXPECT_EQ(informed, c.informed) << c.wedge << c.iem;
        EXPECT_EQ(TakeAll().size(), c.informed.size()) << "one word per change";
    }
}

TEST_F(MonitorMixerTest, StoredValuesSurviveARestartAndASyncLinkReadsThem)
{
    cMonitorMixer* mixer = Make();
    mUI = Probe("UI", 8);
    Set(mixer, 0x1000, Word(GainToUWORD(-512)));
    Set(mixer, 0x1003, {1});
    Set(mixer, 0x1005, Word(GainToUWORD(-2048)));
    Set(mixer, 0x1006, {1});
    Restart();
    // Everything was built again, so the values below can only come from the stored image.
    mixer = Make();
    EXPECT_EQ(mixer->GetWedgeGain(), -512);
    EXPECT_TRUE(mixer->GetIEMMute());
    EXPECT_EQ(mixer->GetPFLTrim(1), -2048);
    EXPECT_TRUE(mixer->GetDimOnTalkback());

    cProbeNetObject* late = Probe("Late", 8);
    for (UWORD m = 0x1000; m < 0x1007; ++m)
        CreateAssignmentsUtility("Monitor Mixer", m, "Late", m, false, 0, 1);
    Pump();
    // One entry per method from 0x1000 on. Values that were not set come out as their defaults: 0
    // for the wedge mute, and 0x8000, the code of gain 0, for the IEM gain and the trim of PAFL 0.
    const std::vector<tBytes> expected = {Word(GainToUWORD(-512)), {0}, Word(0x8000), {1},
                                          Word(0x8000),            Word(GainToUWORD(-2048)), {1}};
    for (UWORD m = 0; m < 7; ++m)
        EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(0x1000 + m).at(0)), expected[m]) << m;

    // With the guard word wrong, the whole block is given up: all four values return to their
    // defaults, though only one bit of the image was changed.
    Restart(true);
    mixer = Make();
    EXPECT_EQ(mixer->GetWedgeGain(), 0);
    EXPECT_FALSE(mixer->GetIEMMute());
    EXPECT_EQ(mixer->GetPFLTrim(1), 0);
    EXPECT_FALSE(mixer->GetDimOnTalkback());
}
