#include "SurfaceChannelsTestSupport.h"

#include "support/MixerConfigurations.h"

#include <gtest/gtest.h>

namespace StripInputChannelTestFile {
constexpr const char* kInputTestFader = "Control Surface Motor Fader %02d";
}

class cStripInputChannelTest : public cSurfaceChannelsTest
{
protected:
    void FromFader(int surfaceStrip, UWORD position)
    {
        StripProbe(StripInputChannelTestFile::kInputTestFader, surfaceStrip)
            ->Send(0, Bank(eBankLeft)->GetHandle(), UWORD(cBankSwitcher::S_FADER + surfaceStrip), Word(position));
        Pump();
    }
    cChannelsTestEngine* Mixer() const { return RackProbe("Input Mixer"); }
};

// A blank image with the default configuration: a fader move on the left
// bank's first strip reaches the input mixer once and is not sent back; the
// engine's change comes back to the fader.
TEST_F(cStripInputChannelTest, FaderRoundTripThroughTheInputMixer)
{
    Build();
    AssignLeftLayer0({{eInputChannelStrip, 0}});
    LinkAll(2000);
    cProbeNetObject* fader = StripProbe(StripInputChannelTestFile::kInputTestFader, 0);
    ClearProbes();
    Mixer()->ClearReceived();

    FromFader(0, 150);
    const auto sent = Mixer()->DataReceivedWithMethod(0x3000);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(Word(Input(0)->GetMainLevel()), sent[0]);
    EXPECT_NE(0, Input(0)->GetMainLevel());
    EXPECT_TRUE(Got(fader).empty());

    Mixer()->SetParameter(0x3000, Word(0x8000), true);
    Pump();
    EXPECT_EQ(0x8000, Input(0)->GetMainLevel());
    ASSERT_FALSE(Got(fader).empty());
    const size_t faderWrites = Got(fader).size();
    Mixer()->ClearReceived();
    Tick(10);
    Pump();
    EXPECT_TRUE(Mixer()->DataReceivedWithMethod(0x3000).empty());
    EXPECT_EQ(faderWrites, Got(fader).size());
}

// Groups and sends link in mix-number order, a stereo bus by its left side,
// pan only for stereo sends.
TEST_F(cStripInputChannelTest, GroupAndSendLinksFollowTheMixNumbers)
{
    // 0-1 mono groups, 2-3 stereo group, 4 mono FX send, 5-6 mono auxes, 7-8 stereo aux.
    mRack.mMixer = MakeMixerConfiguration(2, 1, 1, 0, 2, 1, eMainMixLR, 0, 0, 0);
    Build();
    const int ch = 1;
    cStripInputChannel* strip = Input(ch);
    auto inform = [&](UWORD parameter, std::vector<UBYTE> value) {
        Mixer()->SetParameter(parameter, value, true);
        Pump();
    };
    for (int m : {0, 1, 2})
        inform(UWORD(0x3A00 + 64 * ch + m), {1});
    inform(UWORD(0x3A00 + 64 * ch + 3), {1});
    EXPECT_TRUE(strip->GetGroupAssign(0) && strip->GetGroupAssign(1) && strip->GetGroupAssign(2));
    EXPECT_FALSE(strip->GetGroupAssign(3));
    for (int m : {4, 5, 6, 7}) {
        inform(UWORD(0x9A00 + 64 * ch + m), Word(UWORD(0x7000 + m)));
        inform(UWORD(0x5A00 + 64 * ch + m), {1});
        inform(UWORD(0x7A00 + 64 * ch + m), {1});
        EXPECT_EQ(0x7000 + m, strip->GetAuxGain(UBYTE(m))) << m;
        EXPECT_TRUE(strip->GetAuxAssign(UBYTE(m)) && strip->GetAuxPre(UBYTE(m))) << m;
    }
    inform(UWORD(0x9A00 + 64 * ch + 8), Word(0x7777));
    EXPECT_EQ(0, strip->GetAuxGain(8));
    inform(UWORD(0xBA00 + 64 * ch + 7), Word(20));
    inform(UWORD(0xBA00 + 64 * ch + 6), Word(30));
    EXPECT_EQ(20, strip->GetAuxPan(7));
    EXPECT_EQ(0, strip->GetAuxPan(6));
    // Another channel's parameters never reach this strip.
    inform(UWORD(0x3A00 + 64 * 0 + 0), {0});
    EXPECT_TRUE(strip->GetGroupAssign(0));
}

// With an aux as the current mix the fader is the send; with the
// no-sends-on-faders setting it stays the level.
TEST_F(cStripInputChannelTest, SendsOnFaders)
{
    mRack.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 2, 0, eMainMixLR, 0, 0, 0);
    Build();
    AssignLeftLayer0({{eInputChannelStrip, 0}});
    LinkAll(2000);
    mManager->SelectMixChannel(eMonoAuxChannelStrip, 1, 1);
    Pump();
    EXPECT_FALSE(Input(0)->GetFaderShowsLevel());
    Mixer()->ClearReceived();
    FromFader(0, 120);
    EXPECT_TRUE(Mixer()->DataReceivedWithMethod(0x3000).empty());
    const auto sends = Mixer()->DataReceivedWithMethod(0x9A00 + 1);
    ASSERT_EQ(1u, sends.size());
    EXPECT_EQ(Word(Input(0)->GetAuxGain(1)), sends[0]);

    SendTo(mManager.get(), cBankSwitcherManager::M_NO_SENDS_ON_FADERS, {1});
    EXPECT_TRUE(Input(0)->GetFaderShowsLevel());
    Mixer()->ClearReceived();
    FromFader(0, 130);
    EXPECT_EQ(1u, Mixer()->DataReceivedWithMethod(0x3000).size());
    EXPECT_TRUE(Mixer()->DataReceivedWithMethod(0x9A00 + 1).empty());
}

// The preamp the gain rotary drives follows the input's source; the socket
// text names it.
TEST_F(cStripInputChannelTest, PreampLinksAndSocketTextFollowTheSource)
{
    mRack.mInputs.mIPStereoConfiguration.mStereo[1] = 1;
    mSources.mInputs[0] = sAudioSource(eAudioSourceLocalSocket, 4);
    mSources.mInputs[2] = sAudioSource(eAudioSourceLocalSocket, 0);
    mSources.mInputs[4] = sAudioSource(eAudioSourceNone, 0);
    mSources.mInputs[5] = sAudioSource(eAudioSourceNetworkPort, 300);
    mSources.mInputs[6] = sAudioSource(eAudioSourceType(10), 0);
    Build();
    for (UBYTE c : {0, 2, 4, 5})
        Channels()->LinkInputPreAmp(c, 0);
    ExpectError("Invalid source type AudioSource.mSourceType = 10");
    Channels()->LinkInputPreAmp(6, 0);
    LinkAll(2000);

    EXPECT_STREQ("R-5", Input(0)->GetSocketIDString());
    EXPECT_STREQ("R-1/", Input(2)->GetSocketIDString());
    EXPECT_STREQ("USB L", Input(5)->GetSocketIDString());
    EXPECT_TRUE(Input(0)->HasAnaloguePreamp());
    EXPECT_TRUE(Input(4)->HasNoSource());
    EXPECT_TRUE(Input(6)->HasNoSource());
    EXPECT_FALSE(Input(5)->HasAnaloguePreamp());

    RackProbe("StageBox Analogue Input, Number 05")->SetParameter(0x1001, Word(0x9000), true);
    Pump();
    EXPECT_EQ(0x9000, Input(0)->GetPreampLevel());
    // A stereo pair's gain rotary drives both sockets' preamps.
    cChannelsTestEngine* left = RackProbe("StageBox Analogue Input, Number 01");
    cChannelsTestEngine* right = RackProbe("StageBox Analogue Input, Number 02");
    left->ClearReceived();
    right->ClearReceived();
    Input(2)->SurfaceGainRotary(0x9100, nullptr);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x9100)}), left->DataReceivedWithMethod(0x1001));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x9100)}), right->DataReceivedWithMethod(0x1001));
    // Without the preamp permission the gain is left alone.
    mPermissions.mDenied.insert(eUP_InputPreamp);
    left->ClearReceived();
    Input(2)->SurfaceGainRotary(0x9200, nullptr);
    Pump();
    EXPECT_TRUE(left->DataReceivedWithMethod(0x1001).empty());
    EXPECT_EQ(1, mPermissions.mBlocked);
    mPermissions.mDenied.clear();

    // Trim on the surface: the digital attenuator replaces the preamp.
    Mixer()->ClearReceived();
    RackProbe("PreAmp Option Manager")->SetParameter(0x1000, {1}, true);
    Pump();
    LinkAll(2000);
    EXPECT_TRUE(Input(0)->GetTrimOnSurface());
    EXPECT_FALSE(Input(0)->HasAnaloguePreamp());
    RackProbe("Digital Attenuator Input Channel 01")->SetParameter(0x1000, Word(0x7000), true);
    RackProbe("StageBox Analogue Input, Number 05")->SetParameter(0x1001, Word(0x9999), true);
    Pump();
    EXPECT_EQ(0x7000, Input(0)->GetPreampLevel());
}

// Every own parameter is length-checked before it is read.
TEST_F(cStripInputChannelTest, ShortMessagesAreRefused)
{
    Build();
    cStripInputChannel* strip = Input(0);
    ExpectError("Message too short: \"Surface Strip, Input Channel 01\" Method: 4340");
    SendTo(strip, UWORD(cStripInputChannel::M_AUX_GAIN), {0x12});
    EXPECT_EQ(0, strip->GetAuxGain(0));
    ExpectError("Message too short: \"Surface Strip, Input Channel 01\" Method: 4148");
    SendTo(strip, UWORD(cStripInputChannel::M_GROUP_ASSIGN), {});
    EXPECT_FALSE(strip->GetGroupAssign(0));
    SendTo(strip, UWORD(cStripInputChannel::M_AUX_PAN + 63), Word(40));
    EXPECT_EQ(40, strip->GetAuxPan(63));
}

// The rotary display for each rotary function and current mix, on strips of a
// mono and a stereo input.
TEST_F(cStripInputChannelTest, RotaryDisplayFollowsFunctionAndCurrentMix)
{
    // 0-1 mono groups, 2-3 stereo group, 4 mono FX send, 5-6 mono auxes, 7-8 stereo aux.
    mRack.mMixer = MakeMixerConfiguration(2, 1, 1, 0, 2, 1, eMainMixLR, 0, 0, 0);
    mRack.mInputs.mIPStereoConfiguration.mStereo[1] = 1;
    Build();
    AssignLeftLayer0({{eInputChannelStrip, 0}, {eInputChannelStrip, 2}});
    LinkAll(2000);
    Mixer()->SetParameter(0x3200 + 0, Word(74), true);
    Mixer()->SetParameter(0x3200 + 2, Word(38), true);
    Mixer()->SetParameter(UWORD(0xBA00 + 64 * 2 + 7), Word(73), true);
    Pump();

    struct sCase {
        const char* mWhat;
        int mFunction;
        eChannelStripType mMix;
        UBYTE mNumber;
        UBYTE mIndex;
        const char* mMonoName;
        const char* mMonoLower;
        const char* mStereoName;
        const char* mStereoLower;
    };
    const sCase cases[] = {
        {"gain, no source", 0, eNoChannelStrip, 0, 0, "", "off 0", "", "off 0"},
        {"pan, main", 1, eInputChannelStrip, 0, 0, "Pan", "pan 30", "Balance", "pan 15"},
        {"pan, mono group", 1, eMonoGroupChannelStrip, 0, 0, "", "off 0", "", "off 0"},
        {"pan, stereo group", 1, eStereoGroupChannelStrip, 0, 2, "Pan", "pan 30", "Balance", "pan 15"},
        {"pan, stereo aux", 1, eStereoAuxChannelStrip, 0, 7, "Pan", "pan 0", "Balance", "pan 29"},
        {"sends, mono aux", 6, eMonoAuxChannelStrip, 1, 6, "Send", "lev 0", "Send", "lev 0"},
        {"sends, main", 6, eMainChannelStrip, 0, 12, "", "off 0", "", "off 0"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(c.mFunction)});
        mManager->SelectMixChannel(c.mMix, c.mNumber, c.mIndex);
        // A refresh shows what a newly connected strip shows.
        Input(0)->RotaryFunctionChange();
        Input(2)->RotaryFunctionChange();
        Pump();
        EXPECT_EQ(c.mMonoName, Text(0, eLCDRectRotaryFunction));
        EXPECT_EQ(c.mMonoLower, mDisplays[0].mLower[0]);
        EXPECT_EQ(c.mStereoName, Text(1, eLCDRectRotaryFunction));
        EXPECT_EQ(c.mStereoLower, mDisplays[0].mLower[1]);
    }

    // A pan reported by the engine is shown over 0 to 74: 73 fills 30 segments.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {1});
    mManager->SelectMixChannel(eStereoAuxChannelStrip, 0, 7);
    Mixer()->SetParameter(UWORD(0xBA00 + 64 * 2 + 7), Word(73), true);
    Pump();
    EXPECT_EQ("pan 30", mDisplays[0].mLower[1]);
}

// The on and pre keys act on the current mix, each behind its permission.
TEST_F(cStripInputChannelTest, OnAndPreKeysFollowTheCurrentMix)
{
    mRack.mMixer = MakeMixerConfiguration(2, 1, 1, 0, 2, 1, eMainMixLR, 0, 0, 0);
    Build();
    cStripInputChannel* strip = Input(0);
    struct sCase {
        const char* mWhat;
        eChannelStripType mMix;
        UBYTE mIndex;
        UWORD mOnParameter; // 0: nothing informed
        int mPermission;
    };
    const sCase cases[] = {
        {"input: main assign", eInputChannelStrip, 0, 0x3080, eUP_ChannelRouting},
        {"stereo group", eStereoGroupChannelStrip, 2, UWORD(0x3A00 + 2), eUP_ChannelRouting},
        {"mono aux", eMonoAuxChannelStrip, 5, UWORD(0x5A00 + 5), eUP_ChannelRouting},
        {"DCA", eDCAChannelStrip, 3, UWORD(0xDA00 + 3), eUP_DCAAssignments},
        {"wedge", eMonoWedgeChannelStrip, 255, 0xEA80, eUP_ChannelRouting},
        {"matrix: nothing", eMonoMatrixChannelStrip, 0, 0, 0},
        {"none: nothing", eNoChannelStrip, 0, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mManager->SelectMixChannel(c.mMix, 0, c.mIndex);
        Pump();
        if (c.mPermission) {
            // Refused: nothing changes, the refusal is reported.
            mPermissions.mDenied = {c.mPermission};
            const int blocked = mPermissions.mBlocked;
            Mixer()->ClearReceived();
            strip->ToggleOn(nullptr);
            Pump();
            EXPECT_TRUE(Mixer()->Received().empty());
            EXPECT_EQ(blocked + 1, mPermissions.mBlocked);
            mPermissions.mDenied.clear();
        }
        Mixer()->ClearReceived();
        strip->ToggleOn(nullptr);
        Pump();
        if (c.mOnParameter) {
            EXPECT_EQ((std::vector<std::vector<UBYTE>>{{1}}), Mixer()->DataReceivedWithMethod(c.mOnParameter));
            EXPECT_EQ(1u, Mixer()->Received().size());
        } else {
            EXPECT_TRUE(Mixer()->Received().empty());
        }
    }
    // The pre key only with a send as the current mix.
    mManager->SelectMixChannel(eMonoAuxChannelStrip, 0, 5);
    Mixer()->ClearReceived();
    strip->TogglePre();
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{1}}), Mixer()->DataReceivedWithMethod(UWORD(0x7A00 + 5)));
    mManager->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    Mixer()->ClearReceived();
    strip->TogglePre();
    Pump();
    EXPECT_TRUE(Mixer()->Received().empty());
}

// A custom rotary on the HPF needs the EQ permission; one on the direct out
// drives the strip's direct output and, for a stereo pair, the right one too.
TEST_F(cStripInputChannelTest, CustomRotariesActByMode)
{
    mRack.mInputs.mIPStereoConfiguration.mStereo[0] = 1;
    Build();
    // Custom rotary 1 on "HPF Frequency", 2 on "Direct Out".
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotaryHPFFrequency, 0, 0, 3});
    SendTo(mManager.get(), UWORD(cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 1), {eCustomRotaryDirectOut, 0, 0, 3});
    cStripInputChannel* strip = Input(0);
    ASSERT_EQ(eCustomRotaryHPFFrequency, mManager->GetCustomRotaryMode(eCustomRotary1));
    cChannelsTestEngine* hpf = RackProbe("Highpass Filter Input Channel 01 - Intermediate");
    mPermissions.mDenied = {eUP_InputEQ};
    strip->SurfaceCustomRotaryValue(eCustomRotary1, 0x5000, nullptr);
    Pump();
    EXPECT_TRUE(hpf->DataReceivedWithMethod(0x1002).empty());
    EXPECT_EQ(0, strip->GetHPFFrequency());
    mPermissions.mDenied.clear();
    strip->SurfaceCustomRotaryValue(eCustomRotary1, 0x5000, nullptr);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x5000)}), hpf->DataReceivedWithMethod(0x1002));

    strip->SurfaceCustomRotaryValue(eCustomRotary2, 0x7000, nullptr);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x7000)}),
              RackProbe("Direct Output, Input Channel 01")->DataReceivedWithMethod(0x1001));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x7000)}),
              RackProbe("Direct Output, Input Channel 02")->DataReceivedWithMethod(0x1001));
}

// The unassigned strip blanks the physical strip and sends nothing.
TEST_F(cStripInputChannelTest, UnusedStripBlanksAndSendsNothing)
{
    Build();
    AssignLeftLayer0({{eNoChannelStrip, 0}});
    LinkAll(2000);
    cChannelStripControl* unused = Channels()->GetChannel(eNoChannelStrip, 0);
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    ASSERT_EQ(unused, listener->GetConnectedControl());
    EXPECT_EQ(eShiftMode2, listener->GetMixAssignMode());
    EXPECT_EQ(eShiftMode2, listener->GetPrePostMode());
    EXPECT_STREQ("", listener->GetDisplayText());
    cProbeNetObject* watch = WatchParameter(unused, cChannelStripControl::M_MAIN_LEVEL);
    cProbeNetObject* mute = WatchParameter(unused, cChannelStripControl::M_MUTE);
    // The watches see a change made on the strip.
    unused->SetMainGain(0x1234);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{Word(0x1234)}), Got(watch));
    unused->SetMainGain(0);
    Pump();
    watch->ClearReceived();
    FromFader(0, 150);
    unused->SurfaceMute(true, listener);
    Pump();
    EXPECT_TRUE(Got(watch).empty());
    EXPECT_TRUE(Got(mute).empty());
    EXPECT_EQ(0, unused->GetMainLevel());
    EXPECT_FALSE(unused->GetMute());
}

// A current mix of no known type: a newly shown strip logs it and keeps the
// keys and fader the base gave it.
TEST_F(cStripInputChannelTest, UnknownCurrentMixTypeIsLoggedOnConnect)
{
    Build();
    Input(0)->SelectMixChannel(eChannelStripType(9), 0, 0);
    ExpectError("Unknown mCurrentMixChannelType");
    AssignLeftLayer0({{eInputChannelStrip, 0}});
    LinkAll(2000);
    EXPECT_EQ(Input(0), Bank(eBankLeft)->GetListener(0)->GetConnectedControl());
}
