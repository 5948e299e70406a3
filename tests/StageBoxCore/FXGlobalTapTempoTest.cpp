/*
 * Drives the global tap tempo object with messages from probe objects and reads back its period,
 * its lock, the words it sends to the monitor core and what it passes on to linked probes. The
 * later tests add an effect unit running program 35, whose lock makes it follow the global time. A
 * change reaches the tap object at once, but the unit takes it on a later tick, so those tests
 * check the slots both before and after moving the clock. Recorded words and received messages
 * pile up in shared fixture state, so they are cleared before each action whose output is checked.
 */
#include "FXTestSupport.h"

namespace {

using FXGlobalTapTempoTest = cFXTest;

} // namespace

TEST_F(FXGlobalTapTempoTest, FreshStoreWritesTheDefaultPeriodAndClampsWhatItIsSent)
{
    // Rebuilt on a fresh image: 500 ms, 24000 samples, written twice over.
    mOwned.clear();
    // The tap object was built on *mStorage, so the owned objects are dropped before the storage
    // they refer to.
    mStorage.reset();
    // The file has to go before OpenStorage(), because stored values survive a reopening and an
    // old period would be read instead of the default.
    QFile::remove(TempPath() + "/Audio Core SRAM");
    OpenStorage();
    mSink.Clear();
    mTap = Own(std::make_unique<cFXGlobalTapTempo>(mMonitorCore.get(), *mStorage));
    EXPECT_STREQ(mTap->GetObjectName(), "FX Global Tap Tempo");
    EXPECT_EQ(mTap->GetGlobalMs(), 500);
    EXPECT_FALSE(mTap->GetLock());
    // Both words carry twice the period in samples: 500 ms at 48 samples per ms is 24000, doubled
    // 48000.
    EXPECT_EQ(MonitorWords(), (std::vector<tWord>{{4608 | Y, 48000}, {4609 | Y, 48000}}));

    cProbeNetObject* panel = Probe("Panel", 2);
    cProbeNetObject* other = Probe("Other", 2);
    for (cProbeNetObject* p : {panel, other})
        for (UWORD m : {UWORD(4096), UWORD(4097)})
            CreateAssignmentsUtility(mTap->GetObjectName(), m, p->GetObjectName(), m, false, 0, 0);
    Pump();
    panel->ClearReceived();
    other->ClearReceived();

    // The sender hears back when its value was altered by the clamp, while the other probe hears
    // of a stored value that changed.
    struct sCase {
        UWORD sent;
        UWORD stored;
        size_t toSender;
        size_t toOther;
    };
    // The order matters, since each row starts from the period the last one left: 2700 sent after
    // 3000 was cut to 2700 changes nothing, so nobody is told. 1 is raised to 5 and told to both,
    // and 800 is in range and told to the other probe alone.
    const sCase cases[] = {{3000, 2700, 1, 1}, {2700, 2700, 0, 0}, {1, 5, 1, 1}, {800, 800, 0, 1}};
    for (const sCase& c : cases) {
        panel->ClearReceived();
        other->ClearReceived();
        mSink.Clear();
        Send(panel, mTap, 4096, Word(c.sent));
        EXPECT_EQ(mTap->GetGlobalMs(), c.stored);
        EXPECT_EQ(panel->ReceivedWithMethod(4096).size(), c.toSender) << c.sent;
        ASSERT_EQ(other->ReceivedWithMethod(4096).size(), c.toOther) << c.sent;
        // toOther also stands for "the period changed", so it decides here whether a passed-on
        // value and two monitor words are expected.
        if (c.toOther) {
            EXPECT_EQ(cProbeNetObject::Bytes(other->ReceivedWithMethod(4096)[0]), Word(c.stored));
        }
        const size_t writes = c.toOther ? 2 : 0;
        EXPECT_EQ(MonitorWords().size(), writes);
        if (writes) {
            // For the first row this is 2 * 48 * 2700 = 259200.
            EXPECT_EQ(MonitorWords()[1], tWord(4609 | Y, 2 * 48 * ULONG(c.stored)));
        }
    }

    // A lock byte of 2 is logged but still counts as true, and it is passed on to the other probe.
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    Send(panel, mTap, 4097, {2});
    EXPECT_TRUE(mTap->GetLock());
    EXPECT_EQ(other->ReceivedWithMethod(4097).size(), 1u);
    ExpectError("Message too short");
    // One byte cannot hold the two-byte period, so the 800 from the last row has to stay.
    Send(panel, mTap, 4096, {1});
    EXPECT_EQ(mTap->GetGlobalMs(), 800);
    Send(panel, mTap, 4097, {});
    EXPECT_TRUE(mTap->GetLock());
    EXPECT_EQ(other->ReceivedWithMethod(4097).size(), 1u) << "a lock without its byte is not passed on";

    // 60 BPM would be 1000 ms, yet this call leaves the period at 800. The next one does change
    // it, lock on or not: 60000 / 120 = 500.
    mTap->SetGlobalBPMFromMIDI(60);
    EXPECT_EQ(mTap->GetGlobalMs(), 800);
    mTap->SetGlobalMsFromBPM(120);
    EXPECT_EQ(mTap->GetGlobalMs(), 500);
}

// The status block is the period in two bytes, high byte first, then the lock byte. Unlike a
// single period message it is not clamped: 4000 is kept here although a message stops at 2700.
TEST_F(FXGlobalTapTempoTest, StatusIsTakenAsItIsAndRecallsHonourTheFilter)
{
    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, mTap, M_ALL_SET_CURRENT_STORE, {0x0F, 0xA0, 1});
    EXPECT_EQ(mTap->GetGlobalMs(), 4000);
    EXPECT_TRUE(mTap->GetLock());
    // 2 * 48 * 4000 = 384000, so the unclamped period goes to the core as well.
    EXPECT_EQ(MonitorWords().back(), tWord(4609 | Y, 384000));
    Send(scene, mTap, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0)), (tBytes{0x0F, 0xA0, 1}));

    mTap->SetRecallFilter(true);
    // 0x01F4 is 500. With the filter set this recall leaves 4000 in place, and the same block is
    // taken once the filter is off.
    Send(scene, mTap, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x01, 0xF4, 0});
    EXPECT_EQ(mTap->GetGlobalMs(), 4000);
    mTap->SetRecallFilter(false);
    Send(scene, mTap, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x01, 0xF4, 0});
    EXPECT_EQ(mTap->GetGlobalMs(), 500);
    ExpectError("Message too short");
    // The second cut holds a whole period (0x03E8 = 1000) but no lock byte. Staying at 500 shows
    // that a short block is refused as a whole, not applied in part.
    for (const tBytes& cut : {tBytes{0x01}, tBytes{0x03, 0xE8}}) {
        Send(scene, mTap, M_ALL_SET_CURRENT_STORE, cut);
        EXPECT_EQ(mTap->GetGlobalMs(), 500) << cut.size();
    }
}

TEST_F(FXGlobalTapTempoTest, LockedBeatDelayFollowsTheGlobalTimeOnItsNextTick)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 48);
    // The load a new unit starts with is run to its end first, so that LoadProgram() begins from
    // an idle unit.
    RunLoad(unit);
    // Program 35: 0/1 delays, 10 lock, 11/12 notes at a dotted whole.
    LoadProgram(unit, 35, Slots({{0, 300}, {1, 300}, {10, StepValue(1)}, {11, StepValue(13)}, {12, StepValue(13)},
                                 {13, StepValue(1)}}));
    // Slot values travel on method 4098 plus the slot number, so these two links watch both delay
    // slots.
    for (UWORD m : {UWORD(4098), UWORD(4099)})
        CreateAssignmentsUtility(unit->GetObjectName(), m, panel->GetObjectName(), m, false, 0, 0);
    Pump();
    // A load alone leaves the unit's own time; turning the lock on takes the global one.
    TickAfter(20, 2);
    EXPECT_EQ(unit->GetSlotValue(0), 300);
    // The loaded status already has the lock on, so it is turned off first; otherwise turning it
    // on would be no change.
    Send(panel, unit, 4098 + 10, Word(StepValue(0)));
    TickAfter(20, 6);
    Send(panel, unit, 4098 + 10, Word(StepValue(1)));
    TickAfter(20, 6);
    EXPECT_EQ(unit->GetSlotValue(0), 500);
    EXPECT_EQ(unit->GetSlotValue(1), 500);
    panel->ClearReceived();

    // This message goes to the tap object, not to the unit, which is why the slot still reads 500
    // until the clock moves.
    Send(panel, mTap, 4096, Word(2500));
    EXPECT_EQ(unit->GetSlotValue(0), 500) << "taken on the unit's tick";
    mSink.Clear();
    TickAfter(20);
    EXPECT_EQ(unit->GetSlotValue(0), 2500);
    EXPECT_EQ(unit->GetSlotValue(1), 2500);
    // The tempo follows from the delay: 60000 / 2500 = 24 BPM, and the loaded note step 13 is cut
    // to 7.
    EXPECT_EQ(unit->GetSlotValue(11), StepValue(7)) << "24 BPM holds nothing longer than a quarter";
    EXPECT_EQ(cProbeNetObject::Bytes(panel->ReceivedWithMethod(4098).at(0)), Word(2500));
    EXPECT_EQ(cProbeNetObject::Bytes(panel->ReceivedWithMethod(4099).at(0)), Word(2500));
    // 2500 ms * 48 samples per ms = 120000.
    EXPECT_EQ(Last(Words(0), 513 | Y), 120000) << "the ramp starts in the same tick";

    // Lock off: the unit keeps its own time.
    TickAfter(20, 5);
    Send(panel, unit, 4098 + 10, Word(StepValue(0)));
    TickAfter(20, 2);
    Send(panel, mTap, 4096, Word(1000));
    TickAfter(20, 2);
    EXPECT_EQ(unit->GetSlotValue(0), 2500);
}

// Each way the global time changes (a panel's message, a scene's status, the
// tempo in BPM, and any of them during a program load) reaches a locked unit
// on its next tick after the change (after the load's end for one made during
// it), though the unit is ticked only when asked.
TEST_F(FXGlobalTapTempoTest, EveryChangeOfTheGlobalTimeReachesALockedUnitOnItsNextTick)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    cProbeNetObject* scene = Probe("Tap Scene", 0);
    RunLoad(unit);
    const std::vector<UWORD> locked = Slots({{0, 300}, {1, 300}, {10, StepValue(1)}, {11, StepValue(13)},
                                             {12, StepValue(13)}, {13, StepValue(1)}});
    LoadProgram(unit, 35, locked);
    // A load alone leaves the unit's own time; the lock turned on takes the global one.
    Send(panel, unit, 4098 + 10, Word(StepValue(0)));
    TickAfter(20, 6);
    Send(panel, unit, 4098 + 10, Word(StepValue(1)));
    TickAfter(20, 6);
    // Without this the test would prove little: a unit ticked regardless would pick up the new
    // time even if no change had asked for a tick.
    ASSERT_TRUE(unit->IsTickedOnlyWhenMarked());
    ASSERT_EQ(unit->GetSlotValue(0), 500);

    struct sCase {
        const char* writer;
        std::function<void()> change;
        UWORD ms;
        bool duringALoad;
    };
    // Each period differs from the one before, so that each row is a real change. 100 BPM gives
    // 600 ms, 150 BPM gives 400 ms and the status bytes 0x03E8 are 1000 ms.
    const sCase cases[] = {
        {"message", [&] { Send(panel, mTap, 4096, Word(2500)); }, 2500, false},
        {"status", [&] { Send(scene, mTap, M_ALL_SET_CURRENT_STORE, {0x03, 0xE8, 1}); }, 1000, false},
        {"BPM", [&] { mTap->SetGlobalMsFromBPM(100); }, 600, false},
        {"message during a load", [&] { Send(panel, mTap, 4096, Word(1500)); }, 1500, true},
        {"BPM during a load", [&] { mTap->SetGlobalMsFromBPM(150); }, 400, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.writer);
        // Nothing left for the unit from what came before.
        TickAfter(20, 6);
        if (c.duringALoad) {
            // The same program again: the unit reloads, keeping its slots.
            Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 36, locked));
            // A status for the program already stored starts no reload. Going by way of program
            // 36, with no tick in between, leaves a reload pending while the stored program is 35
            // again.
            Send(scene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 35, locked));
            TickAfter(20);
            ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
        }
        // Read here rather than assumed, since the statuses sent for a reload have written the
        // slots again.
        const UWORD before = unit->GetSlotValue(0);
        c.change();
        ASSERT_EQ(mTap->GetGlobalMs(), c.ms);
        EXPECT_EQ(unit->GetSlotValue(0), before) << "taken on the unit's tick";
        if (c.duringALoad) {
            // At most 40 ticks of 20 ms, well beyond the 120 ms and 80 ms waits of a load, so a
            // load that never ends fails the next check instead of hanging the test.
            for (int i = 0; i < 40 && unit->GetIFXProgramState() != cFXManagerNetObject::PROGRAM_IDLE; ++i)
                TickAfter(20);
            ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
        }
        TickAfter(20);
        EXPECT_EQ(unit->GetSlotValue(0), c.ms);
        EXPECT_EQ(unit->GetSlotValue(1), c.ms);
    }
}

// A recalled status that keeps the lock on takes the global time again, though
// neither the lock nor the global time changed; a global time stored beyond
// the delays' range reaches both sides within it.
TEST_F(FXGlobalTapTempoTest, ARecalledLockTakesTheGlobalTimeAgainWithinTheDelaysRange)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* tapScene = Probe("Tap Scene", 0);
    RunLoad(unit);
    const std::vector<UWORD> locked = Slots({{0, 300}, {1, 300}, {10, StepValue(1)}, {11, StepValue(13)},
                                             {12, StepValue(13)}, {13, StepValue(1)}});
    LoadProgram(unit, 35, locked);
    TickAfter(20, 6);
    ASSERT_EQ(unit->GetSlotValue(0), 300) << "a load alone leaves the unit's own time";

    // The block writes 300 into both delays again and leaves the lock as it was, so the 500 seen
    // after one tick can only come from the global time.
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, 35, locked));
    TickAfter(20);
    EXPECT_EQ(unit->GetSlotValue(0), 500);
    EXPECT_EQ(unit->GetSlotValue(1), 500);
    TickAfter(20, 6);

    // A status is the way to store 4000, because a message would be clamped to 2700 in the tap
    // object and the unit's own limit would go untested.
    Send(tapScene, mTap, M_ALL_SET_CURRENT_STORE, {0x0F, 0xA0, 1});
    ASSERT_EQ(mTap->GetGlobalMs(), 4000);
    TickAfter(20);
    EXPECT_EQ(unit->GetSlotValue(0), 2700);
    EXPECT_EQ(unit->GetSlotValue(1), 2700);
}
