/*
 * Checks how a direct output combines its own trim with the input mixer's fader and mute, and how
 * the tap point, gain compensation, stereo pairing and global settings act on it. A probe named
 * "Input Mixer" stands in for the mixer and holds the faders and mutes; once LinkAll() has joined
 * it to the outputs, its changes arrive as messages. The output adds trim and fader, and its
 * driver writes the resulting word, which TrimWords() reads from the sink. Mixer() is called
 * before Make() and LinkAll(), so that the links find the values to fetch.
 */
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"
#include "KRX/StageBox/Core/Processing/DirectOutputGlobal.h"

#include "AudioObjectTestSupport.h"

namespace {

class DirectOutputTest : public cProcessingTest
{
protected:
    // The input mixer as the direct outputs see it: fader level and mute of every input.
    cProbeNetObject* Mixer(UBYTE channel, UWORD fader, UBYTE mute)
    {
        // One probe serves every channel, so further calls add parameters to the same mixer
        // instead of making a second object of that name.
        if (!mMixer)
            mMixer = Probe("Input Mixer", 0x2200);
        // Faders and mutes sit in two rows of parameters, indexed by the channel. The values set
        // here are picked up when the links are made; the tests pass true for a change that has to
        // reach outputs already linked.
        mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + channel), Word(fader), false);
        mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerMute + channel), {mute}, false);
        return mMixer;
    }
    // Channels count from 0 but names from 1, with two digits: channel 2 becomes "Direct Output,
    // Input Channel 03". The name has to match, since the global settings look for the outputs by
    // name.
    cDirectOutput* Make(UBYTE channel)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", channel + 1);
        mDriver = Own(std::make_unique<cDirectOutputDriver>(name, channel, *mStorage, mInput.get(),
                                                            mInput->GetDirectOutTrimAddress(channel)));
        return mDriver->GetDirectOutput();
    }
    // The word expected for a total gain, trim plus fader: the coefficient of that gain less 3072,
    // shifted left by 2.
    static ULONG Word4(int gain) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain - 3072))) << 2; }
    // The trim words written for a channel, in order.
    std::vector<ULONG> TrimWords(UBYTE channel) const
    {
        // The tap point is written to the same processor, so the words are picked out by the
        // channel's trim address.
        std::vector<ULONG> out;
        for (const auto& w : Writes(eFPGAInputProcessor))
            if (w.mAddress == mInput->GetDirectOutTrimAddress(channel))
                out.push_back(w.mData.at(0));
        return out;
    }
    // Stays null until the first call of Mixer(), which makes the probe.
    cProbeNetObject* mMixer = nullptr;
    cDirectOutputDriver* mDriver = nullptr;
};

} // namespace

TEST_F(DirectOutputTest, FreshDirectOutputTapsPostGateAndFollowsFaderAndMute)
{
    // 2560 below the zero point of 0x8000 is -10 dB, at 256 steps to the dB.
    Mixer(2, 0x8000 - 2560, 0);
    cDirectOutput* out = Make(2);
    EXPECT_EQ(out->GetNumberOfParameters(), 5);
    EXPECT_EQ(out->GetTrim(), 0);
    EXPECT_EQ(out->GetSource(), eInputSourcePostGate);
    // Muted until the input mixer has said otherwise; then the tap point.
    ExpectWrites(Writes(eFPGAInputProcessor),
                 {W(2 * 128 + 89, {0}), W(0xE000 + 40, {cFPGAInputProc::SourcePointValue(eInputSourcePostGate)})});
    // Linking brings in the fader and the mute, and the output leaves its starting mute for the
    // fader's level.
    LinkAll();
    EXPECT_EQ(TrimWords(2).back(), Word4(-2560));

    cProbeNetObject* ui = Probe("UI", 5);
    mSink.Clear();
    Send(ui, out, M_DIRECT_OUTPUT_TRIM, Word(0x8000 + 1024));
    EXPECT_EQ(TrimWords(2), std::vector<ULONG>{Word4(-1536)}) << "+4 dB trim under a -10 dB fader is -6 dB";

    // A fader word of 0 is the lowest value there is and counts as minus infinity, whatever the
    // trim adds.
    mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + 2), Word(0), true);
    Pump();
    EXPECT_EQ(TrimWords(2).back(), 0u) << "a fader at minus infinity switches the output off";

    mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + 2), Word(0x8000), true);
    mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerMute + 2), {1}, true);
    Pump();
    EXPECT_EQ(TrimWords(2).back(), 0u);
    // The channel is still muted, but the output no longer listens to that. With the fader back at
    // 0 dB the trim of 1024 is left as the total.
    Send(ui, out, M_DIRECT_OUTPUT_FOLLOW_MUTE, {0});
    EXPECT_EQ(TrimWords(2).back(), Word4(1024));
    // The total stays at 1024 because the fader it stops following stands at 0 dB.
    Send(ui, out, M_DIRECT_OUTPUT_FOLLOW_FADER, {0});
    EXPECT_EQ(TrimWords(2).back(), Word4(1024));
}

TEST_F(DirectOutputTest, DeepTrimUnderALowFaderStaysOffInsteadOfWrapping)
{
    Mixer(0, UWORD(0x8000 - 20000), 0);
    cDirectOutput* out = Make(0);
    LinkAll();
    cProbeNetObject* ui = Probe("UI", 5);
    mSink.Clear();
    // Fader and trim are each valid on their own; only their sum leaves the range of 16 bits.
    Send(ui, out, M_DIRECT_OUTPUT_TRIM, Word(UWORD(0x8000 - 20000)));
    // -20000 + -20000 wrapped in 16 bits would be +25536, a loud boost.
    EXPECT_EQ(out->DriverTrim(), MINUS_INFINITY);
    EXPECT_EQ(TrimWords(0), std::vector<ULONG>{0});
}

TEST_F(DirectOutputTest, GainCompensationFollowsThePreampFromItsSecondMessage)
{
    Mixer(5, 0x8000, 0);
    cDirectOutput* out = Make(5);
    LinkAll();
    cProbeNetObject* ui = Probe("UI", 5);
    cProbeNetObject* screen = Probe("Screen", 5);
    Listen(out->GetObjectName(), screen, M_DIRECT_OUTPUT_TRIM, 1);
    Send(ui, out, M_DIRECT_OUTPUT_GAIN_COMPENSATION, {1});
    cProbeNetObject* preamp = Probe("Preamp", 2);

    // The first gain has nothing to be compared with. It is kept as the starting point, so the
    // trim does not jump when compensation begins.
    Send(preamp, out, M_DIRECT_OUTPUT_PREAMP_GAIN, Word(0x8000 + 5120));
    EXPECT_EQ(out->GetTrim(), 0);
    EXPECT_TRUE(Params(screen).empty());
    // The preamp rises from 5120 to 6656, so the trim falls by the same 1536 and the overall level
    // is kept.
    Send(preamp, out, M_DIRECT_OUTPUT_PREAMP_GAIN, Word(0x8000 + 6656));
    EXPECT_EQ(out->GetTrim(), -1536);
    ASSERT_EQ(Params(screen).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[0]), Word(0x8000 - 1536));
    EXPECT_EQ(TrimWords(5).back(), Word4(-1536));

    // 0xFFFF is a gain of 32767, a rise of 26111 from 6656. The trim would reach -1536 - 26111 =
    // -27647 and is held at -25600.
    Send(preamp, out, M_DIRECT_OUTPUT_PREAMP_GAIN, Word(0xFFFF));
    EXPECT_EQ(out->GetTrim(), -25600) << "no lower than -100 dB";
}

TEST_F(DirectOutputTest, GainCompensationClampsAtTheExactEndsOfItsRange)
{
    Mixer(2, 0x8000, 0);
    cDirectOutput* out = Make(2);
    LinkAll();
    cProbeNetObject* ui = Probe("UI", 5);
    Send(ui, out, M_DIRECT_OUTPUT_GAIN_COMPENSATION, {1});
    cProbeNetObject* preamp = Probe("Preamp", 2);
    // This first message sets the starting point to 0, from which the steps below are counted.
    Send(preamp, out, M_DIRECT_OUTPUT_PREAMP_GAIN, Word(0x8000));
    // Each gain moves the trim by the step from the last one: trim = last + trim - gain.
    const struct {
        GAIN mGain;
        GAIN mTrim;
    } steps[] = {{25601, -25600}, {-2560, 2560}, {-2559, 2559}, {25600, -25600}, {-2561, 2560}};
    // The steps build on each other, so their order matters. The first gives 0 + 0 - 25601 and is
    // held at -25600; the second gives 25601 - 25600 + 2560 = 2561 and is held at 2560; the third
    // gives -2560 + 2560 + 2559 = 2559, just inside.
    for (const auto& step : steps) {
        Send(preamp, out, M_DIRECT_OUTPUT_PREAMP_GAIN, Word(UWORD(0x8000 + step.mGain)));
        EXPECT_EQ(out->GetTrim(), step.mTrim) << "preamp " << step.mGain;
        EXPECT_EQ(TrimWords(2).back(), Word4(step.mTrim)) << "preamp " << step.mGain;
    }
}

TEST_F(DirectOutputTest, StereoPairingMovesTheLinksToTheEvenChannel)
{
    Mixer(2, 0x8000, 0);
    Mixer(3, 0x8000, 0);
    cDirectOutput* out = Make(3);
    LinkAll();
    // Pair 1 covers channels 2 and 3, counted from 0. The driver has to be told of the new pairing
    // before LinkAll(), which then makes the link to the even channel's fader.
    SetStereoPairs({1});
    mDriver->NewInputStereoConfiguration();
    LinkAll();
    EXPECT_TRUE(out->IsStereo());

    mSink.Clear();
    mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + 3), Word(0x8000 - 256), true);
    Pump();
    EXPECT_TRUE(TrimWords(3).empty()) << "the odd channel's fader no longer drives it";
    mMixer->SetParameter(UWORD(cDirectOutput::kInputMixerFader + 2), Word(0x8000 - 512), true);
    Pump();
    // The fader is that of channel 2, but the word still goes to channel 3's own trim address.
    EXPECT_EQ(TrimWords(3), std::vector<ULONG>{Word4(-512)});
}

TEST_F(DirectOutputTest, StatusChangesTheTrimOnlyAndRefusesOtherVersions)
{
    Mixer(0, 0x8000, 0);
    cDirectOutput* out = Make(0);
    LinkAll();
    cProbeNetObject* screen = Probe("Screen", 5);
    Listen(out->GetObjectName(), screen, M_DIRECT_OUTPUT_TRIM, 1);
    cProbeNetObject* scene = Probe("Scene", 0);

    // Version 1 and a trim of 0, which is what is already stored, so nobody is told.
    Send(scene, out, M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    EXPECT_TRUE(Params(screen).empty());
    ExpectError("Direct output version mismatch");
    Send(scene, out, M_ALL_SET_CURRENT_STORE, {3, 1, 0});
    // The trim is a signed word, high byte first: 0xFF00 is -256. The refused version 3 before it
    // would have set 256.
    Send(scene, out, M_ALL_SET_CURRENT_STORE, {1, 0xFF, 0x00});
    EXPECT_EQ(out->GetTrim(), -256);
    ASSERT_EQ(Params(screen).size(), 1u);
    Send(scene, out, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 0xFF, 0x00}));

    Send(scene, out, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(out->GetTrim(), 0);
    // The return from -256 to 0 is a change and is reported, the second after the status.
    EXPECT_EQ(Params(screen).size(), 2u);
}

TEST_F(DirectOutputTest, GlobalSettingsReachEveryDirectOutputAndStatusReportsChangesOnly)
{
    Mixer(0, 0x8000, 0);
    cDirectOutput* out = Make(0);
    // Only channel 1 exists here: the links to the other 127 are given up.
    AllowError("Direct Output, Input Channel 02");
    AllowError("SourceParam: 4096");
    auto* global = Own(std::make_unique<cDirectOutputGlobal>(*mStorage));
    EXPECT_EQ(global->GetSource(), eInputSourcePostGate);
    EXPECT_FALSE(global->GetFollowFader());
    Pump();
    // Links still waiting for outputs that do not exist are dropped here, so that they do not keep
    // the builder busy; the one to channel 1 is already in place.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Pump();

    cProbeNetObject* ui = Probe("UI", 4);
    cProbeNetObject* screen = Probe("Screen", 4);
    Listen("Global Direct Outputs", screen, M_GLOBAL_DIRECT_OUTPUTS_SOURCE, 4);
    mSink.Clear();
    Send(ui, global, M_GLOBAL_DIRECT_OUTPUTS_SOURCE, {5});
    // The global object passes the source on to the output, which stores it and writes its tap
    // point.
    EXPECT_EQ(out->GetSource(), eInputSourcePostCompressor);
    ExpectWrites(Writes(eFPGAInputProcessor),
                 {W(0xE000 + 40, {cFPGAInputProc::SourcePointValue(eInputSourcePostCompressor)})});
    Send(ui, global, M_GLOBAL_DIRECT_OUTPUTS_SOURCE, {5});
    EXPECT_EQ(Params(screen).size(), 1u) << "an unchanged value is not passed on";

    cProbeNetObject* scene = Probe("Scene", 0);
    screen->ClearReceived();
    Send(scene, global, M_ALL_SET_CURRENT_STORE, {1, 5, 1, 0, 1});
    EXPECT_TRUE(global->GetFollowFader());
    EXPECT_TRUE(global->GetGainCompensation());
    // Source 5 and the mute setting of 0 are unchanged, so the follow fader and the gain
    // compensation are the two that are reported.
    ASSERT_EQ(Params(screen).size(), 2u);
    EXPECT_EQ(Params(screen)[0].mMethod, M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER);
    Send(scene, global, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{1, 5, 1, 0, 1}));

    ExpectError("Version number mismatch");
    Send(scene, global, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0});
    // The global settings do not know this method, so the error is the expected answer and the
    // values stay as they were.
    ExpectError("Unknown Method: 12");
    Send(scene, global, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(global->GetFollowFader()) << "there are no defaults to load";
}

TEST_F(DirectOutputTest, ParametersCutShortAreRefusedByEachDirectOutputAndTheGlobalSettings)
{
    Mixer(0, 0x8000, 0);
    cDirectOutput* out = Make(0);
    AllowError("Direct Output, Input Channel 02");
    AllowError("SourceParam: 4096");
    auto* global = Own(std::make_unique<cDirectOutputGlobal>(*mStorage));
    Pump();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    Pump();
    cProbeNetObject* ui = Probe("Direct UI", 5);
    // Kept for comparison at the end, because the list below includes the preamp gain, which could
    // move the trim without a trim message.
    const GAIN trim = out->GetTrim();
    // Cleared after the linking has settled, so a write found at the end can come only from the
    // short messages.
    mSink.Clear();
    // A pair gives a method and the bytes it needs. The list includes the values that come in from
    // the preamp and the mixer, not just those a user sets.
    ExpectRefusedWhenShort(ui, out,
                           {{M_DIRECT_OUTPUT_PREAMP_GAIN, 2}, {M_DIRECT_OUTPUT_SOURCE, 1}, {M_DIRECT_OUTPUT_TRIM, 2},
                            {M_DIRECT_OUTPUT_FOLLOW_FADER, 1}, {M_DIRECT_OUTPUT_FOLLOW_MUTE, 1},
                            {M_DIRECT_OUTPUT_GAIN_COMPENSATION, 1}, {M_DIRECT_OUTPUT_FADER_LEVEL, 2},
                            {M_DIRECT_OUTPUT_CHANNEL_MUTE, 1}});
    ExpectRefusedWhenShort(ui, global,
                           {{M_GLOBAL_DIRECT_OUTPUTS_SOURCE, 1}, {M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER, 1},
                            {M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE, 1}, {M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION, 1}});
    EXPECT_EQ(out->GetTrim(), trim);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
}
