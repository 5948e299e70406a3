// "Input Mixer": its parameter map, the words it writes, gangs, MIDI and bad input.
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "MixerTestSupport.h"

namespace {

// The tests act on the mixer through messages from probes and through direct calls, then compare
// three results: the words written for the FPGA, the informs that linked probes received and the
// stored attributes of the inputs. Stereo pairs and gangs set before Build are what the mixer
// finds when it is constructed; a pairing made later takes effect when the driver is told. The
// sink and the probes keep what they receive, so a test clears them before the step it wants to
// isolate.
class InputMixerTest : public cMixerTest
{
protected:
    // Raw-gain informs a probe received, as (input, bus, gain).
    static std::vector<std::tuple<int, int, GAIN>> RawInforms(const cProbeNetObject* probe)
    {
        std::vector<std::tuple<int, int, GAIN>> out;
        for (const cQZNetMessage& m : probe->Received())
            if (m.mMethod >= cInputMixer::M_RAW_GAIN && m.mMethod < cInputMixer::M_MAIN_GAIN) {
                // The method number packs input and bus as 64 * input + bus: an offset of 332 is
                // input 5, bus 12. The range ends at M_MAIN_GAIN because 128 inputs of 64 buses
                // fill the 0x2000 methods between the two bases.
                const int x = m.mMethod - cInputMixer::M_RAW_GAIN;
                out.emplace_back(x / 64, x % 64, UWORDToGain(m.GetDataBufferUWORD(0)));
            }
        return out;
    }
};

} // namespace

TEST_F(InputMixerTest, FaderMessageWritesOnlyTheCoefficientsThatChangeAndIsPassedOn)
{
    Build();
    EXPECT_EQ(mMixer->GetNumberOfParameters(), 56384);
    EXPECT_STREQ(mMixer->GetObjectName(), "Input Mixer");
    // A fresh image: every fader off, nothing to write.
    EXPECT_TRUE(MixerWords().empty());

    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    for (cProbeNetObject* p : {surface, screen}) {
        // The last argument is the number of methods linked in a row: one fader here, and buses 12
        // and 13, the main left and right, on the next line.
        Listen("Input Mixer", p, cInputMixer::M_MAIN_GAIN + 5, 1);
        Listen("Input Mixer", p, UWORD(cInputMixer::M_RAW_GAIN + 64 * 5 + 12), 2);
    }
    SendParam(surface, cInputMixer::M_MAIN_GAIN + 5, Code(0));

    // With the fader at 0 this mono input reaches both main buses at -1024. A side of a stereo
    // pair reaches its one main bus at the fader's own value, as the pairing test shows.
    const std::vector<std::pair<UWORD, ULONG>> expected = {{Address(5, 12), FPGAWord(-1024)},
                                                           {Address(5, 13), FPGAWord(-1024)}};
    EXPECT_EQ(MixerWords(), expected);
    // The sender does not hear its own message back; both hear the new matrix gains.
    EXPECT_EQ(Methods(surface), (std::vector<UWORD>{0x1000 + 64 * 5 + 12, 0x1000 + 64 * 5 + 13}));
    // The matrix gains are informed first and the fader message is passed on last, so the order of
    // this list is part of the check.
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x1000 + 64 * 5 + 12, 0x1000 + 64 * 5 + 13, 0x3005}));
    EXPECT_EQ(RawInforms(screen)[0], std::make_tuple(5, 12, GAIN(-1024)));

    // The same value again changes no coefficient and informs no new gain.
    mSink.Clear();
    screen->ClearReceived();
    SendParam(surface, cInputMixer::M_MAIN_GAIN + 5, Code(0));
    // This proves that a word is written for a changed gain and not for each message.
    EXPECT_TRUE(MixerWords().empty());
    EXPECT_TRUE(RawInforms(screen).empty());

    // A gain below -26603 gives a zero coefficient.
    SendParam(surface, cInputMixer::M_MAIN_GAIN + 5, Code(-26000));
    // The fader's -26000 becomes -27024 on the bus after the 1024 taken off above, which is below
    // the limit. The word is still 3, so a bus that is off must not be looked for as a zero word.
    EXPECT_EQ(MixerWords().back(), std::make_pair(Address(5, 13), ULONG(3)));
    EXPECT_EQ(cInputMixerDriver::GainToCoefficient(MINUS_INFINITY, 0), 0u);
    // Gain 0 is looked up at -6164. With the same offset the limit of -26603 lands on -32767, one
    // above the lowest signed 16-bit number.
    EXPECT_EQ(cInputMixerDriver::GainToCoefficient(0, 0), ULONG(gCoeffLookup.GetCoeff(-6164)));
}

TEST_F(InputMixerTest, StoredStateSurvivesARestartAndIsWrittenAgain)
{
    Build();
    mMixer->SetMainGain(7, -512);
    mMixer->SetAuxGain(7, 6, -256);
    // The second Build is the restart: nothing is set after it, so the values checked below can
    // come only from the stored image.
    Build();
    EXPECT_EQ(mMixer->GetInputAttributes(7).mMainGain.mCurrent, -512);
    const auto words = MixerWords();
    // Written at construction: main left and right and the aux send of input 7, nothing else.
    EXPECT_EQ(words.size(), 3u);
    // The aux send follows the fader: -512 from the fader plus -256 from the send gives -768.
    EXPECT_NE(std::find(words.begin(), words.end(), std::make_pair(Address(7, 6), FPGAWord(-768))), words.end());
}

TEST_F(InputMixerTest, GangCarriesTheFaderToItsMembersOnlyWhenLinked)
{
    // The gang must exist before Build and links the fader alone. That is why the mute sent later
    // stays on input 5.
    mGanging.MakeInputGang(2, {5, 6, 9}, {sChannelGang::sAttributes::eFader});
    Build();
    mMixer->SetMIDIManager(&mMIDI);
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    for (UWORD input : {5, 6, 9})
        Listen("Input Mixer", screen, UWORD(cInputMixer::M_MAIN_GAIN + input), 1);
    Listen("Input Mixer", surface, UWORD(cInputMixer::M_MAIN_GAIN + 5), 1);

    SendParam(surface, cInputMixer::M_MAIN_GAIN + 5, Code(-256));
    for (UBYTE input : {5, 6, 9})
        EXPECT_EQ(mMixer->GetInputAttributes(input).mMainGain.mCurrent, -256) << int(input);
    // The other members are informed first, and the input that was addressed comes last.
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x3006, 0x3009, 0x3005}));
    for (const cQZNetMessage& m : Params(screen))
        EXPECT_EQ(m.GetDataBufferUWORD(0), GainToUWORD(-256));
    // The surface is linked to this fader too, but it sent the message and so gets nothing back.
    EXPECT_TRUE(Params(surface).empty());
    // MIDI hears of the addressed input only, not of the members that followed. The gain is
    // reported as a word offset by 32768: 32768 - 256 = 32512.
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"InputMainGain 5 32512"}));

    // The mute is not linked in this gang, nor is the LCR mode ever.
    SendParam(surface, cInputMixer::M_MUTE + 5, {1});
    EXPECT_TRUE(mMixer->GetInputMute(5));
    EXPECT_FALSE(mMixer->GetInputMute(6));
    // An input starts in LCR mode, so sending 0, which is LR, makes a difference that would show
    // on input 6 if the gang carried it.
    SendParam(surface, cInputMixer::M_LCR_MODE + 5, {0});
    EXPECT_EQ(mMixer->GetInputAttributes(5).mLCRMode, eLCRModeLR);
    EXPECT_EQ(mMixer->GetInputAttributes(6).mLCRMode, eLCRModeLCR);
}

TEST_F(InputMixerTest, DCAAssignmentFollowsTheRoutingLinkOfTheGangAndIsReported)
{
    // Only the routing link is on, so the assignment can reach inputs 6 and 9 by no other link.
    mGanging.MakeInputGang(2, {5, 6, 9}, {sChannelGang::sAttributes::eRouting});
    Build();
    mMixer->SetMIDIManager(&mMIDI);
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    for (UWORD input : {5, 6, 9})
        Listen("Input Mixer", screen, UWORD(cInputMixer::M_DCA_ASSIGN + 32 * input + 4), 1);

    // Each input has 32 methods here, one for each DCA: 32 * 5 + 4 is DCA 4 of input 5.
    SendParam(surface, cInputMixer::M_DCA_ASSIGN + 32 * 5 + 4, {1});
    for (UBYTE input : {5, 6, 9})
        EXPECT_EQ(mMixer->GetInputAttributes(input).mDCAAssign[4], 1) << int(input);
    // Input 7 lies between the members without being one, so a copy to a range of inputs instead
    // of the listed ones would show here.
    EXPECT_EQ(mMixer->GetInputAttributes(7).mDCAAssign[4], 0);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0xDA00 + 32 * 6 + 4, 0xDA00 + 32 * 9 + 4, 0xDA00 + 32 * 5 + 4}));
    EXPECT_EQ(mMIDI.mReports, (std::vector<std::string>{"InputDCA 5 4 1"}));
}

TEST_F(InputMixerTest, GangSynchronisationCopiesFaderPansAndRouting)
{
    Build();
    mDCA->TellMixersOfSettings();
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Input Mixer", screen, cInputMixer::M_MAIN_GAIN + 4, 1);
    Listen("Input Mixer", screen, UWORD(cInputMixer::M_AUX_PAN + 64 * 4 + 10), 1);
    mMixer->SetMainGain(1, -300);
    mMixer->SetGroupSwitch(1, 0, true);
    mMixer->SetAuxGain(1, 6, -100);
    // The DCA comes first and the input second, the reverse of SetGroupSwitch and SetAuxGain: this
    // puts input 1 on DCA 7.
    mMixer->SetDCAGroupAssign(7, 1, true);
    mMixer->SetAuxPan(mMixer->GetInputAttributesArray(), 1, 10, 0x1000, true, false);
    // The three calls each copy a part of the settings from input 1 to input 4, and all three are
    // needed for the checks below.
    mMixer->SyncMainGain(1, 4);
    mMixer->SyncMainRouting(1, 4);
    mMixer->SyncAuxPans(1, 4);
    Pump();
    const sInputAttributes& to = mMixer->GetInputAttributes(4);
    EXPECT_EQ(to.mMainGain.mCurrent, -300);
    EXPECT_EQ(to.mGroupOn[0], 1);
    EXPECT_EQ(to.mAuxGain[6].mCurrent, -100);
    EXPECT_EQ(to.mDCAAssign[7], 1);
    EXPECT_EQ(to.mAuxPan[10].mCurrent, 0x1000);
    // Bus 0 is group 0, switched on for input 1 only. A gain of -300 here shows that the copy also
    // recomputed input 4 instead of just storing the switch.
    EXPECT_EQ(mMixer->GetRawGain(4, 0), -300);
    ASSERT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(Params(screen)[0].GetDataBufferUWORD(0), GainToUWORD(-300));
    // A pan is stored with its position in the high byte and sent as the position alone: 0x1000
    // goes out as 0x10.
    EXPECT_EQ(Params(screen)[1].GetDataBufferUWORD(0), 0x10);
}

// A gang record from a peer or a scene may name an input member of 128 or
// more (its links take the low seven bits): the mixer settings are copied
// only between inputs the mixer has, and no other input changes.
TEST_F(InputMixerTest, AGangMemberBeyondTheInputsCopiesNoMixerSettings)
{
    Build();
    // Inputs 0 and 72 get gains of their own because they are what the low seven bits of 128 and
    // 200 name. A copy to the wrapped number would overwrite one with the other's or change input
    // 0's partner.
    mMixer->SetMainGain(0, -300);
    mMixer->SetMainGain(72, -700);
    cChannelGangingMaster ganging(*mStorage);
    ganging.SetInputMixer(mMixer);
    cProbeNetObject* peer = Probe("Gang Peer", 0);
    for (const UBYTE member : {UBYTE(128), UBYTE(200), UBYTE(254)}) {
        SCOPED_TRACE(int(member));
        tBytes record(cChannelGangingMaster::kRecordLength, 0);
        record[0] = 1; // an input gang
        // The record holds the kind of gang, then the member slots, then one flag for each link.
        // The slots not used are filled with 255, so 254 is the highest number tried as a member.
        for (int i = 0; i < sChannelGang::kMembers; ++i)
            record[1 + i] = 255;
        record[1] = 0;
        record[2] = member;
        // The four links are switched on together so that the bad member is met by the fader,
        // mute, pan and routing copies alike.
        for (const int a : {sChannelGang::sAttributes::eFader, sChannelGang::sAttributes::eMute,
                            sChannelGang::sAttributes::ePans, sChannelGang::sAttributes::eRouting})
            record[1 + sChannelGang::kMembers + a] = 1;
        ExpectError("is not an input: mixer settings not copied");
        AllowError("Can't find");
        Send(peer, &ganging, 0x1000, record);
        Pump();
        // Checking the errors inside the loop makes every member log its own refusal; one message
        // could otherwise stand for all three.
        VerifyAndClearErrors();
        EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, -300);
        EXPECT_EQ(mMixer->GetInputAttributes(72).mMainGain.mCurrent, -700);
        EXPECT_EQ(mMixer->GetInputAttributes(127).mMainGain.mCurrent, MINUS_INFINITY);
    }
    ganging.SetInputMixer(nullptr);
}

TEST_F(InputMixerTest, MIDISettersActOnTheLeftOfAPairAndNeverReportBack)
{
    // The number is that of the pair, not of an input: pair 1 is inputs 2 and 3.
    MakeStereo(1);
    Build();
    mMixer->SetMIDIManager(&mMIDI);
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Input Mixer", screen, cInputMixer::M_MAIN_GAIN + 2, 2);
    Listen("Input Mixer", screen, UWORD(cInputMixer::M_DCA_ASSIGN + 32 * 2 + 4), 1);
    Listen("Input Mixer", screen, UWORD(cInputMixer::M_DCA_ASSIGN + 32 * 3 + 4), 1);

    // Input 3 is the right side. The gain is stored on both sides, yet the single inform below
    // carries the left side's number, although the screen listens to both.
    mMixer->MIDISetMainGain(3, GainToUWORD(-128));
    Pump();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mMainGain.mCurrent, -128);
    EXPECT_EQ(mMixer->GetInputAttributes(3).mMainGain.mCurrent, -128);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{0x3002}));

    // An assignment made on the right side applies to the whole pair.
    screen->ClearReceived();
    // As in the mixer's own setter the DCA comes first: DCA 4, input 3.
    mMixer->MIDISetDCAGroupAssign(4, 3, true);
    Pump();
    EXPECT_EQ(mMixer->GetInputAttributes(2).mDCAAssign[4], 1);
    EXPECT_EQ(mMixer->GetInputAttributes(3).mDCAAssign[4], 1);
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{UWORD(0xDA00 + 32 * 2 + 4)}));
    // A change that came in by MIDI must not be reported to MIDI, or it would echo back to where
    // it came from.
    EXPECT_TRUE(mMIDI.mReports.empty());
}

TEST_F(InputMixerTest, AllInputSwitchInformsOnlyTheInputsThatChange)
{
    Build();
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    for (UWORD input = 0; input < 128; ++input)
        CreateAssignmentsUtility("Input Mixer", UWORD(cInputMixer::M_AUX_ON + 64 * input + 7), "Screen",
                                 UWORD(cInputMixer::M_AUX_ON + 64 * input + 7), false, 0, 0);
    Pump();
    // The switches start on, so turning off inputs 100 to 127 leaves exactly 28 that the message
    // below can change.
    for (UBYTE input = 100; input < 128; ++input)
        mMixer->SetAuxOnSwitch(input, 7, false);
    // Drops the informs caused by switching off, which would otherwise be counted with those of
    // the message.
    screen->ClearReceived();
    SendParam(surface, cInputMixer::M_ALL_AUX_ON + 7, {1});
    const auto methods = Methods(screen);
    ASSERT_EQ(methods.size(), 28u);
    // The first inform is for input 100, so the inputs below it, which were on already, were
    // passed over in silence.
    EXPECT_EQ(methods.front(), UWORD(0x5A00 + 64 * 100 + 7));
    for (UBYTE input = 0; input < 128; ++input)
        EXPECT_EQ(mMixer->GetInputAttributes(input).mAuxOn[7], 1);
}

TEST_F(InputMixerTest, RawGainMessageAndNewSendSourcePoint)
{
    Build();
    cProbeNetObject* remote = Probe("Remote", 0);
    // A raw gain goes straight to the matrix: the fader of input 3 is still off, and the bus is
    // written all the same.
    SendParam(remote, UWORD(cInputMixer::M_RAW_GAIN + 64 * 3 + 12), Code(-2000));
    EXPECT_EQ(MixerWords(), (std::vector<std::pair<UWORD, ULONG>>{{Address(3, 12), FPGAWord(-2000)}}));
    mSink.Clear();
    SendParam(remote, UWORD(cInputMixer::M_RAW_GAIN + 64 * 3 + 12), Code(-2000));
    EXPECT_TRUE(MixerWords().empty());
    // The next recompute of input 3 puts the gain law's value back.
    mMixer->SetMainMute(3, false);
    EXPECT_EQ(mMixer->GetRawGain(3, 12), MINUS_INFINITY);

    mSink.Clear();
    // A word carries the source point together with the gain. All 128 inputs of the bus are
    // therefore rewritten, although their gains are off and stay so.
    mDriver->SetSendSourcePoint(12, eInputSendPostPEQ);
    const auto words = MixerWords();
    ASSERT_EQ(words.size(), 128u);
    for (UBYTE input = 0; input < 128; ++input)
        EXPECT_EQ(words[input], std::make_pair(Address(input, 12), FPGAWord(MINUS_INFINITY, eInputSendPostPEQ)));
}

// A stereo send of a pair feeds each side into its own bus only: a gain a
// peer left on the crossed buses is taken off by the next switch.
TEST_F(InputMixerTest, AStereoSendOfAPairTakesTheCrossedBusesOff)
{
    // Pair 4 is inputs 8 and 9, the left side being twice the pair's number.
    MakeStereo(4);
    Build();
    const UBYTE left = 10, right = 11; // the stereo aux of the worked configuration
    mMixer->SetAuxGain(8, left, -256);
    // The fader of input 8 is off. Taking the send before the fader is what lets its -256 reach
    // the bus unchanged.
    mMixer->SetAuxPreSwitch(8, left, true);
    cProbeNetObject* remote = Probe("Remote", 0);
    // These two messages set the crossed gains, right input to left bus and left input to right
    // bus, which the setters would not produce for a pair.
    SendParam(remote, UWORD(cInputMixer::M_RAW_GAIN + 64 * 9 + left), Code(-2000));
    SendParam(remote, UWORD(cInputMixer::M_RAW_GAIN + 64 * 8 + right), Code(-2000));
    ASSERT_EQ(mMixer->GetRawGain(9, left), -2000);

    // The switch is on by default, so this message changes no setting. It still has to recompute
    // the send, which restores the straight gains and takes off the crossed ones.
    SendParam(remote, UWORD(cInputMixer::M_AUX_ON + 64 * 8 + left), {1});
    EXPECT_EQ(mMixer->GetRawGain(8, left), -256);
    EXPECT_EQ(mMixer->GetRawGain(9, right), -256);
    EXPECT_EQ(mMixer->GetRawGain(9, left), MINUS_INFINITY);
    EXPECT_EQ(mMixer->GetRawGain(8, right), MINUS_INFINITY);
}

TEST_F(InputMixerTest, StereoPairingResetsAPairOnceAndRecomputes)
{
    Build();
    mMixer->SetMainGain(8, -100);
    mMixer->SetMainGain(9, -100);
    MakeStereo(4);
    // MakeStereo only changes the configuration; the mixer acts on it when the driver is told.
    // Inputs 8 and 9 are newly paired here, so their faders go from -100 to off.
    mDriver->NewInputStereoConfiguration();
    const sInputAttributes& left = mMixer->GetInputAttributes(8);
    EXPECT_TRUE(left.IsLeftOfPair());
    EXPECT_TRUE(mMixer->GetInputAttributes(9).IsRightOfPair());
    EXPECT_EQ(left.mMainGain.mCurrent, MINUS_INFINITY);
    EXPECT_EQ(left.mMainGainLeft, 0);
    EXPECT_EQ(left.mLCRMode, eLCRModeLR);
    mMixer->SetMainGain(8, -100);
    // The pairs are the same as before, so this call must recompute without a reset, and the -100
    // just set has to survive.
    mDriver->NewInputStereoConfiguration();
    EXPECT_EQ(mMixer->GetInputAttributes(8).mMainGain.mCurrent, -100);
    EXPECT_EQ(mMixer->GetRawGain(8, 12), -100);
    EXPECT_EQ(mMixer->GetRawGain(9, 13), -100);
    // In a pair each side feeds its own main bus. The right input's gain on the left bus must be
    // off, where a mono input would feed both.
    EXPECT_EQ(mMixer->GetRawGain(9, 12), MINUS_INFINITY);
}

// Pairing or parting inputs gives those inputs the surround mode of their
// kind; every other input keeps the one it was given, a repeat of the same
// configuration (as the unit's at each connect) keeps all of them.
TEST_F(InputMixerTest, APairingChangeGivesItsOwnInputsTheirKindsModeAndKeepsEveryOthers)
{
    Build();
    cProbeNetObject* screen = Probe("Screen", 0);
    MakeStereo(4);
    mDriver->NewInputStereoConfiguration();
    // Three cases get a mode that is not their default: input 2 stays mono, 8 is in a pair
    // already, and 21 will become the right side of a new pair.
    for (UBYTE input : {2, 8, 21})
        SendParam(screen, UWORD(cInputMixer::M_LCR_MODE + input), {UBYTE(eLCRModeLCRPlus)});
    // Only input 8 was addressed, so the mode was carried across the pair to input 9.
    ASSERT_EQ(mMixer->GetInputAttributes(9).mLCRMode, eLCRModeLCRPlus);

    MakeStereo(10);
    mDriver->NewInputStereoConfiguration();
    // The repeat finds no input whose pairing has changed and must leave the modes as the first
    // call set them.
    mDriver->NewInputStereoConfiguration();
    for (UBYTE input : {2, 8, 9})
        EXPECT_EQ(mMixer->GetInputAttributes(input).mLCRMode, eLCRModeLCRPlus) << int(input);
    EXPECT_EQ(mMixer->GetInputAttributes(20).mLCRMode, eLCRModeLR);
    // Input 21 had LCRPlus and loses it, because being paired puts it back to LR, the mode of a
    // pair.
    EXPECT_EQ(mMixer->GetInputAttributes(21).mLCRMode, eLCRModeLR);
    EXPECT_EQ(mMixer->GetInputAttributes(3).mLCRMode, eLCRModeLCR);

    // The index is the pair, so this parts inputs 8 and 9. Both then get the mono mode LCR instead
    // of the LCRPlus they had.
    mInputConfiguration.mIPStereoConfiguration.mStereo[4] = 0;
    mDriver->NewInputStereoConfiguration();
    EXPECT_EQ(mMixer->GetInputAttributes(8).mLCRMode, eLCRModeLCR);
    EXPECT_EQ(mMixer->GetInputAttributes(9).mLCRMode, eLCRModeLCR);
    EXPECT_EQ(mMixer->GetInputAttributes(2).mLCRMode, eLCRModeLCRPlus);
    EXPECT_EQ(mMixer->GetInputAttributes(20).mLCRMode, eLCRModeLR);
}

TEST_F(InputMixerTest, BadInputIsLoggedAndChangesNothing)
{
    Build();
    cProbeNetObject* surface = Probe("Surface", 0);
    cProbeNetObject* screen = Probe("Screen", 0);
    // The screen is linked to parameters the bad messages aim at, so a refused value that was
    // still passed on would show up in its list.
    Listen("Input Mixer", screen, cInputMixer::M_IMAGE_CONTROL_1 + 1, 1);
    Listen("Input Mixer", screen, cInputMixer::M_MUTE + 1, 1);
    Listen("Input Mixer", screen, cInputMixer::M_PAFL_STATE + 10 + 1, 1);

    ExpectError("Value Out of Range = 75");
    SendParam(surface, cInputMixer::M_IMAGE_CONTROL_1 + 1, Word(75));
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    SendParam(surface, cInputMixer::M_MUTE + 1, {2});
    // Method 12288 is 0x3000, the main gain of input 0. A gain is a word, so one byte is too
    // short.
    ExpectError("Message too short: \"Input Mixer\" Method: 12288");
    SendParam(surface, cInputMixer::M_MAIN_GAIN, {0x80});
    // A position is a word: one byte of it is no position.
    ExpectError("Message too short: \"Input Mixer\" Method: " + std::to_string(cInputMixer::M_IMAGE_CONTROL_1 + 1));
    SendParam(surface, cInputMixer::M_IMAGE_CONTROL_1 + 1, {0});
    // PAFL bus 1 does not exist in a one-PAFL configuration.
    SendParam(surface, cInputMixer::M_PAFL_STATE + 10 + 1, {1});
    ExpectError("Unknown LCR Mode = 3");
    SendParam(surface, cInputMixer::M_LCR_MODE + 1, {3});
    ExpectError("Unknown Method: 12");
    SendParam(surface, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});

    EXPECT_TRUE(Params(screen).empty());
    const sInputAttributes& a = mMixer->GetInputAttributes(1);
    EXPECT_EQ(a.mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(a.mMute, 0);
    EXPECT_EQ(a.mPAFLState[1], 0);
    EXPECT_EQ(a.mLCRMode, eLCRModeLCR);
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, MINUS_INFINITY);
    // None of the bad messages may be answered with an OK, so the sender is not told that its
    // value was taken.
    EXPECT_TRUE(surface->ReceivedWithMethod(M_REPLY_OK).empty());
}

TEST_F(InputMixerTest, SyncRepliesCarryCurrentValues)
{
    Build();
    mMixer->SetMainGain(3, -700);
    mMixer->SetAuxPan(mMixer->GetInputAttributesArray(), 3, 10, 0x0A00, true, false);
    // The DCA has its gain at 0 and its mute on, and input 3 is assigned to it, so the input is
    // muted by the DCA while its own mute is untouched.
    mMixer->SetDCAGroupGain(2, 0);
    mMixer->SetDCAGroupMute(2, true);
    mMixer->SetDCAGroupAssign(2, 3, true);
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Input Mixer", screen, cInputMixer::M_MAIN_GAIN + 3, 1, 1);
    Listen("Input Mixer", screen, UWORD(cInputMixer::M_AUX_PAN + 64 * 3 + 10), 1, 1);
    Listen("Input Mixer", screen, cInputMixer::M_MUTED_BY_DCA + 3, 1, 1);
    Listen("Input Mixer", screen, cInputMixer::M_LCR_MODE + 3, 1, 1);
    (void)screen;
    // Listen clears what arrived while linking; link again to see the sync answers.
    cProbeNetObject* late = Probe("Late", 0);
    // The casts give all the items one type, without which the braced list in a range-for would
    // not compile.
    for (UWORD m : {UWORD(cInputMixer::M_MAIN_GAIN + 3), UWORD(cInputMixer::M_AUX_PAN + 64 * 3 + 10),
                    UWORD(cInputMixer::M_MUTED_BY_DCA + 3), UWORD(cInputMixer::M_LCR_MODE + 3)})
        CreateAssignmentsUtility("Input Mixer", m, "Late", m, false, 0, 1);
    Pump();
    const auto received = Params(late);
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(cProbeNetObject::Bytes(received[0]), Word(GainToUWORD(-700)));
    // The stored pan of 0x0A00 is sent as its high byte, 10.
    EXPECT_EQ(cProbeNetObject::Bytes(received[1]), Word(10));
    EXPECT_EQ(cProbeNetObject::Bytes(received[2]), tBytes{1});
    // Nobody set this mode: 1 is the LCR that a mono input starts with.
    EXPECT_EQ(cProbeNetObject::Bytes(received[3]), tBytes{1});
}

TEST_F(InputMixerTest, NewMixerConfigurationResetsEveryInputAndWritesEveryGainOff)
{
    Build();
    mDCA->TellMixersOfSettings();
    // Each setting is moved away from its default first, so that the checks below can tell a reset
    // from a value that was never touched.
    mMixer->SetMainGain(1, 0);
    mMixer->SetGroupSwitch(1, 0, true);
    mMixer->SetAuxGain(1, 6, 0);
    mMixer->SetAuxOnSwitch(1, 7, false);
    cProbeNetObject* screen = Probe("Screen", 0);
    Listen("Input Mixer", screen, UWORD(cInputMixer::M_RAW_GAIN + 64 * 1 + 12), 1);
    Listen("Input Mixer", screen, cInputMixer::M_MAIN_GAIN + 1, 1);
    mSink.Clear();
    mDriver->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, eMainMixLCR, 1, 0, 0));
    Pump();
    const sInputAttributes& a = mMixer->GetInputAttributes(1);
    EXPECT_EQ(a.mMainGain.mCurrent, MINUS_INFINITY);
    EXPECT_EQ(a.mGroupOn[0], 0);
    // The reset turns the aux switch back on, as on is its default; the other settings go to off.
    EXPECT_EQ(a.mAuxOn[7], 1);
    EXPECT_EQ(a.mAuxGain[6].mCurrent, MINUS_INFINITY);
    EXPECT_EQ(a.mMainGainCentre, 0); // an LCR reset
    // The new configuration has 4 + 4 buses before the mains, so main left moves from bus 12 to
    // bus 8.
    EXPECT_EQ(mMixer->GetMixType(8), eMixMainLeft);
    // 128 inputs x 64 buses written off (those beyond the FPGA layout are dropped there).
    EXPECT_EQ(MixerWords().size(), size_t(128 * mFPGAMixer->GetNumberOfMixChannels()));
    // The raw gain is told even where it was already off, then every setting.
    EXPECT_EQ(Methods(screen), (std::vector<UWORD>{UWORD(0x1000 + 64 + 12), 0x3001}));
}
