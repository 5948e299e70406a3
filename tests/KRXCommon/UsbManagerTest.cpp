/*
 * Tests the USB manager's driver table, its transfer cycle, its kick timing and its write
 * recorder, all without hardware. Small test drivers enter themselves in the table when
 * constructed and leave it when destroyed, and a shared journal shows the order in which the cycle
 * calls them. A recorder attached to the manager takes the frames that would go to the device and
 * can also supply the answers that drivers read. The recorder is attached by bare pointer, so the
 * tests detach it before it goes out of scope.
 */
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

#include "support/QZTestFixture.h"

#include <string>
#include <vector>

namespace {

// Records every call the manager makes into a shared journal; `pending`
// transactions are made, one per USBSetup.
class cJournalDriver : public cUSBDriverBase
{
public:
    // The driver enters the manager's table here, so the order of construction is the order of
    // arrival. A null journal records nothing, and a null manager gives a driver that is in no
    // table.
    cJournalDriver(cUSBManager* manager, std::string name, std::vector<std::string>* journal, UBYTE id,
                   UBYTE period = 0)
        : cUSBDriverBase(manager), mName(std::move(name)), mJournal(journal)
    {
        AddDriver(id, period);
    }
    // The manager hands out the drivers' own addresses, so a driver has to leave the table before
    // it dies. The manager must therefore outlive its drivers, which is why each test declares it
    // first.
    ~cJournalDriver() override { RemoveDriver(); }

    // Returning true tells the cycle that a transaction was made and that USBReturn is to follow.
    // The journal gets "a+" for a transaction and "a-" for none.
    bool USBSetup() override
    {
        const bool has = mPending > 0;
        if (mJournal)
            mJournal->push_back(mName + (has ? "+" : "-"));
        if (has)
            --mPending;
        return has;
    }
    void USBReturn() override
    {
        if (mJournal)
            mJournal->push_back(mName + "<");
    }

    int mPending = 0;

private:
    std::string mName;
    std::vector<std::string>* mJournal;
};

// Runs the cycle the way an open device would.
class cCycleManager : public cUSBManager
{
public:
    // The using line makes the cycle callable from a test, because USBStart runs no cycle while
    // there is no device.
    cCycleManager() : cUSBManager("Test") {}
    using cUSBManager::RunTransferCycle;
};

class UsbManagerTest : public cTraceTest
{
};

} // namespace

TEST_F(UsbManagerTest, ConstructedWithoutDevice)
{
    cUSBManager named("/dev/usbrack", "unused");
    EXPECT_STREQ(named.GetDeviceName(), "/dev/usbrack");
    EXPECT_STREQ(named.GetVersion(), "No Device");
    EXPECT_EQ(named.GetDeviceFile(), nullptr);
    EXPECT_FALSE(named.GetFailure());
    EXPECT_EQ(named.GetDriverCount(), 0);

    cUSBManager unnamed(nullptr, nullptr);
    EXPECT_STREQ(unnamed.GetDeviceName(), "Dummy");

    const std::string longName(400, 'x');
    cUSBManager longer(longName.c_str());
    // A name of 400 characters is cut to 255.
    EXPECT_EQ(std::string(longer.GetDeviceName()), std::string(255, 'x'));
}

TEST_F(UsbManagerTest, DriversAreKeptInIdOrderWithEqualIdsInArrivalOrder)
{
    cUSBManager manager("Test");
    cJournalDriver a(&manager, "a", nullptr, 16);
    cJournalDriver b(&manager, "b", nullptr, 32);
    cJournalDriver c(&manager, "c", nullptr, 16);
    cJournalDriver d(&manager, "d", nullptr, 21, 250);

    ASSERT_EQ(manager.GetDriverCount(), 4);
    // The ids arrive as 16, 32, 16, 21. The second 16 goes behind the first and 21 goes before 32,
    // which gives a, c, d, b.
    const cUSBDriverBase* expected[] = {&a, &c, &d, &b};
    const UBYTE ids[] = {16, 16, 21, 32};
    for (UBYTE i = 0; i < 4; ++i) {
        EXPECT_EQ(manager.GetDriver(i), expected[i]) << int(i);
        EXPECT_EQ(manager.GetDriverId(i), ids[i]) << int(i);
    }
    EXPECT_EQ(manager.GetDriverKickPeriod(2), 250);
    // An index past the last driver is answered with null and with id 0xFF, not with an error.
    EXPECT_EQ(manager.GetDriver(4), nullptr);
    EXPECT_EQ(manager.GetDriverId(4), 0xFF);
}

TEST_F(UsbManagerTest, NoDeviceMeansNoCycleAndPinsReadFalse)
{
    cUSBManager manager("Test");
    std::vector<std::string> journal;
    cJournalDriver a(&manager, "a", &journal, 16);
    a.mPending = 3;
    manager.USBStart();
    a.USBStart();
    manager.KickerTick();
    EXPECT_TRUE(journal.empty());
    // The count would have dropped if USBSetup had been called even once.
    EXPECT_EQ(a.mPending, 3);
    for (int pin = 0; pin < 256; ++pin)
        EXPECT_FALSE(manager.USBGetPortPin(UBYTE(pin)));
}

TEST_F(UsbManagerTest, CycleRestartsAtTheLowestIdAfterEveryTransaction)
{
    cCycleManager manager;
    std::vector<std::string> journal;
    cJournalDriver high(&manager, "h", &journal, 21);
    cJournalDriver low(&manager, "l", &journal, 16);
    low.mPending = 1;
    high.mPending = 2;

    manager.RunTransferCycle();

    // The driver with id 16 makes its one transaction, then has nothing. Each transaction of id 21
    // sends the cycle back to id 16, so "l-" stands before every later "h". The cycle ends after a
    // full pass in which no driver had anything to send.
    const std::vector<std::string> expected = {"l+", "l<", "l-", "h+", "h<", "l-", "h+", "h<", "l-", "h-"};
    EXPECT_EQ(journal, expected);
}

TEST_F(UsbManagerTest, KickFlagFollowsThePeriod)
{
    cUSBManager manager("Test");
    cJournalDriver everySecond(&manager, "a", nullptr, 21, 2);
    cJournalDriver never(&manager, "b", nullptr, 16, 0);
    std::vector<bool> kicks;
    for (int tick = 0; tick < 6; ++tick) {
        manager.KickerTick();
        kicks.push_back(everySecond.GetKick());
        // The test clears the flag itself, so a true at the next reading must come from a new
        // tick. Period 2 gives ticks 2, 4 and 6, and period 0 never kicks.
        everySecond.SetKick(false);
        EXPECT_FALSE(never.GetKick());
    }
    EXPECT_EQ(kicks, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST_F(UsbManagerTest, RemoveAndAddAgain)
{
    cUSBManager manager("Test");
    {
        // The inner scope destroys the driver, and its destructor empties the table.
        cJournalDriver only(&manager, "a", nullptr, 16);
        EXPECT_EQ(manager.GetDriverCount(), 1);
    }
    EXPECT_EQ(manager.GetDriverCount(), 0);
    EXPECT_EQ(manager.GetDriver(0), nullptr);
    EXPECT_EQ(manager.GetDriverId(0), 0xFF);

    cJournalDriver again(&manager, "b", nullptr, 37, 1);
    EXPECT_EQ(manager.GetDriverCount(), 1);
    EXPECT_EQ(manager.GetDriver(0), &again);

    // Made without a manager, this driver is in no table, so asking the manager to remove it must
    // log the error and leave the one real entry alone.
    cJournalDriver stranger(nullptr, "x", nullptr, 1);
    ExpectError("Test - USB Driver not in list!");
    manager.RemoveDriver(&stranger);
    EXPECT_EQ(manager.GetDriverCount(), 1);
    EXPECT_EQ(manager.GetDriver(0), &again);
}

TEST_F(UsbManagerTest, MiddleRemovalMovesLaterEntriesDown)
{
    cUSBManager manager("Test");
    cJournalDriver a(&manager, "a", nullptr, 1);
    // Made on the heap so that it can be destroyed while its neighbours on both sides stay.
    auto* b = new cJournalDriver(&manager, "b", nullptr, 2);
    cJournalDriver c(&manager, "c", nullptr, 3);
    delete b;
    ASSERT_EQ(manager.GetDriverCount(), 2);
    EXPECT_EQ(manager.GetDriver(0), &a);
    EXPECT_EQ(manager.GetDriver(1), &c);
    EXPECT_EQ(manager.GetDriverId(1), 3);
    // The slot freed at the end of the table reads as empty again, with no stale copy of the last
    // id.
    EXPECT_EQ(manager.GetDriverId(2), 0xFF);
}

TEST_F(UsbManagerTest, FullTableRefusesTheSixtyFifthDriver)
{
    cUSBManager manager("Rack");
    std::vector<std::unique_ptr<cJournalDriver>> drivers;
    for (int i = 0; i < cUSBManager::kMaxDrivers; ++i)
        drivers.emplace_back(new cJournalDriver(&manager, "d", nullptr, UBYTE(i)));
    EXPECT_EQ(manager.GetDriverCount(), 64);

    ExpectError("Rack - No room for USB Driver!");
    {
        // Id 0 would sort near the front, so the loop looks for the driver in every slot and not
        // only in the last one.
        cJournalDriver extra(&manager, "extra", nullptr, 0);
        EXPECT_EQ(manager.GetDriverCount(), 64);
        for (UBYTE i = 0; i < 64; ++i)
            EXPECT_NE(manager.GetDriver(i), &extra);
    }
    // The refused driver's destruction touched nobody else.
    EXPECT_EQ(manager.GetDriverCount(), 64);
    // The refused driver still calls RemoveDriver when destroyed, and that must not log an error
    // although it was never in the table.
    EXPECT_EQ(ErrorCount("USB Driver not in list"), 0);
}

TEST_F(UsbManagerTest, PortPinCommandReachesTheRecorder)
{
    cUSBManager manager("Test");
    cUSBRecordingSink sink;
    manager.SetWriteRecorder(&sink);
    manager.USBSetPortPin(7, true);
    manager.USBSetPortPin(3, false);
    const auto frames = sink.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // Only the last two bytes differ between the frames: the pin number, then 1 or 0 for its
    // state.
    EXPECT_EQ(frames[0].mBytes, (std::vector<UBYTE>{0x00, 0x05, 0x0B, 7, 1}));
    EXPECT_EQ(frames[1].mBytes, (std::vector<UBYTE>{0x00, 0x05, 0x0B, 3, 0}));

    // With the recorder detached and no device, the next pin command goes nowhere and the sink
    // keeps its two frames.
    manager.SetWriteRecorder(nullptr);
    manager.USBSetPortPin(1, true);
    EXPECT_EQ(sink.Frames().size(), 2u);
}

namespace {
// Reads one answer of a given length through the seam.
class cReadingDriver : public cUSBDriverBase
{
public:
    // AddDriver is not called, so reading a frame does not depend on a place in the table.
    explicit cReadingDriver(cUSBManager* manager) : cUSBDriverBase(manager) {}
    bool USBSetup() override { return false; }
    // The size of the vector is the length asked for, so the caller sizes it before the call.
    bool Read(UBYTE id, std::vector<UBYTE>& bytes) { return ReadFrame(id, bytes.data(), UWORD(bytes.size())); }
};
} // namespace

TEST_F(UsbManagerTest, ARecorderCanStandInForTheDevicesAnswers)
{
    cUSBManager manager("Test");
    cReadingDriver driver(&manager);
    std::vector<UBYTE> bytes(3, 0);
    EXPECT_FALSE(driver.Read(7, bytes)) << "no device and no recorder: nothing to read";

    cUSBRecordingSink sink;
    manager.SetWriteRecorder(&sink);
    sink.InjectRead(7, {1, 2, 3});
    sink.InjectRead(9, {9, 9, 9});
    sink.InjectRead(7, {4, 5});
    EXPECT_TRUE(driver.Read(7, bytes));
    EXPECT_EQ(bytes, (std::vector<UBYTE>{1, 2, 3}));
    // A block of another length is taken and the read fails; another driver's blocks wait.
    EXPECT_FALSE(driver.Read(7, bytes));
    EXPECT_EQ(bytes, (std::vector<UBYTE>{1, 2, 3}));
    // The two-byte block for id 7 was used up by the failed read, which leaves only the block for
    // id 9.
    EXPECT_EQ(sink.PendingReads(), 1);
    EXPECT_TRUE(driver.Read(9, bytes));
    EXPECT_EQ(bytes, (std::vector<UBYTE>{9, 9, 9}));
    EXPECT_FALSE(driver.Read(9, bytes));
    // The sink is declared after the manager and so is destroyed first; detaching it here leaves
    // the manager no dangling pointer.
    manager.SetWriteRecorder(nullptr);
}
