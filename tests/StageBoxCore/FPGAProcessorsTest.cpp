/*
 * Builds the input, mix, dynamics and delay processors on a real transport and compares the words
 * they queue with lists written out by hand. The constructors queue start-up words, so SetUp gives
 * the USB manager its recording sink before a test creates a processor. A test then checks that
 * start-up list from its beginning, or notes how many entries it made and looks at what its own
 * calls add. Comparison is by position, so the order of writes is tested as well as addresses and
 * values. Refused arguments are judged by the logged error text and by what still reaches the
 * sink.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/FPGADelayUnit.h"
#include "KRX/StageBox/Core/FPGADynProc.h"
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/FirmwareImages.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "support/QZTestFixture.h"

#include <cmath>
#include <vector>

namespace {

using sWrite = cUSBRecordingSink::sFDSPWrite;

// One single-word write with its full 16-bit address, so a constants word already has 0xE000
// added.
struct sWord {
    UWORD mAddress;
    ULONG mValue;
};

class FPGAProcessorsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mManager.SetWriteRecorder(&mSink);
    }

    // The processor's entries from `from` on, each a single word.
    std::vector<sWord> Singles(eFPGAProcessors processor, size_t from = 0)
    {
        std::vector<sWord> out;
        const auto writes = mSink.FDSPWrites(processor);
        for (size_t i = from; i < writes.size(); ++i) {
            // A wrong-sized entry is reported but still adds its first word, or 0 if it has none,
            // so that later positions keep lining up. ASSERT_EQ can't be used here because the
            // function returns a value.
            EXPECT_EQ(writes[i].mData.size(), 1u) << "entry " << i;
            out.push_back({writes[i].mAddress, writes[i].mData.empty() ? 0 : writes[i].mData[0]});
        }
        return out;
    }

    // The size check must come first, since the loop indexes both lists by the length of got. A
    // failed ASSERT leaves this helper but not the test that called it.
    void ExpectWords(const std::vector<sWord>& got, const std::vector<sWord>& expected)
    {
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].mAddress, expected[i].mAddress) << "#" << i;
            EXPECT_EQ(got[i].mValue, expected[i].mValue) << "#" << i;
        }
    }

    // The 37 words that the input, mix and dynamics processors queue first: five base words, with
    // 0xE005 ahead of 0xE004, then a 32-word table at 0xE100. Table entry k is k times ln 2,
    // rounded at 19 fractional bits and shifted up five, so its low five bits are zero; entries
    // above 16 are zero.
    static std::vector<sWord> BaseAndMaths()
    {
        std::vector<sWord> out = {
            {0xE000, 0x10000000}, {0xE001, 0xF0000000}, {0xE002, 0}, {0xE005, 0x4000000}, {0xE004, 0x40000000}};
        for (int k = 0; k < 32; ++k)
            out.push_back({UWORD(0xE100 + k), k <= 16 ? ULONG(std::lround(k * std::log(2.0) * 524288.0) * 32) : 0});
        return out;
    }

    // Turns indexes into the constants memory into bus addresses, keeping their order: index 36
    // becomes 0xE024.
    static std::vector<sWord> Constants(const std::vector<sWord>& words)
    {
        std::vector<sWord> out;
        for (const sWord& w : words)
            out.push_back({UWORD(0xE000 + w.mAddress), w.mValue});
        return out;
    }

    // The transport holds a pointer to the manager, so the manager must be declared before it;
    // members are built in this order and destroyed in reverse.
    cUSBManager mManager{"Rack"};
    cUSBRecordingSink mSink;
    cUSBDriverFDSP mTransport{&mManager};
};

} // namespace

TEST_F(FPGAProcessorsTest, MathsTableWords)
{
    // ln 2 * 524288 is 363408.75, which rounds to 363409, and times 32 that gives 0xB17220.
    EXPECT_EQ(INPUT_MATHS_TABLE[1], 0xB17220u);
    // Rounding comes after the multiplication by k, so this isn't 16 times entry 1: that would be
    // 0xB172200.
    EXPECT_EQ(INPUT_MATHS_TABLE[16], 0xB172180u);
    for (int k = 0; k < 32; ++k) {
        const ULONG expected = k <= 16 ? ULONG(std::lround(k * std::log(2.0) * 524288.0) * 32) : 0;
        EXPECT_EQ(INPUT_MATHS_TABLE[k], expected) << k;
        EXPECT_EQ(MIX_MATHS_TABLE[k], expected) << k;
        EXPECT_EQ(DYN_MATHS_TABLE[k], expected) << k;
    }
}

// The constructor queues the 37 shared words, then 35 constants, and loads one program. The
// program goes to the sink's separate list of loads and so doesn't disturb the word list.
TEST_F(FPGAProcessorsTest, InputProcessorStartUpWords)
{
    cFPGAInputProc input(&mTransport);
    std::vector<sWord> expected = BaseAndMaths();
    // Listed in the order of writing, which isn't ascending: the pointers at 36 to 39 come first,
    // and 8 comes before 7. Sorting this list would break the test.
    const std::vector<sWord> constants = Constants({
        {36, 0x10},       {37, 0x410},      {38, 0x2A0},      {39, 0x500},      {3, 0x8000000},
        {15, 0x10},       {16, 0x20},       {17, 0x30},       {18, 0x40},       {19, 0x90},
        {6, 0x24DA0},     {8, 0xFDD06760},  {7, 0x439AB40},   {9, 0xFD156540},  {10, 0xE0A540},
        {12, 0xFFFEF40},  {11, 0xFFBB960},  {13, 0x7D3ED00},  {14, 0x2162860},  {20, 0x3D2F1A9},
        {21, 0xFC2D0E57}, {22, 0x8802392},  {23, 0x10},       {24, 0x10},       {25, 0x500},
        {26, 0xFF4FFFFF}, {27, 0x2A791F5},  {28, 0x2A791F5},  {29, 0xAB0DC15},  {30, 0xF2A791F5},
        {31, 0xD586E0B},  {32, 0xAB0DC15},  {33, 0xF0020277}, {34, 0xFFDFD89},  {35, 0xFFBFB11},
    });
    expected.insert(expected.end(), constants.begin(), constants.end());
    ExpectWords(Singles(eFPGAInputProcessor), expected);

    const auto loads = mSink.ProgramLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].mProcessor, eFPGAInputProcessor);
    EXPECT_EQ(loads[0].mWords.size(), 512u);
}

// Same pattern as the input processor, but with 24 constants. Here the four send pointers sit at
// 23 to 26, not at 36 to 39, so an index can't be carried over from one processor to the other.
TEST_F(FPGAProcessorsTest, MixProcessorStartUpWords)
{
    cFPGAMixProc mix(&mTransport);
    std::vector<sWord> expected = BaseAndMaths();
    const std::vector<sWord> constants = Constants({
        {36, 0x100000},  {37, 0x100},     {23, 0x10},      {24, 0x7B0},     {25, 0x740},     {26, 0x7E0},
        {3, 0x8000000},  {15, 0x10},      {16, 0x20},      {17, 0x30},      {18, 0x40},      {19, 0x90},
        {6, 0x24DA0},    {8, 0xFDD06760}, {7, 0x439AB40},  {9, 0xFD156540}, {10, 0xE0A540},  {12, 0xFFFEF40},
        {11, 0xFFBB960}, {13, 0x7D3ED00}, {14, 0x2162860}, {20, 0x10},      {21, 0x500},     {22, 0xFF4FFFFF},
    });
    expected.insert(expected.end(), constants.begin(), constants.end());
    ExpectWords(Singles(eFPGAMixProcessor), expected);
    ASSERT_EQ(mSink.ProgramLoads().size(), 1u);
    EXPECT_EQ(mSink.ProgramLoads()[0].mProcessor, eFPGAMixProcessor);
}

// The dynamics processor adds its own words after the shared ones, while its biquad and
// attenuation calls queue nothing.
TEST_F(FPGAProcessorsTest, DynamicsProcessorStartUpAndItsInertOperations)
{
    cFPGADynProc dyn(&mTransport);
    std::vector<sWord> expected = BaseAndMaths();
    // These go to plain addresses 0 to 15 with no 0xE000 offset: twelve words of 0x4000000, then
    // four zeros.
    for (UWORD w = 0; w < 16; ++w)
        expected.push_back({w, w < 12 ? 0x4000000u : 0u});
    expected.push_back({0xE003, 64});
    // Writes 0xE004 a second time, replacing the 0x40000000 from the shared words, so this one has
    // to come later.
    expected.push_back({0xE004, 256});
    ExpectWords(Singles(eFPGADynamicsProcessor), expected);

    // Counted across the processors, so a write sent to the wrong one would show up too.
    const size_t before = mSink.FDSPWrites().size();
    dyn.WriteOneBiquad(10, 1, 2, 3, 4, 5);
    dyn.SetAttenuationCoefficient(10, 1);
    EXPECT_EQ(mSink.FDSPWrites().size(), before);
    EXPECT_EQ(dyn.GetCompParameterBase(3), 0);
    EXPECT_EQ(dyn.GetPEQCoeffBase(3), 0);
    EXPECT_EQ(dyn.GetChannelBaseAddress(3), 768);
}

// Pins the coefficient layout. An input channel takes 128 words and a mix channel 256, so channel
// 3 starts at 384 and 768, and most getters add a fixed offset to that start.
TEST_F(FPGAProcessorsTest, AddressGetters)
{
    cFPGAInputProc input(&mTransport);
    cFPGAMixProc mix(&mTransport);
    const UBYTE n = 3;
    const UWORD in = 3 * 128;
    EXPECT_EQ(input.GetChannelBaseAddress(n), in);
    EXPECT_EQ(input.GetInputTrimCoefficientAddress(n), in + 0);
    EXPECT_EQ(input.GetHPFCoeffBase(n), in + 1);
    EXPECT_EQ(input.GetLPFCoeffBase(n), in + 11);
    EXPECT_EQ(input.GetGateSideChainPEQAddress(n), in + 16);
    EXPECT_EQ(input.GetGateParameterBase(n), in + 26);
    EXPECT_EQ(input.GetGateBypassParameterBase(n), in + 32);
    EXPECT_EQ(input.GetPEQCoeffBase(n), in + 34);
    EXPECT_EQ(input.GetInsertSendParameterBase(n), in + 54);
    EXPECT_EQ(input.GetInsertReturnParameterBase(n), in + 56);
    EXPECT_EQ(input.GetInsertBypassParameterBase(n), in + 58);
    EXPECT_EQ(input.GetCompSideChainPEQAddress(n), in + 60);
    // 384 + 70. The compressor's parameters and its bypass share this base, here and in the mix
    // processor, where it is 768 + 172 = 940.
    EXPECT_EQ(input.GetCompParameterBase(n), 454);
    EXPECT_EQ(input.GetCompBypassParameterBase(n), 454);
    EXPECT_EQ(input.GetDirectOutTrimAddress(n), in + 89);
    EXPECT_EQ(input.GetPreampModelCoeffBase(n), in + 90);
    EXPECT_EQ(input.GetStereoImageCoeffBase(n), in + 106);
    EXPECT_EQ(input.GetGateSideChainFlagBase(n), in + 111);
    EXPECT_EQ(input.GetCompSideChainFlagBase(n), in + 114);
    // The listen pointers are small indexes that don't grow by the channel stride.
    EXPECT_EQ(input.GetListenPointSelectPtrBase(2), 43);
    EXPECT_EQ(input.GetListenUnitSelectPtrBase(2), 47);
    // 127 * 128 = 16256 doesn't fit in a byte, so the channel number has to be widened before it
    // is multiplied.
    EXPECT_EQ(input.GetChannelBaseAddress(127), 16256);

    const UWORD mx = 3 * 256;
    EXPECT_EQ(mix.GetChannelBaseAddress(n), mx);
    EXPECT_EQ(mix.GetPEQCoeffBase(n), mx);
    EXPECT_EQ(mix.GetGEQCoeffBase(n), mx + 20);
    EXPECT_EQ(mix.GetGEQBypassBase(n), mx + 160);
    EXPECT_EQ(mix.GetCompSideChainPEQAddress(n), mx + 162);
    EXPECT_EQ(mix.GetCompParameterBase(n), 940);
    EXPECT_EQ(mix.GetCompBypassParameterBase(n), 940);
    EXPECT_EQ(mix.GetInsertReturnParameterBase(n), mx + 191);
    EXPECT_EQ(mix.GetInsertSendParameterBase(n), mx + 192);
    EXPECT_EQ(mix.GetInsertBypassParameterBase(n), mx + 193);
    EXPECT_EQ(mix.GetExternalInputTrimCoefficientAddress(n), mx + 195);
    EXPECT_EQ(mix.GetCompSideChainFlagBase(n), mx + 196);
    EXPECT_EQ(mix.GetListenPointSelectPtrBase(1), 29);
    EXPECT_EQ(mix.GetListenUnitSelectPtrBase(1), 33);
}

// Reads the raw entries instead of using Singles, because a biquad is one entry of five words.
TEST_F(FPGAProcessorsTest, SingleWritesBiquadsAndAttenuation)
{
    cFPGAInputProc input(&mTransport);
    const size_t from = mSink.FDSPWrites(eFPGAInputProcessor).size();
    input.WriteConstantsMemory(1, 0x77);
    input.WriteCoefficientMemory(0x123, 0x88);
    input.WriteOneBiquad(0x22, 0xB2, 0xB1, 0xB0, 0xA2, 0xA1);
    input.SetAttenuationCoefficient(0x40, 0x10000000);

    const auto writes = mSink.FDSPWrites(eFPGAInputProcessor);
    ASSERT_EQ(writes.size(), from + 4);
    EXPECT_EQ(writes[from], (sWrite{eFPGAInputProcessor, 0xE001, {0x77}}));
    EXPECT_EQ(writes[from + 1], (sWrite{eFPGAInputProcessor, 0x123, {0x88}}));
    // The five coefficients stay in one entry, in the order they were passed, under the address of
    // the first.
    EXPECT_EQ(writes[from + 2], (sWrite{eFPGAInputProcessor, 0x22, {0xB2, 0xB1, 0xB0, 0xA2, 0xA1}}));
    EXPECT_EQ(writes[from + 3], (sWrite{eFPGAInputProcessor, 0x40, {0x40000000}}));

    // The mix processor takes its attenuation in the same form, two bits up.
    cFPGAMixProc mix(&mTransport);
    const size_t mixFrom = mSink.FDSPWrites(eFPGAMixProcessor).size();
    // The lowest bit is set to show a plain shift by two: 0x10000001 becomes 0x40000004 with
    // nothing rounded away.
    mix.SetAttenuationCoefficient(0x1C3, 0x10000001);
    const auto mixWrites = mSink.FDSPWrites(eFPGAMixProcessor);
    ASSERT_EQ(mixWrites.size(), mixFrom + 1);
    EXPECT_EQ(mixWrites[mixFrom], (sWrite{eFPGAMixProcessor, 0x1C3, {0x40000004}}));
}

// Choosing a source point writes the point's pointer value into the constants word of the send. An
// unknown point logs an error and writes 0, whereas a send number out of range logs an error and
// writes nothing.
TEST_F(FPGAProcessorsTest, SourcePointers)
{
    cFPGAInputProc input(&mTransport);
    cFPGAMixProc mix(&mTransport);
    const size_t inFrom = mSink.FDSPWrites(eFPGAInputProcessor).size();
    const size_t mixFrom = mSink.FDSPWrites(eFPGAMixProcessor).size();

    // Indexed by source point. Points 0, 3, 4 and 7 give 16, 1040, 672 and 1280, the values the
    // constructor puts into the four sends.
    const ULONG inputValues[8] = {16, 192, 448, 1040, 672, 912, 1056, 1280};
    for (int p = 0; p < 8; ++p)
        input.SetMixSendSourcePoint(UBYTE(p % 4), eInputChannelSourcePoint(p));
    input.SetDirectOutSourcePoint(eInputSourcePostDelay);
    ExpectError("Unknown Mix Send Source - Send 2");
    input.SetMixSendSourcePoint(2, eInputChannelSourcePoint(8));
    ExpectError("Unknown Direct Output Source");
    input.SetDirectOutSourcePoint(eInputChannelSourcePoint(9));
    ExpectError("Mix Send 4 out of range");
    // Send 4 would land on 36 + 4 = 40, the direct output's pointer, so it has to be refused
    // before any write.
    input.SetMixSendSourcePoint(4, eInputSourcePostPreamp);

    std::vector<sWord> expected;
    for (int p = 0; p < 8; ++p)
        expected.push_back({UWORD(0xE000 + 36 + p % 4), inputValues[p]});
    expected.push_back({0xE000 + 40, 1280});
    expected.push_back({0xE000 + 38, 0});
    expected.push_back({0xE000 + 40, 0});
    ExpectWords(Singles(eFPGAInputProcessor, inFrom), expected);

    // Indexed by mix source point; points 0, 1, 4 and 5 match the start-up values at 23 to 26.
    const ULONG mixValues[6] = {16, 1968, 240, 1616, 1856, 2016};
    for (int p = 0; p < 6; ++p)
        mix.SetMixSendSourcePoint(UBYTE(p % 4), eMixChannelSourcePoint(p));
    ExpectError("Unknown Mix Send Source - SendPoint 1");
    mix.SetMixSendSourcePoint(1, eMixChannelSourcePoint(6));
    expected.clear();
    for (int p = 0; p < 6; ++p)
        expected.push_back({UWORD(0xE000 + 23 + p % 4), mixValues[p]});
    expected.push_back({0xE000 + 24, 0});
    ExpectWords(Singles(eFPGAMixProcessor, mixFrom), expected);
}

// Both calls write word 194 of a mix channel, so whichever runs last on a channel decides its
// value.
TEST_F(FPGAProcessorsTest, PAFLAndDirectOutCoefficients)
{
    cFPGAMixProc mix(&mTransport);
    const size_t from = mSink.FDSPWrites(eFPGAMixProcessor).size();
    // Reaches channels 62 and 63: 62 * 256 + 194 = 16066 and 63 * 256 + 194 = 16322.
    mix.SetPAFLMixChannelsOn(2, 62);
    mix.SetMixDirectOutCoefficient(5, 0x1234);
    ExpectError("PAFL mix channel 64 out of range");
    // Channel 63 is still written before channel 64 is refused, which is the last word in the
    // expected list.
    mix.SetPAFLMixChannelsOn(3, 63);
    ExpectError("Mix direct output channel 64 out of range");
    mix.SetMixDirectOutCoefficient(64, 0x1234);
    ExpectWords(Singles(eFPGAMixProcessor, from),
                {{16066, 0x4000000}, {16322, 0x4000000}, {5 * 256 + 194, 0x1234}, {16322, 0x4000000}});
}

// The delay unit loads two programs, its main one before the init one, and queues a single
// start-up word.
TEST_F(FPGAProcessorsTest, DelayUnit)
{
    cFPGADelayUnit delay(&mTransport);
    const auto loads = mSink.ProgramLoads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].mProcessor, eFPGADelayUnit);
    EXPECT_EQ(loads[0].mWords.size(), 1536u);
    EXPECT_EQ(loads[1].mProcessor, eFPGADelayUnitInit);
    EXPECT_EQ(loads[1].mWords.size(), 64u);
    ExpectWords(Singles(eFPGADelayUnit), {{0xE000, 0}});

    // Channels map straight through up to 159, then the addresses skip 32, and skip 32 again at
    // 192: channel 160 is at 192 and channel 192 at 256.
    EXPECT_EQ(delay.GetChannelAddress(0), 0);
    EXPECT_EQ(delay.GetChannelAddress(159), 159);
    EXPECT_EQ(delay.GetChannelAddress(160), 192);
    EXPECT_EQ(delay.GetChannelAddress(191), 223);
    EXPECT_EQ(delay.GetChannelAddress(192), 256);

    // The largest delay depends on the channel: 170 and 128 take values above 32767, while channel
    // 10 refuses 40000. Channel 170 is written at 170 + 32 = 202.
    delay.WriteDelayAmount(170, 40000);
    delay.WriteDelayAmount(127, 32767);
    delay.WriteDelayAmount(128, 65535);
    ExpectError("Delay value too high");
    delay.WriteDelayAmount(10, 40000);
    ExpectError("ChannelNumber out of range");
    // The address getter answers for channel 192, but writing a delay to it is refused.
    delay.WriteDelayAmount(192, 1);
    delay.StartSDRAMInitSequence();
    // Starts at entry 1 to pass over the constructor's word; the last pair is the SDRAM call
    // writing that same word again.
    ExpectWords(Singles(eFPGADelayUnit, 1), {{202, 40000}, {127, 32767}, {128, 65535}, {0xE000, 0}});
    EXPECT_EQ(ErrorCount("Delay value too high"), 1);
}
