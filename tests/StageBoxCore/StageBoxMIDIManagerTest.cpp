// The rack's MIDI control against the real input mixer and DCA object: MIDI
// in on the port parameters, pending values applied on the tick, the mixers'
// own changes out as MIDI, scenes, selection, clock and SysEx.
#include "StageBoxMIDITestSupport.h"

namespace {

using StageBoxMIDIManagerTest = cStageBoxMIDITest;

TEST_F(StageBoxMIDIManagerTest, NoteOnMutesAtTheNextTickAndPassesOnToOtherPortsOnly)
{
    MIDIIn({0x90, 0x20, 0x40});
    EXPECT_FALSE(mMixer->GetInputMute(0)) << "applied only on the tick";
    Tick();
    EXPECT_TRUE(mMixer->GetInputMute(0));
    EXPECT_EQ(MIDIOut(mOther), (tMIDI{0x90, 0x20, 0x40}));
    EXPECT_TRUE(MIDIOut(mPort).empty()) << "never echoed to the sender, and no report for a MIDI change";

    // Velocity 0 is a note off: it does not unmute; 1 to 63 does.
    MIDIIn({0x90, 0x20, 0x00});
    Tick();
    EXPECT_TRUE(mMixer->GetInputMute(0));
    MIDIIn({0x90, 0x20, 0x3F});
    Tick();
    EXPECT_FALSE(mMixer->GetInputMute(0));

    // Another channel changes nothing but still reaches the other port.
    mOther->ClearReceived();
    MIDIIn({0x91, 0x20, 0x7F});
    Tick();
    EXPECT_FALSE(mMixer->GetInputMute(0));
    EXPECT_EQ(MIDIOut(mOther), (tMIDI{0x91, 0x20, 0x7F}));
}

TEST_F(StageBoxMIDIManagerTest, NRPNLevelsAndAssignmentsWithRunningStatus)
{
    struct sCase {
        UBYTE value;
        UWORD code;
    } cases[] = {{0x00, 0}, {0x7F, 35327}, {107, 32747}, {1, 19073}};
    for (const sCase& c : cases) {
        MIDIIn({0xB0, 0x63, 0x20, 0x62, 0x17, 0x06, c.value});
        Tick();
        EXPECT_EQ(GainToUWORD(mMixer->GetInputAttributes(0).mMainGain.mCurrent), c.code) << int(c.value);
    }
    // Two data entries before a tick: only the second is applied (running status, address kept).
    MIDIIn({0xB0, 0x63, 0x21, 0x62, 0x17, 0x06, 0x10, 0x06, 0x7F});
    Tick();
    EXPECT_EQ(GainToUWORD(mMixer->GetInputAttributes(1).mMainGain.mCurrent), 35327);

    // DCA assignment: 0x5F assigns DCA 32; 0x60 would be DCA 33 and is ignored.
    MIDIIn({0xB0, 0x63, 0x22, 0x62, 0x40, 0x06, 0x5F, 0x06, 0x60});
    Tick();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mDCAAssign[31], 1);
    // Send level to mix 6, and the main assignment.
    MIDIIn({0xB0, 0x63, 0x23, 0x62, 0x26, 0x06, 0x7F, 0x62, 0x18, 0x06, 0x00});
    Tick();
    EXPECT_EQ(GainToUWORD(mMixer->GetInputAttributes(3).mAuxGain[6].mCurrent), 35327);
    EXPECT_EQ(mMixer->GetInputAttributes(3).mMainOn, 0);

    // A DCA past the 32 changes nothing else of the strip either: input 5's main stays off.
    MIDIIn({0xB0, 0x63, 0x24, 0x62, 0x18, 0x06, 0x00});
    Tick();
    ASSERT_EQ(mMixer->GetInputAttributes(4).mMainOn, 0);
    MIDIIn({0xB0, 0x63, 0x24, 0x62, 0x40, 0x06, 0x60, 0x06, 0x7F});
    Tick();
    EXPECT_EQ(mMixer->GetInputAttributes(4).mMainOn, 0);
    for (int d = 0; d < 32; ++d)
        EXPECT_EQ(mMixer->GetInputAttributes(4).mDCAAssign[d], 0) << d;

    // DCA 5's level (strip byte 16 + 4).
    MIDIIn({0xB0, 0x63, 0x14, 0x62, 0x17, 0x06, 0x7F});
    Tick();
    EXPECT_EQ(GainToUWORD(mDCA->GetDCA(4).mGain.mCurrent), 35327);
}

TEST_F(StageBoxMIDIManagerTest, MixerChangesGoOutAsMIDIAndDropOlderPendingValues)
{
    Console(cInputMixer::M_MAIN_GAIN + 0, Code(0)); // 0 dB
    Console(cInputMixer::M_MUTE + 95, {1});
    Console(cInputMixer::M_MUTE + 96, {1}); // input 97: no strip byte
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xB0, 0x63, 0x20, 0x62, 0x17, 0x06, 107, 0x90, 127, 127, 127, 0}));
    EXPECT_EQ(MIDIOut(mOther), MIDIOut(mPort));

    // A pending MIDI level is dropped when the mixer reports a newer one.
    MIDIIn({0xB0, 0x63, 0x20, 0x62, 0x17, 0x06, 0x7F});
    Console(cInputMixer::M_MAIN_GAIN + 0, Code(-256));
    Tick();
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, -256);
}

TEST_F(StageBoxMIDIManagerTest, GainCodeScaling)
{
    struct sCase {
        UWORD code;
        UBYTE value;
    } cases[] = {{0, 0}, {18944, 1}, {19072, 1}, {19073, 1}, {32768, 107}, {35327, 127}, {35328, 127}, {65535, 127}};
    for (const sCase& c : cases)
        EXPECT_EQ(cStageBoxMIDIManager::GainCodeToValue(c.code), c.value) << c.code;
}

TEST_F(StageBoxMIDIManagerTest, BankAndProgramChangeRecallUserScenesOnly)
{
    MIDIIn({0xB0, 0x00, 0x01, 0xC0, 0x05});
    EXPECT_EQ(mScenes->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{Word(133)}));
    // Bank 4 is refused and leaves bank 1.
    MIDIIn({0xB0, 0x00, 0x04, 0xC0, 0x06});
    EXPECT_EQ(mManager->GetBank(), 1);
    // Bank 3: program 115 is scene 499, 116 would be scene 500 and 117 the loopback test scene.
    mScenes->ClearReceived();
    MIDIIn({0xB0, 0x00, 0x03, 0xC0, 115, 116, 117});
    EXPECT_EQ(mScenes->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{Word(499)}));

    // The scene manager's report goes out as bank select and program change.
    mPort->ClearReceived();
    mScenes->Send(0, mManager->GetHandle(), 0x1005, Word(133));
    Pump();
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xB0, 0x00, 0x01, 0xC0, 0x05}));
    mScenes->Send(0, mManager->GetHandle(), 0x1005, Word(0xFFFF));
    Pump();
    EXPECT_EQ(MIDIOut(mPort).size(), 5u);
    // Banks of 128 scenes: 255 is the last of bank 1, 256 the first of bank 2.
    mPort->ClearReceived();
    mScenes->Send(0, mManager->GetHandle(), 0x1005, Word(255));
    mScenes->Send(0, mManager->GetHandle(), 0x1005, Word(256));
    Pump();
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xB0, 0x00, 0x01, 0xC0, 0x7F, 0xB0, 0x00, 0x02, 0xC0, 0x00}));
    EXPECT_EQ(mManager->GetBank(), 2);
}

TEST_F(StageBoxMIDIManagerTest, KeyPressureSelectsAndSelectionMessagesGoOut)
{
    cProbeNetObject* banks = Probe("Bank Switcher", 4);
    CreateAssignmentsUtility("MIDI Manager", 0x1003, "Bank Switcher", 0x1003, true, 0, 0);
    LinkAll();
    MIDIIn({0xA0, 0x30, 0x01});
    Tick();
    EXPECT_EQ(banks->DataReceivedWithMethod(0x1003), (std::vector<tBytes>{tBytes{eInputChannelStrip, 16, 16}}));
    // The same again changes nothing, so nothing follows; pressure 0 selects the main.
    MIDIIn({0xA0, 0x30, 0x01});
    Tick();
    EXPECT_EQ(banks->DataReceivedWithMethod(0x1003).size(), 1u);
    MIDIIn({0xA0, 0x30, 0x00});
    Tick();
    ASSERT_EQ(banks->DataReceivedWithMethod(0x1003).size(), 2u);
    EXPECT_EQ(banks->DataReceivedWithMethod(0x1003)[1][0], eMainChannelStrip);

    // From the surface: DCA 1, nothing, and a bus that does not exist.
    mPort->ClearReceived();
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eDCAChannelStrip, 0});
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eNoChannelStrip, 0});
    Pump();
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xA0, 0x10, 0x01, 0xA0, 0x00, 0x00}));
    ExpectError("Mix Channel Type 4 Number 9 does not exist");
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eMonoAuxChannelStrip, 9});
    ExpectError("Mono FX Send Channel 5 does not exist");
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eMonoFXSendChannelStrip, 5});
    Pump();
    EXPECT_EQ(MIDIOut(mPort).size(), 6u);
    // Input 96 has strip byte 127; input 97 would need 128, which no data byte holds.
    mPort->ClearReceived();
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eInputChannelStrip, 95});
    banks->Send(0, mManager->GetHandle(), 0x1003, tBytes{eInputChannelStrip, 96});
    Pump();
    EXPECT_EQ(MIDIOut(mPort), (tMIDI{0xA0, 0x7F, 0x01}));

    // Strip bytes 0 to 15 count the two mono FX sends first, then the stereo one.
    banks->ClearReceived();
    MIDIIn({0xA0, 0x01, 0x01});
    Tick();
    MIDIIn({0xA0, 0x02, 0x01});
    Tick();
    MIDIIn({0xA0, 0x03, 0x01}); // past the three: changes nothing
    Tick();
    const auto selected = banks->DataReceivedWithMethod(0x1003);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(tBytes(selected[0].begin(), selected[0].begin() + 2), (tBytes{eMonoFXSendChannelStrip, 1}));
    EXPECT_EQ(tBytes(selected[1].begin(), selected[1].begin() + 2), (tBytes{eStereoFXSendChannelStrip, 0}));
}

TEST_F(StageBoxMIDIManagerTest, ClockGivesTempoSkippingBurstsAndRestartingAfterAPause)
{
    cProbeNetObject* tempo = Probe("Tempo", 5);
    CreateAssignmentsUtility("MIDI Manager", 0x1004, "Tempo", 0x1004, false, 0, 0);
    LinkAll();
    // 120 beats per minute: a clock every 20.833 ms.
    auto clocks = [this](int count, double startMs) {
        for (int i = 0; i < count; ++i) {
            mNowMs = static_cast<qint64>(startMs + i * 20.8333);
            MIDIIn({0xF8});
        }
    };
    clocks(23, 1000000.0);
    EXPECT_TRUE(tempo->DataReceivedWithMethod(0x1004).empty());
    mNowMs = 1000000 + 479;
    MIDIIn({0xF8});
    MIDIIn({0xF8}); // a second clock in the same millisecond: skipped
    EXPECT_EQ(tempo->DataReceivedWithMethod(0x1004), (std::vector<tBytes>{Word(125)}));
    clocks(3, 1000000.0 + 24 * 20.8333);
    EXPECT_EQ(mCore.mTempos.back(), 120);
    EXPECT_EQ(mManager->GetLastTempo(), 120);

    // The tempo is rounded to the nearest beat: 23 intervals of 485 ms in all are 123.7.
    tempo->ClearReceived();
    for (int i = 0; i < 24; ++i) {
        mNowMs = 1500000 + (i < 23 ? i * 21 : 485);
        MIDIIn({0xF8});
    }
    EXPECT_EQ(tempo->DataReceivedWithMethod(0x1004), (std::vector<tBytes>{Word(124)}));

    // After a pause the count starts again: no tempo spanning the pause.
    tempo->ClearReceived();
    clocks(23, 2000000.0);
    EXPECT_TRUE(tempo->DataReceivedWithMethod(0x1004).empty());
    clocks(1, 2000000.0 + 23 * 20.8333);
    EXPECT_EQ(tempo->DataReceivedWithMethod(0x1004).size(), 1u);
}

TEST_F(StageBoxMIDIManagerTest, SysexNamesColoursAndPreampQueries)
{
    auto sysex = [](UBYTE command, UBYTE strip, tMIDI data) {
        tMIDI m{0xF0};
        m.insert(m.end(), std::begin(cStageBoxMIDIManager::kSysexId), std::end(cStageBoxMIDIManager::kSysexId));
        m.insert(m.end(), {0x01, 0x00, 0x00, command, strip});
        m.insert(m.end(), data.begin(), data.end());
        m.push_back(0xF7);
        return m;
    };
    MIDIIn(sysex(0x03, 0x20, {'K', 'i', 'c', 'k'}));
    EXPECT_EQ(mCore.mNames[std::make_pair(int(eInputChannelStrip), 0)], "Kick    ");
    ExpectError("Error in MIDI string: String contains invalid character '$'");
    MIDIIn(sysex(0x03, 0x20, {'C', 'a', '$', 'h'}));
    EXPECT_EQ(mCore.mNames[std::make_pair(int(eInputChannelStrip), 0)], "Kick    ");
    // A name longer than eight bytes is cut, never overruns.
    MIDIIn(sysex(0x03, 0x21, {'S', 'n', 'a', 'r', 'e', ' ', 'T', 'o', 'p', 'X'}));
    EXPECT_EQ(mCore.mNames[std::make_pair(int(eInputChannelStrip), 1)], "Snare To");

    mPort->ClearReceived();
    MIDIIn(sysex(0x01, 0x20, {}));
    EXPECT_EQ(MIDIOut(mPort), sysex(0x02, 0x20, {'K', 'i', 'c', 'k', ' ', ' ', ' ', ' '}));
    mPort->ClearReceived();
    MIDIIn(sysex(0x06, 0x11, {9}));
    MIDIIn(sysex(0x04, 0x11, {}));
    EXPECT_EQ(MIDIOut(mPort), sysex(0x05, 0x11, {9}));
    mPort->ClearReceived();
    MIDIIn(sysex(0x07, 65, {}));
    EXPECT_TRUE(MIDIOut(mPort).empty());
    MIDIIn(sysex(0x0A, 64, {}));
    EXPECT_EQ(MIDIOut(mPort), sysex(0x0B, 64, {0}));

    // A SysEx for another MIDI channel is not for this rack.
    mPort->ClearReceived();
    tMIDI otherChannel = sysex(0x03, 0x20, {'T', 'o', 'm'});
    otherChannel[8] = 0x01;
    MIDIIn(otherChannel);
    EXPECT_EQ(mCore.mNames[std::make_pair(int(eInputChannelStrip), 0)], "Kick    ");
    otherChannel = sysex(0x01, 0x20, {});
    otherChannel[8] = 0x01;
    MIDIIn(otherChannel);
    EXPECT_TRUE(MIDIOut(mPort).empty());
}

TEST_F(StageBoxMIDIManagerTest, ChannelIsCheckedStoredAndKept)
{
    cProbeNetObject* setup = Probe("Setup", 1);
    setup->Send(0, mManager->GetHandle(), 0x1000, {5});
    Pump();
    EXPECT_EQ(mManager->GetMIDIChannel(), 5);
    ExpectError("MIDI Channel Out of range");
    setup->Send(0, mManager->GetHandle(), 0x1000, {16});
    Pump();
    EXPECT_EQ(mManager->GetMIDIChannel(), 0);
    setup->Send(0, mManager->GetHandle(), 0x1000, {7});
    Pump();
    mManager.reset();
    Build();
    Make();
    EXPECT_EQ(mManager->GetMIDIChannel(), 7);
    MIDIIn({0x97, 0x21, 0x7F});
    Tick();
    EXPECT_TRUE(mMixer->GetInputMute(1));
}

} // namespace
