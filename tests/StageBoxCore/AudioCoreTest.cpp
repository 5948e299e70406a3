// The whole engine built by the audio core: object names by bus layout, the
// links between them, and the first blocks of a new storage image.
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Names/NameColourManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/StageBox/Core/Channels/InputChannel.h"
#include "KRX/StageBox/Core/Channels/MixChannel.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"

#include "AudioCoreTestSupport.h"
#include "support/ProbeNetObject.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Builds the audio core through the fixture and checks it from outside: by registered object
// names, by the core's getters, by recorded DSP writes and by raw storage bytes. The first test is
// driven by a table, where each row pairs a mixer configuration with the names, intermediates and
// selectors it must yield, and it builds a fresh engine per row. The later tests start from the
// worked example configuration and build once. Checks on links send a message from a probe object
// and then pump, because a linked object changes only when its message is delivered.
struct sAudioCoreLayoutCase
{
    // Shown through SCOPED_TRACE, so a failure inside the shared loop tells which layout it
    // belongs to.
    const char* mLabel;
    sMixerConfigurationSettings mMixer;
    // Full registry names, looked up exactly as written. Names of mono channels end in a space,
    // where stereo ones carry Left or Right, so that space must be kept.
    std::vector<const char*> mPresent;
    // Names that must not be found. They pin the edges of a layout, such as the number just past
    // the last channel of a kind, or a mono name where the channel is stereo.
    std::vector<const char*> mAbsent;
    // Buses holding a set of mix intermediates (the left bus of a stereo channel).
    std::set<int> mIntermediateBuses;
    // Selector names by index, for the indexes given.
    std::vector<std::pair<int, const char*>> mSelectors;
};

// Takes its argument by value, so the caller's configuration stays as it was and a changed copy
// comes back. With the flag set, the first row expects "Main 01 Left" and "Main 01 Right" on buses
// 12 and 13, and no "Main Channel 02 ".
sMixerConfigurationSettings AudioCoreWithStereoMains(sMixerConfigurationSettings c)
{
    c.mMainLRStereo = true;
    return c;
}

// Names count from 1 and bus indexes from 0: bus 18 gives "Mix Channel 19 - Intermediate". In the
// first row, buses 4, 5, 8 and 9 are FX sends. Their selectors carry FX names, yet their mix
// channels are called "Unused Channel 05 ", 06, 09 and 10, and they have no intermediates. The
// PAFL is the reverse: buses 14 and 15 have PAFL channels, while selector 14 is "Unused 15 ".
std::vector<sAudioCoreLayoutCase> AudioCoreLayoutCases()
{
    // A stereo channel takes two buses but lists only its left one for intermediates. In the third
    // row, stereo groups fill buses 0 to 3 and give 0 and 2, FX sends fill 4 to 11 and give none,
    // and main 5 fills 20 and 21 and gives 20.
    return {
        {"every kind, stereo LR",
         AudioCoreWithStereoMains(WorkedExampleMixerConfiguration()),
         {"Compressor, Mono Group Channel 02 ", "Digital Attenuator, Stereo Group Channel 01 Right",
          "Mix Delay, Unused Channel 05 ", "Mix Delay, Unused Channel 06 ", "Mix Delay, Unused Channel 09 ",
          "Mix Delay, Unused Channel 10 ", "Insert, Mono Aux Channel 02 ", "Graphic EQ, Stereo Aux Channel 01 Left",
          "Graphic EQ, Main Channel 01 Right", "Parametric EQ, PAFL Channel 01 Left", "Insert, Mono Matrix Channel 02 ",
          "Compressor side chain source, Stereo Matrix Channel 01 Right", "Digital Attenuator, Unused Channel 21 ",
          "Digital Attenuator, Unused Channel 64 ", "Graphic EQ, Mix Channel 19 - Intermediate",
          "Delay, Mix Channel 15 - Intermediate", "Send Source Select, Unused 64 "},
         {"Compressor, Mono Group Channel 02", "Compressor, Mono Group Channel 03 ", "Send Source Select, Unused 14 ",
          "Send Source Select, PAFL 01 Left", "Graphic EQ, Mix Channel 20 - Intermediate",
          "Graphic EQ, Mix Channel 05 - Intermediate", "Digital Attenuator, Main Channel 02 ",
          "Digital Attenuator, Mono FX Channel 01 "},
         {0, 1, 2, 6, 7, 10, 12, 14, 16, 17, 18},
         {{0, "Send Source Select, Mono Group 01 "},
          {3, "Send Source Select, Stereo Group 01 Right"},
          {5, "Send Source Select, Mono FX 02 "},
          {8, "Send Source Select, Stereo FX 01 Left"},
          {9, "Send Source Select, Stereo FX 01 Right"},
          {12, "Send Source Select, Main 01 Left"},
          {13, "Send Source Select, Main 01 Right"},
          {14, "Send Source Select, Unused 15 "}}},
        {"six mono mains",
         MakeMixerConfiguration(4, 0, 0, 0, 4, 0, eMainMix51Surround, 1, 0, 0),
         {"Compressor, Main Channel 06 ", "Digital Attenuator, PAFL Channel 01 Right",
          "Parametric EQ, Mix Channel 15 - Intermediate"},
         {"Send Source Select, Main 01 Left", "Compressor, Main Channel 01 Left", "Send Source Select, PAFL 01 Left",
          "Parametric EQ, Mix Channel 16 - Intermediate"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {{8, "Send Source Select, Main 01 "}, {13, "Send Source Select, Main 06 "},
          {14, "Send Source Select, Unused 15 "}}},
        {"stereo mains 1 and 5 after every FX send",
         AudioCoreWithStereoMains(MakeMixerConfiguration(0, 2, 4, 2, 0, 2, eMainMix51Surround, 2, 0, 2)),
         {"Digital Attenuator, Main Channel 05 Right", "Digital Attenuator, Main Channel 03 ",
          "Digital Attenuator, Unused Channel 05 ", "Digital Attenuator, Stereo Matrix Channel 02 Right",
          "Digital Attenuator, Unused Channel 31 "},
         {"Send Source Select, Main 02 ", "Digital Attenuator, Main Channel 02 ", "Send Source Select, Unused 22 ",
          "Digital Attenuator, Mono Group Channel 01 "},
         {0, 2, 12, 14, 16, 18, 19, 20, 22, 24, 26, 28},
         {{4, "Send Source Select, Mono FX 01 "},
          {11, "Send Source Select, Stereo FX 02 Right"},
          {16, "Send Source Select, Main 01 Left"},
          {18, "Send Source Select, Main 03 "},
          {19, "Send Source Select, Main 04 "},
          {21, "Send Source Select, Main 05 Right"},
          {22, "Send Source Select, Unused 23 "}}},
        {"every bus in use",
         LargestMixerConfiguration(),
         {"Compressor, Mono Group Channel 44 ", "Compressor, Mono Aux Channel 10 ", "Compressor, Main Channel 06 ",
          "Digital Attenuator, PAFL Channel 01 Right", "Insert, Mono Matrix Channel 02 ",
          "Graphic EQ, Mix Channel 64 - Intermediate", "Send Source Select, Unused 61 "},
         {"Digital Attenuator, Unused Channel 64 ", "Send Source Select, Unused 60 ",
          "Graphic EQ, Mix Channel 62 - Intermediate"},
         {},
         {{59, "Send Source Select, Main 06 "}, {60, "Send Source Select, Unused 61 "}}},
    };
}

// Adds nothing to the fixture; it gives these tests their suite name.
class AudioCoreTest : public cAudioCoreTest
{
};

// Runs all layouts in one test. Each pass builds, checks and destroys an engine, so nothing from
// one layout may remain registered when the absent names of the next are checked.
TEST_F(AudioCoreTest, EveryMixerConfigurationBuildsItsNamedObjectsAndLinksThem)
{
    for (const sAudioCoreLayoutCase& c : AudioCoreLayoutCases()) {
        SCOPED_TRACE(c.mLabel);
        Build(c.mMixer);
        // Links must be finished before anything is looked up, so a builder that is still busy
        // ends the test here rather than giving misleading failures below.
        ASSERT_FALSE(gSystemBuilder->IsBusy());
        for (const char* name : c.mPresent)
            EXPECT_TRUE(Exists(name)) << name;
        for (const char* name : c.mAbsent)
            EXPECT_FALSE(Exists(name)) << name;
        // An empty set in the table stands for the largest layout, not for "no intermediates". It
        // is filled in on a copy because the row is const.
        std::set<int> expected = c.mIntermediateBuses;
        if (expected.empty()) {
            // The largest layout: every bus but the right side of the PAFL.
            for (int bus = 0; bus < cAudioCoreSeld::kBuses; ++bus)
                if (bus != 61)
                    expected.insert(bus);
        }
        // Checks both directions: a listed bus must have every kind of intermediate, and an
        // unlisted bus must have none.
        for (int bus = 0; bus < cAudioCoreSeld::kBuses; ++bus) {
            for (int kind = 0; kind < cAudioCoreSeld::eMixIntermediateKinds; ++kind)
                EXPECT_EQ(mCore->GetMixIntermediate(cAudioCoreSeld::eMixIntermediate(kind), bus) != nullptr,
                          expected.count(bus) == 1)
                    << "bus " << bus << " kind " << kind;
            // Every slot is filled, whatever the layout.
            ASSERT_NE(mCore->GetMixChannel(bus), nullptr);
            // An assertion rather than an expectation, since the selector loop below dereferences
            // these drivers.
            ASSERT_NE(mCore->GetSendSourceSelectDriver(bus), nullptr);
        }
        // Compares the name held by the driver's own audio object, which ties a name to its bus
        // index. The registry lookups above show only that the name exists somewhere.
        for (const auto& selector : c.mSelectors)
            EXPECT_STREQ(mCore->GetSendSourceSelectDriver(selector.first)->GetAudioObject()->GetObjectName(),
                         selector.second);
        // Must come before the storage is replaced: the identity and the core were both
        // constructed on a reference to the current storage object.
        Destroy();
        // A restart: the next engine takes its blocks from the start of the image again.
        OpenStorage();
        VerifyAndClearErrors();
    }
}

// Looks the services up in the registry, then follows the getters, the writes sent to the FX DSPs,
// and finally an explicit teardown.
TEST_F(AudioCoreTest, TheEngineHoldsItsServicesUnderTheirNames)
{
    Build(WorkedExampleMixerConfiguration());
    const char* names[] = {
        "Zero dB Mic-Pre", "Input Channel Name Colour Manager", "Monitor Channel Name Colour Manager",
        "Main PAFL Gains", "DCA Levels and Mutes", "Channel Ganging", "Input Mixer", "Mix Mixer", "FX Return Mixer",
        "FX Send Mixer", "Monitor Manager", "External Talk To PAFL Digital Attenuator 01",
        "External Talk To PAFL Digital Attenuator 02", "FX Global Tap Tempo", "Talkback Highpass Filter",
        "Talkback Highpass Filter - Intermediate", "Channel Mapper", "Metering Sources", "PFL 01 Delay Left",
        "PFL 02 Delay Right", "Input Type PEQ Attributes", "Mix Type PEQ Attributes",
        "Parametric EQ, FX Return Left 16", "Parametric EQ, FX Return 16 - Intermediate", "Global Metering Sources",
        "Scene safe manager", "Talkback Digital Attenuator", "StageBox Metering Repeater",
        "Control Surface Channel Selector 01",
    };
    for (const char* name : names)
        EXPECT_TRUE(Exists(name)) << name;
    // An exact count, so adding or removing a metering parameter means changing this number too.
    EXPECT_EQ(mCore->GetMeteringRepeater()->GetNumberOfParameters(), 2388);
    auto* monitors = mCore->GetNameColourManager(cAudioCoreSeld::eMonitorNames);
    EXPECT_STREQ(monitors->GetChannelName(0), "Wedge");
    EXPECT_STREQ(monitors->GetChannelName(1), "IEM");
    EXPECT_EQ(mCore->GetNameColourManager(cAudioCoreSeld::eDCANames)->GetChannelCount(), 24);
    EXPECT_EQ(mCore->GetNameColourManager(cAudioCoreSeld::eMainNames)->GetChannelColour(5), eLCDBacklightYellow);
    // Build hands the core to the identity after constructing it; this checks that the back
    // pointer arrived.
    EXPECT_EQ(mIdentity->GetACDM(), mCore.get());

    // Each FX unit clears its DSP's input words and opens its output gains:
    // twice on every FX DSP, two units to a DSP.
    const ULONG x = cDSPM5637x::kWriteX;
    // Pairs of command word and data word, in the order expected. The address is ORed into the low
    // 16 bits of the write command.
    const std::vector<std::pair<ULONG, ULONG>> unitStart = {
        {x | 2, 0}, {x | 3, 0}, {x | 0x600, 0x80000000}, {x | 0x601, 0x80000000}, {x | 0x602, 0x80000000},
        {x | 0x603, 0x80000000}};
    // Two DSPs share a device: FX DSP 3 is looked up at device kFirstFxDevice + 1, core 1.
    for (UBYTE dsp = 0; dsp < cDSPManager::kFxCores; ++dsp) {
        std::vector<std::pair<ULONG, ULONG>> seen;
        for (const auto& w : mSink.DSPWrites(UBYTE(cDSPManager::kFirstFxDevice + dsp / 2), UBYTE(dsp % 2))) {
            // Splits the command again: the low 16 bits are the address, and the rest must equal
            // the X write command. Writes to other addresses or of other kinds are dropped, so
            // they may fall in between without upsetting the comparison.
            const ULONG address = w.mCommand & 0xFFFF;
            const bool unitWord = address == 2 || address == 3 || (address >= 0x600 && address <= 0x603);
            if ((w.mCommand & ~ULONG(0xFFFF)) == x && unitWord)
                seen.emplace_back(w.mCommand, w.mData);
        }
        // The DSP manager's own start-up writes come first.
        std::vector<std::pair<ULONG, ULONG>> twice = unitStart;
        // Gives twelve entries, the six start writes of one unit followed by the same six for the
        // other.
        twice.insert(twice.end(), unitStart.begin(), unitStart.end());
        // Without at least twelve entries, the iterator computed below would point before the
        // start of the vector.
        ASSERT_GE(seen.size(), twice.size());
        // Only the last twelve matching writes are compared, which leaves out those from the DSP
        // manager's start-up.
        const std::vector<std::pair<ULONG, ULONG>> last(seen.end() - long(twice.size()), seen.end());
        EXPECT_EQ(last, twice) << "FX DSP " << int(dsp);
    }

    // A second teardown deletes nothing more.
    mCore->DestroyAudioCoreObjects();
    EXPECT_FALSE(Exists("Channel Ganging"));
    // The selector manager, which reads the channel mapper, goes with it.
    EXPECT_EQ(mCore->GetChannelSelectorManager(), nullptr);
    EXPECT_FALSE(Exists("Control Surface Channel Selector 01"));
    // After teardown the getters must give null, not pointers to deleted objects.
    EXPECT_EQ(mCore->GetMixChannel(0), nullptr);
    EXPECT_EQ(mCore->GetInputIntermediate(cAudioCoreSeld::eInDelay, 0), nullptr);
    // Called on a core that is already empty. No expectation follows; the point is that it returns
    // normally, as the fixture still has to destroy the core afterwards.
    mCore->DestroyAudioCoreObjects();
}

// The cast is not checked at run time, so the name must belong to a digital attenuator. A failed
// lookup comes back as null.
cDigitalAttenuator* AudioCoreTrim(const char* name)
{
    return static_cast<cDigitalAttenuator*>(gRegistryRouter->FindObjectByName(name));
}

// Covers an input pair, a stereo mix channel and the PAFL, then two mono inputs as the
// counterexample.
TEST_F(AudioCoreTest, TheRightSideOfAStereoChannelFollowsItsLeftTrim)
{
    // The list holds the pair stored as stereo: entry 0 joins inputs 1 and 2 and leaves 3 and 4
    // mono.
    Build(WorkedExampleMixerConfiguration(), {0});
    cProbeNetObject probe("Trim Mover", 0);
    Pump();
    struct sPair { const char* mLeft; const char* mRight; };
    const sPair pairs[] = {
        {"Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 02"},
        {"Digital Attenuator, Stereo Group Channel 01 Left", "Digital Attenuator, Stereo Group Channel 01 Right"},
        {"Digital Attenuator, PAFL Channel 01 Left", "Digital Attenuator, PAFL Channel 01 Right"},
    };
    for (const sPair& pair : pairs) {
        SCOPED_TRACE(pair.mLeft);
        cDigitalAttenuator* left = AudioCoreTrim(pair.mLeft);
        cDigitalAttenuator* right = AudioCoreTrim(pair.mRight);
        ASSERT_TRUE(left && right);
        // Read from the right side on purpose. The left must first differ from this value and the
        // right must then equal the left, so the test cannot pass with both trims unmoved.
        const GAIN before = right->GetGain();
        // The value sent here must differ from the one sent to the right side below; otherwise the
        // one-way check could not tell a link from a coincidence.
        probe.Send(0, left->GetHandle(), 0x1000, {0x90, 0x00});
        Pump();
        EXPECT_NE(left->GetGain(), before);
        EXPECT_EQ(right->GetGain(), left->GetGain());
        // The link is one way: the right side does not lead.
        probe.Send(0, right->GetHandle(), 0x1000, {0x70, 0x00});
        Pump();
        // If the right side led as well, the left would have taken over its new value and the two
        // would be equal.
        EXPECT_NE(right->GetGain(), left->GetGain());
    }
    // Inputs 3 and 4 are two mono inputs: no link between them.
    cDigitalAttenuator* three = AudioCoreTrim("Digital Attenuator Input Channel 03");
    cDigitalAttenuator* four = AudioCoreTrim("Digital Attenuator Input Channel 04");
    const GAIN before = four->GetGain();
    probe.Send(0, three->GetHandle(), 0x1000, {0x90, 0x00});
    Pump();
    EXPECT_EQ(four->GetGain(), before);
    // The probe is a local that ends with this scope, while the engine lives on until the
    // fixture's teardown.
    probe.Unregister();
}

// Checks names first, then slots by index: input 0 is the left of the pair, input 1 its right, and
// input 2 a mono input.
TEST_F(AudioCoreTest, AStereoInputPairHasOneSetOfIntermediatesNamedAfterItsLeftInput)
{
    Build(WorkedExampleMixerConfiguration(), {0});
    EXPECT_TRUE(Exists("Stereo Image Input Channel 01 - Intermediate"));
    EXPECT_TRUE(Exists("Highpass Filter Input Channel 01 - Intermediate"));
    EXPECT_FALSE(Exists("Highpass Filter Input Channel 02 - Intermediate"));
    EXPECT_FALSE(Exists("Stereo Image Input Channel 03 - Intermediate"));
    EXPECT_TRUE(Exists("Delay, Input Channel 128 - Intermediate"));
    for (int kind = 0; kind < cAudioCoreSeld::eInputIntermediateKinds; ++kind) {
        const auto k = cAudioCoreSeld::eInputIntermediate(kind);
        EXPECT_NE(mCore->GetInputIntermediate(k, 0), nullptr) << kind;
        EXPECT_EQ(mCore->GetInputIntermediate(k, 1), nullptr) << kind;
        // Mono inputs have every kind but the stereo image.
        EXPECT_EQ(mCore->GetInputIntermediate(k, 2) != nullptr, k != cAudioCoreSeld::eInStereoImage) << kind;
    }
    // Only the left input of the pair reports to linked objects.
    cProbeNetObject* listener = new cProbeNetObject("Trim Listener", 0x1001);
    // Both inputs are assigned to the same parameter of one listener, so a report from either
    // would add to the same count.
    CreateAssignmentsUtility("Digital Attenuator Input Channel 02", 0x1000, "Trim Listener", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Digital Attenuator Input Channel 01", 0x1000, "Trim Listener", 0x1000, false, 0, 0);
    Link();
    // Drops whatever arrived during linking, so that the count below covers only the move that
    // follows.
    listener->ClearReceived();
    cProbeNetObject mover("Trim Mover", 0);
    Pump();
    mover.Send(0, AudioCoreTrim("Digital Attenuator Input Channel 01")->GetHandle(), 0x1000, {0x90, 0x00});
    Pump();
    // The left input informs once; the right follows silently.
    EXPECT_EQ(listener->DataReceivedWithMethod(0x1000).size(), 1u);
    mover.Unregister();
    listener->Unregister();
    delete listener;
}

// Relies on the new image SetUp opens, and compares whole blocks, so padding bytes count as well.
TEST_F(AudioCoreTest, AFirstStartWritesTheIdentityAndTheFirstNameBlockIntoANewImage)
{
    Build(WorkedExampleMixerConfiguration());
    const UBYTE* image = mStorage->GetStartAddress();
    // The identity: guard, mixer configuration, 64 pair flags, guard, on 8-byte boundaries.
    std::vector<UBYTE> expected(8 + 16 + 64 + 8, 0);
    // Copies the two bytes in the machine's own byte order, as the image is compared in memory on
    // the same machine.
    auto word = [&](size_t at, UWORD value) { std::memcpy(&expected[at], &value, 2); };
    word(0, StorageGuards::kNolbaIdentification.mHead);
    const UBYTE mixer[11] = {2, 1, 2, 1, 2, 1, eMainMixLR, 0, 1, 2, 1};
    // Fills 11 of the 16 bytes set aside; the other five must be zero in the image.
    std::memcpy(&expected[8], mixer, sizeof(mixer));
    word(88, StorageGuards::kNolbaIdentification.mTail);
    EXPECT_EQ(std::vector<UBYTE>(image, image + expected.size()), expected);

    // Then "Input Channel Name Colour Manager": guard, 128 names "1" to "128"
    // in 9-byte blocks each on an 8-byte boundary, the 128 colours (green), guard.
    const UBYTE* names = image + 96;
    // 2192 bytes: names from 8, colours from 2056, tail guard at 2184.
    std::vector<UBYTE> block(8 + 128 * 16 + 128 + 8, 0);
    UWORD head = StorageGuards::kNameColourManager.mHead, tail = StorageGuards::kNameColourManager.mTail;
    std::memcpy(&block[0], &head, 2);
    for (int i = 0; i < 128; ++i) {
        const std::string text = std::to_string(i + 1);
        // Copies the digits without a terminator; the zero fill supplies it along with the rest of
        // the 16-byte slot. For i = 127, "128" goes to offset 2040.
        std::memcpy(&block[8 + 16 * i], text.data(), text.size());
        block[8 + 128 * 16 + i] = eLCDBacklightGreen;
    }
    std::memcpy(&block[8 + 128 * 16 + 128], &tail, 2);
    EXPECT_EQ(std::vector<UBYTE>(names, names + block.size()), block);
}

} // namespace
