// Channels: the strip key each takes from the configuration, stereo sides,
// number and type texts, surround parts, mute groups, names and colours, the
// engine names, meter points and mute parameters.
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "PatchModelFixture.h"

#include <QColor>
#include <QVariant>

#include <string>

namespace {

// Checks what a channel makes of its strip key: its texts, engine names, mute parameters, meter
// points and the signals that announce a change. The tests pick a channel with Input(), Mix(),
// Monitor() or a list of mChannels and compare its getters with literals or with the settings from
// Mixer(). Some change the state first, by a rename, by SetRackMixer() followed by
// NewMixerConfiguration(), or by a release and SyncState(), and then compare again. An expected
// log message is registered ahead of the call that logs it, so a new check on a failing getter
// needs its ExpectError() in front.
class ChannelTest : public PatchModelTest
{
protected:
    // Looks a mix up by strip type and zero-based number, so Mix(eMonoAuxChannelStrip, 1) is the
    // strip that shows "Aux2". The number is narrowed to UBYTE on the way.
    cChannel* Mix(eChannelStripType type, int number) const
    {
        return mChannels->GetChannel(type, UBYTE(number));
    }
    // Index 0 is the mono wedge, 1 and 2 are the left and right side of the stereo monitor. The
    // index is not checked here.
    cChannel* Monitor(int n) const { return mChannels->GetMonitorChannels()[n]; }
    // The first mix output but the very first whose mix number passes, null
    // when none does.
    template <typename tTest> cChannel* MixWhere(tTest test) const
    {
        const QList<cChannel*> mixes = mChannels->GetAllMixOutputChannels();
        for (cChannel* mix : mixes)
            if (mix != mixes.first() && test(mix->GetMixNumber()))
                return mix;
        return nullptr;
    }
};

TEST_F(ChannelTest, EveryChannelTakesItsKey)
{
    // The seven lists are checked by their sum alone, so a change in the size of one list has to
    // be carried into this total.
    EXPECT_EQ(mChannels->GetAllInputChannels().size() + mChannels->GetAllMixOutputChannels().size() +
                  mChannels->GetAllFXReturnChannels().size() + mChannels->GetDCAChannels().size() +
                  mChannels->GetMuteGroupChannels().size() + mChannels->GetMonitorChannels().size() +
                  mChannels->GetMIDIStripChannels().size(),
              291);
    const sMixerConfigurationSettings mixer = Mixer();
    // The expected key is worked out from the mix number through the settings, and
    // DoesMixChannelExist() then decides whether the channel must carry that key or be blank.
    for (cChannel* mix : mChannels->GetAllMixOutputChannels()) {
        const UBYTE n = mix->GetMixNumber();
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(n);
        const UBYTE number = mixer.GetChannelStripTypeNumberFromMixNumber(n);
        // The cast makes the trace show a number, where a byte type would be streamed as a
        // character.
        SCOPED_TRACE(int(n));
        if (mixer.DoesMixChannelExist(type, number)) {
            EXPECT_EQ(mix->GetChannelStripKey(), sChannelStripKey(type, number));
            EXPECT_TRUE(mix->IsValid());
            EXPECT_EQ(mix->IsStereo(), mixer.IsMixChannelStereo(n));
            // The routing manager finds a bus by this number: groups, auxes,
            // FX sends and mains have one, matrices none.
            const bool bused = type >= eMonoGroupChannelStrip && type <= eMainChannelStrip;
            // bused is a range test on the enumerators, so it depends on the group, aux, FX send
            // and main types lying next to each other with the matrices outside. A type inserted
            // into that range would be expected to have a bus number; one outside it must report
            // 0.
            EXPECT_EQ(mix->GetBusNumber(), bused ? mixer.GetBusNumberForMix(type, number) : 0);
        } else {
            // A bus the configuration does not have: no strip, no points.
            EXPECT_EQ(mix->GetChannelStripKey(), sChannelStripKey());
            // A channel object stays in the list even when its bus is gone, so callers have to
            // tell the two cases apart by IsValid().
            EXPECT_FALSE(mix->IsValid());
            EXPECT_FALSE(mix->IsVisible());
            EXPECT_TRUE(mix->GetPart().isEmpty());
            EXPECT_TRUE(mix->GetReceivePoints().isEmpty());
            EXPECT_TRUE(mix->GetSendPoints().isEmpty());
        }
    }
    // FX returns are listed as left and right of one unit after the other, while the key holds the
    // unit: index 5 is the right side of unit 5 / 2 = 2.
    EXPECT_EQ(mChannels->GetAllFXReturnChannels()[5]->GetChannelStripKey(),
              sChannelStripKey(eFXReturnChannelStrip, 2));
    EXPECT_EQ(mChannels->GetDCAChannels()[7]->GetChannelStripKey(), sChannelStripKey(eDCAChannelStrip, 7));
    EXPECT_EQ(Monitor(0)->GetChannelStripKey(), sChannelStripKey(eMonoWedgeChannelStrip, 0));
    // Both sides of the stereo monitor carry the same key, so the key alone cannot tell them
    // apart; GetPart() and IsLeftHandSide() do.
    EXPECT_EQ(Monitor(1)->GetChannelStripKey(), sChannelStripKey(eStereoIEMChannelStrip, 0));
    EXPECT_EQ(Monitor(2)->GetChannelStripKey(), sChannelStripKey(eStereoIEMChannelStrip, 0));
    EXPECT_EQ(mChannels->GetMIDIStripChannels()[31]->GetChannelStripKey(), sChannelStripKey(eMIDIChannelStrip, 31));
}

TEST_F(ChannelTest, StereoPairTexts)
{
    // One row gives a channel and the texts it must show. mLeft is true for mono channels too: a
    // channel without a pair counts as left and has an empty part.
    struct sRow {
        cChannel* mChannel;
        const char* mShort;
        const char* mReallyShort;
        const char* mNumber;
        const char* mPart;
        bool mLeft;
    };
    cChannel* stereoGroup = Mix(eStereoGroupChannelStrip, 0);
    // The pointer is used on the next line to fetch the partner, so a missing strip has to end the
    // test here.
    ASSERT_NE(stereoGroup, nullptr);
    cChannel* stereoGroupRight = stereoGroup->GetPairedChannel();
    ASSERT_NE(stereoGroupRight, nullptr);
    // Both sides of a pair show the same names and differ only in part. An input pair is numbered
    // by its two inputs, "1/2", whereas a stereo group is one strip and shows "1". The FX return
    // at index 2 is the left side of unit 2 / 2 = 1, shown one-based as "2". The monitors have no
    // number text at all.
    const sRow rows[] = {
        {Input(0), "StIp1/2", "SIp1", "1/2", "L", true},
        {Input(1), "StIp1/2", "SIp1", "1/2", "R", false},
        {Input(4), "Ip5", "Ip5", "5", "", true},
        {stereoGroup, "StGrp1", "StGp1", "1", "L", true},
        {stereoGroupRight, "StGrp1", "StGp1", "1", "R", false},
        {Mix(eMonoAuxChannelStrip, 1), "Aux2", "Aux2", "2", "", true},
        {mChannels->GetAllFXReturnChannels()[2], "FXRet2", "FXR2", "2", "L", true},
        {mChannels->GetDCAChannels()[3], "DCA4", "DCA4", "4", "", true},
        {Monitor(0), "PAFL", "PAFL", "", "", true},
        {Monitor(1), "PAFL", "PAFL", "", "L", true},
        {Monitor(2), "PAFL", "PAFL", "", "R", false},
        {Mix(eMainChannelStrip, 0), "Main", "Main", "1", "L", true},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mShort);
        ASSERT_NE(row.mChannel, nullptr);
        EXPECT_EQ(row.mChannel->ShortName(), row.mShort);
        EXPECT_EQ(row.mChannel->reallyShortName(), row.mReallyShort);
        EXPECT_EQ(row.mChannel->GetChannelNumberString(), row.mNumber);
        EXPECT_EQ(row.mChannel->GetPart(), row.mPart);
        EXPECT_EQ(row.mChannel->IsLeftHandSide(), row.mLeft);
        // Reads the text by property name through Qt's meta-object, the way a QML binding does. A
        // property that is renamed gives an invalid QVariant here, whose string is empty, while
        // the C++ getter would still pass.
        EXPECT_EQ(row.mChannel->property("ShortName").toString(), row.mShort);
    }
    EXPECT_TRUE(Input(0)->IsStereo());
    EXPECT_EQ(Input(0)->GetPairedChannel(), Input(1));
    // A mono input has no partner and returns null, so callers must test the result before they
    // use it.
    EXPECT_EQ(Input(4)->GetPairedChannel(), nullptr);
    // Hidden is not the same as invalid: the right input of a pair is not shown as a strip of its
    // own, yet it stays a valid channel with a key.
    EXPECT_FALSE(Input(1)->IsVisible());
    EXPECT_TRUE(Input(1)->IsValid());
    EXPECT_FALSE(Monitor(0)->IsStereo());
    EXPECT_STREQ(Input(0)->GetChannelTypeShortName(), "St Ip");
    // The source number counts the sides of one mix from 0, so the right side of a stereo group is
    // 1.
    EXPECT_EQ(stereoGroupRight->GetMixSourceNumber(), 1);
}

// Differs from ChannelTest only in the settings Mixer() returns: the main mix is 5.1 surround,
// which gives the main type six channels instead of a left and right.
class SurroundChannelTest : public ChannelTest
{
protected:
    sMixerConfigurationSettings Mixer() const override
    {
        sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMix51Surround, 1, 2, 1);
        mixer.mMainLRStereo = true;
        return mixer;
    }
};

TEST_F(SurroundChannelTest, MainPartsAndSourceNumbers)
{
    const sMixerConfigurationSettings mixer = Mixer();
    QStringList parts;
    QList<int> sources;
    for (int main = 0; main < 6; ++main) {
        // The main's number is turned into a mix number, which then serves as the list index. This
        // holds only while the list of mix outputs is in mix number order.
        cChannel* channel = mChannels->GetAllMixOutputChannels()[mixer.GetNumberOfMixChannel(eMainChannelStrip, UBYTE(main))];
        parts << channel->GetPart();
        sources << channel->GetMixSourceNumber();
    }
    // Whole lists are compared, so the order of the parts counts as well as their texts: main 3
    // must be "LFE" and have source number 3.
    EXPECT_EQ(parts, (QStringList{"L", "R", "C", "LFE", "sL", "sR"}));
    EXPECT_EQ(sources, (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ChannelTest, MuteGroupsHaveFixedNamesAndNoColour)
{
    cChannel* group = mChannels->GetMuteGroupChannels()[2];
    // Mute groups are numbered on from the 24 DCAs, so the group at index 2 is channel 24 + 2 =
    // 26. Its name counts the groups alone and from one, which gives 3.
    EXPECT_EQ(group->GetChannelNumber(), 26);
    EXPECT_EQ(group->GetName(), "Mute Group 3");
    EXPECT_EQ(group->GetColour(), eLCDBacklightOff);
    EXPECT_EQ(group->GetQColour(), QColor(45, 45, 45));
    // The counter is connected before the setters run, so that an announcement made by either of
    // them would be seen.
    auto renamed = Count(group, &cChannel::ChannelNameChanged);
    group->SetName("Drums");
    group->SetColour(eLCDBacklightRed);
    // Both setters must leave the group as it was: the name is the fixed one and nothing has been
    // announced.
    EXPECT_EQ(group->GetName(), "Mute Group 3");
    EXPECT_EQ(*renamed, 0);
    // Nothing listens to the name manager for it: the manager keeps no
    // listeners beyond the 24 DCAs, and says so when asked.
    ExpectError("GetNameListeners: channel 26 of channel strip type 13 is out of range");
    // A mute group is asked for under the DCA strip type, which is the type 13 of the message.
    // Being out of range gives a count of 0 as well as the log line.
    EXPECT_EQ(cUIManagerHolder::Instance()->GetUINameColourManager()->NumberOfNameListeners(
                  sChannelStripKey(eDCAChannelStrip, 26)),
              0);
}

TEST_F(ChannelTest, NamesAndColoursComeFromTheNameManager)
{
    QString announced;
    // qOverload picks the signature that carries the text, so the test sees the name that was sent
    // and not just that something was sent.
    QObject::connect(Input(4), qOverload<QString>(&cChannel::NameChanged), [&](QString name) { announced = name; });
    Input(4)->SetName("Kick");
    EXPECT_EQ(announced, "Kick");
    EXPECT_EQ(Input(4)->GetName(), "Kick");
    EXPECT_EQ(Input(4)->property("name").toString(), "Kick");
    // A stereo pair shows the left input's name on both sides.
    Input(0)->SetName("Keys");
    // The name was set on input 0 alone; input 1 must follow because the pair shares one name.
    EXPECT_EQ(Input(1)->GetName(), "Keys");

    QColor colour;
    QObject::connect(Input(4), qOverload<QColor>(&cChannel::ColourChanged), [&](QColor c) { colour = c; });
    // Picks a colour the channel does not have yet, so that setting it is a real change: magenta
    // becomes cyan, and whatever else becomes magenta. Setting the present colour again might
    // announce nothing and leave the local colour unset.
    const eLCDBacklightColours other =
        Input(4)->GetColour() == eLCDBacklightMagenta ? eLCDBacklightCyan : eLCDBacklightMagenta;
    Input(4)->SetColour(other);
    EXPECT_EQ(Input(4)->GetColour(), other);
    EXPECT_EQ(colour, cProjectUIUtility::GetQColour(other));
    EXPECT_EQ(Input(4)->getQColorWithAlpha(80).alpha(), 80);
    // QColor::rgb() gives the colour with an opaque alpha, so this compares red, green and blue
    // only: the alpha of 80 must not have altered them.
    EXPECT_EQ(Input(4)->getQColorWithAlpha(80).rgb(), colour.rgb());
    // A reset name is announced as the name the manager now holds.
    Input(4)->ResetName();
    // The default name is not spelled out, only that it is no longer "Kick". The next check fails
    // if the reset is not announced, since the local string would then still hold "Kick".
    EXPECT_NE(Input(4)->GetName(), "Kick");
    EXPECT_EQ(announced, Input(4)->GetName());
}

TEST_F(ChannelTest, EngineObjectNames)
{
    const sMixerConfigurationSettings mixer = Mixer();
    cChannel* monoGroup2 = Mix(eMonoGroupChannelStrip, 1);
    cChannel* stereoAux = Mix(eStereoAuxChannelStrip, 0);
    cChannel* stereoAuxRight = stereoAux->GetPairedChannel();
    cChannel* stereoFX = Mix(eStereoFXSendChannelStrip, 0);
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels()[7];
    struct sRow {
        // The getters run while the table is built, and the row holds its own QString, so the
        // comparisons further down work on finished texts.
        QString mActual;
        const char* mExpected;
    };
    // The engine finds its objects by these exact texts, so punctuation and spaces count. Numbers
    // are one-based with two digits: input 4 gives "05". A mix name ends in its side, and a mono
    // mix keeps the space in front of the empty side, as in "Mono Group Channel 02 ". Some input
    // names have a comma and some have none, and a delay is "Delay" on an input but "Mix Delay" on
    // a mix.
    const sRow rows[] = {
        {Input(4)->GetHPFAudioObjectName(), "Highpass Filter Input Channel 05"},
        {Input(4)->GetLPFAudioObjectName(), "Lowpass Filter Input Channel 05"},
        {Input(4)->GetGateAudioObjectName(), "Gate, Input Channel 05"},
        {Input(4)->GetGateSCFAudioObjectName(), "SCF Gate, Input Channel 05"},
        {Input(4)->GetStereoImageAudioObjectName(), "Stereo Image Input Channel 05"},
        {Input(4)->GetPreampModelAudioObjectName(), "Preamp Model Input Channel 05"},
        {Input(4)->GetDigitalAttenuatorName(), "Digital Attenuator Input Channel 05"},
        {Input(4)->GetCompAudioObjectName(), "Compressor, Input Channel 05"},
        {Input(4)->GetPEQAudioObjectName(), "Parametric EQ, Input Channel 05"},
        {Input(4)->GetDelayAudioObjectName(), "Delay, Input Channel 05"},
        {monoGroup2->GetDigitalAttenuatorName(), "Digital Attenuator, Mono Group Channel 02 "},
        {monoGroup2->GetGEQAudioObjectName(), "Graphic EQ, Mono Group Channel 02 "},
        {stereoAux->GetCompAudioObjectName(), "Compressor, Stereo Aux Channel 01 Left"},
        {stereoAuxRight->GetDelayAudioObjectName(), "Mix Delay, Stereo Aux Channel 01 Right"},
        {stereoAuxRight->GetPEQAudioObjectName(), "Parametric EQ, Stereo Aux Channel 01 Right"},
        {stereoFX->GetDelayAudioObjectName(), "Mix Delay, Stereo FX Channel 01 Left"},
        {fxReturn->GetFXUnitPEQAudioObjectName(), "Parametric EQ, FX Return Right 04"},
    };
    for (const sRow& row : rows)
        EXPECT_EQ(row.mActual, row.mExpected);

    // These getters return const char*, so EXPECT_STREQ is needed to compare the text. The later
    // EXPECT_EQ on two calls of GetHPFIntermediateName() compares addresses instead, and that is
    // how it shows that the second call hands out the same string.
    EXPECT_STREQ(Input(4)->GetHPFIntermediateName(), "Highpass Filter Input Channel 05 - Intermediate");
    EXPECT_STREQ(Input(4)->GetProcessingOrderingSelectNetObjectName(), "Processing Ordering Select, Input Channel 05");
    // The intermediate name leaves the side out: the right return at index 7 belongs to unit 7 / 2
    // = 3, written "04", with no "Right" as in its object name.
    EXPECT_STREQ(fxReturn->GetFXUnitPEQIntermediateName(), "Parametric EQ, FX Return 04 - Intermediate");
    // For a mix the intermediate name goes by mix number and not by strip type and number, so
    // index 12 becomes "Mix Channel 13" whatever strip the configuration puts there.
    cChannel* mix12 = mChannels->GetAllMixOutputChannels()[12];
    EXPECT_STREQ(mix12->GetCompIntermediateName(), "Compressor, Mix Channel 13 - Intermediate");
    EXPECT_STREQ(mix12->GetPEQIntermediateName(), "Parametric EQ, Mix Channel 13 - Intermediate");
    // Built once per key.
    EXPECT_EQ(Input(4)->GetHPFIntermediateName(), Input(4)->GetHPFIntermediateName());

    EXPECT_STREQ(Input(4)->GetMixerName(), "Input Mixer");
    EXPECT_STREQ(monoGroup2->GetMixerName(), "Mix Mixer");
    EXPECT_STREQ(stereoFX->GetMixerName(), "FX Send Mixer");
    EXPECT_STREQ(fxReturn->GetMixerName(), "FX Return Mixer");
    EXPECT_STREQ(Monitor(1)->GetMixerName(), "Monitor Mixer");
    // Mute groups share the engine object of the DCAs.
    EXPECT_STREQ(mChannels->GetMuteGroupChannels()[0]->GetMixerName(), "DCA Levels and Mutes");
    // A MIDI strip has no mixer and gives an empty string, not null: EXPECT_STREQ treats the two
    // as different.
    EXPECT_STREQ(mChannels->GetMIDIStripChannels()[0]->GetMixerName(), "");
    EXPECT_EQ(mixer.GetNumberOfMixChannel(eMonoGroupChannelStrip, 1), monoGroup2->GetMixNumber());

    // What a strip does not have is empty, logged.
    ExpectError("No GetPEQAudioObjectName for ChannelStripType: 7");
    // A getter that returns a QString answers with an empty one where the strip has no such
    // object.
    EXPECT_TRUE(stereoFX->GetPEQAudioObjectName().isEmpty());
    ExpectError("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: 12");
    AllowError("No GetPEQAudioObjectName for ChannelStripType: 12");
    // An FX return has its EQ in the FX unit and is to be asked through
    // GetFXUnitPEQAudioObjectName(). The first of the two messages must appear, the second may.
    EXPECT_TRUE(fxReturn->GetPEQAudioObjectName().isEmpty());
    ExpectError("Asking to GetHPFIntermediateName() on an invalid channel!");
    // The const char* getters answer with null in this case, unlike the QString ones, so a caller
    // must check before it builds a string from the result.
    EXPECT_EQ(mix12->GetHPFIntermediateName(), nullptr);
}

TEST_F(ChannelTest, MuteParametersAndMeterPoints)
{
    cChannel* monoFX = Mix(eMonoFXSendChannelStrip, 1);
    cChannel* stereoFX = Mix(eStereoFXSendChannelStrip, 0);
    cChannel* fxReturnRight = mChannels->GetAllFXReturnChannels()[7];
    cChannel* auxMix = Mix(eMonoAuxChannelStrip, 0);
    const int aux = auxMix->GetMixNumber();
    struct sMute {
        cChannel* mChannel;
        int mParameter;
    };
    // A parameter is a base for the strip type plus an offset. Input 9 gives 0x3180 + 9 = 0x3189,
    // an aux adds its mix number, and stereo FX send 0 gets offset 2 because the two mono sends
    // take 0 and 1. An FX return adds its place in the list, 7, and not its unit number.
    const sMute mutes[] = {
        {Input(9), 0x3180 + 9},
        {auxMix, 0x2040 + aux},
        {monoFX, 0x1010 + 1},
        {stereoFX, 0x1010 + 2},  // after the two mono FX sends
        {fxReturnRight, 0x1860 + 7},
        {mChannels->GetDCAChannels()[5], 0x1025},
        {Monitor(0), 0x1001},
        {Monitor(1), 0x1003},
    };
    for (const sMute& mute : mutes)
        EXPECT_EQ(mute.mChannel->GetMuteParam(), mute.mParameter) << mute.mChannel->ShortName().toStdString();
    ExpectError("Unhandled Monitor Number 2");
    // The stereo monitor is muted through its left side, Monitor(1). The right side has no
    // parameter of its own and answers 0 with a log line.
    EXPECT_EQ(Monitor(2)->GetMuteParam(), 0);
    ExpectError("Unhandled Type 5, Number 3");
    // 0 again stands for "no mute parameter", here for a MIDI strip, which is the type 5 of the
    // message.
    EXPECT_EQ(mChannels->GetMIDIStripChannels()[3]->GetMuteParam(), 0);

    struct sMeter {
        sMeterPoint mActual;
        int mType;
        int mNumber;
    };
    // The type names the tap, and for paired strips the side too; the number names the strip.
    // Stereo FX send 0 is type 26 on the left and 27 on the right, both with number 2, since the
    // two mono sends come first. The return at index 7 is the right side of unit 3, so its pre-EQ
    // meter is 30 with number 3, and index 6 gives 29 with the same number. The main meter of an
    // input equals its post-delay tap, that of an aux its post-fader tap.
    const sMeter meters[] = {
        {Input(9)->GetMainMeterPoint(), 5, 9},
        {Input(9)->GetGateGRMeterPoint(), 8, 9},
        {Input(9)->GetPostPreampModelMeterPoint(), 2, 9},
        {auxMix->GetMainMeterPoint(), 15, aux},
        {auxMix->GetPostGEQMeterPoint(), 13, aux},
        {auxMix->GetCompGRMeterPoint(), 18, aux},
        {monoFX->GetMainMeterPoint(), 28, 1},
        {stereoFX->GetFXSendMeterPoint(), 26, 2},
        // An FX return's meters carry its unit and side, not its number.
        {fxReturnRight->GetMainMeterPoint(), 34, 3},
        {fxReturnRight->GetFXUnitPreEQMeterPoint(), 30, 3},
        {Monitor(0)->GetMainMeterPoint(), 21, 0},
        {Monitor(2)->GetPAFLChannelMeterPoint(), 20, 0},
        // Every tap of an input and of a mix bus: a wrong type shows another
        // stage's level on the strip.
        {Input(9)->GetPostDelayMeterPoint(), 5, 9},
        {Input(9)->GetPostDigitalAttenMeterPoint(), 1, 9},
        {Input(9)->GetPostPEQMeterPoint(), 3, 9},
        {Input(9)->GetPostCompMeterPoint(), 4, 9},
        {Input(9)->GetPostGateSCMeterPoint(), 6, 9},
        {Input(9)->GetPostCompSCMeterPoint(), 7, 9},
        {Input(9)->GetCompGRMeterPoint(), 9, 9},
        {auxMix->GetPostDigitalAttenMeterPoint(), 10, aux},
        {auxMix->GetPostMixMatrixMeterPoint(), 11, aux},
        {auxMix->GetPostPEQMeterPoint(), 12, aux},
        {auxMix->GetPostCompMeterPoint(), 14, aux},
        {auxMix->GetMixPostFaderMuteMeterPoint(), 15, aux},
        {auxMix->GetMixPostInsertMeterPoint(), 16, aux},
        {auxMix->GetPostCompSCMeterPoint(), 17, aux},
        {stereoFX->GetPairedChannel()->GetFXSendMeterPoint(), 27, 2},
        {mChannels->GetAllFXReturnChannels()[6]->GetFXUnitPreEQMeterPoint(), 29, 3},
        {mChannels->GetAllFXReturnChannels()[6]->GetFXUnitPostEQMeterPoint(), 33, 3},
        {Monitor(1)->GetMainMeterPoint(), 19, 0},
    };
    for (const sMeter& meter : meters) {
        // The row index comes from the address of the element, so the loop has to go by reference;
        // a copied row would not lie inside the table.
        SCOPED_TRACE(testing::Message() << "meter " << (&meter - meters));
        EXPECT_EQ(int(meter.mActual.mType), meter.mType);
        EXPECT_EQ(int(meter.mActual.mNumber), meter.mNumber);
    }
    ExpectError("No Main Meter for ChannelStripType: 13");
    // Type 0 stands for "no meter".
    EXPECT_EQ(int(mChannels->GetDCAChannels()[0]->GetMainMeterPoint().mType), 0);
    ExpectError("GetFXUnitNumber called on Invalid Channel Type, 1:9");
    ExpectError("No FXSend Meter for ChannelStripType: 1");
    // Both expected messages come from this one call: an input has neither an FX unit number nor
    // an FX send meter.
    EXPECT_EQ(int(Input(9)->GetFXSendMeterPoint().mType), 0);
    EXPECT_EQ(Input(9)->GetNumberOfParamEQBands(), 4);
}

// Counts what a channel announces of its own.
struct sChannelSignals {
    // The lambdas take no arguments, which Qt allows even where the signal has some. They hold the
    // address of this object, so it counts only where it was built: a copy would keep the counts
    // it was copied with.
    explicit sChannelSignals(cChannel* channel)
    {
        QObject::connect(channel, &cChannel::ChannelStripKeyChanged, [this] { ++mKey; });
        QObject::connect(channel, &cChannel::ShortNameChanged, [this] { ++mShortName; });
        QObject::connect(channel, &cChannel::ChannelNumberStringChanged, [this] { ++mNumberString; });
        QObject::connect(channel, &cChannel::StereoChanged, [this] { ++mOther; });
        QObject::connect(channel, &cChannel::IsValidChanged, [this] { ++mOther; });
        QObject::connect(channel, &cChannel::ChannelNameChanged, [this] { ++mOther; });
        QObject::connect(channel, &cChannel::ChannelColourChanged, [this] { ++mOther; });
        QObject::connect(channel, &cChannel::HasPreampChanged, [this] { ++mOther; });
        QObject::connect(channel, &cChannel::partChanged, [this] { ++mPart; });
    }
    // mOther pools five signals that the resync test expects to stay silent. mPart is kept apart
    // because a release and resync does announce the part.
    int mKey = 0, mShortName = 0, mNumberString = 0, mOther = 0, mPart = 0;
};

TEST_F(ChannelTest, AResyncUnderTheSameConfigurationChangesNothing)
{
    cChannel* aux = Mix(eStereoAuxChannelStrip, 0);
    // The lists are copies, so they still hold the old pointers after the channel has emptied its
    // own. The later comparison is by pointer: the resync must bring back the same points, not
    // equal new ones.
    const QList<cAudioReceivePoint*> receive = aux->GetReceivePoints();
    const QList<cAudioSendPoint*> send = aux->GetSendPoints();
    const char* mixerName = aux->GetMixerName();
    // Keeps the characters and not only the pointer, as the pointer may not stay good across the
    // resync. With a std::string on one side, the comparison below goes by text.
    const std::string mixer = mixerName;
    // Connected before the release, so signals from both steps are counted: the part may be told
    // once over the two together.
    sChannelSignals heard(aux);
    aux->ReleaseAllParentage();
    EXPECT_TRUE(aux->GetReceivePoints().isEmpty());
    aux->SyncState(false);
    EXPECT_EQ(aux->GetReceivePoints(), receive);
    EXPECT_EQ(aux->GetSendPoints(), send);
    EXPECT_EQ(aux->GetMixerName(), mixer);
    EXPECT_EQ(heard.mPart, 1);
    // With the key unchanged, the listeners must not be told of a change in anything that follows
    // from it.
    EXPECT_EQ(heard.mKey + heard.mShortName + heard.mNumberString + heard.mOther, 0);
}

TEST_F(ChannelTest, AKeyChangeThatKeepsTheNumber)
{
    // A configuration in which some mix keeps its strip number under another type.
    const sMixerConfigurationSettings before = Mixer();
    const sMixerConfigurationSettings after = MakeMixerConfiguration(4, 1, 2, 1, 0, 1, eMainMixLR, 1, 2, 1);
    // Searches for a mix that suits the test instead of fixing an index. It must exist under both
    // configurations with the same strip number and another type, and be mono in both, so that no
    // change of sides comes on top of the change of type.
    cChannel* moved = MixWhere([&](UBYTE n) {
        const sChannelStripKey was = before.GetChannelStripKeyFromMixNumber(n);
        const sChannelStripKey now = after.GetChannelStripKeyFromMixNumber(n);
        return was.mType != now.mType && was.mNumber == now.mNumber && before.DoesMixChannelExist(was) &&
               after.DoesMixChannelExist(now) && !before.IsMixChannelStereo(n) && !after.IsMixChannelStereo(n);
    });
    // Without such a mix the test would prove nothing, so it stops here if the two configurations
    // no longer provide one.
    ASSERT_NE(moved, nullptr);
    sChannelSignals heard(moved);
    // What a page bound to the short names is told.
    QStringList shortNames, reallyShortNames;
    QObject::connect(moved, &cChannel::ShortNameChanged, [&](const QString& text) { shortNames << text; });
    QObject::connect(moved, &cChannel::reallyShortNameChanged,
                     [&](const QString& text) { reallyShortNames << text; });
    // Taken before the configuration changes, to show afterwards that both texts really moved on.
    const QString shortBefore = moved->ShortName();
    const QString reallyShortBefore = moved->reallyShortName();
    // The rack's settings have to be in place before the channels are told, since
    // NewMixerConfiguration() is not handed the settings.
    ASSERT_TRUE(SetRackMixer(after));
    mChannels->NewMixerConfiguration(false);
    EXPECT_EQ(moved->GetChannelStripKey(), after.GetChannelStripKeyFromMixNumber(moved->GetMixNumber()));
    EXPECT_EQ(heard.mKey, 1);
    EXPECT_EQ(heard.mShortName, 1);
    // The number text depends on the strip number alone: a strip 2 that changes type still shows
    // "2", so announcing it would be a false change.
    EXPECT_EQ(heard.mNumberString, 0);
    EXPECT_NE(moved->ShortName(), shortBefore);
    EXPECT_NE(moved->reallyShortName(), reallyShortBefore);
    // One list entry means one announcement, and its text must be what the getter now returns. A
    // second signal or an outdated text would fail here.
    EXPECT_EQ(shortNames, QStringList{moved->ShortName()});
    EXPECT_EQ(reallyShortNames, QStringList{moved->reallyShortName()});
}

TEST_F(ChannelTest, AHostPrefixStartsEveryName)
{
    // The mix rack is reached under a host part.
    cDiscovery::Instance()->Connect("Rack2", nullptr, false);
    cChannel* input = Input(4);
    // The strip was set up before the connection was made, so it is released and synced again to
    // take on the host part.
    input->ReleaseAllParentage();
    input->SyncState(false);
    EXPECT_STREQ(input->GetMixerName(), "Rack2/Input Mixer");
    EXPECT_EQ(input->GetHPFAudioObjectName(), "Rack2/Highpass Filter Input Channel 05");
    EXPECT_EQ(input->GetDelayAudioObjectName(), "Rack2/Delay, Input Channel 05");
    EXPECT_STREQ(input->GetGateIntermediateName(), "Rack2/Gate, Input Channel 05 - Intermediate");
    EXPECT_STREQ(input->GetPEQIntermediateName(), "Rack2/Parametric EQ, Input Channel 05 - Intermediate");
    // For a DCA a sync is enough to pick up the prefix; no release comes before it.
    cChannel* dca = mChannels->GetDCAChannels()[0];
    dca->SyncState(false);
    EXPECT_STREQ(dca->GetMixerName(), "Rack2/DCA Levels and Mutes");
}

// A mix that a new configuration takes away, and then brings back: its
// visibility is told with its validity each time, first, once.
TEST_F(ChannelTest, AMixThatComesAndGoesIsToldVisibleBeforeValid)
{
    const sMixerConfigurationSettings before = Mixer();
    const sMixerConfigurationSettings after = MakeMixerConfiguration(0, 1, 2, 1, 0, 1, eMainMixLR, 1, 2, 1);
    // Looks for a mono mix that exists in the first configuration and is gone in the second.
    cChannel* gone = MixWhere([&](UBYTE n) {
        return before.DoesMixChannelExist(before.GetChannelStripKeyFromMixNumber(n)) &&
               !after.DoesMixChannelExist(after.GetChannelStripKeyFromMixNumber(n)) && !before.IsMixChannelStereo(n);
    });
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(gone->IsValid());
    // The channel must start out visible and valid, or its removal would be no change and there
    // would be nothing to announce.
    ASSERT_TRUE(gone->property("isVisible").toBool());
    std::string order;
    // Writes one letter per signal, S for visibility and V for validity, in capitals when the
    // value is now true. The value is read inside the slot, so it must already be the new one when
    // the signal goes out.
    QObject::connect(gone, &cChannel::IsVisibleChanged,
                     [&] { order += gone->property("isVisible").toBool() ? "S" : "s"; });
    QObject::connect(gone, &cChannel::IsValidChanged, [&] { order += gone->IsValid() ? "V" : "v"; });
    ASSERT_TRUE(SetRackMixer(after));
    mChannels->NewMixerConfiguration(false);
    EXPECT_EQ(order, "sv");
    ASSERT_TRUE(SetRackMixer(before));
    mChannels->NewMixerConfiguration(false);
    // The string is not cleared in between: "sv" from the removal is followed by "SV" from the
    // return. A doubled signal or a swapped order would change it.
    EXPECT_EQ(order, "svSV");
}

} // namespace
