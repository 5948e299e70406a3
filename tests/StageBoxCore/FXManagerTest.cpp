/*
 * Runs effect units and their drivers against a hand-moved clock and compares the words they
 * write, in order, with the expected ones. Probe objects send slot values, gains, names or whole
 * status blocks, the unit stores them, and its ticks turn them into words for the core. A program
 * change goes through a load: mute, a wait of 120 ms, clearing, a wait of 80 ms, then image,
 * constants, parameters and unmute. Most tests therefore run the start-up load to its end and
 * clear the recorded words before the action they check. Scrubbing access is shared between units
 * through the class itself, so a test that takes it has to give it back.
 */
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXProgramImages.h"

#include "FXTestSupport.h"

#include <cstring>

namespace {

using FXManagerTest = cFXTest;

// The number as it stands in a status block; it is compared directly with the stored and the
// running program type.
constexpr UWORD kTwoTapDelay = 6;
// "TwoTapDelay" slotValues: 4 mode, 5 left, 6 link, 7 right, 8 regen, 9 width.
std::vector<UWORD> TwoTapSlots(int leftMs, int rightMs, int mode = 0, int link = 0)
{
    // The delay times of this program are step values, 16 counts per ms above 0x8000, so 500 ms is
    // 0x9F40. Program 35 differs: its delay slots hold plain milliseconds.
    return cFXTest::Slots({{0, 0x29CB},
                           {1, 0xDD2E},
                           {2, 0xDD2E},
                           {3, cFXTest::StepValue(1)},
                           {4, cFXTest::StepValue(mode)},
                           {5, cFXTest::StepValue(leftMs)},
                           {6, cFXTest::StepValue(link)},
                           {7, cFXTest::StepValue(rightMs)},
                           {8, cFXTest::StepValue(1)},
                           {9, cFXTest::StepValue(20)}});
}

} // namespace

// Checks the words written while a unit is built, then its first status block, then that a stored
// status survives closing and reopening the storage.
TEST_F(FXManagerTest, FreshUnitReportsItsDefaultsWritesTwelveFlatBellsAndStartsBypassed)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    EXPECT_STREQ(unit->GetObjectName(), "FX Manager 01");
    EXPECT_EQ(unit->GetNumberOfParameters(), 104);

    const auto words = Words(0);
    // Bypassed: dry 0, wet unity; then twelve bands through the mailbox.
    ASSERT_EQ(words.size(), 2u + 12 * 6);
    EXPECT_EQ(words[0], tWord(1550 | Y, 0));
    EXPECT_EQ(words[1], tWord(1551 | Y, U));
    double c[5];
    // The expected coefficients come from the same calculation the unit offers, with a gain of
    // 0.0, which makes each bell flat.
    ASSERT_TRUE(cFXManagerNetObject::CalculateFXPEQCoeffs(eFXBell, 0.0, UWORDToFreq(36707), 617 / 256.0, c[0], c[1],
                                                          c[2], c[3], c[4]));
    // A band takes six words: five coefficients, last one first, scaled by 2^23, and then the
    // address they belong to. Band 11 ends with 2336 + 5 * 11 = 2391.
    for (int band = 0; band < 12; ++band) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(words[size_t(2 + 6 * band + i)], tWord((2817 + i) | X, ULONG(SLONG(c[4 - i] * 8388608.0))));
        EXPECT_EQ(words[size_t(2 + 6 * band + 5)], tWord(2816 | X, ULONG(2336 + 5 * band)));
    }

    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, unit, M_ALL_GET_CURRENT_STORE, {});
    const tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    tBytes expected = Status(2, 0, {}, 22, 0x7C00, 0x7C00, "Empty Rack");
    EXPECT_EQ(status, expected);

    // A restart keeps what was stored.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, kTwoTapDelay, TwoTapSlots(500, 250), 10, 0x8000, 0x7000));
    // The owned objects end here, so pointers taken before this must not be used again. The
    // storage file is left alone this time, and reopening it brings the stored values back.
    mOwned.clear();
    OpenStorage();
    mTap = Own(std::make_unique<cFXGlobalTapTempo>(mMonitorCore.get(), *mStorage));
    cFXManagerNetObject* again = MakeUnit(0);
    EXPECT_EQ(again->GetStoredProgType(), kTwoTapDelay);
    EXPECT_EQ(again->GetSlotValue(5), StepValue(500));
    EXPECT_EQ(again->GetMixIndex(), 10);
    // A fresh unit answers with version 2; the 4 shows that the version was kept along with the
    // values.
    EXPECT_EQ(again->GetStoredVersion(), 4);
    EXPECT_STREQ(again->GetName(), "Unit");
}

// The table has two odd and two even units. Most addresses depend on parity alone, while the SDRAM
// start moves in steps of 0x40000 and repeats after four units: the rows fit 0x40000 * (1 + fx %
// 4), so unit 5 gets 0x80000 and unit 3 gets 0x100000.
TEST_F(FXManagerTest, DriverMemoryMapFollowsParityAndCore)
{
    struct sCase {
        UBYTE fx;
        ULONG time, ramp, layout, coeff, mute, dry, wet, ready, band, sdramStart, sdramAddress, program;
    };
    const sCase cases[] = {
        {5, 656, 2192, 624, 2480, 1541, 1552, 1553, 3, 1408, 0x80000, 88, 3072},
        {12, 512, 2048, 576, 2336, 1540, 1550, 1551, 2, 1280, 0x40000, 87, 2048},
        {3, 656, 2192, 624, 2480, 1541, 1552, 1553, 3, 1408, 0x100000, 88, 3072},
        {2, 512, 2048, 576, 2336, 1540, 1550, 1551, 2, 1280, 0xC0000, 87, 2048},
    };
    for (const sCase& c : cases) {
        // The driver is built without a core, as the addresses are worked out without one.
        cFXManagerDriver driver(nullptr, c.fx, nullptr, *mStorage, nullptr, &mClock);
        Pump();
        EXPECT_EQ(driver.mTimeBase, c.time);
        EXPECT_EQ(driver.mRampBase, c.ramp);
        EXPECT_EQ(driver.mLayoutBase, c.layout);
        EXPECT_EQ(driver.mCoeffBase, c.coeff);
        EXPECT_EQ(driver.mReturnMuteAddress, c.mute);
        EXPECT_EQ(driver.mDryGainAddress, c.dry);
        EXPECT_EQ(driver.mWetGainAddress, c.wet);
        EXPECT_EQ(driver.mReadyAddress, c.ready);
        EXPECT_EQ(driver.mBandBase, c.band);
        EXPECT_EQ(driver.mSDRAMStart, c.sdramStart);
        EXPECT_EQ(driver.mSDRAMEnd, c.sdramStart + 0x20000);
        EXPECT_EQ(driver.mSDRAMStartAddress, c.sdramAddress);
        EXPECT_EQ(driver.mProgramAddress, c.program);
        EXPECT_EQ(driver.mCodeUpdateStatusAddress, 512u);
        char name[20];
        // Names count from one: unit 5 is "FX Manager 06".
        std::snprintf(name, sizeof(name), "FX Manager %02d", c.fx + 1);
        EXPECT_STREQ(driver.GetNetObject()->GetObjectName(), name);
    }
    // A time code of 0 gives unity from both conversions.
    EXPECT_EQ(ConvertTimeToExpCoeff(0), U);
    EXPECT_EQ(ConvertTimeToLinReleaseCoeff(0), U);
}

// Walks through one load with the clock set to just before and exactly at the end of each wait,
// checking the count and order of the words at each stop.
TEST_F(FXManagerTest, FirstTickLoadsTheStoredProgramInOrderWithItsMinimumWaits)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    // Building the unit has already written its bypass gains and bands; they are dropped so that
    // the indices below count from the mute.
    mSink.Clear();

    Tick();
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
    EXPECT_EQ(Words(1), (std::vector<tWord>{{1541 | Y, 0}}));

    // Nothing more until 120 ms have passed since the mute.
    TickAfter(60, 1);
    // 60 + 59 = 119 ms, one short of the wait; the single millisecond that follows completes it.
    TickAfter(59, 1);
    EXPECT_EQ(Words(1).size(), 1u);
    TickAfter(1, 1);
    auto words = Words(1);
    // The odd unit clears bit 1 of the shared status word, then its delay region.
    ASSERT_GE(words.size(), 4u);
    // The status word is shared by the two units of a core, so it is read (the RX entry) before it
    // is written and the other unit's bit can be kept.
    EXPECT_EQ(words[1], tWord(512 | RX, 0));
    EXPECT_EQ(words[2], tWord(512 | X, 0));
    EXPECT_EQ(words[3], tWord(88 | X, 0x80000));
    // After the four words above come 144 * 4 = 576 clearing words, 580 in all. The first goes to
    // the ramp block and the last to the end of the coefficient block.
    EXPECT_EQ(words.size(), 4u + 144 * 4);
    EXPECT_EQ(words[4], tWord(2192 | Y, 0));
    EXPECT_EQ(words.back(), tWord((2480 + 143) | X, 0));

    // And 80 ms more before the image goes in.
    const size_t before = words.size();
    TickAfter(79, 1);
    EXPECT_EQ(Words(1).size(), before);
    TickAfter(1, 1);
    words = Words(1);
    // The image takes 1024 words; the ready word, the unmute and the read and write of the status
    // word follow it.
    ASSERT_EQ(words.size(), before + 1024 + 1 + 1 + 2);
    // The empty rack has no image of its own and runs the mute image.
    const ULONG* image = FXProgramImages::GetImage(FXProgramImages::FXMuteCode);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(words[before + size_t(i)], tWord((3072 + i) | P, image[i])) << i;
    EXPECT_EQ(words[before + 1024], tWord(3 | X, 0)); // empty rack: ready word only
    EXPECT_EQ(words[before + 1025], tWord(1541 | Y, U));
    EXPECT_EQ(words[before + 1026], tWord(512 | RX, 0));
    // Unit 1 owns bit 1, value 2. It is set again after the unmute, as the last step of the load.
    EXPECT_EQ(words[before + 1027], tWord(512 | X, 2));
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_EMPTY_RACK);

    // Idle ticks write nothing.
    mSink.Clear();
    TickAfter(20, 5);
    EXPECT_TRUE(Words(1).empty());
}

TEST_F(FXManagerTest, ImagesAreDistinctAndLoadedByTheProgramsImageNumber)
{
    for (int a = 0; a < FXProgramImages::kNumberOfImages; ++a) {
        const ULONG* image = FXProgramImages::GetImage(a);
        ASSERT_NE(image, nullptr);
        // An image array is longer than the 1024 words that get loaded; the words checked beyond
        // that are zero.
        EXPECT_EQ(image[1024], 0u);
        EXPECT_EQ(image[4095], 0u);
        // The images already differ in their first word, which is what lets the checks further
        // down recognise an image by the word at the start of program memory.
        for (int b = a + 1; b < FXProgramImages::kNumberOfImages; ++b)
            EXPECT_NE(image[0], FXProgramImages::GetImage(b)[0]);
    }
    // A number past the last image gives null, not a pointer beyond the table.
    EXPECT_EQ(FXProgramImages::GetImage(32), nullptr);

    // Program 18 "FX V3 Rack" runs the mute image and processes nothing;
    // "StereoDelay" (20) runs image 18 at the even unit's P address.
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, 18, Slots({{0, 5}, {1, 6}}));
    auto words = Words(0);
    EXPECT_EQ(Last(words, 2048 | P), FXProgramImages::GetImage(FXProgramImages::FXMuteCode)[0]);
    // A band is written by sending its address to 2816, so no such word means that no equaliser
    // band was set for this program.
    EXPECT_EQ(Count(words, 2816 | X), 0);

    mSink.Clear();
    LoadProgram(unit, 20, Slots({}));
    words = Words(0);
    EXPECT_EQ(Last(words, 2048 | P), FXProgramImages::GetImage(FXProgramImages::FXStereoDelayCode)[0]);
    // With the first and the last of the 1024 words both right, the image went in at its full
    // length.
    EXPECT_EQ(Last(words, (2048 + 1023) | P), FXProgramImages::GetImage(FXProgramImages::FXStereoDelayCode)[1023]);

    // The same program again loads no image, but still its constants.
    mSink.Clear();
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 20, Slots({{5, 0x1234}})));
    TickAfter(20, 3);
    words = Words(0);
    // No word at the start of program memory means no image was sent; the missing mute in the next
    // check shows that the load sequence did not run at all.
    EXPECT_EQ(Count(words, 2048 | P), 0);
    EXPECT_EQ(Find(words, {1540 | Y, 0}), -1) << "no reload for the same program";
}

TEST_F(FXManagerTest, TwoTapDelayLoadsConstantsThenReplaysEveryParameterAtOnce)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kTwoTapDelay, TwoTapSlots(500, 250));
    const auto words = Words(0);

    // Find() gives an index, or -1 when there is no such word. The image is checked to be there
    // and each later index has to be greater than the one before, so the chain also proves that
    // the others were found.
    const int image = Find(words, {2048 | P, FXProgramImages::GetImage(FXProgramImages::FXGenericDlyCode)[0]});
    const int constants = Find(words, {576 | X, 0}); // layout + 0: parity
    const int left = Find(words, {512 | Y, 24000});
    const int unmute = Find(words, {1540 | Y, U});
    ASSERT_GE(image, 0);
    EXPECT_GT(constants, image);
    EXPECT_GT(left, constants);
    EXPECT_GT(unmute, left);
    EXPECT_EQ(words[size_t(constants - 1)], tWord(2 | X, 0)) << "ready word first";
    // 2336 is the even unit's coefficient base, handed to the program in the second word of its
    // layout block.
    EXPECT_EQ(words[size_t(constants + 1)], tWord(577 | X, 2336));
    const ULONG layout[7] = {0x2000, 0x4000, 0x4000, 3200, 3456, 4096, 4096};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(words[size_t(constants + 2 + i)], tWord((578 + i) | X, layout[i]));

    // Step 6: both copies at once, no fade; mode 0 with the longer left side.
    EXPECT_EQ(Last(words, 512 | Y), 24000);
    EXPECT_EQ(Last(words, 513 | Y), 24000);
    EXPECT_EQ(Last(words, 514 | Y), 12000);
    EXPECT_EQ(Last(words, 515 | Y), 12000);
    EXPECT_EQ(Last(words, 2048 | Y), 0);
    EXPECT_EQ(Last(words, 2049 | Y), 0);
    // Two words select the feedback path, one at unity and the other at 0. Mode 0 with the left
    // side longer picks the first.
    EXPECT_EQ(Last(words, 2052 | Y), U);
    EXPECT_EQ(Last(words, 2053 | Y), 0);
    // Regen step 1 is off; width step 20 is unity and silence.
    EXPECT_EQ(Last(words, 2054 | Y), 0);
    EXPECT_EQ(Last(words, 2050 | Y), U);
    EXPECT_EQ(Last(words, 2051 | Y), 0);
    // The fixed "InputAlias" slot sets band 0 whatever is stored.
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0xDFA7);
    // The stored 0x29CB of slot 0 turns up on band 1, because band 0 belongs to the fixed slot.
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 0x29CB);
    EXPECT_EQ(unit->GetPEQ(3).mGain, GainToUWORD(-256));
    // The load has to use up the pending marks of all 48 slots, otherwise the next idle tick would
    // write them again.
    for (UBYTE slot = 0; slot < 48; ++slot)
        EXPECT_FALSE(unit->IsSlotPending(slot)) << int(slot);

    // Mode 1 and linked: equal lengths choose the second feedback word.
    mSink.Clear();
    // The program is the same, so the new values go in as parameter changes without a load.
    // Linked, the right side takes the left side's 500 ms, which is why 514 gets 24000 and not
    // 12000.
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, kTwoTapDelay, TwoTapSlots(500, 250, 1, 1)));
    TickAfter(20, 6);
    EXPECT_EQ(Last(Words(0), 514 | Y), 24000);
    EXPECT_EQ(Last(Words(0), 2052 | Y), 0);
    EXPECT_EQ(Last(Words(0), 2053 | Y), U);
}

// A length change fades between two copies of each delay length. The new lengths go into the
// second copy, the select words move to it, and two ticks later the first copy gets the same
// lengths and the select words return to 0.
TEST_F(FXManagerTest, TimeChangeRampsOverFiveTicksAndHoldsBackAProgramChange)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kTwoTapDelay, TwoTapSlots(500, 250));
    mSink.Clear();

    Send(panel, unit, 4098 + 5, Word(StepValue(300)));
    TickAfter(20);
    // 300 ms * 48 = 14400. The right side is written too, with its old 12000, as both sides fade
    // together.
    EXPECT_EQ(Words(0), (std::vector<tWord>{{512 | Y, 14400}, {514 | Y, 12000}, {2048 | Y, U}, {2049 | Y, U}}));
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PARAMETER_LOADING);

    // A new program waits for the ramp. The waiting steps only rewrite the
    // feedback select.
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 20, Slots({})));
    const std::vector<tWord> feedback = {{2052 | Y, U}, {2053 | Y, 0}};
    mSink.Clear();
    TickAfter(20);
    // An exact comparison: a waiting step that touched a length or muted the return would show up
    // here.
    EXPECT_EQ(Words(0), feedback);
    mSink.Clear();
    TickAfter(20);
    // The first copies catch up while the select words still point away from them, so the jump in
    // length is not heard.
    EXPECT_EQ(Words(0), (std::vector<tWord>{{513 | Y, 14400}, {515 | Y, 12000}, {2048 | Y, 0}, {2049 | Y, 0}}));
    mSink.Clear();
    TickAfter(20);
    EXPECT_EQ(Words(0), feedback);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PARAMETER_LOADING);
    mSink.Clear();
    TickAfter(20);
    EXPECT_EQ(Words(0), feedback);
    // The fifth tick since the change ends the ramp. The pending program has still written
    // nothing, not even its mute.
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(Find(Words(0), {1540 | Y, 0}), -1);

    // Only now the load begins.
    TickAfter(20);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
    EXPECT_EQ(Words(0).back(), tWord(1540 | Y, 0));
}

// A delay beyond 32640 samples (680 ms) is run at half the sample rate. Crossing that limit
// changes what the running program works with, so the unit mutes, stops the program, changes the
// decimation and lengths, and only then starts it again.
TEST_F(FXManagerTest, SubTempoDelaySwitchesDecimationMutedAndWithItsProgramStopped)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    const UWORD ms600 = TimeToUWORD(0.6);
    const UWORD ms700 = TimeToUWORD(0.7);
    // The length is worked out from the time code, not from 0.6, because the code rounds the time
    // and the unit sees nothing but the code.
    const ULONG l600 = ULONG(UWORDToTime(ms600) * 1000.0 * 48.0);
    const ULONG l700 = ULONG(UWORDToTime(ms700) * 1000.0 * 48.0);
    // These two checks keep the test meaningful: the codes must fall on either side of the limit,
    // or no switch would take place.
    ASSERT_LE(l600, 32640u);
    ASSERT_GT(l700, 32640u);
    // Slots of program 10: 4 mode, 5 left, 6 link, 7 right.
    LoadProgram(unit, 10, Slots({{5, ms600}, {6, StepValue(1)}, {7, ms600}, {8, StepValue(1)}, {9, StepValue(1)}}));
    EXPECT_EQ(mDrivers[0]->GetSubTsDecimation(), 1);
    EXPECT_EQ(Last(Words(0), 517 | Y), 1);
    EXPECT_EQ(Last(Words(0), 512 | Y), l600);

    mSink.Clear();
    Send(mScene, unit, 4098 + 5, Word(ms700));
    TickAfter(20);
    // The first tick only mutes. Nothing else may change until the mute has had its wait.
    EXPECT_EQ(Words(0), (std::vector<tWord>{{1540 | Y, 0}}));
    EXPECT_TRUE(mDrivers[0]->IsSubTsSwitching());
    TickAfter(20, 2);
    auto words = Words(0);
    const int stop = Find(words, {512 | X, 0});
    ASSERT_GT(stop, 0);
    // Clearing this unit's bit of the shared status word is what stops its program, and as during
    // a load the word is read first.
    EXPECT_EQ(words[size_t(stop - 1)], tWord(512 | RX, 0));
    EXPECT_LT(stop, Find(words, {517 | Y, 2})) << "the program stops before the decimation changes";
    EXPECT_EQ(Last(words, 517 | Y), 2);
    EXPECT_EQ(Last(words, 2048 | Y), 0);
    EXPECT_EQ(Last(words, 2049 | Y), U);
    // With decimation 2 one stored sample stands for two, so about 33600 samples become 16800.
    EXPECT_EQ(Last(words, 512 | Y), l700 / 2);
    EXPECT_EQ(Last(words, 513 | Y), l700 / 2);
    EXPECT_EQ(Last(words, (2048 + 3) | X), U);
    TickAfter(20, 2);
    words = Words(0);
    const int unmute = Find(words, {1540 | Y, U});
    ASSERT_GE(unmute, 0);
    // The word between the two is the read of the status word. Setting bit 0 again lets unit 0's
    // program run, after the unmute.
    EXPECT_EQ(words[size_t(unmute + 2)], tWord(512 | X, 1));
    EXPECT_EQ(Last(words, 518 | Y), l700 / 2);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
}

// In tempo mode the left delay sets the tempo and the notes set both lengths; in milliseconds mode
// each side uses its own slot. A side that would not fit the delay memory is skipped without
// holding up the other side.
TEST_F(FXManagerTest, BeatDelayFollowsTempoAndNotesAndLeavesAnOverlongSideAlone)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // Program 35: 0/1 delays, 2 mode, 3 regen, 4 width, 9 link, 10 lock, 11/12 notes, 13 tempo mode.
    auto slotValues = Slots({{0, 500},          {1, 300},           {2, StepValue(0)},  {3, StepValue(1)},
                             {4, StepValue(1)}, {5, 0x29CB},        {6, 0xDD2E},        {7, 0xDD2E},
                             {8, StepValue(2)}, {9, StepValue(0)},  {10, StepValue(0)}, {11, StepValue(7)},
                             {12, StepValue(7)}, {13, StepValue(1)}, {14, StepValue(0)}});
    LoadProgram(unit, 35, slotValues);
    auto words = Words(0);
    // 500 ms is 120 BPM, where a quarter note (step 7) lasts 500 ms or 24000 samples. Both sides
    // get that, although the right slot holds 300.
    for (ULONG t : {513u, 514u, 516u, 517u, 520u, 522u})
        EXPECT_EQ(Last(words, t | Y), 24000) << t;
    EXPECT_EQ(unit->GetPEQ(2).mGain, GainToUWORD(-512));

    // Milliseconds mode uses each side's own time.
    slotValues[13] = StepValue(0);
    mSink.Clear();
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 35, slotValues));
    TickAfter(20, 5);
    words = Words(0);
    EXPECT_EQ(Last(words, 513 | Y), 24000);
    // The right side's own 300 ms now counts: 300 * 48 = 14400.
    EXPECT_EQ(Last(words, 516 | Y), 14400);
    EXPECT_EQ(Last(words, 522 | Y), 14400);

    // A dotted whole at 120 BPM is 144000 samples: that side keeps its lengths.
    slotValues[13] = StepValue(1);
    slotValues[12] = StepValue(14);
    mSink.Clear();
    // The note goes in with a status block, since a single slot message is the path on which notes
    // are capped.
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 35, slotValues));
    TickAfter(20, 5);
    words = Words(0);
    // 144000 samples are more than the 129600 (2700 ms) that still fit, so no length at all is
    // written for the right side.
    EXPECT_EQ(Count(words, 516 | Y), 0);
    EXPECT_EQ(Count(words, 522 | Y), 0);
    EXPECT_EQ(Last(words, 514 | Y), 24000);
    // The skipped side must not leave its slot waiting, or the unit would never get back to idle.
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
}

// A slot value outside its type's limits is stored at the nearest limit. The sender gets a message
// back only when what was stored differs from what it sent.
TEST_F(FXManagerTest, SlotValuesAreRangedAndTheSenderLearnsTheRangedValue)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 48);
    // mScene may still be null here, as no program has been loaded in this test; the probe made
    // now is kept for later use.
    Send(mScene ? mScene : (mScene = Probe("Scene", 0)), unit, M_ALL_SET_CURRENT_STORE,
         Status(4, kTwoTapDelay, TwoTapSlots(500, 250)));
    for (UWORD m : {UWORD(4098 + 5), UWORD(4098 + 9)})
        CreateAssignmentsUtility(unit->GetObjectName(), m, panel->GetObjectName(), m, true, 0, 0);
    Pump();
    panel->ClearReceived();

    struct sCase {
        UBYTE slot;
        UWORD sent;
        UWORD stored;
    };
    // In steps of 16 above 0x8000 the limits of slot 5 are 5 (0x8050) and 680 (0xAA80), and slot 9
    // ends at 20 (0x8140). A value inside the limits, 100, brings no answer.
    const sCase cases[] = {{5, 0xFFFF, 0xAA80}, {5, 0x0001, 0x8050}, {5, StepValue(100), StepValue(100)},
                           {9, 0x9000, 0x8140}};
    for (const sCase& c : cases) {
        panel->ClearReceived();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.sent));
        EXPECT_EQ(unit->GetSlotValue(c.slot), c.stored);
        EXPECT_TRUE(unit->IsSlotChanged(c.slot));
        const auto back = panel->ReceivedWithMethod(UWORD(4098 + c.slot));
        if (c.sent == c.stored) {
            EXPECT_TRUE(back.empty());
        } else {
            ASSERT_EQ(back.size(), 1u);
            EXPECT_EQ(cProbeNetObject::Bytes(back[0]), Word(c.stored));
        }
    }
    ExpectError("Message too short");
    // A slot value needs two bytes, so the 100 from the table stays.
    Send(panel, unit, 4098 + 5, {1});
    EXPECT_EQ(unit->GetSlotValue(5), StepValue(100));
}

// Between two ticks the first slot value that changes asks for the next tick
// and the later ones find it asked; each is ranged by its type's limits the
// same way wherever it comes in the run, the sender learns a ranged value, and
// a value ranged back to what the slot held still counts as changed.
TEST_F(FXManagerTest, SlotValuesBetweenTicksAskForOneTickAndAreRangedAlikeInAnyOrder)
{
    constexpr UWORD kFlanger = 7;
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 48);
    const UBYTE kShape = 0, kManual = 12;
    // The limits are taken from the program table, so the cases below follow it if it changes.
    const sIFXDSPParameterType shape = cFXProgramDefine::GetParameterType(eIFXDSPProgType(kFlanger), kShape);
    const sIFXDSPParameterType manual = cFXProgramDefine::GetParameterType(eIFXDSPProgType(kFlanger), kManual);
    // The cases need a value strictly between the limits and one above the maximum; the last of
    // these checks keeps mMax + 1 from wrapping round to 0.
    ASSERT_LT(shape.mMin + 1, shape.mMax);
    ASSERT_LT(manual.mMin + 1, manual.mMax);
    ASSERT_LT(manual.mMax, 0xFFFF);
    // Both slots start at their minimum, the state the first case counts on.
    LoadProgram(unit, kFlanger,
                Slots({{kShape, shape.mMin}, {1, StepValue(0)}, {2, StepValue(1)}, {3, StepValue(1)},
                       {4, StepValue(0)}, {5, StepValue(1)}, {11, StepValue(1)}, {kManual, manual.mMin}}));
    for (UBYTE slot : {kShape, kManual})
        CreateAssignmentsUtility(unit->GetObjectName(), UWORD(4098 + slot), panel->GetObjectName(),
                                 UWORD(4098 + slot), true, 0, 0);
    Pump();
    ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);

    struct sMessage {
        UBYTE slot;
        UWORD sent;
        UWORD stored;
        bool changed;
    };
    struct sCase {
        const char* what;
        sMessage first, second;
    };
    // Each case starts from the values the last one left, so the rows cannot be reordered. After
    // the first both slots are at their maximum: sending that maximum again is no change, while
    // one above it is ranged back to the held value and still marks the slot as changed.
    const sCase cases[] = {
        {"both changed and ranged", {kShape, 0xFFFF, shape.mMax, true}, {kManual, 0xFFFF, manual.mMax, true}},
        {"unchanged, then ranged back to what it held",
         {kShape, shape.mMax, shape.mMax, false},
         {kManual, UWORD(manual.mMax + 1), manual.mMax, true}},
        {"both changed in range",
         {kShape, UWORD(shape.mMin + 1), UWORD(shape.mMin + 1), true},
         {kManual, UWORD(manual.mMin + 1), UWORD(manual.mMin + 1), true}},
        {"unchanged, then changed", {kManual, UWORD(manual.mMin + 1), UWORD(manual.mMin + 1), false},
         {kShape, shape.mMin, shape.mMin, true}},
        {"neither changed",
         {kShape, shape.mMin, shape.mMin, false},
         {kManual, UWORD(manual.mMin + 1), UWORD(manual.mMin + 1), false}},
    };
    for (const sCase& c : cases) {
        panel->ClearReceived();
        for (const sMessage& m : {c.first, c.second}) {
            Send(panel, unit, UWORD(4098 + m.slot), Word(m.sent));
            EXPECT_EQ(unit->GetSlotValue(m.slot), m.stored) << c.what;
            // Read before any tick, because the tick below clears the marks.
            EXPECT_EQ(unit->IsSlotChanged(m.slot), m.changed) << c.what;
            const auto back = panel->ReceivedWithMethod(UWORD(4098 + m.slot));
            if (m.sent == m.stored) {
                EXPECT_TRUE(back.empty()) << c.what;
            } else {
                ASSERT_EQ(back.size(), 1u) << c.what;
                EXPECT_EQ(cProbeNetObject::Bytes(back[0]), Word(m.stored)) << c.what;
            }
        }
        // Only a tick the unit asked for writes its words.
        mSink.Clear();
        Tick();
        // An unmarked unit must stay silent: words appear exactly when at least one of the two
        // messages changed its slot.
        EXPECT_EQ(Words(0).empty(), !c.first.changed && !c.second.changed) << c.what;
        EXPECT_FALSE(unit->IsSlotChanged(c.first.slot)) << c.what;
        EXPECT_FALSE(unit->IsSlotChanged(c.second.slot)) << c.what;
        EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE) << c.what;
    }
}

// Program 14 keeps attack (slot 2), hold (slot 3) and release (slot 4) within 500 ms together. The
// stored program decides which rules apply to a slot message, so no load is needed before sending
// one.
TEST_F(FXManagerTest, GatedReverbEnvelopeNeverExceeds500ms)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(4, 14, Slots({{2, StepValue(200)}, {3, StepValue(200)}})));
    Send(panel, unit, 4098 + 4, Word(StepValue(300)));
    // 500 - 200 - 200 leaves 100 of the 300 sent.
    EXPECT_EQ(unit->GetSlotValue(4), StepValue(100));

    // Attack and hold alone now make 600 ms. The status is stored as it is, and the next release
    // message finds nothing left, stores 0 and logs it.
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(4, 14, Slots({{2, StepValue(300)}, {3, StepValue(300)}})));
    ExpectError("GV Release exceeding Gated Verb Total");
    ExpectError("(Atk=300 Hld=300 Rel=0 ) time of 500ms. Release and hold may have been truncated");
    Send(panel, unit, 4098 + 4, Word(StepValue(50)));
    EXPECT_EQ(unit->GetSlotValue(4), StepValue(0));
}

// Neighbouring crossovers stay about a factor of 2.414 apart. Moving one pushes the next ones as
// far as needed, and the pushed slots are marked and announced like slots that were sent.
TEST_F(FXManagerTest, MultibandCrossoversKeepTheirSpacingAndAnnounceMovedNeighbours)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 48);
    const UWORD f0 = FreqToUWORD(100.0), f1 = FreqToUWORD(1000.0), f2 = FreqToUWORD(5000.0);
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(4, 29, Slots({{20, f0}, {21, f1}, {22, f2}})));
    // For slot 21 both the value (4098 + slot) and its range (4146 + slot) are watched, since a
    // push announces both.
    for (UWORD m : {UWORD(4098 + 21), UWORD(4146 + 21), UWORD(4098 + 22)})
        CreateAssignmentsUtility(unit->GetObjectName(), m, panel->GetObjectName(), m, false, 0, 0);
    Pump();
    panel->ClearReceived();

    const UWORD sent = FreqToUWORD(800.0);
    // The code rounds the frequency, so the expected values start from what the code stands for
    // and not from 800.0.
    const double f = UWORDToFreq(sent);
    Send(panel, unit, 4098 + 20, Word(sent));
    // 2.414 * 800 is about 1931 Hz, above the 1000 Hz stored, so slot 21 moves up. From there
    // 2.414 * 1931 is about 4662 Hz, below 5000, and slot 22 can stay.
    const UWORD pushed = FreqToUWORD(2.414 * f);
    EXPECT_EQ(unit->GetSlotValue(21), pushed);
    EXPECT_EQ(unit->GetSlotValue(22), f2) << "5000 Hz is already far enough";
    // The moved slot is fitted again below its pushed neighbour. 0.414 * 2.414 is slightly less
    // than 1, so it may end a little under the 800 Hz that were sent.
    EXPECT_EQ(unit->GetSlotValue(20), FreqToUWORD(std::min(0.414 * UWORDToFreq(pushed), f)));
    ASSERT_EQ(panel->ReceivedWithMethod(4098 + 21).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(panel->ReceivedWithMethod(4098 + 21)[0]), Word(pushed));
    EXPECT_EQ(panel->ReceivedWithMethod(4146 + 21).size(), 1u);
    EXPECT_TRUE(unit->IsSlotChanged(21));

    // With "Freq 2" at its top, raising "Freq 0" pulls itself back.
    const double top = UWORDToFreq(0xDA71);
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(4, 29, Slots({{20, f0}, {21, f1}, {22, 0xDA71}})));
    Send(panel, unit, 4098 + 20, Word(FreqToUWORD(6000.0)));
    EXPECT_EQ(unit->GetSlotValue(22), 0xDA71);
    // 2.4 instead of 2.414 leaves room for the rounding of the frequency codes.
    EXPECT_LT(UWORDToFreq(unit->GetSlotValue(21)), top / 2.4);
    EXPECT_LT(UWORDToFreq(unit->GetSlotValue(20)), UWORDToFreq(unit->GetSlotValue(21)) / 2.4);
}

// The longest note allowed depends on the tempo, and the tempo on the left delay. The cap is
// applied when the delay changes and also when a note is sent, in both cases without a tick.
TEST_F(FXManagerTest, BeatDelayNotesAreCappedForTheLeftDelaysTempo)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 48);
    Send(panel, unit, M_ALL_SET_CURRENT_STORE,
         Status(4, 35, Slots({{0, 500}, {11, StepValue(13)}, {12, StepValue(13)}, {13, StepValue(1)}})));
    for (UWORD m : {UWORD(4098 + 11), UWORD(4098 + 12)})
        CreateAssignmentsUtility(unit->GetObjectName(), m, panel->GetObjectName(), m, false, 0, 0);
    Pump();
    panel->ClearReceived();

    // 2500 ms is 24 BPM: nothing longer than a quarter note.
    Send(panel, unit, 4098 + 0, Word(2500));
    // Step 13 was stored while the delay was 500 ms; at 2500 ms both notes are cut to step 7 and
    // the change is announced.
    EXPECT_EQ(unit->GetSlotValue(11), StepValue(7));
    EXPECT_EQ(unit->GetSlotValue(12), StepValue(7));
    EXPECT_EQ(panel->ReceivedWithMethod(4098 + 11).size(), 1u);
    Send(panel, unit, 4098 + 12, Word(StepValue(9)));
    EXPECT_EQ(unit->GetSlotValue(12), StepValue(7));
    Send(panel, unit, 4098 + 12, Word(StepValue(8)));
    EXPECT_EQ(unit->GetSlotValue(12), StepValue(7)) << "one note too long is capped as well";

    // Milliseconds mode puts both notes back to a quarter.
    Send(panel, unit, 4098 + 0, Word(500));
    // At 500 ms step 2 is a legal note. It is stored here so that the return to 7 caused by the
    // mode change can be seen.
    Send(panel, unit, 4098 + 11, Word(StepValue(2)));
    Send(panel, unit, 4098 + 13, Word(StepValue(0)));
    EXPECT_EQ(unit->GetSlotValue(11), StepValue(7));
}

// Covers what the unit fills in for older status versions, which slots a status marks as changed,
// what happens to program numbers outside the table, and which blocks are refused.
TEST_F(FXManagerTest, StatusVersionsLengthsAndProgramNumbers)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* scene = Probe("Scene", 0);
    RunLoad(unit);

    // Version 1: no mix index, law gains, stored as version 4.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(1, kTwoTapDelay, TwoTapSlots(100, 100), 3, 0x1111, 0x2222));
    // The index 3 and the two gains in the block are ignored: version 1 has no such fields, so
    // index 22 and the gains belonging to it are used.
    EXPECT_EQ(unit->GetMixIndex(), 22);
    EXPECT_EQ(unit->GetWetGain(), -1024);
    EXPECT_EQ(unit->GetDryGain(), -1024);
    EXPECT_EQ(unit->GetStoredVersion(), 4);
    EXPECT_TRUE(unit->IsReloadPending());
    RunLoad(unit);

    // Version 2: slotValues 24-47 are emptied; the same program marks only changed slotValues.
    std::vector<UWORD> slotValues = TwoTapSlots(100, 100);
    slotValues[30] = 0x1234;
    // Version 4 is sent first, so that slot 30 holds something the version 2 block after it can be
    // seen to empty.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, kTwoTapDelay, slotValues, 10));
    EXPECT_EQ(unit->GetSlotValue(30), 0x1234);
    slotValues[5] = StepValue(200);
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(2, kTwoTapDelay, slotValues, 10));
    EXPECT_EQ(unit->GetSlotValue(30), 0);
    EXPECT_FALSE(unit->IsReloadPending());
    // Slot 5 alone differs from what was held. The loop stops at 24 because the slots above were
    // emptied, which is a change of its own.
    for (UBYTE i = 0; i < 24; ++i)
        EXPECT_EQ(unit->IsSlotChanged(i), i == 5) << int(i);
    // One table serves both gains, read from opposite ends: index 10 gives the dry gain and 44 -
    // 10 = 34 the wet gain.
    EXPECT_EQ(unit->GetDryGain(), cFXManagerNetObject::kWetDryLaw[10]);
    EXPECT_EQ(unit->GetWetGain(), cFXManagerNetObject::kWetDryLaw[34]);

    // A program beyond the table is the empty rack, read as version 2.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 39, slotValues, 5, 0x8000, 0x8000));
    EXPECT_EQ(unit->GetStoredProgType(), IFX_PROG_EMPTY_RACK);
    // The block carries gains of 0x8000, but read as version 2 it takes them from the table at
    // index 5.
    EXPECT_EQ(unit->GetDryGain(), cFXManagerNetObject::kWetDryLaw[5]);
    EXPECT_EQ(unit->GetSlotValue(30), 0);
    RunLoad(unit);
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_EMPTY_RACK);

    // Refused: versions outside 1-4 and blocks shorter than their version needs.
    ExpectError("SetStatus unhandled version number: 0");
    ExpectError("SetStatus unhandled version number: 5");
    ExpectError("Message too short");
    tBytes shortBlock = Status(4, kTwoTapDelay, slotValues);
    // 100 bytes would be enough for version 2 but not for version 4, which needs 124.
    shortBlock.resize(100);
    for (const tBytes& bad : {Status(0, kTwoTapDelay, slotValues), Status(5, kTwoTapDelay, slotValues), shortBlock, tBytes{}}) {
        Send(scene, unit, M_ALL_SET_CURRENT_STORE, bad);
        // The empty rack was already stored, so a refusal shows as the program not becoming 6 and
        // no reload being asked for.
        EXPECT_EQ(unit->GetStoredProgType(), IFX_PROG_EMPTY_RACK);
        EXPECT_FALSE(unit->IsReloadPending());
    }

    // Scene recalls leave a filtered unit alone.
    mDrivers[0]->SetRecallFilter(true);
    // The filter acts on this method, the one for scene recalls; the same block is taken as soon
    // as the filter is off.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(4, kTwoTapDelay, slotValues));
    EXPECT_EQ(unit->GetStoredProgType(), IFX_PROG_EMPTY_RACK);
    mDrivers[0]->SetRecallFilter(false);
    Send(scene, unit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(4, kTwoTapDelay, slotValues));
    EXPECT_EQ(unit->GetStoredProgType(), kTwoTapDelay);
}

// A block is taken only when it holds every field its version has: one byte
// short is refused with the stored status kept, exactly that long is taken.
TEST_F(FXManagerTest, EachStatusVersionIsTakenAtItsOwnLengthAndRefusedOneByteShort)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* scene = Probe("Scene", 0);
    RunLoad(unit);
    std::vector<UWORD> slotValues = TwoTapSlots(100, 100);
    slotValues[47] = 0x4747;
    // The lengths add up field by field: 3 bytes, a 19-byte name and 24 slots of two bytes make
    // 70. Version 2 adds the mix index (72), version 3 the slots 24 to 47 (120) and version 4 two
    // gains (124).
    struct sCase {
        UBYTE version;
        size_t length;
        UWORD program;
    };
    // The programs alternate, so that each accepted block changes the stored program and each
    // refused one visibly does not.
    const sCase cases[] = {{1, 70, kTwoTapDelay}, {2, 72, IFX_PROG_EMPTY_RACK}, {3, 120, kTwoTapDelay},
                           {4, 124, IFX_PROG_EMPTY_RACK}};
    ExpectError("Message too short");
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.version));
        const eIFXDSPProgType before = unit->GetStoredProgType();
        tBytes block = Status(c.version, c.program, slotValues, 10, 0x1111, 0x2222);
        block.resize(c.length - 1);
        Send(scene, unit, M_ALL_SET_CURRENT_STORE, block);
        EXPECT_EQ(unit->GetStoredProgType(), before);
        EXPECT_FALSE(unit->IsReloadPending());

        block = Status(c.version, c.program, slotValues, 10, 0x1111, 0x2222);
        block.resize(c.length);
        Send(scene, unit, M_ALL_SET_CURRENT_STORE, block);
        EXPECT_EQ(unit->GetStoredProgType(), c.program);
        // Slot 47 lies in the upper half, which the block carries from version 3 on; before that
        // it reads as 0.
        EXPECT_EQ(unit->GetSlotValue(47), c.version >= 3 ? 0x4747 : 0);
        EXPECT_EQ(unit->GetStoredVersion(), 4);
        // Uses up the pending reload, without which the check for no reload in the next round
        // would fail.
        RunLoad(unit);
    }
}

// A whole status sent on 4199 is passed on as the block itself and then once more value by value,
// so that listeners linked to single methods are brought up to date.
TEST_F(FXManagerTest, StatusIsPassedOnFromItsSenderWithEveryValue)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 104);
    cProbeNetObject* other = Probe("Other", 104);
    for (cProbeNetObject* p : {panel, other})
        for (UWORD m = 4096; m < 4200; ++m)
            CreateAssignmentsUtility(unit->GetObjectName(), m, p->GetObjectName(), m, false, 0, 0);
    Pump();
    panel->ClearReceived();
    other->ClearReceived();

    const tBytes block = Status(4, kTwoTapDelay, TwoTapSlots(500, 250));
    Send(panel, unit, 4199, block);
    // The sender is left out for the single values as well as for the block, although it is linked
    // to all of them.
    EXPECT_TRUE(Params(panel).empty()) << "the sender of 4199 is skipped";
    const auto seen = Params(other);
    // The block, the program and the name come first, then a range and a value for each of the 48
    // slots, then the mix index and two gains: 102 of the 104 linked methods. The two listen
    // selections, 4197 and 4198, are missing.
    ASSERT_EQ(seen.size(), 3u + 96 + 3);
    EXPECT_EQ(seen[0].mMethod, 4199);
    EXPECT_EQ(cProbeNetObject::Bytes(seen[0]), block);
    EXPECT_EQ(seen[1].mMethod, 4096);
    EXPECT_EQ(cProbeNetObject::Bytes(seen[1]), Word(kTwoTapDelay));
    EXPECT_EQ(seen[2].mMethod, 4097);
    EXPECT_EQ(seen[3].mMethod, 4146);
    // A range message holds the lower limit, the upper limit and one more byte, five in all.
    EXPECT_EQ(cProbeNetObject::Bytes(seen[3]), (tBytes{0x29, 0xCB, 0xC5, 0x62, 0}));
    // Range and value alternate, so slot 5 has its range at index 13 and its value at index 14.
    EXPECT_EQ(seen[3 + 2 * 5 + 1].mMethod, 4098 + 5);
    EXPECT_EQ(cProbeNetObject::Bytes(seen[3 + 2 * 5 + 1]), Word(StepValue(500)));
    EXPECT_EQ(seen[99].mMethod, 4194);
    EXPECT_EQ(seen[101].mMethod, 4196);

    // Method 10 skips nobody.
    panel->ClearReceived();
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, block);
    // The same 102 messages, now including the sender, since a status sent this way leaves nobody
    // out.
    EXPECT_EQ(Params(panel).size(), 102u);

    // New links get the stored values; the listen selections get nothing.
    cProbeNetObject* late = Probe("Late", 104);
    // The last argument is 1 here and 0 for the links further up; with it the new link is answered
    // with the stored value.
    CreateAssignmentsUtility(unit->GetObjectName(), 4146 + 5, late->GetObjectName(), 4146 + 5, false, 0, 1);
    CreateAssignmentsUtility(unit->GetObjectName(), 4199, late->GetObjectName(), 4199, false, 0, 1);
    CreateAssignmentsUtility(unit->GetObjectName(), 4097, late->GetObjectName(), 4097, false, 0, 1);
    Pump();
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(4146 + 5).at(0)), (tBytes{0x80, 0x50, 0xAA, 0x80, 0}));
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(4199).at(0)).size(), 124u);
    // The name always goes out in its full 19 bytes, 18 characters and the terminator, however
    // short it is.
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(4097).at(0)).size(), 19u);
    ExpectError("IFX Method 1065 undefined at this level");
    late->ClearReceived();
    // A listen selection has no stored value to offer a new link: the request is logged and
    // nothing arrives.
    CreateAssignmentsUtility(unit->GetObjectName(), 4197, late->GetObjectName(), 4197, false, 0, 1);
    Pump();
    EXPECT_TRUE(Params(late).empty());
}

// The name is limited in the same way whether it comes on its own or inside a status block.
TEST_F(FXManagerTest, NameIsCutTo18CharactersAndAlwaysTerminated)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    Send(panel, unit, 4097, tBytes(longName.begin(), longName.end()));
    EXPECT_STREQ(unit->GetName(), "ABCDEFGHIJKLMNOPQR");
    // The message has no terminator. Reading just "FX" shows that one is added and that the longer
    // name before it does not shine through.
    Send(panel, unit, 4097, {'F', 'X'});
    EXPECT_STREQ(unit->GetName(), "FX");

    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(4, 0, {}, 22, 0x7C00, 0x7C00, "0123456789012345678901"));
    EXPECT_STREQ(unit->GetName(), "012345678901234567");
    Send(panel, unit, M_ALL_GET_CURRENT_STORE, {});
    // The name starts at byte 3 of the block, so byte 20 is its last character and byte 21 the
    // terminator.
    const tBytes status = cProbeNetObject::Bytes(panel->ReceivedWithMethod(M_REPLY_OK).back());
    EXPECT_EQ(status[3 + 17], '7');
    EXPECT_EQ(status[3 + 18], 0);
}

// While the unit is used as a send and return its stored gains are kept out of the core. As an
// insert, both gain words are written after each change.
TEST_F(FXManagerTest, WetDryFollowsInsertionAndClampsTheMixIndex)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    mSink.Clear();
    Send(panel, unit, 4195, Word(0x8000));
    EXPECT_TRUE(Words(0).empty()) << "a send-and-return unit keeps dry 0 and wet unity";

    // Leaving the bypass writes the gains stored so far: dry still at the fresh -1024, wet at the
    // 0x8000 (gain 0, unity) sent during the bypass.
    mDrivers[0]->BypassWetDry(false);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{1550 | Y, cFXManagerDriver::GainWord(-1024)}, {1551 | Y, U}}));
    mSink.Clear();
    Send(panel, unit, 4196, Word(GainToUWORD(-2560)));
    EXPECT_EQ(Words(0), (std::vector<tWord>{{1550 | Y, cFXManagerDriver::GainWord(-2560)}, {1551 | Y, U}}));

    // The index is stored as sent and clamped where it reads the law.
    Send(panel, unit, 4194, Word(100));
    EXPECT_EQ(unit->GetMixIndex(), 100);
    ExpectError("Wet/dry mix index 100 beyond 44, 44 used");
    // A version 3 block has no gains, so the table is read with the index. 100 is held to 44,
    // which gives dry the last row (-32767, a word of 0) and wet the first (0, unity).
    Send(panel, unit, M_ALL_SET_CURRENT_STORE, Status(3, 0, {}, 100));
    EXPECT_EQ(unit->GetDryGain(), -32767);
    EXPECT_EQ(unit->GetWetGain(), 0);
    EXPECT_EQ(Last(Words(0), 1550 | Y), 0);
    EXPECT_EQ(Last(Words(0), 1551 | Y), U);
}

// A gain set on its own on a fresh unit is what a scene stored then brings
// back: the block it answers is of the version that carries the gains.
TEST_F(FXManagerTest, AWetOrDryGainSetOnItsOwnIsStoredAndRecalledByAScene)
{
    // This unit receives nothing and is compared at the end with the ones that did.
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    cProbeNetObject* scene = Probe("Scene", 0);
    RunLoad(unit);
    struct sCase {
        UWORD method;
        GAIN gain;
    };
    // Each case gets a unit of its own: 4194, 4195 and 4196 give units 1, 2 and 3, so no earlier
    // case has touched its version or gains.
    for (const sCase& c : {sCase{4195, -384}, sCase{4196, -2560}, sCase{4194, 0}}) {
        SCOPED_TRACE(c.method);
        cFXManagerNetObject* fresh = MakeUnit(UBYTE(1 + (c.method - 4194)));
        RunLoad(fresh);
        // Version 2 has no room for gains. If the unit went on answering with it, a recall would
        // work the gains out from the index and lose the one that was set.
        ASSERT_EQ(fresh->GetStoredVersion(), 2);
        if (c.method == 4194) {
            // The index alone: the gains stay as the unit had them.
            Send(panel, fresh, 4195, Word(GainToUWORD(-768)));
            // The gains must not follow the index here, so they have to come back from the block
            // and not from the table.
            Send(panel, fresh, 4194, Word(30));
        } else {
            Send(panel, fresh, c.method, Word(GainToUWORD(c.gain)));
        }
        // Taken from the unit and not from the table of cases, since the gain that was not set has
        // to come back too.
        const GAIN wet = fresh->GetWetGain();
        const GAIN dry = fresh->GetDryGain();
        const UWORD index = fresh->GetMixIndex();
        scene->ClearReceived();
        Send(scene, fresh, M_ALL_GET_CURRENT_STORE, {});
        const tBytes stored = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
        // Changed after the store, then the scene is recalled.
        Send(panel, fresh, 4195, Word(GainToUWORD(-4096)));
        // All three values are moved away from the stored ones; otherwise a recall that did
        // nothing would pass as well.
        Send(panel, fresh, 4196, Word(GainToUWORD(-4096)));
        Send(panel, fresh, 4194, Word(3));
        Send(scene, fresh, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, stored);
        EXPECT_EQ(fresh->GetWetGain(), wet);
        EXPECT_EQ(fresh->GetDryGain(), dry);
        EXPECT_EQ(fresh->GetMixIndex(), index);
    }
    EXPECT_EQ(unit->GetStoredVersion(), 2) << "a unit left alone still reports the fresh version";
}

// The program type (4096) and the slot ranges (4146 and up) cannot be set one by one. The unit
// keeps its state and logs the message, but linked objects still get it as it was sent.
TEST_F(FXManagerTest, NotSettableMethodsAreLoggedAndPassedOnUnchanged)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    cProbeNetObject* listener = Probe("Listener", 104);
    for (UWORD m : {UWORD(4096), UWORD(4150)})
        CreateAssignmentsUtility(unit->GetObjectName(), m, listener->GetObjectName(), m, false, 0, 0);
    Pump();
    ExpectError("FXManager control parameters setting - NYI");
    ExpectError("Method 0x1000, Length 0x2");
    // 0x1036 is 4150, the range of slot 4, sent with three bytes.
    ExpectError("Method 0x1036, Length 0x3");
    Send(panel, unit, 4096, Word(6));
    Send(panel, unit, 4150, {1, 2, 3});
    EXPECT_EQ(unit->GetStoredProgType(), IFX_PROG_EMPTY_RACK);
    ASSERT_EQ(Params(listener).size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(listener)[1]), (tBytes{1, 2, 3}));
}

TEST_F(FXManagerTest, MonitorListenOnTheUnitIsDroppedWhileItLoads)
{
    // The listen selections are set before the unit exists, so the values read below were fetched
    // by the unit while it was being built.
    mMonitorProbe->SetParameter(4096, {12, 1}, false);
    mMonitorProbe->SetParameter(4097, {14, 0}, false);
    cFXManagerNetObject* unit = MakeUnit(1);
    EXPECT_EQ(unit->GetMonitorListenPoint(0), 12);
    EXPECT_EQ(unit->GetMonitorListenUnit(0), 1);
    EXPECT_EQ(unit->GetMonitorListenPoint(1), 14);
    EXPECT_EQ(unit->GetMonitorListenUnit(1), 0);

    // Other points carry no unit number; methods 4197/4198 are never passed on.
    cProbeNetObject* panel = Probe("Panel", 0);
    cProbeNetObject* listener = Probe("Listener", 104);
    CreateAssignmentsUtility(unit->GetObjectName(), 4198, listener->GetObjectName(), 4198, false, 0, 0);
    Pump();
    // For point 3 the bytes after the first are not read as a unit number, so unit 0 is stored and
    // not 1.
    Send(panel, unit, 4198, {3, 1, 2, 3});
    EXPECT_EQ(unit->GetMonitorListenPoint(1), 3);
    EXPECT_EQ(unit->GetMonitorListenUnit(1), 0);
    EXPECT_TRUE(Params(listener).empty());
    ExpectError("Message too short");
    // Point 13 does need its unit number; without it the message is refused and point 3 stays.
    Send(panel, unit, 4198, {13});
    EXPECT_EQ(unit->GetMonitorListenPoint(1), 3);

    // The ticks run inside the load, while listen 0 is still set to this unit; the second listen
    // is on another point and causes no call.
    TickAfter(20, 3);
    ASSERT_FALSE(mMonitor.mCalls.empty());
    for (const auto& call : mMonitor.mCalls)
        EXPECT_EQ(call, std::make_tuple(UBYTE(1), UBYTE(12), UBYTE(0)));
    RunLoad(unit);
    const size_t calls = mMonitor.mCalls.size();
    TickAfter(20, 3);
    EXPECT_EQ(mMonitor.mCalls.size(), calls) << "only loads clear the listen";
}

// The unit is ticked during a load only at the ends of its waits; a listen on
// it chosen within a wait is still dropped on the next tick.
TEST_F(FXManagerTest, AListenChosenWhileALoadWaitsIsDroppedOnTheNextTick)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    cProbeNetObject* panel = Probe("Panel", 0);
    Tick();
    // The first tick has muted the return and started the 120 ms wait, the state this test needs
    // to stay in.
    ASSERT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate);
    mMonitor.mCalls.clear();
    TickAfter(20);
    EXPECT_TRUE(mMonitor.mCalls.empty()) << "nothing to drop";

    Send(panel, unit, 4197, {12, 1});
    // The message itself drops nothing, it only asks for a tick.
    EXPECT_TRUE(mMonitor.mCalls.empty());
    TickAfter(20);
    ASSERT_EQ(mMonitor.mCalls.size(), 1u);
    EXPECT_EQ(mMonitor.mCalls[0], std::make_tuple(UBYTE(1), UBYTE(12), UBYTE(0)));
    EXPECT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate) << "still in its wait";
}

// Access is given within groups of four units, split into pairs 0/1 and 2/3. A holder in one pair
// keeps the other pair out, while its own partner and units of other groups are let in.
TEST_F(FXManagerTest, UnitsWaitWhileTheOtherPairOfTheirGroupHoldsScrubbingAccess)
{
    // Either unit of the other pair keeps a unit out.
    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(3));
    EXPECT_FALSE(cFXManagerNetObject::RequestScrubbingAccess(0));
    // Unit 3 was the holder, so both units of the lower pair are refused; further down unit 2
    // alone has the same effect.
    EXPECT_FALSE(cFXManagerNetObject::RequestScrubbingAccess(1));
    cFXManagerNetObject::ReleaseScrubbingAccess(3);

    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(2));
    EXPECT_FALSE(cFXManagerNetObject::RequestScrubbingAccess(0));
    EXPECT_FALSE(cFXManagerNetObject::RequestScrubbingAccess(1));
    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(3));
    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(4));
    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(15));
    // The grants live in the class and not in a unit, so one left behind would block units made
    // later.
    for (UBYTE u : {2, 3, 4, 15})
        cFXManagerNetObject::ReleaseScrubbingAccess(u);

    cFXManagerNetObject* unit0 = MakeUnit(0);
    cFXManagerNetObject* unit1 = MakeUnit(1);
    // Nobody ticks a unit 2 here; its access is taken by hand to stand for a load going on in the
    // other pair.
    ASSERT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(2));
    // 400 ms is far more than the 120 ms wait, so it is the missing access alone that holds the
    // units back.
    TickAfter(20, 20);
    EXPECT_EQ(unit0->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate);
    EXPECT_EQ(unit1->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate);
    cFXManagerNetObject::ReleaseScrubbingAccess(2);

    // Both units of one core update together.
    TickAfter(20);
    EXPECT_TRUE(cFXManagerNetObject::HasScrubbingAccess(0));
    EXPECT_TRUE(cFXManagerNetObject::HasScrubbingAccess(1));
    // Now the other pair is the one kept out, until both units have finished.
    EXPECT_FALSE(cFXManagerNetObject::RequestScrubbingAccess(3));
    // Four ticks are the 80 ms before the image goes in; finishing the load gives the access back.
    TickAfter(20, 4);
    EXPECT_EQ(unit0->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(unit1->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_FALSE(cFXManagerNetObject::HasScrubbingAccess(0));
    EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(3));
    cFXManagerNetObject::ReleaseScrubbingAccess(3);
}

// Program 32 can be loaded although its parameters are not handled. Such a parameter is logged and
// its pending mark dropped, so the unit does not try it again on each tick.
TEST_F(FXManagerTest, ProgramsWithoutWorkingParametersAndAUnitWithoutACore)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    AllowError("FX 0, mActiveProgramTypeIndex 32 not handled");
    AllowError("mParameterPendingChange not invalidated, PROGRAM_LOADING");
    ExpectError("mFXNum 0 Code = 25 out of range)");
    LoadProgram(unit, 32, Slots({{0, 0x8000}}));
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_OVERDRIVE);
    // Closes the list of expected messages for the load, so that those of the single slot change
    // are checked on their own.
    VerifyAndClearErrors();

    mSink.Clear();
    ExpectError("FX 0, mActiveProgramTypeIndex 32 not handled");
    ExpectError("mParameterPendingChange not invalidated, PROGRAM_IDLE, Index: 0  Type: 156, SubType: 69");
    Send(mScene, unit, 4098, Word(0x8010));
    TickAfter(20);
    EXPECT_TRUE(Words(0).empty());
    EXPECT_FALSE(unit->IsSlotPending(0));
    VerifyAndClearErrors();

    // No core: the same states, no words.
    cFXManagerNetObject* bare = MakeUnit(2, false);
    mSink.Clear();
    LoadProgram(bare, kTwoTapDelay, TwoTapSlots(500, 250));
    EXPECT_EQ(bare->GetProgType(), kTwoTapDelay);
    EXPECT_TRUE(Words(2).empty());
    Send(mScene, bare, 4098 + 5, Word(StepValue(20)));
    // A length change takes five ticks to ramp, and the unit without a core steps through the same
    // states.
    TickAfter(20, 5);
    EXPECT_EQ(bare->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_FALSE(bare->IsSlotPending(5));
}

// The program has slots with fixed values beside the stored ones: the value read first was never
// in the status block.
TEST_F(FXManagerTest, GetParameterSubTypeAndFixedSlots)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    LoadProgram(unit, kTwoTapDelay, TwoTapSlots(500, 250));
    EXPECT_EQ(unit->GetParameterValue(IFX_PARAM_INPUT_ALIAS, IFX_SUBTYPE_NONE), 0xDFA7);
    EXPECT_EQ(unit->GetParameterSubType(eIFXDSPParamType(23)), IFX_SUBTYPE_NONE);
    ExpectError("SubType not found");
    // The failed lookup is logged and still gives a result, 91, so a caller cannot tell the
    // failure from the return value.
    EXPECT_EQ(unit->GetParameterSubType(eIFXDSPParamType(215)), eIFXDSPParamSubType(91));
}

// Shows that the constants are placed by unit: the same program on an odd unit uses the odd
// addresses and the delay region at 0x80000.
TEST_F(FXManagerTest, MemoryTestConstantsByUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, 24, Slots({}));
    const auto words = Words(1);
    // Odd unit: ready word 3, layout block at 624, delay region 0x80000.
    const int head = Find(words, {3 | X, 0});
    ASSERT_GE(head, 0);
    const std::vector<tWord> expected = {{3 | X, 0},         {624 | X, 1},       {625 | X, 0},
                                         {626 | X, 0x80000}, {627 | X, U}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(words[size_t(head) + i], expected[i]);
    EXPECT_EQ(Last(words, 636 | X), 0x80000);
    // The end is the last address of the region and not one past it: 0x80000 + 0x3FFFF = 0xBFFFF.
    EXPECT_EQ(Last(words, 637 | X), 0x80000 + 0x3FFFF);
    EXPECT_EQ(Last(words, 656 | Y), 1);
}

TEST_F(FXManagerTest, ProgramChangedDuringALoadLoadsNextAndAClockGoingBackNeverStallsALoad)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* scene = Probe("Scene", 0);
    TickAfter(20, 3);
    ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
    // The new program arrives while the empty rack is being loaded. It is stored at once, but the
    // running load finishes with the program it began with.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 20, Slots({})));

    // A clock stepped back an hour: the wait starts again from there.
    mClock.mNow -= 3600 * 1000;
    // 220 ms cover both waits, 120 + 80, counted anew from the stepped-back time. A wait measured
    // against the old start would last another hour.
    TickAfter(20, 11);
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_EMPTY_RACK);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    // The change made during the load is remembered as a pending reload and starts with the next
    // ticks.
    EXPECT_TRUE(unit->IsReloadPending());
    mSink.Clear();
    RunLoad(unit);
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_STEREO_DELAY);
    const auto words = Words(0);
    EXPECT_EQ(Last(words, 2048 | P), FXProgramImages::GetImage(FXProgramImages::FXStereoDelayCode)[0]);
    // "StereoDelay" constants: the unit's delay region and the fourth and fifth layout values.
    EXPECT_EQ(Last(words, 512 | Y), 0x40000);
    EXPECT_EQ(Last(words, 515 | Y), 0x60000);
    EXPECT_EQ(Last(words, 518 | Y), 0x40000);
    EXPECT_EQ(Last(words, 519 | Y), 0x60000);
    EXPECT_EQ(Last(words, 581 | X), 3200);
    EXPECT_EQ(Last(words, 582 | X), 3456);
}

// This program has its delay region in the first word of the time block, followed by the lengths;
// each side's length goes to three places.
TEST_F(FXManagerTest, StereoDelayWritesItsLengthsByTimeCode)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    const UWORD left = TimeToUWORD(1.5);
    const UWORD right = TimeToUWORD(0.25);
    // About 72000 samples for 1.5 s and 12000 for 0.25 s, worked out from the codes because these
    // round the time.
    const ULONG l = ULONG(UWORDToTime(left) * 1000.0 * 48.0);
    const ULONG r = ULONG(UWORDToTime(right) * 1000.0 * 48.0);
    // Slots of program 20: 4 mode, 5 left, 6 link, 7 right, 8 regen, 9 width.
    LoadProgram(unit, 20,
                Slots({{4, StepValue(1)}, {5, left}, {6, StepValue(0)}, {7, right}, {8, StepValue(20)}, {9, StepValue(1)}}));
    const auto words = Words(1);
    // Odd unit: time block 656, ramp block 2192, delay region 0x80000.
    EXPECT_EQ(Last(words, 656 | Y), 0x80000);
    EXPECT_EQ(Last(words, 657 | Y), l);
    EXPECT_EQ(Last(words, 658 | Y), l);
    EXPECT_EQ(Last(words, 660 | Y), r);
    EXPECT_EQ(Last(words, 661 | Y), r);
    EXPECT_EQ(Last(words, 664 | Y), l);
    EXPECT_EQ(Last(words, 667 | Y), r);
    // Mode 1 and the left side longer: the second feedback word.
    EXPECT_EQ(Last(words, (2192 + 4) | Y), 0);
    EXPECT_EQ(Last(words, (2192 + 5) | Y), U);
    // Regen step 20 is the top row of its table, -256, and width step 1 gives both width words
    // -1536.
    EXPECT_EQ(Last(words, (2192 + 6) | Y), cFXManagerDriver::GainWord(-256));
    EXPECT_EQ(Last(words, (2192 + 2) | Y), cFXManagerDriver::GainWord(-1536));
    EXPECT_EQ(Last(words, (2192 + 3) | Y), cFXManagerDriver::GainWord(-1536));
}

TEST_F(FXManagerTest, AStoredProgramBeyondTheTableLoadsTheEmptyRack)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* scene = Probe("Scene", 0);
    // 38 serves as a marker: a valid program number that is stored but not loaded, so that it can
    // be searched for in the storage image.
    Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 38, Slots({})));
    // The program word follows the unit's head guard in the image.
    UBYTE* image = mStorage->GetStartAddress();
    const UWORD head = StorageGuards::kFXManagerNetObject.mHead;
    UBYTE* program = nullptr;
    // The words are looked for in steps of two bytes. Ending 16 bytes early keeps the furthest
    // read, 8 bytes on plus one ULONG, inside the image.
    for (ULONG at = 0; at + 16 < mStorage->GetSizeOfSRAM() && !program; at += 2) {
        UWORD word;
        std::memcpy(&word, image + at, sizeof(word));
        // The gap between the guard and the program word depends on alignment, so offsets of 2 to
        // 8 bytes are tried.
        for (ULONG skip = 2; word == head && skip <= 8 && !program; skip += 2) {
            ULONG value;
            // Copied out with memcpy because the place tried may not be aligned for a ULONG.
            std::memcpy(&value, image + at + skip, sizeof(value));
            if (value == 38)
                program = image + at + skip;
        }
    }
    ASSERT_NE(program, nullptr);
    const ULONG corrupt = 1000;
    // Written behind the unit's back. The unit notices the bad value when it loads, not when it is
    // stored.
    std::memcpy(program, &corrupt, sizeof(corrupt));

    ExpectError("FX 0 stored program type 1000 out of range, Empty Rack loaded");
    RunLoad(unit);
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_EMPTY_RACK);
    // The stored number is replaced as well, so the next load does not meet the bad value again.
    EXPECT_EQ(unit->GetStoredProgType(), IFX_PROG_EMPTY_RACK);
}

// Calls the driver directly, without ticks, to check the 160 ms wait that parameter changes use
// when they need the return muted.
TEST_F(FXManagerTest, ParameterWaitMutesForItsTimeAndUnmutesOnIdle)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    cFXManagerDriver* driver = mDrivers[0];
    // The first call mutes, moves the unit to PARAMETER_LOADING and notes the time; the later
    // calls only compare the clock with it.
    EXPECT_TRUE(driver->ParameterStateMachineIsWaiting());
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PARAMETER_LOADING);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{1540 | Y, 0}}));
    mClock.mNow += 159;
    EXPECT_TRUE(driver->ParameterStateMachineIsWaiting());
    // 159 ms were still waiting, so the wait ends at exactly 160.
    mClock.mNow += 1;
    EXPECT_FALSE(driver->ParameterStateMachineIsWaiting());
    // A ramp asked for in this state is not a ramp the driver started.
    ExpectError("Invalid RampState 0");
    // Without a ramp started by the driver the answer is to write at once, which leaves nothing
    // unfinished.
    EXPECT_EQ(driver->NewOffsetRampState(), cFXManagerDriver::eRampImmediate);
    unit->ConditionalUnmuteAndIdle();
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(Words(0).back(), tWord(1540 | Y, U));
    // Idle again: a second unmute is not written.
    unit->ConditionalUnmuteAndIdle();
    // Two words in all, one mute and one unmute, although the unmute was asked for twice.
    EXPECT_EQ(Words(0).size(), 2u);

    mSink.Clear();
    driver->SetSendAssignment(3, 4);
    driver->SetSendUnassigned();
    // Sends 3 and 4 go out as 355 and 356, that is 352 plus the number, and an unassigned send
    // writes 26 to both places.
    EXPECT_EQ(Words(0), (std::vector<tWord>{{513 | X, 355}, {514 | X, 356}, {513 | X, 26}, {514 | X, 26}}));
}

// Unit 9 has no region of its own for this program. The load logs that and still completes; with
// no core attached, the log and the final program are what can be checked.
TEST_F(FXManagerTest, MemoryTestV4BeyondUnitEightUsesTheFirstRegion)
{
    cFXManagerNetObject* unit = MakeUnit(9, false);
    RunLoad(unit);
    ExpectError("invalid fx num, 9");
    LoadProgram(unit, 24, Slots({}));
    EXPECT_EQ(unit->GetProgType(), IFX_PROG_SDRAM_TEST_V4);
}

// The return stays muted for the whole of both waits of a load even when the
// unit is ticked within them (a listen chosen meanwhile asks for a tick).
TEST_F(FXManagerTest, ALoadsWaitsHoldWhenTheUnitIsTickedWithinThem)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    cProbeNetObject* panel = Probe("Panel", 0);
    mSink.Clear();
    Tick();
    ASSERT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate);
    for (int elapsed = 20; elapsed < 120; elapsed += 20) {
        // Choosing a listen point is a cheap way to ask for a tick inside the wait. Point 3 is not
        // on this unit, so nothing has to be dropped.
        Send(panel, unit, 4197, {3});
        TickAfter(20);
        EXPECT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeUpdate) << elapsed;
    }
    // Ticks at 20, 40, 60, 80 and 100 ms have added nothing to the first mute.
    EXPECT_EQ(Words(1), (std::vector<tWord>{{1541 | Y, 0}})) << "only the mute before 120 ms";
    TickAfter(20);
    ASSERT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeCompletion);

    const size_t cleared = Words(1).size();
    // The second wait is tested the same way at 20, 40 and 60 ms; the tick at 80 ms then brings in
    // the image.
    for (int elapsed = 20; elapsed < 80; elapsed += 20) {
        Send(panel, unit, 4197, {3});
        TickAfter(20);
        EXPECT_EQ(unit->GetCodeLoadState(), cFXManagerNetObject::eCodeLoadBeforeCompletion) << elapsed;
    }
    EXPECT_EQ(Words(1).size(), cleared) << "no image before 80 ms more";
    TickAfter(20);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_EQ(Last(Words(1), 1541 | Y), U);
}

// The envelope ends at exactly 500 ms: a slot that only just fits is cut to
// what is left, without a log; one that fits is kept.
TEST_F(FXManagerTest, GatedReverbEnvelopeIsCutToExactly500msWithoutALogWhereItFits)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    struct sCase {
        int attack;
        int hold;
        int sent;
        int kept;
    };
    // 200 + 300 leaves 0 and 200 + 200 leaves 100, so 101 loses one step. The last two rows add up
    // to exactly 500 and are kept. No log is expected in any row, unlike the case where attack and
    // hold alone exceed the total.
    const sCase cases[] = {{200, 300, 100, 0}, {200, 200, 101, 100}, {100, 100, 300, 300}, {0, 0, 500, 500}};
    for (const sCase& c : cases) {
        Send(panel, unit, M_ALL_SET_CURRENT_STORE,
             Status(4, 14, Slots({{2, StepValue(c.attack)}, {3, StepValue(c.hold)}})));
        Send(panel, unit, 4098 + 4, Word(StepValue(c.sent)));
        EXPECT_EQ(unit->GetSlotValue(4), StepValue(c.kept)) << c.attack << "+" << c.hold << "+" << c.sent;
    }
}

// A crossover pushed towards its limit stops there, and the changed one then
// keeps its spacing from it; a push that cascades keeps every spacing.
TEST_F(FXManagerTest, MultibandCrossoversStopAtTheirLimitsAndKeepTheirSpacingInACascade)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    // The codes of the lowest and highest crossover frequency, turned back into Hz so that the
    // expected values can be calculated.
    const double lo = UWORDToFreq(0x29CB);
    const double hi = UWORDToFreq(0xDA71);

    // Three bands: "Freq 1" stops at its top, "Freq 0" comes back below it.
    Send(panel, unit, M_ALL_SET_CURRENT_STORE,
         Status(4, 30, Slots({{20, FreqToUWORD(100.0)}, {21, FreqToUWORD(1000.0)}})));
    const UWORD sent = FreqToUWORD(10000.0);
    const double f = UWORDToFreq(sent);
    // Makes sure that the push really runs into the top: 2.414 * 10000 is about 24140 Hz.
    ASSERT_LT(hi, 2.414 * f);
    Send(panel, unit, 4098 + 20, Word(sent));
    EXPECT_EQ(unit->GetSlotValue(21), FreqToUWORD(hi));
    // The neighbour could not move far enough, so the slot that was sent gives way and ends below
    // the 10000 Hz asked for.
    EXPECT_EQ(unit->GetSlotValue(20), FreqToUWORD(std::min(0.414 * hi, f)));

    // Four bands: lowering "Freq 2" pushes "Freq 1" down and "Freq 0" to its
    // bottom; "Freq 1" and "Freq 2" then keep their spacing above it.
    Send(panel, unit, M_ALL_SET_CURRENT_STORE,
         Status(4, 29, Slots({{20, FreqToUWORD(100.0)}, {21, FreqToUWORD(1000.0)}, {22, FreqToUWORD(5000.0)}})));
    const UWORD low = FreqToUWORD(60.0);
    const double f2 = UWORDToFreq(low);
    // The push goes down first: 0.414 * 60 is about 24.8 Hz for "Freq 1", and 0.414 of that would
    // be too low for "Freq 0", which stops at its bottom.
    const double f0 = std::max(lo, 0.414 * std::max(lo, 0.414 * f2));
    ASSERT_EQ(f0, lo);
    // Then the spacing is put right upwards from the bottom, so "Freq 1" and in the end the sent
    // "Freq 2" may come out higher than the push alone would leave them.
    const double f1 = std::max(2.414 * f0, std::max(lo, 0.414 * f2));
    Send(panel, unit, 4098 + 22, Word(low));
    EXPECT_EQ(unit->GetSlotValue(20), FreqToUWORD(f0));
    EXPECT_EQ(unit->GetSlotValue(21), FreqToUWORD(f1));
    EXPECT_EQ(unit->GetSlotValue(22), FreqToUWORD(std::max(2.414 * f1, f2)));
}

// At 8190 both words become 0, the second value as well as the size, while 8189 still goes through
// unchanged.
TEST_F(FXManagerTest, SizeLimitedLoadWritesZerosFrom8190AndTheReleaseLawHolds)
{
    MakeUnit(0);
    mSink.Clear();
    mDrivers[0]->SizeLimitedLoad(600, 601, 8189, 77);
    mDrivers[0]->SizeLimitedLoad(600, 601, 8190, 77);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{600 | Y, 8189}, {601 | Y, 77}, {600 | Y, 0}, {601 | Y, 0}}));

    // The release step over the time, as a fraction of unity.
    for (UWORD code : {UWORD(TimeToUWORD(0.001)), UWORD(TimeToUWORD(0.1)), UWORD(TimeToUWORD(2.0))}) {
        const double x = 5.996315346338659e-06 / UWORDToTime(code);
        // Keeps the codes in the range where the law is a plain fraction below unity; the product
        // with 2^23 is then cut, not rounded.
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(ConvertTimeToLinReleaseCoeff(code), ULONG(x * 8388608.0)) << code;
    }
}

// Regen and width steps past the ends of their laws (a recalled status is not
// ranged) take the first or last row.
TEST_F(FXManagerTest, DelayLawsHoldStepsPastTheirEndsToTheFirstOrLastRow)
{
    MakeUnit(0);
    cFXManagerDriver* driver = mDrivers[0];
    EXPECT_EQ(driver->DelayRegenGain(StepValue(21)), driver->DelayRegenGain(StepValue(20)));
    EXPECT_EQ(driver->DelayRegenGain(StepValue(20)), -256);
    EXPECT_EQ(driver->DelayRegenGain(StepValue(0)), -32767);
    const GAIN* last = driver->DelayWidthGains(StepValue(20));
    const GAIN* past = driver->DelayWidthGains(StepValue(21));
    // The two gains of a row are compared by value, whichever row pointer comes back.
    EXPECT_EQ(past[0], last[0]);
    EXPECT_EQ(past[1], last[1]);
}

// A beat delay side of exactly 2700 ms (129600 samples) still fits the delay memory.
TEST_F(FXManagerTest, BeatDelayWritesASideOfExactly2700ms)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    // Program 35 in milliseconds mode, unlinked (as in the tempo test above).
    LoadProgram(unit, 35,
                Slots({{0, 2700}, {1, 300}, {2, StepValue(0)}, {3, StepValue(1)}, {4, StepValue(1)}, {5, 0x29CB},
                       {6, 0xDD2E}, {7, 0xDD2E}, {8, StepValue(2)}, {9, StepValue(0)}, {10, StepValue(0)},
                       {11, StepValue(7)}, {12, StepValue(7)}, {13, StepValue(0)}, {14, StepValue(0)}}));
    // 2700 * 48 = 129600, the longest side that is written. In the tempo test above a side of
    // 144000 samples is left out.
    EXPECT_EQ(Last(Words(0), 513 | Y), 129600);
    EXPECT_EQ(Last(Words(0), 516 | Y), 14400);
}

// The table lookup the effects share holds a step past either end to that end.
TEST_F(FXManagerTest, SharedStepLookupNeverIndexesPastItsTable)
{
    struct sCase {
        int step;
        int index;
    };
    // Steps count from 1 and the table has 20 rows, so step 20 is index 19. Steps of 0 or below
    // take index 0, and 21 or 900 stay at 19.
    for (const sCase& c : {sCase{-5, 0}, sCase{0, 0}, sCase{1, 0}, sCase{20, 19}, sCase{21, 19}, sCase{900, 19}})
        EXPECT_EQ(FXEffectLaws::StepIndex(c.step, 1, 20), c.index) << c.step;
}

// Offset-16 values: a step is the offset over 16 cut toward zero, and a
// two-state slot is off within 15 either side of 0x8000.
TEST_F(FXManagerTest, OffsetStepsCutTowardZeroAndSwitchesAreOffWithin15)
{
    struct sCase {
        UWORD value;
        int step;
        bool on;
    };
    // The values below 0x8000 matter most: 0x7FF8 is -8 and has to give 0, where a plain shift
    // would give -1. 0x7FE1 is -31 and still -1, and 0x7FE0 is -32 and so -2.
    const sCase cases[] = {{0x8000, 0, false}, {0x800F, 0, false}, {0x8010, 1, true},  {0x7FF8, 0, false},
                           {0x7FF1, 0, false}, {0x7FF0, -1, true}, {0x7FE1, -1, true}, {0x7FE0, -2, true}};
    for (const sCase& c : cases) {
        EXPECT_EQ(cFXManagerNetObject::OffsetStep(c.value), c.step) << std::hex << c.value;
        EXPECT_EQ(cFXManagerNetObject::IsSwitchOn(c.value), c.on) << std::hex << c.value;
    }
}
