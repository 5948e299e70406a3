/*
 * Checks which strips the container holds for a given mixer and input configuration, and how their
 * links to engine objects follow recalls, PAFL bus changes and expander changes. A test that needs
 * a configuration writes it into mRack or mSources before calling Build, since the strips are made
 * from those values. Engine values are then set on a probe and delivered with Pump before the
 * strip is read. After an event that makes or drops links, LinkAll has to run before the next
 * value is sent. Channel numbers in calls count from 0, while the numbers in object names count
 * from 1.
 */
#include "SurfaceChannelsTestSupport.h"

#include "support/MixerConfigurations.h"

#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SurfaceChannelsTestFile {
// Keeps the order of the strips, so comparing two lists also checks the fan-out order, and a
// mismatch prints names rather than pointers. Each pointer is dereferenced and must not be null.
std::vector<std::string> Names(const std::vector<cChannelStripControl*>& strips)
{
    std::vector<std::string> names;
    for (cChannelStripControl* strip : strips)
        names.push_back(strip->GetObjectName());
    return names;
}

// Takes channel numbers counted from 1. The %02d pads to two digits without cutting longer
// numbers, so 5 becomes "05" and 128 stays "128".
std::vector<std::string> Inputs(const std::vector<int>& channels)
{
    std::vector<std::string> names;
    char name[64];
    for (int c : channels) {
        std::snprintf(name, sizeof(name), "Surface Strip, Input Channel %02d", c);
        names.push_back(name);
    }
    return names;
}

// The format must hold exactly one integer conversion, which receives 1 up to count. A count of 0
// gives an empty list.
std::vector<std::string> Numbered(const char* format, int count)
{
    std::vector<std::string> names;
    char name[96];
    for (int n = 1; n <= count; ++n) {
        std::snprintf(name, sizeof(name), format, n);
        names.push_back(name);
    }
    return names;
}

// Parts are appended in the order given, which matters because the result is compared element by
// element with the container's order.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::string> V(std::initializer_list<const char*> names)
{
    return std::vector<std::string>(names.begin(), names.end());
}

// Both ends are included: Range(1, 2) gives 1 and 2. The result is empty when from is greater than
// to.
std::vector<int> Range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}
} // namespace SurfaceChannelsTestFile

// The strips of every configured channel, in the fan-out order: inputs, FX
// returns, DCAs, the mix strips in creation order, wedge and in-ear.
TEST_F(cSurfaceChannelsTest, StripNamesFollowTheConfigurations)
{
    using namespace SurfaceChannelsTestFile;
    const std::vector<std::string> inputs128 = Inputs(Range(1, 128));
    const std::vector<std::string> returns = Numbered("Surface Strip, FX Return Channel %02d", 16);
    const std::vector<std::string> dcas = Numbered("Surface Strip, DCA Group %02d", 24);
    const std::vector<std::string> monitors = {"Surface Strip, Mix Channel Mono Wedge 01",
                                               "Surface Strip, Mix Channel Stereo IEM 01"};
    // Pair p covers the inputs named 2p+1 and 2p+2, and a stereo pair keeps only the strip of its
    // first input. Pairs 1 and 63 therefore drop 04 and 128, leaving 126 of the 128 names.
    std::vector<int> pairsStereo = Range(1, 2);
    pairsStereo.push_back(3); // pair 1 (inputs 3 and 4 counted from 1) is stereo
    for (int c = 5; c <= 126; ++c)
        pairsStereo.push_back(c);
    pairsStereo.push_back(127); // pair 63 too

    // The stereo pairs are indexes from 0 into mStereo, while the expected names count from 1. The
    // mix names must be listed in creation order: FX sends, groups, auxes, mains, matrices.
    struct sCase {
        const char* mWhat;
        sMixerConfigurationSettings mMixer;
        bool mMainStereo;
        std::vector<int> mStereoPairs;
        std::vector<std::string> mMix;
        std::vector<std::string> mInputs;
    };
    auto make = [](const char* what, sMixerConfigurationSettings mixer, bool stereo, std::vector<int> pairs,
                   std::vector<std::string> mix, std::vector<std::string> inputs) {
        sCase c;
        c.mWhat = what;
        c.mMixer = mixer;
        c.mMainStereo = stereo;
        c.mStereoPairs = std::move(pairs);
        c.mMix = std::move(mix);
        c.mInputs = std::move(inputs);
        return c;
    };
    // In the last case the third argument gives 16 mono FX sends and the sixth 24 stereo auxes.
    // With a stereo main, Main 02 has no strip of its own, and in 5.1 neither has Main 06, so six
    // main strips shrink to 01, 03, 04 and 05.
    const std::vector<sCase> cases = {
        make("empty mixer", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMixNone, 0, 0, 0), false, std::vector<int>(), std::vector<std::string>(), inputs128),
        make("one of each, LR",
         MakeMixerConfiguration(1, 1, 1, 1, 1, 1, eMainMixLR, 1, 1, 1),
         false,
         std::vector<int>{1, 63},
         V({"Surface Strip, FX Send Mono Channel 01", "Surface Strip, FX Send Stereo Channel 01",
          "Surface Strip, Mix Channel Mono Group 01", "Surface Strip, Mix Channel Stereo Group 01",
          "Surface Strip, Mix Channel Mono Aux 01", "Surface Strip, Mix Channel Stereo Aux 01",
          "Surface Strip, Mix Channel Main 01", "Surface Strip, Mix Channel Main 02",
          "Surface Strip, Mix Channel Mono Matrix 01", "Surface Strip, Mix Channel Stereo Matrix 01"}),
         Inputs(pairsStereo)),
        make("LR stereo main", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMixLR, 0, 0, 0), true, std::vector<int>(),
         V({"Surface Strip, Mix Channel Main 01"}), inputs128),
        make("LRM", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMixLRM, 0, 0, 0), false, std::vector<int>(),
         Numbered("Surface Strip, Mix Channel Main %02d", 3), inputs128),
        make("LCR stereo main", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMixLCR, 0, 0, 0), true, std::vector<int>(),
         V({"Surface Strip, Mix Channel Main 01", "Surface Strip, Mix Channel Main 03"}), inputs128),
        make("5.1", MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMix51Surround, 0, 0, 0), false, std::vector<int>(),
         Numbered("Surface Strip, Mix Channel Main %02d", 6), inputs128),
        make("5.1 stereo main",
         MakeMixerConfiguration(0, 0, 0, 0, 0, 0, eMainMix51Surround, 0, 0, 0),
         true,
         std::vector<int>(),
         V({"Surface Strip, Mix Channel Main 01", "Surface Strip, Mix Channel Main 03", "Surface Strip, Mix Channel Main 04",
          "Surface Strip, Mix Channel Main 05"}),
         inputs128),
        make("largest buses",
         MakeMixerConfiguration(0, 0, 16, 0, 0, 24, eMainMixLR, 0, 0, 0),
         false,
         std::vector<int>(),
         Join({Numbered("Surface Strip, FX Send Mono Channel %02d", 16),
               Numbered("Surface Strip, Mix Channel Stereo Aux %02d", 24),
               Numbered("Surface Strip, Mix Channel Main %02d", 2)}),
         inputs128),
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mRack.mMixer = c.mMixer;
        // This has to follow the assignment above, which overwrites the whole mixer configuration
        // including this flag.
        mRack.mMixer.mMainLRStereo = c.mMainStereo;
        // Starts from fresh input settings, because the stereo pairs of an earlier case would
        // otherwise stay set and remove input strips here.
        mRack.mInputs = sInputConfigurationSettings();
        for (int pair : c.mStereoPairs)
            mRack.mInputs.mIPStereoConfiguration.mStereo[pair] = 1;
        Build();
        // One comparison covers missing, extra and misplaced strips. The FX returns, DCAs and
        // monitors are expected in every case, even with an empty mixer.
        EXPECT_EQ(Join({c.mInputs, returns, dcas, c.mMix, monitors}), Names(Channels()->GetAllStrips()));
        // The mix list leaves out the wedge and in-ear strips, although they come right after the
        // mix strips in the full list.
        EXPECT_EQ(c.mMix, Names(Channels()->GetMixStrips()));
        // The MIDI strips and the unassigned strip exist whatever the configuration.
        EXPECT_STREQ("Surface Strip, MIDI 01", Channels()->GetChannel(eMIDIChannelStrip, 0)->GetObjectName());
        EXPECT_STREQ("Surface Strip, MIDI 32", Channels()->GetChannel(eMIDIChannelStrip, 31)->GetObjectName());
        EXPECT_STREQ("Surface Strip, Unused Channel", Channels()->GetChannel(eNoChannelStrip, 0)->GetObjectName());
        // The surface has to go before the next case builds its own. The rack probes stay and are
        // used again.
        DestroySurface();
    }
}

// A number without a strip of its own gives null, whether it is the second half of a stereo pair
// or out of range. Some types ignore the number and hand out one shared strip.
TEST_F(cSurfaceChannelsTest, GetChannelAnswersOnlyWhatExists)
{
    mRack.mMixer = MakeMixerConfiguration(0, 0, 4, 2, 0, 0, eMainMix51Surround, 0, 0, 0);
    mRack.mMixer.mMainLRStereo = true;
    // Pair 1 joins channels 2 and 3, and pair 63 joins 126 and 127. Channels 3 and 127 thus lose
    // their strips, while 128 is past the end in any configuration.
    mRack.mInputs.mIPStereoConfiguration.mStereo[1] = 1;
    mRack.mInputs.mIPStereoConfiguration.mStereo[63] = 1;
    Build();
    cSurfaceChannels* channels = Channels();
    EXPECT_NE(nullptr, channels->GetChannel(eInputChannelStrip, 2));
    EXPECT_EQ(nullptr, channels->GetChannel(eInputChannelStrip, 3));
    EXPECT_EQ(nullptr, channels->GetChannel(eInputChannelStrip, 127));
    EXPECT_EQ(nullptr, channels->GetChannel(eInputChannelStrip, 128));
    EXPECT_TRUE(Input(2)->IsStereo());
    EXPECT_FALSE(Input(4)->IsStereo());
    // With a stereo 5.1 main, numbers 1 and 5 have no strip and 6 is out of range. The cast to int
    // makes a failure print a number instead of a character.
    for (UBYTE main : {0, 2, 3, 4})
        EXPECT_NE(nullptr, channels->GetChannel(eMainChannelStrip, main)) << int(main);
    for (UBYTE main : {1, 5, 6})
        EXPECT_EQ(nullptr, channels->GetChannel(eMainChannelStrip, main)) << int(main);
    EXPECT_EQ(nullptr, channels->GetChannel(eDCAChannelStrip, 24));
    EXPECT_EQ(channels->GetChannel(eMonoWedgeChannelStrip, 0), channels->GetChannel(eMonoWedgeChannelStrip, 7));
    // Rules out that the equality above holds merely because both lookups gave null.
    EXPECT_NE(nullptr, channels->GetChannel(eMonoWedgeChannelStrip, 7));
    EXPECT_EQ(channels->GetChannel(eNoChannelStrip, 0), channels->GetChannel(eNoChannelStrip, 9));

    // The expected message is registered before the call that reports it. The type is printed in
    // hexadecimal, so the 17 further down appears as 0x11.
    ExpectError("Unknown eChannelStripType 0x9");
    EXPECT_EQ(nullptr, channels->GetChannel(eChannelStripType(9), 0));
    ExpectError("Unknown eChannelStripType 0x11");
    EXPECT_EQ(nullptr, channels->GetChannel(eChannelStripType(17), 0));

    // 4 mono and 2 stereo FX sends: returns 0 to 3 the mono sends, 4 and 5 the stereo ones.
    EXPECT_EQ(channels->GetChannel(eMonoFXSendChannelStrip, 3), channels->GetFXSendChannelForFXReturn(3));
    // Return 5 comes after the 4 mono sends, so it maps to stereo send 5 - 4 = 1. Return 6 equals
    // the total of 4 + 2 sends and has no partner.
    EXPECT_EQ(channels->GetChannel(eStereoFXSendChannelStrip, 1), channels->GetFXSendChannelForFXReturn(5));
    EXPECT_EQ(nullptr, channels->GetFXSendChannelForFXReturn(6));
    // The builder counts strips requested as FX sends, so the 4 mono and 2 stereo ones must all
    // arrive with that flag set.
    EXPECT_EQ(6, mChannelsFactory->mBuilder.mFXSends);
}

// A mixer change during a show recall waits for the recall's input
// configuration; a recall that ends or is given up without one still rebuilds.
TEST_F(cSurfaceChannelsTest, DeferredConfigurationIsAppliedWhenTheRecallEnds)
{
    mRack.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 2, 0, eMainMixLR, 0, 0, 0);
    Build();
    EXPECT_NE(nullptr, Channels()->GetChannel(eMonoAuxChannelStrip, 1));

    mRack.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 4, 0, eMainMixLR, 0, 0, 0);
    // The true marks the change as part of a show recall. The container then only notes it and
    // keeps the old strips, so mono aux 3 is still missing although the rack already has four.
    mManager->NewMixerConfiguration(true);
    EXPECT_TRUE(Channels()->IsShowRecalling());
    EXPECT_EQ(nullptr, Channels()->GetChannel(eMonoAuxChannelStrip, 3));
    // The PAFL number changes during the recall: stored, no link touched.
    Channels()->PAFLNumberChanged(1);
    EXPECT_EQ(1, Channels()->GetPAFLNumber());

    // No input configuration arrived during this recall, so its end has to trigger the postponed
    // rebuild.
    mManager->ShowRecallEnded();
    EXPECT_FALSE(Channels()->IsShowRecalling());
    EXPECT_NE(nullptr, Channels()->GetChannel(eMonoAuxChannelStrip, 3));
    // The rebuilt strips start without links, so a value sent before this would not reach them.
    LinkAll(2000);

    // The rebuild linked PAFL bus 1: the input mixer's PAFL state of input 1, bus 1.
    RackProbe("Input Mixer")->SetParameter(UWORD(0x3500 + 10 * 0 + 1), {1}, true);
    // The parameter is 0x3500 + 10 * channel + bus, here 0x3501. Reaching the strip proves that
    // the rebuild used the PAFL number stored during the recall.
    Pump();
    EXPECT_TRUE(Input(0)->GetPAFL());

    // The usual path: the recall's input configuration rebuilds once.
    mRack.mMixer = MakeMixerConfiguration(0, 0, 0, 0, 1, 0, eMainMixLR, 0, 0, 0);
    mManager->NewMixerConfiguration(true);
    // Makes inputs 0 and 1 a stereo pair, so that the rebuild has an input change to show besides
    // the mixer change.
    mRack.mInputs.mIPStereoConfiguration.mStereo[0] = 1;
    mManager->NewInputConfiguration();
    EXPECT_FALSE(Channels()->IsShowRecalling());
    // Both changes took effect together: one mono aux is left, and input 1 has gone into the pair
    // with input 0.
    EXPECT_EQ(nullptr, Channels()->GetChannel(eMonoAuxChannelStrip, 1));
    EXPECT_EQ(nullptr, Channels()->GetChannel(eInputChannelStrip, 1));
    // Nothing left to apply when the recall then ends.
    cChannelStripControl* aux = Channels()->GetChannel(eMonoAuxChannelStrip, 0);
    // Another rebuild here would destroy the strip that aux points to, so the same pointer must
    // come back afterwards.
    mManager->ShowRecallEnded();
    EXPECT_EQ(aux, Channels()->GetChannel(eMonoAuxChannelStrip, 0));
    LinkAll(2000);
}

// Only the eMIDI flag reaches the builder as a filter. Strip 0 has that flag and reads true, while
// strip 31 has only eNameAndColour and reads false.
TEST_F(cSurfaceChannelsTest, MIDIStripsTakeTheirRecallFilters)
{
    Build();
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mMIDIStrip[0].mFlag[sMIDIStripSceneSafeRecallFilters::eMIDI] = true;
    filter.mMIDIStrip[31].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour] = true;
    mManager->SetRecallFilters(filter);
    const auto& filters = mChannelsFactory->mBuilder.mMIDIFilters;
    // Every MIDI strip is told its state, not just the filtered ones, which is why 32 entries are
    // expected. The assert also stops the test before at() could throw on a missing entry.
    ASSERT_EQ(32u, filters.size());
    EXPECT_TRUE(filters.at(0));
    EXPECT_FALSE(filters.at(31));
}

// A new PAFL bus: every strip lets go of the old bus's link and takes the new one.
TEST_F(cSurfaceChannelsTest, PAFLNumberChangeMovesTheLinks)
{
    Build();
    cChannelsTestEngine* mixer = RackProbe("Input Mixer");
    const int ch = 5;
    // The surface starts on PAFL bus 0, so this is parameter 0x3500 + 50 + 0 = 0x3532.
    mixer->SetParameter(UWORD(0x3500 + 10 * ch + 0), {1}, true);
    Pump();
    EXPECT_TRUE(Input(ch)->GetPAFL());
    Channels()->PAFLNumberChanged(2);
    LinkAll(2000);
    EXPECT_EQ(2, Channels()->GetPAFLNumber());
    // Clears the old bus. The strip must keep its PAFL on, which shows that the link to bus 0 is
    // gone. The new link brought no value of its own, because the test engines answer no sync.
    mixer->SetParameter(UWORD(0x3500 + 10 * ch + 0), {0}, true);
    Pump();
    EXPECT_TRUE(Input(ch)->GetPAFL());
    // Bus 2 of the same input is 0x3534. This change must arrive and switch the PAFL off.
    mixer->SetParameter(UWORD(0x3500 + 10 * ch + 2), {0}, true);
    Pump();
    EXPECT_FALSE(Input(ch)->GetPAFL());
}

// An expander going away removes the preamp links of the inputs patched from
// it; coming back makes them again, by the card in the socket's slot.
TEST_F(cSurfaceChannelsTest, ExpanderChangesRelinkTheInputsPatchedFromIt)
{
    // These two probes are not among those Build creates, so they are added first to be there when
    // the strips link.
    mRackProbes["Surface Corvex Analogue Input, Number 01"] =
        std::make_unique<cChannelsTestEngine>("Surface Corvex Analogue Input, Number 01", 4);
    mRackProbes["Surface Scene Safe Manager"] = std::make_unique<cChannelsTestEngine>("Surface Scene Safe Manager", 0x100);
    mSources.mInputs[0] = sAudioSource(eAudioSourceNetworkPort, 12); // surface expander socket 1, slot 0
    mSources.mInputs[1] = sAudioSource(eAudioSourceNetworkPort, 20); // slot 1
    // Device 0 on the surface side counts as connected. The cards are looked up by side and slot,
    // so the two inputs get different kinds of preamp from the same device.
    mSources.mConnected.insert({true, 0});
    mSources.mCards[{true, 0}] = cStripChannelSources::eExpanderCardAnalogueInput;
    mSources.mCards[{true, 1}] = cStripChannelSources::eExpanderCardDigitalInput;
    Build();
    // Announces the surface side, so that the inputs patched from it make their links by the card
    // found in their slot.
    Channels()->CorvexDeviceStatusChanged(true);
    LinkAll(2000);
    EXPECT_TRUE(Input(0)->HasAnaloguePreamp());
    EXPECT_FALSE(Input(1)->HasAnaloguePreamp());
    EXPECT_FALSE(Input(1)->HasNoSource());
    cChannelsTestEngine* preamp = RackProbe("Surface Corvex Analogue Input, Number 01");
    preamp->SetParameter(0x1001, Word(0x9400), true);
    Pump();
    EXPECT_EQ(0x9400, Input(0)->GetPreampLevel());
    // The digital card's input is trimmed digitally, with a scene-safe link to its socket.
    RackProbe("Digital Attenuator Input Channel 02")->SetParameter(0x1000, Word(0x7100), true);
    // Input 1 uses port 20, which is 8 past port 12 of the first socket, and the same 8 is added
    // to 0x1087.
    RackProbe("Surface Scene Safe Manager")->SetParameter(UWORD(0x1087 + 8), {0}, true);
    Pump();
    EXPECT_EQ(0x7100, Input(1)->GetPreampLevel());
    EXPECT_FALSE(Input(1)->GetPreampSceneSafe());

    // The mix rack's expanders are another link: nothing here changes.
    Channels()->CorvexDeviceStatusChanging(false);
    LinkAll(2000);
    preamp->SetParameter(0x1001, Word(0x9500), true);
    Pump();
    EXPECT_EQ(0x9500, Input(0)->GetPreampLevel());

    // The announcement alone must drop the links, since the table in mSources still says
    // connected. The 0x9600 sent next does not arrive and the strip keeps 0x9500.
    Channels()->CorvexDeviceStatusChanging(true);
    LinkAll(2000);
    preamp->SetParameter(0x1001, Word(0x9600), true);
    Pump();
    EXPECT_EQ(0x9500, Input(0)->GetPreampLevel());
}
