/*
 * Checks how a channel strip key is turned into the name of a network object and the parameter
 * numbers for its gain, mute, pan, PAFL, meter, sends and talkback. The answers depend on the
 * mixer and input configurations given to the helpers, so the tests use one worked example and
 * then change it through the two configuration calls. The helpers also link to a Channel Mapper,
 * played by a probe, whose flags say which FX sends and returns are short. Values from that link
 * arrive when the objects are linked or the messages are pumped, so those steps come before the
 * checks that need them.
 */
#include "KRX/KRXCommon/SoftControls/SCAHShortFXListener.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Inputs 5 and 6 (numbers 4 and 5) are a stereo pair.
sInputConfigurationSettings PairedInputs()
{
    sInputConfigurationSettings inputs;
    // Element n covers inputs 2n and 2n + 1, so element 2 links inputs 4 and 5.
    inputs.mIPStereoConfiguration.mStereo[2] = 1;
    return inputs;
}

// Counts the callbacks, so that a test can tell one notification from none or from two.
class cCountingShortFXListener : public cSCAHShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSends; }
    void ShortFXReturnChanged() override { ++mReturns; }
    int mSends = 0;
    int mReturns = 0;
};

class cSoftControlAssignmentHelpersTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // The helpers are linked to the mapper, so they go first, while the object at the other
        // end still exists.
        mHelpers.reset();
        mMapper.reset();
    }
    // Helpers reaching the mix rack's objects under a prefix, as the surface's do.
    cSoftControlAssignmentHelpers& Remote()
    {
        // The mapper's name starts with the same "Rack " that the helpers get as their prefix;
        // without it they would look for an object that is not there.
        mMapper = MakeMapper("Rack Channel Mapper");
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Helpers", "Rack ", "Metering Repeater", "Surface MIDI Manager", "Surface Scene Manager",
            WorkedExampleMixerConfiguration(), PairedInputs());
        LinkAll();
        return *mHelpers;
    }
    // Helpers on the rack itself, linked to a Channel Mapper that reports
    // every FX short except return 3.
    cSoftControlAssignmentHelpers& Local(const sMixerConfigurationSettings& mixer)
    {
        // Nothing is linked here, so the caller can add listeners and look at the flags before the
        // mapper has reported. The prefix is empty, hence the plain mapper name.
        mMapper = MakeMapper("Channel Mapper");
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "StageBox Metering Repeater",
                                                                   "MIDI Manager", "StageBox Scene Manager", mixer,
                                                                   sInputConfigurationSettings());
        return *mHelpers;
    }
    static std::unique_ptr<cProbeNetObject> MakeMapper(const char* name)
    {
        return MakeChannelMapperProbe(name, 0xC0, 3);
    }
    static std::string Name(const char* text) { return std::string(text); }

    std::unique_ptr<cProbeNetObject> mMapper;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
};

// An empty object means that the strip is not a channel of its own in this configuration. Gain,
// mute, pan and PAFL are then 0, but the meter need not be.
struct sChannelCase {
    sChannelStripKey key;
    const char* object;
    UWORD gain, mute, pan, pafl, meter;
};

} // namespace

TEST_F(cSoftControlAssignmentHelpersTest, ChannelObjectsAndParametersPerStripType)
{
    // Each parameter is a base plus the strip's number in its mixer, and PAFLs come ten to a
    // channel. Input 4 has gain 0x3000 + 4, mute 0x3180 + 4 and PAFL 0x3500 + 4 * 10 + 2 = 0x352A.
    // Stereo aux 0 is mix channel 10, so its gain is 0x200A and its PAFL 0xA280 + 102 = 0xA2E6. FX
    // returns count in twos: return 3 is number 6, with gain 0x1806.
    cSoftControlAssignmentHelpers& h = Remote();
    // PAFL number 2 throughout. Worked example layout: 0-1 MG, 2-3 SG, 4-5 MFx,
    // 6-7 MA, 8-9 SFx, 10-11 SA, 12-13 mains (LR), 16-17 MM, 18-19 SM.
    const sChannelCase cases[] = {
        {{eInputChannelStrip, 4}, "Rack Input Mixer", 0x3004, 0x3184, 0x3204, 0x352A, 0x121B},
        {{eInputChannelStrip, 5}, "", 0, 0, 0, 0, 0x121C}, // right of a linked pair
        {{eInputChannelStrip, 127}, "Rack Input Mixer", 0x307F, 0x31FF, 0x327F, 0x3500 + 1270 + 2, 0x1296},
        {{eInputChannelStrip, 128}, "", 0, 0, 0, 0, 0x1297},
        {{eMonoGroupChannelStrip, 1}, "Rack Mix Mixer", 0x2001, 0x2041, 0x2101, 0xA28C, 0x15D8},
        {{eStereoAuxChannelStrip, 0}, "Rack Mix Mixer", 0x200A, 0x204A, 0x210A, 0xA2E6, 0x15E1},
        {{eMainChannelStrip, 1}, "Rack Mix Mixer", 0x200D, 0x204D, 0x210D, 0xA280 + 130 + 2, 0x15E4},
        {{eMainChannelStrip, 2}, "", 0, 0, 0, 0, 0},
        {{eMonoMatrixChannelStrip, 1}, "Rack Mix Mixer", 0x2011, 0x2051, 0x2111, 0xA280 + 170 + 2, 0x15E8},
        {{eStereoMatrixChannelStrip, 1}, "", 0, 0, 0, 0, 0},
        {{eMonoFXSendChannelStrip, 1}, "Rack FX Send Mixer", 0x1001, 0x1011, 0, 0x102C, 0x173C},
        {{eStereoFXSendChannelStrip, 0}, "Rack FX Send Mixer", 0x1002, 0x1012, 0, 0x1036, 0x1749},
        {{eFXReturnChannelStrip, 3}, "Rack FX Return Mixer", 0x1806, 0x1866, 0x1886, 0x197E, 0x1753},
        {{eFXReturnChannelStrip, 32}, "", 0, 0, 0, 0, 0x1741 + 256},
        {{eDCAChannelStrip, 24}, "Rack DCA Levels and Mutes", 0x1018, 0x1038, 0, 0x1132, 0},
        {{eMonoWedgeChannelStrip, 0}, "Rack Monitor Mixer", 0x1000, 0x1001, 0, 0, 0x16D9},
        {{eStereoIEMChannelStrip, 1}, "Rack Monitor Mixer", 0x1002, 0x1003, 0, 0, 0x16D7},
        {{eStereoIEMChannelStrip, 2}, "", 0, 0, 0, 0, 0x16D7},
    };
    ExpectError("Cannot PAFL a monitor channel");
    for (const sChannelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.key.mType) + " " + std::to_string(c.key.mNumber));
        // The old text shows that a strip without an object gets an empty name written, not an
        // untouched buffer.
        char name[cSoftControlAssignmentHelpers::kNameBufferSize] = "stale";
        h.GetNetObjectName(name, c.key);
        EXPECT_EQ(Name(name), c.object);
        h.GetPAFLNetObjectName(name, c.key);
        EXPECT_EQ(Name(name), c.object);
        EXPECT_EQ(h.ChannelExists(c.key), c.object[0] != '\0');
        EXPECT_EQ(h.GetGainParameter(c.key), c.gain);
        EXPECT_EQ(h.GetMuteParameter(c.key), c.mute);
        EXPECT_EQ(h.GetPanParameter(c.key), c.pan);
        EXPECT_EQ(h.GetPAFLParameter(c.key, 2), c.pafl);
        // Input meters do not go through the existence test: input 5 is hidden behind input 4 and
        // 128 is one past the last, yet they give 0x1217 + 5 and 0x1217 + 128. A missing main or
        // matrix gives 0.
        EXPECT_EQ(h.GetMeterParameter(c.key), c.meter);
    }
    // Wedge 0 and IEM 1 are logged. IEM 2 does not exist, so it gives 0 without reaching the PAFL
    // check.
    EXPECT_EQ(ErrorCount("Cannot PAFL a monitor channel"), 2);

    // The retired main type and no type at all name nothing.
    ExpectError("Unsupported channel type");
    for (int type : {0, 9, 16}) {
        const sChannelStripKey key(static_cast<eChannelStripType>(type), 0);
        EXPECT_FALSE(h.ChannelExists(key));
        EXPECT_EQ(h.GetGainParameter(key), 0);
        EXPECT_EQ(h.GetMeterParameter(key), 0);
        EXPECT_EQ(h.GetChannelParameterOffset(key), 0);
    }
}

TEST_F(cSoftControlAssignmentHelpersTest, SendsOnlyWhereTheMixerHasThem)
{
    // In the rows that have a send, the low byte is the destination's mix channel: mono aux 1 is
    // mix 7 (0x9B07) and mono matrix 1 is mix 17 (0x8511). The pan lies a fixed distance above the
    // gain, 0x2000 for an input, 0x1000 for a group or aux and 0x800 for an FX return.
    cSoftControlAssignmentHelpers& h = Remote();
    const struct {
        sChannelStripKey source, destination;
        UWORD gain, pan;
        const char* log;
    } cases[] = {
        {{eInputChannelStrip, 4}, {eMonoAuxChannelStrip, 1}, 0x9B07, 0xBB07, nullptr},
        {{eInputChannelStrip, 5}, {eMonoAuxChannelStrip, 1}, 0, 0, nullptr}, // invalid keys are not logged
        {{eStereoGroupChannelStrip, 0}, {eStereoFXSendChannelStrip, 0}, 0x4308, 0x5308, nullptr},
        {{eFXReturnChannelStrip, 3}, {eMonoFXSendChannelStrip, 1}, 0x3405, 0x3C05, nullptr},
        {{eStereoAuxChannelStrip, 0}, {eMonoMatrixChannelStrip, 1}, 0x8511, 0x9511, nullptr},
        {{eMainChannelStrip, 0}, {eMonoAuxChannelStrip, 0}, 0, 0, "Cannot send channel type 8 to Aux/FX Send channel"},
        {{eInputChannelStrip, 0}, {eMonoMatrixChannelStrip, 0}, 0, 0, "Cannot send channel type 1 to Matrix channel"},
        {{eInputChannelStrip, 0}, {eMonoGroupChannelStrip, 0}, 0, 0, "Cannot send to channel type 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gain));
        if (c.log)
            ExpectError(c.log);
        EXPECT_EQ(h.GetSendGainParameter(c.source, c.destination), c.gain);
        EXPECT_EQ(h.GetSendPanParameter(c.source, c.destination), c.pan);
        char name[cSoftControlAssignmentHelpers::kNameBufferSize];
        h.GetSendGainNetObjectName(name, c.source, c.destination);
        // The buffer starts uninitialised, so a refused send must still write an empty string into
        // it for this test to hold.
        EXPECT_EQ(name[0] != '\0', c.gain != 0);
        // Clearing per row keeps an error expected for one pair from covering the next.
        VerifyAndClearErrors();
    }
    char name[cSoftControlAssignmentHelpers::kNameBufferSize];
    h.GetSendPanNetObjectName(name, {eFXReturnChannelStrip, 3}, {eMonoFXSendChannelStrip, 1});
    // A send belongs to the mixer of its source, not to that of its destination.
    EXPECT_EQ(Name(name), "Rack FX Return Mixer");
}

TEST_F(cSoftControlAssignmentHelpersTest, TalkbackAssignmentOnlyOnMixesTheChannelMapperCanAssign)
{
    // The parameter is 0x101B plus the mix channel: group 1 gives 0x101C, main 1 is mix 13 and
    // gives 0x1028, stereo matrix 0 is mix 18 and gives 0x102D.
    cSoftControlAssignmentHelpers& h = Remote();
    const struct {
        sChannelStripKey key;
        bool valid;
        UWORD parameter;
    } cases[] = {
        {{eMonoGroupChannelStrip, 1}, true, 0x101C},
        {{eMainChannelStrip, 1}, true, 0x1028},
        {{eStereoMatrixChannelStrip, 0}, true, 0x102D},
        {{eStereoAuxChannelStrip, 1}, false, 0},
        // A monitor passes the test but the Channel Mapper has no talkback
        // assignment for it: nothing is linked.
        {{eMonoWedgeChannelStrip, 0}, true, 0},
        {{eStereoIEMChannelStrip, 1}, true, 0},
        {{eMonoFXSendChannelStrip, 0}, false, 0},
        {{eInputChannelStrip, 0}, false, 0},
        {{eFXReturnChannelStrip, 0}, false, 0},
        {{eDCAChannelStrip, 0}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.key.mType) + " " + std::to_string(c.key.mNumber));
        // Validity and parameter are separate answers. A caller that tests validity alone would
        // take a monitor for assignable, so the 0 has to be checked as well.
        EXPECT_EQ(h.IsValidTalkbackAssignChannel(c.key), c.valid);
        EXPECT_EQ(h.GetTalkbackAssignParameter(c.key), c.parameter);
        char name[cSoftControlAssignmentHelpers::kNameBufferSize] = "stale";
        h.GetTalkbackAssignNetObjectName(name, c.key);
        EXPECT_EQ(Name(name), c.parameter ? "Rack Channel Mapper" : "");
    }
}

TEST_F(cSoftControlAssignmentHelpersTest, KeyAdjustmentsNumbersAndNames)
{
    cSoftControlAssignmentHelpers& h = Remote();
    // The right-hand input of a linked pair becomes the left one; an unpaired input or a strip of
    // another type comes back unchanged.
    EXPECT_EQ(h.AdjustChannelStripKey({eInputChannelStrip, 5}), sChannelStripKey(eInputChannelStrip, 4));
    EXPECT_EQ(h.AdjustChannelStripKey({eInputChannelStrip, 7}), sChannelStripKey(eInputChannelStrip, 7));
    EXPECT_EQ(h.AdjustChannelStripKey({eMonoAuxChannelStrip, 1}), sChannelStripKey(eMonoAuxChannelStrip, 1));
    EXPECT_EQ(h.GetGainParameter(h.AdjustChannelStripKey({eInputChannelStrip, 5})), 0x3004);

    // A stereo strip takes two mix channels and is known by the first, so stereo FX send 0 is 8
    // out of 8 and 9. An FX return is doubled, and an input keeps its number.
    EXPECT_EQ(h.GetMixChannelNumber({eStereoFXSendChannelStrip, 0}), 8);
    EXPECT_EQ(h.GetMixChannelNumber({eStereoMatrixChannelStrip, 0}), 18);
    EXPECT_EQ(h.GetMixChannelNumber({eFXReturnChannelStrip, 5}), 10);
    EXPECT_EQ(h.GetMixChannelNumber({eInputChannelStrip, 9}), 9);
    EXPECT_EQ(h.GetChannelNumber2({eMainChannelStrip, 1}), 13);
    // Here an FX send is numbered within its own mixer, so mono send 1 stays 1 although it is mix
    // channel 5.
    EXPECT_EQ(h.GetChannelNumber2({eMonoFXSendChannelStrip, 1}), 1);
    EXPECT_EQ(h.GetChannelNumber2({eFXReturnChannelStrip, 5}), 10);

    // The first call looks at the type alone; the second also asks whether the configuration has
    // that many.
    EXPECT_TRUE(h.IsMixChannel({eMonoWedgeChannelStrip, 5}));
    EXPECT_FALSE(h.MixChannelExists({eMonoWedgeChannelStrip, 5}));
    EXPECT_TRUE(h.MixChannelExists({eStereoIEMChannelStrip, 1}));
    EXPECT_TRUE(h.MixChannelExists({eStereoFXSendChannelStrip, 0}));
    EXPECT_FALSE(h.IsMixChannel({eFXReturnChannelStrip, 0}));

    // Unlike the lookups by strip, an FX unit out of range leaves the caller's buffer alone. Units
    // run from 0 to 15 and the names from 01 to 16.
    char name[cSoftControlAssignmentHelpers::kNameBufferSize] = "untouched";
    ExpectError("FXUnit 16 is not valid");
    h.GetFXUnitNetObjectName(name, 16);
    EXPECT_EQ(Name(name), "untouched");
    h.GetFXUnitNetObjectName(name, 0);
    EXPECT_EQ(Name(name), "Rack FX Manager 01");
    h.GetFXUnitNetObjectName(name, 15);
    EXPECT_EQ(Name(name), "Rack FX Manager 16");
    h.GetZerodBNetObjectName(name);
    EXPECT_EQ(Name(name), "Rack Zero dB Mic-Pre");
    // These three names were given in full to the constructor and come back without the "Rack "
    // prefix.
    EXPECT_EQ(Name(h.GetMeteringRepeaterName()), "Metering Repeater");
    EXPECT_EQ(Name(h.GetMIDIManagerName()), "Surface MIDI Manager");
    EXPECT_EQ(Name(h.GetSceneManagerName()), "Surface Scene Manager");
}

TEST_F(cSoftControlAssignmentHelpersTest, DefaultMixAndMainSelectionFollowTheMixerConfiguration)
{
    cSoftControlAssignmentHelpers& h = Remote();
    EXPECT_EQ(h.GetDefaultMixKey(), sChannelStripKey(eMainChannelStrip, 0));
    EXPECT_TRUE(h.MixSelectActiveForChannel({eMainChannelStrip, 1}, {eMainChannelStrip, 0}));

    sMixerConfigurationSettings lrm = WorkedExampleMixerConfiguration();
    lrm.mMainMixMode = eMainMixLRM;
    h.MixerConfigurationChanged(lrm);
    // Mains 0 and 1 are left and right of one mix and are selected together. With a mono main
    // present, main 2 is a selection of its own, and neither side answers for the other.
    EXPECT_TRUE(h.MixSelectActiveForChannel({eMainChannelStrip, 1}, {eMainChannelStrip, 0}));
    EXPECT_FALSE(h.MixSelectActiveForChannel({eMainChannelStrip, 2}, {eMainChannelStrip, 0}));
    EXPECT_TRUE(h.MixSelectActiveForChannel({eMainChannelStrip, 2}, {eMainChannelStrip, 2}));
    EXPECT_FALSE(h.MixSelectActiveForChannel({eMainChannelStrip, 0}, {eMainChannelStrip, 2}));
    EXPECT_TRUE(h.MixSelectActiveForChannel({eMonoAuxChannelStrip, 1}, {eMonoAuxChannelStrip, 1}));
    EXPECT_FALSE(h.MixSelectActiveForChannel({eMonoAuxChannelStrip, 1}, {eMonoGroupChannelStrip, 1}));

    sMixerConfigurationSettings noMains = WorkedExampleMixerConfiguration();
    noMains.mMainMixMode = eMainMixNone;
    h.MixerConfigurationChanged(noMains);
    // Without mains there is no default mix, and a default-made key stands for that.
    EXPECT_EQ(h.GetDefaultMixKey(), sChannelStripKey());
    EXPECT_FALSE(h.ChannelExists({eMainChannelStrip, 0}));

    // Unlinking the pair makes the right-hand input a channel of its own.
    EXPECT_FALSE(h.ChannelExists({eInputChannelStrip, 5}));
    // A default input configuration links no pairs. The earlier mixer change has no effect on
    // inputs.
    h.InputConfigurationChanged(sInputConfigurationSettings());
    EXPECT_EQ(h.GetGainParameter({eInputChannelStrip, 5}), 0x3005);
}

TEST_F(cSoftControlAssignmentHelpersTest, ShortFXFlagsFromTheChannelMapperHideLongSendsAndReturns)
{
    // Three mono FX sends: stereo FX send 1 is FX send 4.
    cSoftControlAssignmentHelpers& h = Local(MakeMixerConfiguration(0, 0, 3, 2, 0, 0, eMainMixLR, 0, 0, 0));
    cCountingShortFXListener listener;
    h.AddShortFXListener(&listener);
    h.AddShortFXListener(&listener); // once only
    EXPECT_TRUE(h.ChannelIsNotHidden({eFXReturnChannelStrip, 3}));

    // Until now the flags stood at short, so only return 3, reported long, is a change and calls
    // the listener.
    LinkAll();
    // The links' current values arrive at once: return 3 is long.
    EXPECT_EQ(listener.mReturns, 1);
    EXPECT_EQ(listener.mSends, 0);
    EXPECT_FALSE(h.ChannelIsNotHidden({eFXReturnChannelStrip, 3}));
    // Hidden is not missing: a long return still exists and keeps its parameters.
    EXPECT_TRUE(h.ChannelExists({eFXReturnChannelStrip, 3}));
    EXPECT_TRUE(h.ChannelIsNotHidden({eFXReturnChannelStrip, 2}));

    // A repeat of the same flag tells nobody.
    mMapper->SetParameter(0x10A3, {0}, true);
    Pump();
    EXPECT_EQ(listener.mReturns, 1);

    // The mixer number counts the mono sends first: 3 mono sends plus stereo index 1 is 4, so gain
    // 0x1000 + 4.
    EXPECT_EQ(h.GetGainParameter({eStereoFXSendChannelStrip, 1}), 0x1004);
    EXPECT_EQ(h.GetMuteParameter({eStereoFXSendChannelStrip, 1}), 0x1014);
    EXPECT_TRUE(h.ChannelIsNotHidden({eStereoFXSendChannelStrip, 1}));
    // The mapper holds the return flags from 0x10A0 and the send flags from 0x10B0, so this makes
    // send 4 long. Mono send 1 has its own flag and stays visible.
    mMapper->SetParameter(0x10B4, {0}, true);
    Pump();
    EXPECT_EQ(listener.mSends, 1);
    EXPECT_FALSE(h.ChannelIsNotHidden({eStereoFXSendChannelStrip, 1}));
    EXPECT_TRUE(h.ChannelIsNotHidden({eMonoFXSendChannelStrip, 1}));

    // A message without its byte is refused.
    ExpectError("Message too short");
    mMapper->Send(0, h.GetHandle(), 0x1004, {});
    Pump();
    EXPECT_TRUE(h.IsFXReturnShort(4));

    // The listener is a local and goes before the helpers do, so it has to be removed while both
    // exist. The flag still changes afterwards, but the count stays at 1.
    h.RemoveShortFXListener(&listener);
    h.OnFXShortReturn(3, true);
    EXPECT_EQ(listener.mReturns, 1);
    EXPECT_TRUE(h.ChannelIsNotHidden({eFXReturnChannelStrip, 3}));
}
