#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "KRX/StageBox/Core/Metering/MeteringSourcesGlobal.h"

#include "AudioObjectTestSupport.h"

#include <cmath>
#include <cstring>

namespace {

class MeteringTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
    }
    void DestroyObjects() override
    {
        cProcessingTest::DestroyObjects();
        mLookup.reset();
    }
    cMeteringDriver* MakeDriver()
    {
        return Own(std::make_unique<cMeteringDriver>("Metering Sources", mManager.get()));
    }
    // Every block value a probe received on one method, the last message's.
    static std::vector<SWORD> Values(const cProbeNetObject* probe, UWORD method)
    {
        const auto messages = probe->ReceivedWithMethod(method);
        std::vector<SWORD> out;
        if (messages.empty())
            return out;
        const cQZNetMessage& m = messages.back();
        for (int i = 0; i + 1 < m.GetLength(); i += 2)
            out.push_back(m.GetDataBufferSWORD(i));
        return out;
    }
    std::unique_ptr<cMeterLevelTodBConvertLookup> mLookup;
};

} // namespace

TEST_F(MeteringTest, ConversionTableFollowsTheLevelInDecibels)
{
    const cMeterLevelTodBConvertLookup& t = *mLookup;
    EXPECT_EQ(gMeterTodBLookup, mLookup.get());
    const std::vector<std::pair<int, int>> fixed = {{0, -32767}, {1, -21551}, {6, -17602}, {64, -12303},
                                                    {512, -7680}, {4096, -3067}, {8192, -1531}, {16383, 14}};
    for (const auto& f : fixed)
        EXPECT_EQ(t.GetEntry(f.first), f.second) << "entry " << f.first;
    for (int i = 1; i < cMeterLevelTodBConvertLookup::kEntries; ++i) {
        ASSERT_GE(t.GetEntry(i), t.GetEntry(i - 1)) << "entry " << i;
        if (i >= 7) {
            ASSERT_NEAR(t.GetEntry(i), 256.0 * 20.0 * std::log10(i / 16384.0), 77.0) << "entry " << i;
        }
    }
    // A level reads entry level / 2; past 15 bits it is full scale.
    EXPECT_EQ(t.GetdBFromMeter(0x7FFF), 14);
    EXPECT_EQ(t.GetdBFromMeter(0x8000), 0);
    EXPECT_EQ(t.GetdBFromMeter(1024), t.GetEntry(512));
    EXPECT_EQ(t.GetdBFromMeter(1025), t.GetEntry(512));
}

TEST_F(MeteringTest, WithoutADeviceEveryBlockReadsMinusInfinityOnEveryTick)
{
    cMeteringDriver* driver = MakeDriver();
    cMeteringSources* sources = driver->GetMeteringSources();
    EXPECT_EQ(sources->GetNumberOfParameters(), 24);
    int found = -1;
    for (UBYTE i = 0; i < mManager->GetDriverCount(); ++i)
        if (mManager->GetDriver(i) == driver)
            found = i;
    ASSERT_GE(found, 0);
    EXPECT_EQ(mManager->GetDriverId(UBYTE(found)), 17);
    EXPECT_EQ(mManager->GetDriverKickPeriod(UBYTE(found)), 1);

    cProbeNetObject* repeater = Probe("StageBox Metering Repeater", 24);
    Listen("Metering Sources", repeater, 0x1001, 23);

    const std::vector<std::pair<UWORD, int>> counts = {
        {0x1001, 128}, {0x1009, 128}, {0x100A, 64}, {0x1012, 64}, {0x1013, 32},
        {0x1014, 62},  {0x1015, 128}, {0x1016, 80}, {0x1017, 80}};
    for (int tick = 1; tick <= 2; ++tick) {
        Tick();
        const auto& received = repeater->Received();
        ASSERT_EQ(received.size(), size_t(23 * tick));
        for (int b = 0; b < 23; ++b)
            EXPECT_EQ(received[23 * (tick - 1) + b].mMethod, 0x1001 + b) << "blocks go out in order";
        for (const auto& c : counts) {
            const auto values = Values(repeater, c.first);
            ASSERT_EQ(values.size(), size_t(c.second)) << std::hex << c.first;
            for (SWORD v : values)
                ASSERT_EQ(v, -32767) << std::hex << c.first;
        }
    }
}

TEST_F(MeteringTest, MeteringOffStopsAllBlocksUntilSwitchedOnAgain)
{
    cMeteringDriver* driver = MakeDriver();
    cMeteringSources* sources = driver->GetMeteringSources();
    cProbeNetObject* repeater = Probe("StageBox Metering Repeater", 24);
    cProbeNetObject* ui = Probe("UI", 1);
    Listen("Metering Sources", repeater, 0x1000, 24);

    Send(ui, sources, M_METERING_ENABLE, {0});
    EXPECT_FALSE(sources->IsMeteringEnabled());
    Tick(3);
    EXPECT_TRUE(repeater->Received().empty()) << "nothing is sent, the switch itself included";
    Send(ui, sources, M_METERING_ENABLE, {1});
    EXPECT_TRUE(repeater->Received().empty());
    Tick();
    EXPECT_EQ(repeater->Received().size(), 23u);

    // A switch without its byte changes nothing.
    ExpectError("Message too short");
    Send(ui, sources, M_METERING_ENABLE, {});
    EXPECT_TRUE(sources->IsMeteringEnabled());
}

TEST_F(MeteringTest, InjectedFramesAreDecodedIntoTheStoreAndTheBlocks)
{
    cMeteringDriver* driver = MakeDriver();
    cProbeNetObject* repeater = Probe("StageBox Metering Repeater", 24);
    Listen("Metering Sources", repeater, 0x1001, 23);

    // Every FPGA record carries its store index in its level bytes, with
    // noise in the bytes that are not the level.
    for (int f = 0; f < 27; ++f) {
        tBytes frame(386, 0xEE);
        for (int r = 0; r < 64; ++r) {
            const ULONG level = ULONG(f * 64 + r) << 6;
            UBYTE* record = &frame[2 + 6 * r];
            record[3] = UBYTE(level >> 16);
            record[4] = UBYTE(level >> 8);
            record[5] = UBYTE(level);
        }
        mSink.InjectRead(cMeteringDriver::kDriverId, frame);
    }
    // The DSP block: word w of section s holds 100000 * s + w.
    std::vector<ULONG> block(880);
    for (int s = 0; s < 10; ++s)
        for (int w = 0; w < 88; ++w)
            block[88 * s + w] = ULONG(100000 * s + w);
    tBytes blockBytes(880 * 4);
    std::memcpy(blockBytes.data(), block.data(), blockBytes.size());
    mSink.InjectRead(cMeteringDriver::kDriverId, blockBytes);

    EXPECT_FALSE(driver->USBSetup()) << "no transfer before a kick";
    mManager->KickerTick();
    EXPECT_TRUE(driver->USBSetup());
    EXPECT_FALSE(driver->USBSetup()) << "one transfer per kick";
    driver->USBReturn();
    EXPECT_EQ(mSink.PendingReads(), 0);

    const ULONG* store = driver->GetStore();
    EXPECT_EQ(store[0], 0u);
    EXPECT_EQ(store[1], 1u << 6);
    EXPECT_EQ(store[1727], 1727u << 6);
    EXPECT_EQ(store[1728], 0u);            // monitor core 0, meter 0
    EXPECT_EQ(store[1744 + 15], 100015u);  // monitor core 1, meter 15
    EXPECT_EQ(store[1760], 16u);           // RTA core 0, band word 0
    EXPECT_EQ(store[1822 + 61], 100077u);  // RTA core 1, last word
    EXPECT_EQ(store[1884], 200000u);       // FX core 0, meter 0
    EXPECT_EQ(store[1884 + 16 * 7 + 3], 900003u);
    EXPECT_EQ(store[2012], 200016u);       // FX core 0, first output
    EXPECT_EQ(store[2092 + 20 * 3 + 19], 900035u);

    Tick();
    // Input block 0x1001 holds store words 0-127 shifted by 6: value i is entry i / 2.
    const auto preamp = Values(repeater, 0x1001);
    ASSERT_EQ(preamp.size(), 128u);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(preamp[i], mLookup->GetEntry(i / 2)) << i;
    // Gain reductions shift by 8: store word 896 + i holds (896 + i) << 6.
    const auto gate = Values(repeater, 0x1008);
    EXPECT_EQ(gate[4], mLookup->GetEntry(((896 + 4) << 6 >> 8) / 2));
    const auto comp = Values(repeater, 0x1012);
    EXPECT_EQ(comp[0], mLookup->GetEntry(((1664) << 6 >> 8) / 2));
    const auto postFader = Values(repeater, 0x100F);
    EXPECT_EQ(postFader[10], mLookup->GetEntry((1472 + 10) / 2));
    // The DSP blocks: monitor meters, RTA of core 0 only, FX meters and outputs.
    EXPECT_EQ(Values(repeater, 0x1013)[17], mLookup->GetdBFromMeter(100001u >> 6));
    EXPECT_EQ(Values(repeater, 0x1014)[61], mLookup->GetdBFromMeter(77u >> 6));
    EXPECT_EQ(Values(repeater, 0x1015)[127], mLookup->GetdBFromMeter(900015u >> 6));
    EXPECT_EQ(Values(repeater, 0x1016)[79], mLookup->GetdBFromMeter(500035u >> 6));
    EXPECT_EQ(Values(repeater, 0x1017)[0], mLookup->GetdBFromMeter(600016u >> 6));
}

// Blocks whose meters rest are sent from what the last tick made of them: a
// change anywhere in a block, its last word included, must reach the next
// tick's message, and so must a return to the old value.
TEST_F(MeteringTest, EveryTickSendsTheStoreAsItIsThen)
{
    cMeteringDriver* driver = MakeDriver();
    cProbeNetObject* repeater = Probe("StageBox Metering Repeater", 24);
    Listen("Metering Sources", repeater, 0x1001, 23);
    ULONG* store = driver->GetStore();
    struct sCase {
        UWORD mMethod;
        int mIndex; // in the block
        int mWord;  // in the store
    };
    const sCase cases[] = {
        {0x1001, 0, 0}, {0x1001, 127, 127}, {0x1008, 5, 901}, {0x1012, 63, 1727},
        {0x1014, 61, 1821}, {0x1017, 79, 2171},
    };
    Tick();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWord);
        const SWORD silent = Values(repeater, c.mMethod)[size_t(c.mIndex)];
        EXPECT_EQ(silent, -32767);
        store[c.mWord] = 0x4000 << cMeteringSources::kBlockTable[c.mMethod - 0x1001].mShift;
        Tick();
        EXPECT_EQ(Values(repeater, c.mMethod)[size_t(c.mIndex)], mLookup->GetEntry(0x2000));
        EXPECT_EQ(Values(repeater, c.mMethod)[size_t(c.mIndex == 0 ? 1 : 0)], -32767) << "its neighbours rest";
        Tick();
        EXPECT_EQ(Values(repeater, c.mMethod)[size_t(c.mIndex)], mLookup->GetEntry(0x2000)) << "and stays";
        store[c.mWord] = 0;
        Tick();
        EXPECT_EQ(Values(repeater, c.mMethod)[size_t(c.mIndex)], silent);
    }
    // A new table is used from the next tick, for blocks at rest too.
    store[0] = 0x4000 << 6;
    Tick();
    mLookup.reset();
    Tick();
    EXPECT_EQ(Values(repeater, 0x1001)[0], MINUS_INFINITY);
    mLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
    Tick();
    EXPECT_EQ(Values(repeater, 0x1001)[0], mLookup->GetEntry(0x2000));
    EXPECT_EQ(repeater->Received().size(), size_t(23 * (1 + 3 * 6 + 3)));
}

TEST_F(MeteringTest, ReductionBlocksShiftTwoBitsFurther)
{
    cMeteringDriver* driver = MakeDriver();
    cMeteringSources* sources = driver->GetMeteringSources();
    ULONG* store = driver->GetStore();
    store[0] = 0x10000;    // input post preamp, input 0
    store[896] = 0x10000;  // input gate reduction, input 0
    store[1664] = 0x10000; // mix compressor reduction, mix 0
    UBYTE out[256];
    sources->BuildBlock(cMeteringSources::kBlockTable[0], out);
    EXPECT_EQ(SWORD((out[0] << 8) | out[1]), mLookup->GetEntry(512));
    sources->BuildBlock(cMeteringSources::kBlockTable[7], out);
    EXPECT_EQ(SWORD((out[0] << 8) | out[1]), mLookup->GetEntry(128));
    sources->BuildBlock(cMeteringSources::kBlockTable[17], out);
    EXPECT_EQ(SWORD((out[0] << 8) | out[1]), mLookup->GetEntry(128));
}

TEST_F(MeteringTest, AShortReadLeavesTheLaterMetersAsTheyWere)
{
    cMeteringDriver* driver = MakeDriver();
    driver->GetStore()[64] = 77;
    tBytes frame(386, 0);
    frame[2 + 3] = 0x12;
    mSink.InjectRead(cMeteringDriver::kDriverId, frame);
    mSink.InjectRead(cMeteringDriver::kDriverId, tBytes(100, 0xFF));
    driver->USBReturn();
    EXPECT_EQ(driver->GetStore()[0], 0x120000u);
    EXPECT_EQ(driver->GetStore()[64], 77u);
}

TEST_F(MeteringTest, GlobalSourcesDefaultsAndTheStoredPostAttenuationChoice)
{
    auto global = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
    EXPECT_EQ(global->GetNumberOfParameters(), 2);
    EXPECT_EQ(global->GetInputMeterSource(), 5u);
    EXPECT_EQ(global->GetMixMeterSource(), 15u);

    cProbeNetObject* ui = Probe("UI", 2);
    cProbeNetObject* screen = Probe("Screen", 2);
    Listen("Global Metering Sources", screen, 0x1000, 2);
    Send(ui, global.get(), M_METERING_INPUT_SOURCE, {1});
    Send(ui, global.get(), M_METERING_MIX_SOURCE, {99});
    EXPECT_EQ(global->GetInputMeterSource(), 1u) << "stored as received";
    EXPECT_EQ(global->GetMixMeterSource(), 99u);
    EXPECT_EQ(Params(screen).size(), 2u);

    // After a restart the input choice 1 comes back as 2.
    global.reset();
    OpenStorage();
    global = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
    EXPECT_EQ(global->GetInputMeterSource(), 2u);
    EXPECT_EQ(global->GetMixMeterSource(), 99u);

    // A damaged block comes back with the defaults.
    global.reset();
    mStorage->GetStartAddress()[0] ^= 0xFF;
    OpenStorage();
    global = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
    EXPECT_EQ(global->GetInputMeterSource(), 5u);
    EXPECT_EQ(global->GetMixMeterSource(), 15u);
    global.reset();
}

TEST_F(MeteringTest, GlobalSourcesStatusInformsOnlyWhatChanges)
{
    auto global = Own(std::make_unique<cMeteringSourcesGlobal>(*mStorage));
    cProbeNetObject* scene = Probe("Scene", 2);
    cProbeNetObject* screen = Probe("Screen", 2);
    Listen("Global Metering Sources", screen, 0x1000, 2);

    struct sCase {
        UWORD method;
        tBytes block;
        std::vector<UWORD> informed;
        ULONG input, mix;
    };
    const std::vector<sCase> cases = {
        {10, {2, 5, 15}, {}, 5, 15},                  // repeats the stored values
        {14, {2, 5, 12}, {0x1001}, 5, 12},            // only the mix source changes
        {10, {1, 1, 12}, {0x1000}, 2, 12},            // version 1: post attenuation becomes post preamp
        {10, {0, 3, 11}, {0x1000, 0x1001}, 3, 11},    // version 0 is accepted
        {10, {2, 1, 11}, {0x1000}, 1, 11},            // version 2 keeps 1
    };
    for (const sCase& c : cases) {
        screen->ClearReceived();
        Send(scene, global, c.method, c.block);
        std::vector<UWORD> informed;
        for (const auto& m : Params(screen))
            informed.push_back(m.mMethod);
        EXPECT_EQ(informed, c.informed) << int(c.block[0]) << "," << int(c.block[1]) << "," << int(c.block[2]);
        EXPECT_EQ(global->GetInputMeterSource(), c.input);
        EXPECT_EQ(global->GetMixMeterSource(), c.mix);
    }

    ExpectError("Metering sources global version mismatch");
    ExpectError("Message too short");
    screen->ClearReceived();
    Send(scene, global, 10, {3, 5, 15});
    Send(scene, global, 10, {2, 5});
    EXPECT_TRUE(Params(screen).empty());
    EXPECT_EQ(global->GetInputMeterSource(), 1u);

    Send(scene, global, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{2, 1, 11}));
}

TEST_F(MeteringTest, GlobalSourcesAnswerASyncLinkWithOneByte)
{
    Own(std::make_unique<cMeteringSourcesGlobal>(*mStorage));
    cProbeNetObject* screen = Probe("Screen", 2);
    for (UWORD m = 0x1000; m < 0x1002; ++m)
        CreateAssignmentsUtility("Global Metering Sources", m, "Screen", m, false, 0, 1);
    Pump();
    const auto input = screen->ReceivedWithMethod(0x1000);
    const auto mix = screen->ReceivedWithMethod(0x1001);
    ASSERT_EQ(input.size(), 1u);
    ASSERT_EQ(mix.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(input[0]), (tBytes{5}));
    EXPECT_EQ(cProbeNetObject::Bytes(mix[0]), (tBytes{15}));
}
