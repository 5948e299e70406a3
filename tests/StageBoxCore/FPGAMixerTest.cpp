/*
 * Builds mixers from small configurations and compares their channel layout, program words and USB
 * writes with values worked out by hand. Mix channels are packed by family into frames of six
 * slots. The resulting frame count F and channel count N fix the row numbers that the program, the
 * clearing writes and the coefficient writes share. Building a mixer both clears its rows and
 * loads its program through the recorded transport, so a test that looks at later calls must empty
 * the sink first.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

using W = unsigned long long;

// Packs an expected program word by itself, apart from the mixer's own packing. From bit 0 up: op
// in 3 bits, repeat in 7, source in 8, delay in 4, row in 12, then the slot from bit 34. The
// fields are not masked, so a value too large would spill into the next one.
W Word(int repeat, int source, int delay, int row, int slot, int op)
{
    return W(op) | W(repeat) << 3 | W(source) << 10 | W(delay) << 18 | W(row) << 22 | W(slot) << 34;
}

// Ten mono groups, LR mains and one PAFL pair.
sMixerConfigurationSettings GroupsMainsPAFL()
{
    return MakeMixerConfiguration(10, 0, 0, 0, 0, 0, eMainMixLR, 1, 0, 0);
}

// Uses every bus family: 8 + 4 * 2 = 16 group channels, 26 for FX and auxes, 6 mains, 2 * 2 = 4
// PAFL and 2 + 1 * 2 = 4 matrix channels, 56 in all.
sMixerConfigurationSettings Full()
{
    return MakeMixerConfiguration(8, 4, 4, 4, 6, 4, eMainMix51Surround, 2, 2, 1);
}

class FPGAMixerTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Must be in place before a mixer is built, since the constructor already writes.
        mManager.SetWriteRecorder(&mSink);
    }

    // Empties the sink before the constructor runs, so that afterwards it holds just the clearing
    // writes and the program load of this mixer.
    std::unique_ptr<cFPGAMixer> Build(const sMixerConfigurationSettings& c)
    {
        mSink.Clear();
        return std::unique_ptr<cFPGAMixer>(new cFPGAMixer(&mTransport, c));
    }

    // Declared ahead of mTransport, which is given its address and so is destroyed before it.
    cUSBManager mManager{"Rack"};
    cUSBRecordingSink mSink;
    cUSBDriverFDSP mTransport{&mManager};
};

} // namespace

TEST_F(FPGAMixerTest, LayoutOfGroupsMainsAndPAFL)
{
    auto mixer = Build(GroupsMainsPAFL());
    // Ten groups take two frames of six slots, and mains and PAFL one each, although slots stay
    // free: a family never shares a frame with another.
    EXPECT_EQ(mixer->GetNumberOfFrames(), 4);
    EXPECT_EQ(mixer->GetNumberOfMixChannels(), 14);
    EXPECT_EQ(mixer->GetFirstPAFLMixChannel(), 12);
    EXPECT_EQ(mixer->GetPAFLChannelCount(), 2);

    const eMixType U = eMixUnused;
    const eMixType frames[4][6] = {{eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup},
                                   {eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, eMixMonoGroup, U, U},
                                   {eMixMainLeft, eMixMainRight, U, U, U, U},
                                   {eMixPAFLLeft, eMixPAFLRight, U, U, U, U}};
    for (UBYTE f = 0; f < 4; ++f)
        for (UBYTE s = 0; s < 6; ++s)
            EXPECT_EQ(mixer->GetFrameSlotType(f, s), frames[f][s]) << int(f) << "/" << int(s);
    // A frame past the last one reads as unused instead of failing.
    EXPECT_EQ(mixer->GetFrameSlotType(4, 0), U);
    // Mix 7 is the eighth group: 7 - 6 puts it in slot 1 of frame 1. Mix 13 is the second PAFL
    // channel, so it is in slot 1 of frame 3.
    EXPECT_EQ(mixer->GetMixFrame(7), 1);
    EXPECT_EQ(mixer->GetMixSlot(7), 1);
    EXPECT_EQ(mixer->GetMixFrame(13), 3);
    EXPECT_EQ(mixer->GetMixSlot(13), 1);
    // The row blocks follow one another: 128 inputs * 4 frames = 512, then 32 FX returns * 4 = 128
    // more to 640, then 14 mixes * 4 = 56 more to 696, where the listen rows begin.
    EXPECT_EQ(mixer->GetFXReturnRowBase(), 512);
    EXPECT_EQ(mixer->GetMixRowBase(), 640);
    EXPECT_EQ(mixer->GetListenRowBase(), 4 * (160 + 14));
}

TEST_F(FPGAMixerTest, ProgramOfTheFirstFrameAndThePAFLFrame)
{
    auto mixer = Build(GroupsMainsPAFL());
    const int F = 4, N = 14, L = F * (160 + N);
    const W* p = mixer->GetProgram();
    // A frame opens with op 2 for input 0, and one op 1 word with repeat 126 adds the other 127
    // inputs. Then come the mix rows and FX returns, op 3 to end the sum and one op 4 per used
    // slot. Repeat is the row count less one, and mix channel m is read from source 168 + m.
    const std::vector<W> frame0 = {
        Word(0, 0, 0, 0, 0, 2),           Word(126, 1, 0, 1, 0, 1),
        Word(9, 168, 0, 160 * F + 0, 0, 1),                                   // the ten groups
        Word(0, 178, 0, 160 * F + 10, 0, 1), Word(0, 179, 0, 160 * F + 11, 0, 1), // the two mains
        Word(31, 132, 0, 128 * F, 0, 1),  Word(0, 0, 0, 0, 0, 3),
        Word(0, 0, 0, 0, 0, 4),           Word(0, 1, 0, 0, 1, 4), Word(0, 2, 0, 0, 2, 4),
        Word(0, 3, 0, 0, 3, 4),           Word(0, 4, 0, 0, 4, 4), Word(0, 5, 0, 0, 5, 4)};
    for (size_t i = 0; i < frame0.size(); ++i)
        EXPECT_EQ(p[i], frame0[i]) << "word " << i;

    // Frame 1 stores outputs 6 to 9 in slots 0 to 3.
    size_t at = frame0.size();
    const std::vector<W> frame1Head = {Word(0, 0, 0, 128, 0, 2), Word(126, 1, 0, 129, 0, 1),
                                       Word(9, 168, 0, 160 * F + N, 0, 1)};
    for (size_t i = 0; i < frame1Head.size(); ++i)
        EXPECT_EQ(p[at + i], frame1Head[i]) << "frame 1 word " << i;
    // Steps over the five input and mix words, the FX word and the end word to the first store.
    at += 5 + 1 + 1;
    // The source of a store is the mix channel and not the slot, so frame 1 continues with 6 while
    // its slots start again at 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p[at + i], Word(0, 6 + i, 0, 0, i, 4));
    at += 4;

    // Frame 2 (mains) takes the inputs with 8 samples of compensation.
    EXPECT_EQ(p[at], Word(0, 0, 8, 256, 0, 2));
    EXPECT_EQ(p[at + 1], Word(126, 1, 8, 257, 0, 1));
    // Skips the rest of the mains frame: two input words, three mix words, FX, end and two stores.
    at += 2 + 3 + 1 + 1 + 2;

    // Frame 3 (PAFL) adds the listen and FX PAFL rows once.
    EXPECT_EQ(p[at], Word(0, 0, 0, 384, 0, 2));
    at += 2 + 3 + 1;
    // The three row groups are interleaved by channel, one word each, so the order here matters.
    // Rows L + 8 to L + 11 appear in none of these words, though they are cleared with the rest.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[at++], Word(0, 128 + i, 0, L + i, 0, 1));
        EXPECT_EQ(p[at++], Word(0, 232 + i, 0, L + 4 + i, 0, 1));
        EXPECT_EQ(p[at++], Word(0, 164 + i, 0, L + 12 + i, 0, 1));
    }
    EXPECT_EQ(p[at++], Word(0, 0, 0, 0, 0, 3));
    EXPECT_EQ(p[at++], Word(0, 12, 0, 0, 0, 4));
    EXPECT_EQ(p[at++], Word(0, 13, 0, 0, 1, 4));
    // The frames take 13, 11, 9 and 21 words, 54 together. The words after them must be zero,
    // because the table is loaded at its full length of 1024.
    EXPECT_EQ(mixer->GetProgramWordCount(), at);
    for (size_t i = at; i < 1024; ++i)
        ASSERT_EQ(p[i], 0u) << i;

    // Cycles: per frame 128 input rows, 12 mix rows, 32 FX rows, the end word
    // and one per used slot; 12 more in the PAFL frame.
    EXPECT_EQ(mixer->GetProgramCycleCount(), 4 * (128 + 12 + 32 + 1) + 14 + 12);

    // The program went to processor 0 whole.
    const auto loads = mSink.ProgramLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].mProcessor, eFPGAMixer);
    ASSERT_EQ(loads[0].mWords.size(), 1024u);
    EXPECT_EQ(loads[0].mWords, std::vector<W>(p, p + 1024));
}

TEST_F(FPGAMixerTest, ClearingWritesSixZerosPerRow)
{
    auto mixer = Build(GroupsMainsPAFL());
    const int F = 4, N = 14, L = F * (160 + N);
    const auto writes = mSink.FDSPWrites(eFPGAMixer);
    // Comes to 512 + 56 + 128 + 16 = 712 writes.
    ASSERT_EQ(writes.size(), size_t(128 * F + N * F + 32 * F + 16));
    std::vector<int> rows;
    // The frame runs fastest here: input 0 is cleared in all four frames (rows 0, 128, 256, 384)
    // before input 1. Mixes and FX returns follow the same pattern, so the writes are not in order
    // of address.
    for (int input = 0; input < 128; ++input)
        for (int f = 0; f < F; ++f)
            rows.push_back(f * 128 + input);
    for (int s = 0; s < N; ++s)
        for (int f = 0; f < F; ++f)
            rows.push_back(160 * F + f * N + s);
    for (int fx = 0; fx < 32; ++fx)
        for (int f = 0; f < F; ++f)
            rows.push_back(128 * F + f * 32 + fx);
    for (int r = 0; r < 16; ++r)
        rows.push_back(L + r);
    for (size_t i = 0; i < writes.size(); ++i) {
        // Rows lie eight addresses apart, but a write fills just the six that belong to slots.
        EXPECT_EQ(writes[i].mAddress, rows[i] * 8) << i;
        EXPECT_EQ(writes[i].mData, std::vector<ULONG>(6, 0)) << i;
    }
}

TEST_F(FPGAMixerTest, SendCoefficients)
{
    auto mixer = Build(GroupsMainsPAFL());
    const int F = 4, N = 14, L = F * (160 + N);
    // Drops the clearing writes, so that the list below holds the coefficient writes alone.
    mSink.Clear();
    mixer->SetInputMixCoefficient(5, 7, 0x1000, eInputSendPostPEQ);
    mixer->SetLongFXMixCoefficient(3, 10, 0x2000);
    mixer->SetMixMixCoefficient(2, 13, 0x3000, eMixSendSource3);
    mixer->AttachFXPAFLChannel(1);
    mixer->SetListenOn(2, eListenMixProcessor);
    mixer->SetListenOff(3);
    // Mix numbers not below N are dropped without a word.
    mixer->SetInputMixCoefficient(5, 14, 0x1000, eInputSendPostPEQ);
    mixer->SetLongFXMixCoefficient(3, 200, 1);
    mixer->SetMixMixCoefficient(14, 1, 1, eMixSendSource2);

    // An address is row * 8 + slot. Input 5 to mix 7 lands in frame 1, slot 1: (128 + 5) * 8 + 1 =
    // 1065. The value is the coefficient shifted up by three bits, with the send point in the bits
    // this frees, here 2 for eInputSendPostPEQ. Turning a listen channel off writes two zeros, one
    // in the row of each source, since the call does not say which one was on.
    const std::vector<cUSBRecordingSink::sFDSPWrite> expected = {
        {eFPGAMixer, 1065, {0x1000 * 8 + 2}},
        {eFPGAMixer, UWORD((128 * F + 2 * 32 + 3) * 8 + 0), {0x2000 * 8}},
        {eFPGAMixer, UWORD((160 * F + 3 * N + 2) * 8 + 1), {0x3000 * 8 + 3}},
        {eFPGAMixer, UWORD((L + 12 + 1) * 8 + 1), {0x7FFFFFC}},
        {eFPGAMixer, UWORD((L + 4 + 2) * 8 + 2), {0x7FFFFFC}},
        {eFPGAMixer, UWORD((L + 3) * 8 + 3), {0}},
        {eFPGAMixer, UWORD((L + 4 + 3) * 8 + 3), {0}}};
    EXPECT_EQ(mSink.FDSPWrites(), expected);

    ExpectError("FX PAFL channel 4 out of range");
    mixer->AttachFXPAFLChannel(4);
    ExpectError("Listen channel 1, source type 3 out of range");
    mixer->SetListenOn(1, eListenSourceType(3));
    ExpectError("Input 128 out of range");
    mixer->SetInputMixCoefficient(128, 0, 1, eInputSendPostDelay);
    // The three calls with a number out of range log an error and write nothing, like the silent
    // ones above.
    EXPECT_EQ(mSink.FDSPWrites().size(), expected.size());
}

TEST_F(FPGAMixerTest, PAFLChannelsGoToTheMixProcessor)
{
    auto mixer = Build(GroupsMainsPAFL());
    mixer->SetPAFLChannelsOn(); // no processor yet: nothing
    cFPGAMixProc mix(&mTransport);
    mixer->SetMixProcessor(&mix);
    // Cleared after the processor is built and attached, so that what remains is written by the
    // next call alone.
    mSink.Clear();
    mixer->SetPAFLChannelsOn();
    // PAFL mixes start at channel 12 and there are two of them, so mixes 12 and 13 are written,
    // 256 addresses apart.
    const std::vector<cUSBRecordingSink::sFDSPWrite> expected = {
        {eFPGAMixProcessor, 12 * 256 + 194, {0x4000000}}, {eFPGAMixProcessor, 13 * 256 + 194, {0x4000000}}};
    EXPECT_EQ(mSink.FDSPWrites(), expected);
}

TEST_F(FPGAMixerTest, FullConfigurationFamiliesStartOnNewFrames)
{
    auto mixer = Build(Full());
    // Groups 16 (3 frames), FX and auxes 26 (5 frames), mains 6 (1), PAFL 4 (1), matrices 4 (1).
    EXPECT_EQ(mixer->GetNumberOfMixChannels(), 56);
    EXPECT_EQ(mixer->GetNumberOfFrames(), 11);
    // Groups end at channel 15, which is frame 2, slot 3. Slots 4 and 5 stay empty and the FX
    // begin in frame 3.
    EXPECT_EQ(mixer->GetFrameSlotType(2, 3), eMixStereoGroupRight);
    EXPECT_EQ(mixer->GetFrameSlotType(2, 4), eMixUnused);
    EXPECT_EQ(mixer->GetFrameSlotType(3, 0), eMixMonoFX);
    EXPECT_EQ(mixer->GetFrameSlotType(3, 4), eMixMonoAux);
    // This is channel 16 of its family: 2 full frames of 6, plus 4. After 4 mono FX and 6 mono
    // auxes the stereo FX start at 10, so 16 is the left side of the fourth pair.
    EXPECT_EQ(mixer->GetFrameSlotType(5, 4), eMixStereoFXLeft);
    EXPECT_EQ(mixer->GetFrameSlotType(8, 0), eMixMainLeft);
    EXPECT_EQ(mixer->GetFrameSlotType(8, 3), eMixMainLFE);
    EXPECT_EQ(mixer->GetFrameSlotType(9, 3), eMixPAFLRight);
    EXPECT_EQ(mixer->GetFrameSlotType(10, 0), eMixMonoMatrix);
    EXPECT_EQ(mixer->GetFrameSlotType(10, 3), eMixStereoMatrixRight);
    // Groups, FX with auxes, and mains come first: 16 + 26 + 6 = 48.
    EXPECT_EQ(mixer->GetFirstPAFLMixChannel(), 48);
    EXPECT_EQ(mixer->GetPAFLChannelCount(), 4);

    // The matrix frame: inputs with 12 samples, groups with 4, the rest with none.
    const W* p = mixer->GetProgram();
    const int F = 11, N = 56;
    size_t at = 0;
    // Finds the start of frame 10 by its op 2 and its input row, 128 * 10 = 1280, so the test need
    // not count the words of the ten frames before it. The bound stops the search if there is no
    // such word.
    while (at < 1024 && !((p[at] & 7) == 2 && ((p[at] >> 22) & 0xFFF) == 128 * 10))
        ++at;
    ASSERT_LT(at, 1024u);
    const int k = 10;
    EXPECT_EQ(p[at++], Word(0, 0, 12, 128 * k, 0, 2));
    EXPECT_EQ(p[at++], Word(126, 1, 12, 128 * k + 1, 0, 1));
    // A source family of five rows or more is a single word: repeat 15 for 16 groups, 25 for 26 FX
    // and auxes, 5 for 6 mains. Groups need a word of their own anyway, as they alone carry a
    // delay here.
    EXPECT_EQ(p[at++], Word(15, 168, 4, 160 * F + k * N + 0, 0, 1));
    EXPECT_EQ(p[at++], Word(25, 168 + 16, 0, 160 * F + k * N + 16, 0, 1));
    EXPECT_EQ(p[at++], Word(5, 168 + 42, 0, 160 * F + k * N + 42, 0, 1));
    // PAFL mix channels 48 to 51 are skipped; the matrices follow as four single words.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p[at++], Word(0, 168 + 52 + i, 0, 160 * F + k * N + 52 + i, 0, 1));
    EXPECT_EQ(p[at++], Word(31, 132, 0, 128 * F + 32 * k, 0, 1));
    EXPECT_EQ(p[at++], Word(0, 0, 0, 0, 0, 3));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p[at++], Word(0, 52 + i, 0, 0, i, 4));
    // The matrix frame is the last, so its final store ends the program.
    EXPECT_EQ(at, mixer->GetProgramWordCount());
}

TEST_F(FPGAMixerTest, RebuildFollowsANewConfiguration)
{
    auto mixer = Build(Full());
    // Drops the first build's traffic, so exactly one program load and one set of clearing writes
    // must come from the rebuild.
    mSink.Clear();
    mixer->BuildFPGAMixConfig(GroupsMainsPAFL());
    EXPECT_EQ(mixer->GetNumberOfFrames(), 4);
    EXPECT_EQ(mixer->GetNumberOfMixChannels(), 14);
    EXPECT_EQ(mSink.ProgramLoads().size(), 1u);
    // The number of cleared rows follows the new frame and channel counts, not those of the larger
    // configuration.
    EXPECT_EQ(mSink.FDSPWrites(eFPGAMixer).size(), size_t(128 * 4 + 14 * 4 + 32 * 4 + 16));

    // The larger program before it leaves nothing behind its last word.
    const W* p = mixer->GetProgram();
    for (size_t i = mixer->GetProgramWordCount(); i < 1024; ++i)
        ASSERT_EQ(p[i], 0u) << i;
    const auto loads = mSink.ProgramLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].mWords, std::vector<W>(p, p + 1024));
}

// Four PAFL pairs take two frames; the listen and FX PAFL rows are summed in
// the first of them only.
TEST_F(FPGAMixerTest, ListenRowsAreSummedOnceWithTwoPAFLFrames)
{
    auto mixer = Build(MakeMixerConfiguration(2, 0, 0, 0, 0, 0, eMainMixLR, 4, 0, 0));
    EXPECT_EQ(mixer->GetNumberOfFrames(), 4);
    EXPECT_EQ(mixer->GetFrameSlotType(2, 0), eMixPAFLLeft);
    EXPECT_EQ(mixer->GetFrameSlotType(3, 0), eMixPAFLLeft);
    EXPECT_EQ(mixer->GetPAFLChannelCount(), 8);
    // N is 2 groups + 2 mains + 8 PAFL = 12, so the listen rows start at 4 * 172 = 688.
    const int L = 4 * (160 + 12);
    const W* p = mixer->GetProgram();
    std::vector<size_t> listenWords;
    for (size_t i = 0; i < mixer->GetProgramWordCount(); ++i) {
        const int source = int((p[i] >> 10) & 0xFF);
        // Picks add words by source. The FX return word starts at 132 and the mix words at 168, so
        // neither falls in the ranges tested.
        if ((p[i] & 7) == 1 && ((source >= 128 && source <= 131) || source >= 232 || (source >= 164 && source <= 167)))
            listenWords.push_back(i);
    }
    // Four channels with three words each; if both PAFL frames added these rows there would be 24.
    ASSERT_EQ(listenWords.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[listenWords[3 * i]], Word(0, 128 + i, 0, L + i, 0, 1));
        EXPECT_EQ(p[listenWords[3 * i + 1]], Word(0, 232 + i, 0, L + 4 + i, 0, 1));
        EXPECT_EQ(p[listenWords[3 * i + 2]], Word(0, 164 + i, 0, L + 12 + i, 0, 1));
    }
}

TEST_F(FPGAMixerTest, OddMonoCountsAndUnknownMainModesAreLogged)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 3;
    ExpectError("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
    auto odd = Build(c);
    EXPECT_EQ(odd->GetNumberOfMixChannels(), 3);
    // Closes the first expectation before the same text is expected again, so each build has to
    // log its own error.
    VerifyAndClearErrors();

    // Five groups are summed by one word, as any family of five or more.
    c.mNumberOfMonoGroups = 5;
    ExpectError("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
    auto five = Build(c);
    // Repeat 4 stands for five rows. With one frame the mix rows start at 160 and the FX rows at
    // 128.
    EXPECT_EQ(five->GetProgram()[2], Word(4, 168, 0, 160 * 1, 0, 1));
    EXPECT_EQ(five->GetProgram()[3], Word(31, 132, 0, 128, 0, 1));
    VerifyAndClearErrors();

    c.mNumberOfMonoGroups = 2;
    c.mMainMixMode = 6;
    ExpectError("Unhandled main mix mode in FPGAMixer");
    AllowError("Unknown Main Mix Mode");
    auto mains = Build(c);
    // An unknown main mode adds no main channels and leaves the two groups in place, so one frame
    // is enough.
    EXPECT_EQ(mains->GetNumberOfMixChannels(), 2);
    EXPECT_EQ(mains->GetNumberOfFrames(), 1);
}

TEST_F(FPGAMixerTest, TooManyBusesAreRefusedOnce)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 200;
    // Channels 0 to 63 are the limit. The 64th index is refused with one message, not one for each
    // of the 136 groups left over.
    ExpectError("FDSP Mixer - No room for mix channel 64");
    auto mixer = Build(c);
    EXPECT_EQ(mixer->GetNumberOfMixChannels(), 64);
    EXPECT_EQ(ErrorCount("No room for mix channel"), 1);
}

TEST_F(FPGAMixerTest, ProgramWordFields)
{
    // An empty configuration gives an empty program, so the words appended by hand start at index
    // 0.
    auto mixer = Build(sMixerConfigurationSettings());
    EXPECT_EQ(mixer->GetNumberOfFrames(), 0);
    EXPECT_EQ(mixer->GetProgramWordCount(), 0);
    const QString text = mixer->BuildTarnWord(126, 1, 8, 129, 0, eTarnAddRows);
    // Adds up as op 1, 126 << 3 = 0x3F0, 1 << 10 = 0x400, 8 << 18 = 0x200000 and 129 << 22 =
    // 0x20400000. The returned text is the same word in twelve hex digits.
    EXPECT_EQ(mixer->GetProgram()[0], 0x206007F1u);
    EXPECT_EQ(text, QString("0000206007F1"));
    EXPECT_EQ(mixer->GetProgramWordCount(), 1);
    // A word costs its repeat plus one, here 126 + 1.
    EXPECT_EQ(mixer->GetProgramCycleCount(), 127);
    mixer->BuildTarnWord(0, 5, 0, 0, 5, eTarnStoreSlot);
    EXPECT_EQ(mixer->GetProgram()[1], (5ull << 34) | (5ull << 10) | 4u);
}

TEST_F(FPGAMixerTest, DelayCompensation)
{
    // The delay depends on source and destination together: a group gets 4 samples towards a
    // matrix but none towards a main, and an aux gets none towards a matrix.
    EXPECT_EQ(GetMixDelayCompensation(eMixStereoGroupLeft, eMixStereoMatrixLeft), 4);
    EXPECT_EQ(GetMixDelayCompensation(eMixMonoGroup, eMixMainLeft), 0);
    EXPECT_EQ(GetMixDelayCompensation(eMixMonoAux, eMixStereoMatrixLeft), 0);
    EXPECT_EQ(GetInputDelayCompensation(eMixMonoMatrix), 12);
    // Indexed by mix type: groups 0, auxes and FX 8, matrices 12, mains 8, and none for PAFL and
    // unused. The 12 of a matrix equals the 8 of an input to a main plus the 4 of a group to a
    // matrix.
    const UBYTE input[23] = {0, 0, 0, 8, 8, 8, 8, 8, 8, 12, 12, 12, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0};
    for (int t = 0; t < 23; ++t)
        EXPECT_EQ(GetInputDelayCompensation(eMixType(t)), input[t]) << t;
    // A type outside the table gives 0 in both functions; for an unknown source type the mix
    // version also logs an error.
    EXPECT_EQ(GetInputDelayCompensation(eMixType(40)), 0);
    ExpectError("Unhandled SourceMixType: 23");
    EXPECT_EQ(GetMixDelayCompensation(eMixType(23), eMixMonoMatrix), 0);
}

TEST_F(FPGAMixerTest, MixTypeTexts)
{
    EXPECT_EQ(cFPGAMixer::GetMixTypeAsString(eMixMonoGroup), "Mono Group");
    EXPECT_EQ(cFPGAMixer::GetMixTypeAsString(eMixStereoFXRight), "Stereo FX Right");
    EXPECT_EQ(cFPGAMixer::GetMixTypeAsString(eMixMainMonoLevel), "Main Mono Level");
    EXPECT_EQ(cFPGAMixer::GetMixTypeAsString(eMixUnused), "Unused Mix");
    EXPECT_EQ(cFPGAMixer::GetMixTypeAsString(eMixType(23)), "Unhandled Mix Type");
    // Listed in the order of the type values, so mono, left and right variants share one family
    // text. Type 22 is the unused one, and values beyond it fall to the unhandled text.
    const char* families[23] = {"Group", "Group", "Group", "Aux",    "Aux",    "Aux",    "FX",   "FX",
                                "FX",    "Matrix", "Matrix", "Matrix", "Main", "Main", "Main", "Main",
                                "Main",  "Main",  "Main",  "Main",  "PAFL", "PAFL", "Unused Mix"};
    for (int t = 0; t < 23; ++t)
        EXPECT_EQ(cFPGAMixer::GetMixFamilyAsString(eMixType(t)), families[t]) << t;
    EXPECT_EQ(cFPGAMixer::GetMixFamilyAsString(eMixType(99)), "Unhandled Mix Type");
}
