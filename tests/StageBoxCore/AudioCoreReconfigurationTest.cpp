// The built engine at run time: new mixer and input configurations, recall
// filters merged with the scene safes, and names and colours by strip type.
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/InputMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelect.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "KRX/StageBox/Core/Processing/Compressor.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/SideChainSelect.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KTS-Standards/ValueEncodings.h"

#include "AudioCoreTestSupport.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrManagerHolder.h"

#include <QFile>

#include <cstdio>

namespace {

class cRecordingIPCtlrHolder : public cIPCtlrManagerHolder
{
public:
    void MixerConfigurationChanged(bool resetAll) override { mMixerChanges.push_back(resetAll); }
    void InputConfigurationChanged() override { ++mInputChanges; }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override { mFilters.push_back(filter); }
    // One entry per report, holding its resetAll argument, so the size gives the number of mixer
    // changes and the values tell a full reset from a partial one.
    std::vector<bool> mMixerChanges;
    int mInputChanges = 0;
    std::vector<sIPControllersSceneSafeRecallFilter> mFilters;
};

// The fixture builds the engine with a recording holder and a probe object that sends value
// messages. Tests change settings through those messages, or store a new configuration, and then
// look objects up by name again to see what was kept, reset or rebuilt.
class AudioCoreReconfigurationTest : public cAudioCoreTest
{
protected:
    // Stereo pairs are given by pair number counted from 0, so pair 2 is inputs 4 and 5, whose
    // objects are named Input Channel 05 and 06. The mover is made after the engine, and the pump
    // lets pending messages run before a test sends its own.
    void BuildWithHolder(const sMixerConfigurationSettings& mixer, const std::vector<int>& stereoPairs = {})
    {
        // The engine asks this factory for its holder by name. Ownership goes to the engine with
        // the return value, so the raw pointer has to be taken before that.
        Build(mixer, stereoPairs, [this](const char* name, cNonVolatileStorageManager&) {
            EXPECT_STREQ(name, "StageBox IP Ctlr Manager Holder");
            auto holder = std::make_unique<cRecordingIPCtlrHolder>();
            mHolder = holder.get();
            return holder;
        });
        mMover = std::make_unique<cProbeNetObject>("Value Mover", 0);
        Pump();
    }
    void DestroyObjects() override
    {
        // The mover was made last and goes first, while the engine that the base tears down is
        // still whole.
        mMover.reset();
        cAudioCoreTest::DestroyObjects();
    }
    static cDigitalAttenuator* Trim(const char* name)
    {
        // The cast is unchecked: the name must be that of a digital attenuator. An unknown name
        // gives null, which callers that dereference the result directly don't test for. Tests
        // look a trim up again after a reconfiguration instead of keeping the pointer, since a
        // rebuild may replace the object.
        return static_cast<cDigitalAttenuator*>(gRegistryRouter->FindObjectByName(name));
    }
    // Moves a trim away from its default and returns the new gain.
    GAIN MoveTrim(const char* name)
    {
        cDigitalAttenuator* trim = Trim(name);
        // A fatal ASSERT can't be used in a function that returns a value, so a missing trim is
        // recorded as a failure here and the early return prevents the null dereference.
        EXPECT_NE(trim, nullptr) << name;
        if (!trim)
            return 0;
        // The bytes are the same on each call, so two trims moved this way end at equal gains,
        // which one test relies on. The gain is right to read only after the pump has delivered
        // the message.
        mMover->Send(0, trim->GetHandle(), 0x1000, {0x90, 0x00});
        Pump();
        return trim->GetGain();
    }
    // Mix trims are named with a comma after the object kind and a space at the end, both part of
    // the registered name. Type "Mono Aux" and number 6 give "Digital Attenuator, Mono Aux Channel
    // 06 ". Input trims have neither the comma nor the space, so their names are written out in
    // the tests.
    std::string MixTrim(const char* type, int number) const
    {
        char name[96];
        std::snprintf(name, sizeof name, "Digital Attenuator, %s Channel %02d ", type, number);
        return name;
    }

    // Not owned. It is valid while the engine of the latest BuildWithHolder exists, and each build
    // replaces it.
    cRecordingIPCtlrHolder* mHolder = nullptr;
    std::unique_ptr<cProbeNetObject> mMover;
};

// Needs no built engine, as the index is computed from two configurations alone. Each case changes
// one field of the same base, so the expected index can be read off that field.
TEST_F(AudioCoreReconfigurationTest, TheResetIndexIsTheFirstBusOfTheFirstKindThatChanged)
{
    // The base counts 4 mono groups, 2 stereo groups (4 buses), 8 mono auxes, 2 stereo auxes (4
    // buses), 4 for the mains, 2 mono matrices and 2 stereo matrices. The sums before each kind
    // are therefore 0, 4, 8, 16, 20, 24 and 26.
    const sMixerConfigurationSettings base = MakeMixerConfiguration(4, 2, 2, 2, 8, 2, eMainMixLRMsum, 1, 2, 2);
    struct sCase { const char* mLabel; std::function<void(sMixerConfigurationSettings&)> mChange; int mIndex; };
    // The expected index is the sum of the kinds before the changed one plus the smaller of its
    // old and new bus counts. Going from 4 mono groups to 2 gives 0 + 2, and going from 2 stereo
    // groups to 3 gives 4 + 4, because the buses present in both configurations lie below the
    // index.
    const sCase cases[] = {
        {"one mono group fewer", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoGroups = 2; }, 2},
        {"one stereo group more", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoGroups = 3; }, 4 + 4},
        {"two mono auxes more", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoAuxes = 10; }, 4 + 4 + 8},
        {"no stereo aux", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoAuxes = 0; }, 4 + 4 + 8},
        {"six mains", [](sMixerConfigurationSettings& c) { c.mMainMixMode = eMainMix51Surround; }, 20 + 4},
        {"mono matrices", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoMatrices = 4; }, 24 + 2},
        {"stereo matrices", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoMatrices = 1; }, 26 + 2},
        // The kinds that the sums leave out reset every bus.
        {"stereo FX sends only", [](sMixerConfigurationSettings& c) { c.mNumberOfStereoFXSends = 4; }, 0},
        {"mono FX sends only", [](sMixerConfigurationSettings& c) { c.mNumberOfMonoFXSends = 0; }, 0},
        {"main mode 2 to 4", [](sMixerConfigurationSettings& c) { c.mMainMixMode = eMainMixLCR; }, 0},
        {"PAFL only", [](sMixerConfigurationSettings& c) { c.mNumberOfPAFLs = 2; }, 0},
        {"main stereo flag only", [](sMixerConfigurationSettings& c) { c.mMainLRStereo = true; }, 0},
    };
    for (const sCase& c : cases) {
        // Each case starts from a fresh copy of the base, so changes don't add up from one case to
        // the next.
        sMixerConfigurationSettings next = base;
        c.mChange(next);
        EXPECT_EQ(cAudioCoreSeld::ComputeResetIndex(base, next), c.mIndex) << c.mLabel;
    }
}

// Moves settings on both sides of the reset index, stores a configuration with two more mono
// auxes, and checks three things: which settings survive, which objects exist afterwards, and that
// the input side and the storage layout stay put. It then stores the same configuration again and
// an invalid one.
TEST_F(AudioCoreReconfigurationTest, ANewMixerConfigurationRebuildsTheMixSideInItsOwnBlocks)
{
    const sMixerConfigurationSettings before = MakeMixerConfiguration(4, 2, 2, 0, 8, 0, eMainMixLR, 1, 0, 0);
    BuildWithHolder(before);
    // Buses: 0-3 MG, 4-7 SG, 8-9 MFx, 10-17 MA, 18-19 mains, 20-21 PAFL.
    const GAIN kept = MoveTrim(MixTrim("Mono Aux", 6).c_str());   // bus 15
    const GAIN lost = MoveTrim(MixTrim("Mono Aux", 7).c_str());   // bus 16
    // Aux 8 is left alone, so its gain gives the default without writing the number into the test.
    // The two ASSERTs below make sure the moves had an effect, as otherwise the later comparisons
    // would prove nothing.
    const GAIN defaultGain = Trim(MixTrim("Mono Aux", 8).c_str())->GetGain();
    ASSERT_NE(kept, defaultGain);
    ASSERT_NE(lost, defaultGain);
    // The send source is set on the same two buses as the trims, so a second kind of mix setting
    // is checked at the boundary: bus 15 is the last below the index and bus 16 the first to be
    // reset.
    mCore->GetSendSourceSelectDriver(15)->GetSendSourceSelect()->SetSource(eInputSourcePostPEQ);
    mCore->GetSendSourceSelectDriver(16)->GetSendSourceSelect()->SetSource(eInputSourcePostPEQ);
    cInputChannel* input = mCore->GetInputChannel(0);
    cNetObject* inputIntermediate = mCore->GetInputIntermediate(cAudioCoreSeld::eInGate, 0);
    // Taken before the change, to show afterwards that the larger mix side claimed no further
    // storage. If it did, blocks that follow it would shift and their stored settings would be
    // read from the wrong place.
    UBYTE* const next = mStorage->GetNextFreeAddress();

    sMixerConfigurationSettings after = before;
    after.mNumberOfMonoAuxes = 10; // reset index 4 + 4 + 8 = 16
    StoreMixerConfiguration(after);
    ASSERT_FALSE(gSystemBuilder->IsBusy());

    // Below the reset index the stored settings stay, from it on the defaults return.
    EXPECT_EQ(Trim(MixTrim("Mono Aux", 6).c_str())->GetGain(), kept);
    EXPECT_EQ(Trim(MixTrim("Mono Aux", 7).c_str())->GetGain(), defaultGain);
    EXPECT_EQ(mCore->GetSendSourceSelectDriver(15)->GetSendSourceSelect()->GetSource(), eInputSourcePostPEQ);
    EXPECT_EQ(mCore->GetSendSourceSelectDriver(16)->GetSendSourceSelect()->GetSource(), eInputSourcePostDelay);
    // The new layout, named and linked.
    EXPECT_TRUE(Exists("Compressor, Mono Aux Channel 10 "));
    // Object names count from 1 and buses from 0, so Mix Channel 20 is bus 19. With ten mono auxes
    // on buses 10 to 19 that is Mono Aux 10, and the mains move from buses 18 and 19 to 20 and 21.
    EXPECT_TRUE(Exists("Parametric EQ, Mix Channel 20 - Intermediate"));
    EXPECT_TRUE(Exists("Digital Attenuator, Main Channel 02 "));
    EXPECT_FALSE(Exists("Digital Attenuator, Unused Channel 19 "));
    EXPECT_STREQ(mCore->GetSendSourceSelectDriver(20)->GetAudioObject()->GetObjectName(),
                 "Send Source Select, Main 01 ");
    // Nothing outside the mix side was rebuilt, and nothing after it moved.
    EXPECT_EQ(mCore->GetInputChannel(0), input);
    EXPECT_EQ(mCore->GetInputIntermediate(cAudioCoreSeld::eInGate, 0), inputIntermediate);
    EXPECT_EQ(mStorage->GetNextFreeAddress(), next);
    // One report for the whole change, with resetAll false: this change starts at bus 16 and
    // leaves the lower ones their settings.
    EXPECT_EQ(mHolder->mMixerChanges, std::vector<bool>{false});

    // The same configuration again changes nothing.
    cMixChannel* mix = mCore->GetMixChannel(0);
    StoreMixerConfiguration(after);
    EXPECT_EQ(mCore->GetMixChannel(0), mix);
    EXPECT_EQ(mHolder->mMixerChanges.size(), 1u);

    // An invalid one is refused and changes nothing either.
    sMixerConfigurationSettings tooMany = after;
    // Sixty mono groups beside the 4 stereo group buses, 2 FX sends, 10 auxes, 2 mains and 2 PAFL
    // buses would come to 80 buses. The expected error has to be announced before the store that
    // raises it.
    tooMany.mNumberOfMonoGroups = 60;
    ExpectError("Not a valid mixer configuration");
    StoreMixerConfiguration(tooMany);
    EXPECT_EQ(mCore->GetMixChannel(0), mix);
    EXPECT_EQ(mCore->GetMixerConfiguration(), after);
    EXPECT_EQ(mHolder->mMixerChanges.size(), 1u);
}

// Stereo mixes added ahead of others move every later mix to another mix
// number: each compressor's side chain of the new layout keys from its own
// mix, and an input keyed from a mix follows that mix to its new number.
TEST_F(AudioCoreReconfigurationTest, SideChainsKeyFromTheMixesOfTheNewConfiguration)
{
    const sMixerConfigurationSettings before = MakeMixerConfiguration(4, 0, 0, 0, 8, 0, eMainMixLR, 1, 0, 0);
    BuildWithHolder(before);
    auto* keyed = static_cast<cSideChainSelect*>(
        mCore->GetInputChannel(5)->GetCompressorSideChainSourceDriver()->GetAudioObject());
    // Strip numbers count from 0, so number 2 is Aux 3. It follows the 4 mono groups, which puts
    // it on mix 4 + 2 = 6. The key names a strip and not a mix number, which is why it can still
    // be followed after the layout changes.
    keyed->SetSource(eMonoAuxChannelStrip, 2); // Aux 3: mix 6 here
    cChannelMapper* mapper = mCore->GetChannelMapper();
    ASSERT_NE(mapper, nullptr);
    // The slot of input 5's side chain in the channel map. Checking the map as well as the
    // selector's key shows that the routing itself was redone, since a key that is right could
    // still leave the old mix connected.
    const UWORD slot = UWORD(mapper->GetChannelMapIndex(eMapperPortInputProcessor) + 512 + 5);
    ASSERT_EQ(mapper->GetChannelMap(slot).mPortNumber, eMapperPortMixProcessor);
    ASSERT_EQ(mapper->GetChannelMap(slot).mAddress, 512 + 6);

    // One stereo group is added ahead of the auxes, and a stereo aux and matrices behind them. The
    // mono auxes start at mix 6 instead of 4, so a side chain left on its old mix number would key
    // from a different strip.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(4, 1, 0, 0, 8, 1, eMainMixLR, 1, 2, 1);
    StoreMixerConfiguration(after);
    ASSERT_EQ(mCore->GetMixerConfiguration(), after);

    int keyedMixes = 0;
    for (int mix = 0; mix < 64; ++mix) {
        // The key comes from the new configuration and not from the engine, so the expected value
        // is independent of what the rebuild did. Mixes without a strip key have nothing to
        // compare and are skipped.
        const sChannelStripKey own = after.GetChannelStripKeyFromMixNumber(UBYTE(mix));
        if (own.mType == eNoChannelStrip)
            continue;
        SCOPED_TRACE(mix);
        auto* select =
            static_cast<cSideChainSelect*>(mCore->GetMixChannel(mix)->GetSideChainSourceDriver()->GetAudioObject());
        EXPECT_EQ(select->GetOwnKey(), own);
        EXPECT_EQ(select->GetSource(), own) << "a rebuilt mix keys from itself";
        EXPECT_TRUE(select->UsesOwnSignal());
        ++keyedMixes;
    }
    // Guards against a loop that skips too much: the expected total is 22, so a mix whose key went
    // missing shows here even though no check inside the loop failed. The PAFL buses are not part
    // of the total.
    EXPECT_EQ(keyedMixes, 4 + 2 + 8 + 2 + 2 + 2 + 2) << "the groups, the auxes, the main's two sides and the matrices";

    // Aux 3 is mix 8 now, behind the stereo group's two.
    EXPECT_EQ(keyed->GetSource(), sChannelStripKey(eMonoAuxChannelStrip, 2));
    EXPECT_EQ(mapper->GetChannelMap(slot).mPortNumber, eMapperPortMixProcessor);
    EXPECT_EQ(mapper->GetChannelMap(slot).mAddress, 512 + 8);
}

// Follows one pair through mono, stereo and mono again, with Input 07 as a neighbour that must not
// change. Turning stereo resets both inputs of the pair, while turning mono keeps what the pair
// had and only ends the linking.
TEST_F(AudioCoreReconfigurationTest, AnInputPairTurnedStereoIsResetAndLinkedAndTurnedMonoAgainKeepsItsSettings)
{
    BuildWithHolder(WorkedExampleMixerConfiguration());
    const GAIN five = MoveTrim("Digital Attenuator Input Channel 05");
    const GAIN seven = MoveTrim("Digital Attenuator Input Channel 07");
    const GAIN defaultGain = Trim("Digital Attenuator Input Channel 08")->GetGain();
    ASSERT_NE(five, defaultGain);
    // Turns the option on for the inputs in one message, so that a reset of the pair shows as
    // inputs 4 and 5 going off while input 6 stays on.
    mMover->Send(0, gRegistryRouter->FindObjectByName("PreAmp Option Manager")->GetHandle(),
                 cPreAmpOptionManager::kSetAll, {1});
    Pump();
    ASSERT_TRUE(mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(4));

    StoreInputPairs({2});
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 05")->GetGain(), defaultGain);
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 07")->GetGain(), seven);
    EXPECT_FALSE(mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(4));
    EXPECT_FALSE(mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(5));
    EXPECT_TRUE(mCore->GetPreAmpOptionManager()->GetInputPreAmpTrimOnSurface(6));
    EXPECT_TRUE(Exists("Stereo Image Input Channel 05 - Intermediate"));
    EXPECT_FALSE(Exists("Gate, Input Channel 06 - Intermediate"));
    EXPECT_EQ(mHolder->mInputChanges, 1);
    // The right trim follows the left one now.
    const GAIN moved = MoveTrim("Digital Attenuator Input Channel 05");
    // Only the left trim was sent a message, so an equal gain on the right one can have come only
    // through the pair link.
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 06")->GetGain(), moved);

    // Mono again: the pair link is gone and nothing is reset.
    StoreInputPairs({});
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 05")->GetGain(), moved);
    EXPECT_TRUE(Exists("Gate, Input Channel 06 - Intermediate"));
    EXPECT_FALSE(Exists("Stereo Image Input Channel 05 - Intermediate"));
    // A value other than the one MoveTrim sends. If the link were still there, the right trim
    // would leave its old gain and the check after the pump would fail.
    mMover->Send(0, Trim("Digital Attenuator Input Channel 05")->GetHandle(), 0x1000, {0x70, 0x00});
    Pump();
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 06")->GetGain(), moved);
    EXPECT_EQ(mHolder->mInputChanges, 2);
}

// A gang's members follow its first member's fader and mute. An input pair
// turned stereo or mono starts from a fresh fader and mute; a member ganged with it
// must follow that at once, or the next start (which brings every member to
// the first one's settings) changes the member's fader and mute behind the
// user's back.
TEST_F(AudioCoreReconfigurationTest, AGangMemberFollowsAPairTurnedStereoOrMonoAtOnceAndARestartChangesNothing)
{
    struct sCase
    {
        const char* name;
        std::vector<UBYTE> members; // first is the gang's first member
        std::vector<int> before;    // the stereo pairs before and after
        std::vector<int> after;
    };
    const sCase cases[] = {
        {"the first member's pair turned stereo", {4, 8}, {}, {2}},
        {"a later member's pair turned stereo", {8, 4}, {}, {2}},
        {"the first member's pair turned mono", {4, 8}, {2}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs empty storage, or it would start with the gang, faders and mutes of the
        // case before. The storage object is closed first, then its file is removed and a new one
        // opened.
        mStorage.reset();
        QFile::remove(TempPath() + "/Audio Core SRAM");
        OpenStorage();
        BuildWithHolder(WorkedExampleMixerConfiguration(), c.before);
        cInputMixer* mixer = mCore->GetInputMixerDriver()->GetInputMixer();
        ASSERT_NE(mixer, nullptr);
        sChannelGang gang;
        gang.mChannelStripType = eInputChannelStrip;
        for (size_t i = 0; i < c.members.size(); ++i)
            gang.mMembers[i] = c.members[i];
        // The gang is set up before the fader and mute are moved, so the moves reach the second
        // member through the gang. The ASSERTs after the pump confirm that they did, before the
        // pair is changed.
        mCore->GetChannelGanging()->NewChannelGang(3, gang);
        Link();
        // The user's fader and mute on the first member, which the gang
        // carries to the other.
        const UBYTE first = c.members[0];
        const UBYTE other = c.members[1];
        const UWORD code = GainToUWORD(-512);
        // The gain code is sent high byte first, to a message number that is the base number plus
        // the input.
        mMover->Send(0, mixer->GetHandle(), UWORD(cInputMixer::M_MAIN_GAIN + first),
                     {UBYTE(code >> 8), UBYTE(code & 0xFF)});
        mMover->Send(0, mixer->GetHandle(), UWORD(cInputMixer::M_MUTE + first), {1});
        Pump();
        ASSERT_TRUE(mixer->GetInputMute(other));
        ASSERT_EQ(mixer->GetInputAttributes(other).mMainGain.mCurrent,
                  mixer->GetInputAttributes(first).mMainGain.mCurrent);

        StoreInputPairs(c.after);
        // The mixer is fetched again because the new input configuration may have replaced it. The
        // members are compared with each other and not with a fixed value, since either one may
        // belong to the pair that was reset.
        mixer = mCore->GetInputMixerDriver()->GetInputMixer();
        EXPECT_EQ(mixer->GetInputMute(other), mixer->GetInputMute(first));
        EXPECT_EQ(mixer->GetInputAttributes(other).mMainGain.mCurrent,
                  mixer->GetInputAttributes(first).mMainGain.mCurrent);
        // Kept as plain values, because the mixer they come from is destroyed by the restart
        // below.
        const bool mutedBefore = mixer->GetInputMute(other);
        const GAIN gainBefore = mixer->GetInputAttributes(other).mMainGain.mCurrent;

        // A restart on the same storage.
        mMover.reset();
        // The engine goes before the storage it was built on. Opening the storage again without
        // removing the file gives the next build the settings as they were saved, and that build
        // uses the pairs as they stand after the change.
        Destroy();
        mStorage.reset();
        OpenStorage();
        BuildWithHolder(WorkedExampleMixerConfiguration(), c.after);
        mixer = mCore->GetInputMixerDriver()->GetInputMixer();
        EXPECT_EQ(mixer->GetInputMute(other), mutedBefore);
        EXPECT_EQ(mixer->GetInputAttributes(other).mMainGain.mCurrent, gainBefore);
        mMover.reset();
        Destroy();
        mStorage.reset();
    }
    // Each pass ends with the storage closed, so it is opened again before the fixture's own
    // teardown runs.
    OpenStorage();
}

// Sets two safes and one flag or more in most parts of a scene filter, applies the filter once and
// checks where each flag arrives. A second, empty filter then shows what stays, and direct calls
// show the FX send path by itself.
TEST_F(AudioCoreReconfigurationTest, RecallFiltersAreTheSafesOrTheScenesFilterHandedToEveryReceiver)
{
    // 2 MG, 1 SG (buses 2-3), 2 MFx (4-5), 2 MA, 1 SFx (8-9), ...
    BuildWithHolder(WorkedExampleMixerConfiguration(), {0});
    mCore->GetSceneSafeManager()->SetInputFlag(0, sInputSceneSafeRecallFilter::eNameColour, true);
    mCore->GetSceneSafeManager()->SetGangingSafe(true);

    cStageBoxSceneSafesOrRecallFilter scene;
    scene.mMix[2].mFlag[sMixSceneSafeRecallFilter::eRouting] = true;      // stereo group 1
    scene.mFXSend[1].mFlag[sFXSendSceneSafeRecallFilter::eRouting] = true; // mono FX send 2, bus 5
    scene.mFXSend[2].mFlag[sFXSendSceneSafeRecallFilter::eNameAndColour] = true; // stereo FX send 1
    // Records past the configured strips are set on purpose. Record 9 is beyond the 2 mono and 1
    // stereo FX sends, and DCA 30 is beyond the 24 DCA names.
    scene.mFXSend[9].mFlag[sFXSendSceneSafeRecallFilter::eNameAndColour] = true; // beyond the sends
    scene.mDCA[3].mFlag[sDCASceneSafeRecallFilter::eNameAndColour] = true;
    scene.mDCA[30].mFlag[sDCASceneSafeRecallFilter::eNameAndColour] = true;
    scene.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::ePatchBay] = true;
    scene.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eOutputPolarity] = true;
    scene.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eFXGlobalTap] = true;
    scene.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eIOPortCard2] = true;
    scene.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eDigitalOutputSampleRate] = true;
    scene.mPreamp[7].mFlag[0] = true;
    scene.mExpanderPreamp[6].mFlag[0] = true;
    scene.mExpanderPreamp[9].mFlag[0] = true;
    scene.mIPControllers.mFlag[17] = true;
    mCore->GetSceneHost()->SetRecallFilters(scene);

    // The safes and the scene's filter both count.
    auto* inputs = mCore->GetNameColourManager(cAudioCoreSeld::eInputNames);
    EXPECT_TRUE(inputs->GetChannelRecallFilter(0));
    EXPECT_TRUE(inputs->GetChannelRecallFilter(1)); // the right input of the pair
    EXPECT_FALSE(inputs->GetChannelRecallFilter(2));
    EXPECT_TRUE(mCore->GetChannelGanging()->GetRecallFilter());
    // Mix routing reaches both selectors of the stereo group. An FX send's
    // bus is handed its mix record after its FX send record, so the mix
    // record decides its selector.
    for (int selector = 0; selector < 8; ++selector)
        EXPECT_EQ(mCore->GetSendSourceSelectDriver(selector)->GetSendSourceSelect()->GetRecallFilter(),
                  selector == 2 || selector == 3)
            << selector;
    auto* monoSends = mCore->GetNameColourManager(cAudioCoreSeld::eMonoFXSendNames);
    auto* stereoSends = mCore->GetNameColourManager(cAudioCoreSeld::eStereoFXSendNames);
    // FX send records run over the mono sends and then the stereo ones. With 2 mono sends, record
    // 2 is stereo send 2 - 2 = 0 and leaves channel 2 of the mono manager untouched. Record 9
    // belongs to no send and goes to the mono manager under its own number.
    EXPECT_TRUE(stereoSends->GetChannelRecallFilter(0));
    EXPECT_FALSE(monoSends->GetChannelRecallFilter(2));
    EXPECT_TRUE(monoSends->GetChannelRecallFilter(9));
    EXPECT_FALSE(stereoSends->GetChannelRecallFilter(9));
    EXPECT_TRUE(mCore->GetNameColourManager(cAudioCoreSeld::eDCANames)->GetChannelRecallFilter(3));
    EXPECT_TRUE(mCore->GetChannelMapper()->GetRecallSafe());
    EXPECT_TRUE(mCore->GetFXGlobalTapTempo()->GetRecallFilter());
    EXPECT_TRUE(mRackIO->mOptionCard[1]);
    EXPECT_FALSE(mRackIO->mOptionCard[0]);
    EXPECT_TRUE(mRackIO->mDigitalOutput[31]);
    EXPECT_TRUE(mRackIO->mMicPre[7]);
    EXPECT_FALSE(mRackIO->mMicPre[6]);
    // Expander preamp 6 reaches the expander input of that number and digital input 3 as well.
    // Expander preamp 9 reaches its expander input but leaves digital input 4 unset.
    EXPECT_TRUE(mRackIO->mExpanderInput[6]);
    EXPECT_TRUE(mRackIO->mDigitalInput[3]);
    EXPECT_TRUE(mRackIO->mExpanderInput[9]);
    EXPECT_FALSE(mRackIO->mDigitalInput[4]);
    ASSERT_EQ(mHolder->mFilters.size(), 1u);
    EXPECT_TRUE(mHolder->mFilters[0].mFlag[17]);
    EXPECT_TRUE(mCore->GetCurrentFilter().mInput[0].mFlag[sInputSceneSafeRecallFilter::eNameColour]);

    // The next recall starts again from the safes.
    cStageBoxSceneSafesOrRecallFilter none;
    // The safe on input 0 must still count while the flags of the former scene are gone. If the
    // merged filter were kept from one recall to the next, flags would pile up and later recalls
    // would skip more and more.
    mCore->GetSceneHost()->SetRecallFilters(none);
    EXPECT_TRUE(inputs->GetChannelRecallFilter(0));
    EXPECT_FALSE(mCore->GetSendSourceSelectDriver(2)->GetSendSourceSelect()->GetRecallFilter());
    EXPECT_FALSE(mCore->GetChannelMapper()->GetRecallSafe());
    EXPECT_FALSE(mRackIO->mMicPre[7]);

    // An FX send's own record reaches the selectors of its buses.
    mCore->FXSendRecallFilterChanged(1, scene.mFXSend[1]);
    EXPECT_TRUE(mCore->GetSendSourceSelectDriver(5)->GetSendSourceSelect()->GetRecallFilter());
    EXPECT_FALSE(mCore->GetSendSourceSelectDriver(4)->GetSendSourceSelect()->GetRecallFilter());
    mCore->FXSendRecallFilterChanged(2, scene.mFXSend[1]);
    EXPECT_TRUE(mCore->GetSendSourceSelectDriver(8)->GetSendSourceSelect()->GetRecallFilter());
    EXPECT_TRUE(mCore->GetSendSourceSelectDriver(9)->GetSendSourceSelect()->GetRecallFilter());
}

// Writes through the core and reads back both from the expected manager and through the core, so a
// wrong choice of manager can't hide behind a matching mistake in the getter.
TEST_F(AudioCoreReconfigurationTest, NamesAndColoursGoToTheManagerOfTheStripType)
{
    // Four mono and two stereo FX sends put the border between the two managers at number 4. Many
    // numbers in the table lie beyond this configuration, such as stereo group 31 with no stereo
    // groups: names are held whether or not the strip is in the mix.
    sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 4, 2, 2, 0, eMainMix51Surround, 0, 0, 0);
    mixer.mMainLRStereo = true;
    BuildWithHolder(mixer);
    struct sCase { eChannelStripType mType; UBYTE mNumber; cAudioCoreSeld::eNameManager mManager; };
    const sCase cases[] = {
        {eInputChannelStrip, 127, cAudioCoreSeld::eInputNames},
        {eMonoGroupChannelStrip, 1, cAudioCoreSeld::eMonoGroupNames},
        {eStereoGroupChannelStrip, 31, cAudioCoreSeld::eStereoGroupNames},
        {eMonoAuxChannelStrip, 63, cAudioCoreSeld::eMonoAuxNames},
        {eStereoAuxChannelStrip, 0, cAudioCoreSeld::eStereoAuxNames},
        {eMonoFXSendChannelStrip, 3, cAudioCoreSeld::eMonoFXSendNames},
        // FX send numbers run over the mono sends, then the stereo ones.
        {eMonoFXSendChannelStrip, 5, cAudioCoreSeld::eStereoFXSendNames},
        {eMonoFXSendChannelStrip, 4, cAudioCoreSeld::eStereoFXSendNames}, // the first stereo send
        {eStereoFXSendChannelStrip, 5, cAudioCoreSeld::eStereoFXSendNames},
        {eStereoFXSendChannelStrip, 2, cAudioCoreSeld::eMonoFXSendNames},
        {eMainChannelStrip, 2, cAudioCoreSeld::eMainNames},
        {eMonoMatrixChannelStrip, 10, cAudioCoreSeld::eMonoMatrixNames},
        {eStereoMatrixChannelStrip, 4, cAudioCoreSeld::eStereoMatrixNames},
        {eFXReturnChannelStrip, 15, cAudioCoreSeld::eFXReturnNames},
        {eDCAChannelStrip, 23, cAudioCoreSeld::eDCANames},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType) * 1000 + c.mNumber);
        // The manager is read with the unchanged strip number. FX send 5 is the second stereo
        // send, yet its name is found on channel 5 of the stereo manager and not on channel 1,
        // unlike the recall filters, which count from the first stereo send.
        cNameColourManager* manager = mCore->GetNameColourManager(c.mManager);
        mCore->SetChannelName(c.mType, c.mNumber, "Name");
        mCore->SetChannelColour(c.mType, c.mNumber, eLCDBacklightWhite);
        EXPECT_STREQ(manager->GetChannelName(c.mNumber), "Name");
        EXPECT_EQ(manager->GetChannelColour(c.mNumber), eLCDBacklightWhite);
        EXPECT_STREQ(mCore->GetChannelName(c.mType, c.mNumber), "Name");
        EXPECT_EQ(mCore->GetChannelColour(c.mType, c.mNumber), eLCDBacklightWhite);
        // Colours past white are ignored.
        mCore->SetChannelColour(c.mType, c.mNumber, 8);
        EXPECT_EQ(manager->GetChannelColour(c.mNumber), eLCDBacklightWhite);
        mCore->SetChannelName(c.mType, c.mNumber, "");
    }
    // The right side of a stereo main shows the left side's name, but keeps its own colour.
    mCore->SetChannelName(eMainChannelStrip, 4, "Fills");
    mCore->SetChannelName(eMainChannelStrip, 5, "Right");
    mCore->SetChannelColour(eMainChannelStrip, 5, eLCDBacklightCyan);
    EXPECT_STREQ(mCore->GetChannelName(eMainChannelStrip, 5), "Fills");
    EXPECT_STREQ(mCore->GetNameColourManager(cAudioCoreSeld::eMainNames)->GetChannelName(5), "Right");
    EXPECT_EQ(mCore->GetChannelColour(eMainChannelStrip, 5), eLCDBacklightCyan);
    // Strip types without names, and numbers past a manager's channels.
    for (eChannelStripType type : {eChannelStripType(9), eMonoWedgeChannelStrip, eNoChannelStrip}) {
        EXPECT_EQ(mCore->GetChannelName(type, 0), nullptr);
        EXPECT_EQ(mCore->GetChannelColour(type, 0), 0);
        mCore->SetChannelName(type, 0, "None");
    }
    // The last DCA is number 23, so 24 is the first number to give null. The colour written to
    // number 30 has no result to read back; the call just has to be harmless.
    EXPECT_EQ(mCore->GetChannelName(eDCAChannelStrip, 24), nullptr);
    mCore->SetChannelColour(eDCAChannelStrip, 30, eLCDBacklightRed);
    // Monitor names have their own manager, and the name "None" written to the mono wedge type
    // above must not have ended up in it.
    EXPECT_STREQ(mCore->GetNameColourManager(cAudioCoreSeld::eMonitorNames)->GetChannelName(0), "Wedge");
}

} // namespace

namespace {

// Checks the exact order and number of calls that arrive at the rack IO. The log is emptied after
// the build, so calls made while the engine was set up don't count.
TEST_F(AudioCoreReconfigurationTest, ExpanderChangesReachTheExpanderSide)
{
    BuildWithHolder(WorkedExampleMixerConfiguration());
    mRackIO->mCalls.clear();
    mMover->Send(0, mIdentity->GetHandle(), cNolbaIdentification::eLoadOfflineCorvexDevice, {1});
    Pump();
    mCore->CorvexDeviceStatusChanging(0);
    mCore->CorvexDeviceStatusChanged(0);
    // The two status notifications together lead to a single "status" entry, so one of them alone
    // is passed on.
    EXPECT_EQ(mRackIO->mCalls, (std::vector<std::string>{"offline 1", "status"}));
}

} // namespace


// Every configuration the identity accepts is built and linked whole, odd
// mono counts included (their stereo buses then start on an odd bus): the
// system builder becomes idle, so no link waits for an object never created,
// and the selector's copies follow the left leg of each stereo bus.
TEST_F(AudioCoreReconfigurationTest, EveryAcceptedConfigurationIsBuiltAndLinkedWhole)
{
    // The FPGA mixer's own layout still reports odd mono counts.
    AllowError("Odd number of mono mix channels");
    const struct {
        const char* mName;
        sMixerConfigurationSettings mConfiguration;
    } cases[] = {
        {"one mono FX send", MakeMixerConfiguration(2, 1, 1, 1, 2, 1, eMainMixLR, 1, 1, 1)},
        {"odd mono groups", MakeMixerConfiguration(3, 2, 0, 1, 0, 1, eMainMixLRM, 1, 0, 1)},
        {"odd mono auxes, stereo surround", MakeMixerConfiguration(0, 1, 2, 1, 3, 2, eMainMix51Surround, 1, 1, 2)},
        {"odd everywhere", MakeMixerConfiguration(1, 1, 1, 1, 1, 1, eMainMixLCR, 2, 1, 1)},
        {"even", WorkedExampleMixerConfiguration()},
    };
    // The first configuration is built from nothing. The others are stored into the running
    // engine, so each is also a change from the one before it.
    BuildWithHolder(cases[0].mConfiguration);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        if (&c != &cases[0])
            StoreMixerConfiguration(c.mConfiguration);
        // A refused configuration would leave the former one in place, and the checks below would
        // then describe a layout that isn't there. This stops the test in that case.
        ASSERT_EQ(mIdentity->GetMixerConfiguration(), c.mConfiguration);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        // Each stereo bus's left leg is where its processing is, and the one the selector follows.
        const sMixerConfigurationSettings& m = c.mConfiguration;
        const eChannelStripType stereoTypes[] = {eStereoGroupChannelStrip, eStereoAuxChannelStrip,
                                                 eStereoMatrixChannelStrip};
        for (eChannelStripType type : stereoTypes)
            for (UBYTE n = 0; n < m.GetNumberOfChannels(type); ++n) {
                // With 3 mono groups the first stereo group has its left leg on bus 3. Names count
                // from 1, so the equaliser must exist as Mix Channel 04, while 05, the right leg,
                // must have none of its own.
                const UBYTE left = m.GetNumberOfMixChannel(type, n);
                char name[96];
                std::snprintf(name, sizeof name, "Parametric EQ, Mix Channel %02d - Intermediate", left + 1);
                EXPECT_TRUE(Exists(name)) << name;
                std::snprintf(name, sizeof name, "Parametric EQ, Mix Channel %02d - Intermediate", left + 2);
                EXPECT_FALSE(Exists(name)) << name;
                EXPECT_TRUE(m.IsMixChannelStereoLHS(left)) << int(left);
                EXPECT_FALSE(m.IsMixChannelStereoLHS(UBYTE(left + 1))) << int(left);
                EXPECT_EQ(m.GetChannelStripStereoSideNameFromMixNumber(left).toStdString(), "Left") << int(left);
                EXPECT_EQ(m.GetChannelStripStereoSideNameFromMixNumber(UBYTE(left + 1)).toStdString(), "Right") << int(left);
            }
    }
}

// Pair 2 is already stereo when pair 3 joins it. Only the new pair may be reset, so the reset has
// to go by what changed and not by which pairs are stereo in the new configuration.
TEST_F(AudioCoreReconfigurationTest, APairAlreadyStereoKeepsItsSettingsWhenAnotherPairTurnsStereo)
{
    BuildWithHolder(WorkedExampleMixerConfiguration());
    const GAIN defaultGain = Trim("Digital Attenuator Input Channel 08")->GetGain();
    StoreInputPairs({2});
    const GAIN moved = MoveTrim("Digital Attenuator Input Channel 05");
    ASSERT_NE(moved, defaultGain);
    // Moves Input 07 to the same gain as 05, so after the change the two differ only by whether
    // their pair was reset.
    ASSERT_EQ(MoveTrim("Digital Attenuator Input Channel 07"), moved);
    // The right compressor of a pair is driven one way only, so only a reset brings it back.
    auto* rightCompressor =
        static_cast<cCompressor*>(gRegistryRouter->FindObjectByName("Compressor, Input Channel 08"));
    ASSERT_NE(rightCompressor, nullptr);
    mMover->Send(0, rightCompressor->GetHandle(), M_COMPRESSOR_THRESHOLD, {0x7A, 0x00});
    Pump();
    // The two bytes make 0x7A00, and 0x7A00 - 0x8000 = -1536. The check confirms that the
    // threshold has left 0, the value expected after the reset.
    ASSERT_EQ(rightCompressor->GetThreshold(), -1536);

    StoreInputPairs({2, 3});
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 05")->GetGain(), moved);
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 06")->GetGain(), moved);
    EXPECT_EQ(Trim("Digital Attenuator Input Channel 07")->GetGain(), defaultGain) << "the new pair starts afresh";
    EXPECT_EQ(rightCompressor->GetThreshold(), 0) << "both halves of the new pair";
}

// Stores each main mode in turn into the same engine and counts the main trims that exist by name.
// A main left over from a former mode raises the count, and one that was not built lowers it.
TEST_F(AudioCoreReconfigurationTest, EveryMainModeBuildsAsManyMainChannelsAsItCounts)
{
    BuildWithHolder(WorkedExampleMixerConfiguration());
    for (UBYTE mode = eMainMixLR; mode <= eMainMix51Surround; ++mode) {
        SCOPED_TRACE(testing::Message() << "main mode " << int(mode));
        // Starts from the worked example each time, so the main mode is the one field that differs
        // between the passes.
        sMixerConfigurationSettings configuration = WorkedExampleMixerConfiguration();
        configuration.mMainMixMode = mode;
        StoreMixerConfiguration(configuration);
        ASSERT_FALSE(gSystemBuilder->IsBusy());
        // The names are tried up to 6, the number of mains in the surround mode. The expected
        // count is taken from the configuration itself, so the test holds the engine to the same
        // count that other code reads.
        int mains = 0;
        for (int number = 1; number <= 6; ++number)
            mains += Exists(MixTrim("Main", number).c_str()) ? 1 : 0;
        EXPECT_EQ(mains, configuration.GetNumberOfMainMixChannels());
    }
}
