/*
 * Checks the path of expander status from stored settings to the application. The net object turns
 * the settings of a marked port into a 26-byte record on the next tick, and the status manager
 * splits that record into one-byte parameters and wraps each connection or card change in a pair
 * of application calls. Stereo link flags take a separate path, singly or as one versioned block,
 * and are kept in the fixture's storage. Each test drives these objects by sending methods
 * numbered from 4096 and comparing what probe objects receive.
 */
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/CorvexNetObject.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusApplication.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"

#include "ExpanderTestSupport.h"

#include <string>

namespace {

using tInforms = std::vector<std::pair<UWORD, tExpanderBytes>>;

// Writes down the application calls a status manager makes, in order.
class cRecordingApplication : public cCorvexStatusApplication
{
public:
    // Runs while the manager still holds the old value, so the snapshot taken here shows the state
    // before the change; the one in the matching changed call shows the state after it.
    void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE port) override
    {
        mCalls.push_back(std::string("changing ") + std::to_string(port) + " " + Snapshot(manager, port));
    }
    void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE port) override
    {
        mCalls.push_back(std::string("changed ") + std::to_string(port) + " " + Snapshot(manager, port));
    }
    // Connection and the four cards as the manager holds them at the call.
    static std::string Snapshot(cCorvexStatusManager* manager, UBYTE port)
    {
        // A connected port with cards 1, 0, 3 and 0 reads "c1030"; an absent port without cards
        // reads "-0000".
        std::string s = manager->IsDeviceConnected(port) ? "c" : "-";
        for (UBYTE slot = 0; slot < 4; ++slot)
            s += std::to_string(manager->GetCardType(port, slot));
        return s;
    }
    std::vector<std::string> mCalls;
};

class CorvexNetObjectTest : public cExpanderTest
{
protected:
    // The name decides which settings ports the object reads: the default one maps its ports 0 and
    // 1 to the same numbers, while the Surface name maps them to 2 and 3. The returned object
    // belongs to the driver, so it must not be used once the driver is dropped.
    cCorvexNetObject* Make(const char* name = "Stagebox Corvex NetObject")
    {
        mDriver = Own(std::make_unique<cCorvexDriver>(nullptr, name, *mStorage, 1, 33, false, false));
        return mDriver->GetNetObject();
    }
    // Writes only the slots given. A slot left out keeps whatever an earlier call stored, so
    // removing a card takes an explicit 0.
    static void SetExpander(int port, bool connected, std::vector<unsigned> cards)
    {
        QSettings settings;
        settings.setValue(QString("Zv32 %1 Connected").arg(port), connected);
        for (size_t s = 0; s < cards.size(); ++s)
            settings.setValue(QString("Zv32 %1/Slot %2 CardId").arg(port).arg(s), cards[s]);
    }
    // Builds the record the net object is expected to publish for a port. Cards occupy bytes 22 to
    // 25, so at most four may be passed. Without a connection bytes 10 and 13 both stay 255; with
    // one, byte 10 becomes 1 and byte 13 keeps 255.
    static tExpanderBytes Record(UBYTE port, bool connected, std::vector<UBYTE> cards)
    {
        tExpanderBytes r(26, 0);
        r[0] = port;
        r[10] = 255;
        r[13] = 255;
        if (connected) {
            r[9] = 1;
            r[10] = 1;
            r[15] = 1;
            r[16] = 1;
            r[18] = 1;
        }
        for (size_t s = 0; s < cards.size(); ++s)
            r[22 + s] = cards[s];
        return r;
    }
    // Borrowed pointer to the driver of the latest Make; ownership went to Own.
    cCorvexDriver* mDriver = nullptr;
};

} // namespace

TEST_F(CorvexNetObjectTest, DeviceRecordsComeFromTheSettingsOnTheNextTick)
{
    cCorvexNetObject* object = Make();
    EXPECT_EQ(object->GetNumberOfParameters(), 23);
    cProbeNetObject* screen = Probe("Screen", 23);
    // Covers methods 4096 to 4118: twenty stereo pairs, then the local status at 4116 and the port
    // records at 4117 and 4118.
    Listen(object->GetObjectName(), screen, 4096, 23);
    SetExpander(1, true, {1});
    Tick();
    EXPECT_TRUE(Informed(screen).empty()) << "nothing is published until a port is marked";

    mDriver->GetNetObject()->CorvexDeviceStatusChanged(1);
    object->CorvexDeviceStatusChanged(7); // no such port: ignored
    EXPECT_TRUE(Informed(screen).empty()) << "marking only marks";
    Tick();
    // Spelled out byte by byte, which pins the layout independently of Record. Slots 1 to 3 were
    // never written to the settings and read as 0.
    const tExpanderBytes expected = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 255, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(Informed(screen), (tInforms{{4118, expected}}));

    // Both ports and the local status in one tick go out in that order; a
    // missing setting reads as not connected with no cards.
    screen->ClearReceived();
    object->CorvexDeviceStatusChanged(0);
    object->CorvexDeviceStatusChanged(1);
    object->CorvexLocalStatusChanged();
    Tick();
    EXPECT_EQ(Informed(screen), (tInforms{{4117, Record(0, false, {})}, {4118, expected}, {4116, {0, 0, 0, 0, 0}}}));
    screen->ClearReceived();
    Tick();
    EXPECT_TRUE(Informed(screen).empty());

    // A link made later is answered with the current record at once.
    cProbeNetObject* late = Probe("Late", 23);
    CreateAssignmentsUtility(object->GetObjectName(), 4118, "Late", 4118, false, 0, 1);
    Pump();
    EXPECT_EQ(late->DataReceivedWithMethod(4118), std::vector<tExpanderBytes>{expected});
}

TEST_F(CorvexNetObjectTest, TheSurfaceLinkReadsPortsTwoAndThree)
{
    // Port 0 gets four cards of type 1 as a decoy: they would show up in the results below if the
    // Surface object read port 0 instead of port 2.
    SetExpander(0, true, {1, 1, 1, 1});
    SetExpander(2, true, {3, 0, 4});
    SetExpander(3, false, {2});
    cCorvexNetObject* object = Make("Surface Corvex NetObject");
    const sDiscoveredCorvexDevice first = object->LoadDeviceDetailsFromSettings(0);
    const sDiscoveredCorvexDevice second = object->LoadDeviceDetailsFromSettings(1);
    EXPECT_TRUE(first.mPresent);
    EXPECT_EQ(first.mCardType[0], 3);
    EXPECT_EQ(first.mCardType[2], 4);
    EXPECT_FALSE(second.mPresent);
    EXPECT_EQ(second.mDeviceType, 255);
    // The card is still read although the port is not connected.
    EXPECT_EQ(second.mCardType[0], 2);
}

TEST_F(CorvexNetObjectTest, StereoLinksAreStoredAndTravelAsTheStatusBlock)
{
    cCorvexNetObject* object = Make();
    cProbeNetObject* ui = Probe("UI");
    cProbeNetObject* screen = Probe("Screen", 23);
    Listen(object->GetObjectName(), screen, 4096, 20);
    // A single pair is set through method 4096 plus its index, here pair 5.
    Send(ui, object, 4096 + 5, {1});
    EXPECT_TRUE(mDriver->GetStereoLink(5));

    // One version byte followed by twenty flags, so the flag of pair n sits at byte 1 + n.
    tExpanderBytes block(21, 0);
    block[0] = 1;
    block[1 + 5] = 1;
    block[1 + 3] = 1;
    screen->ClearReceived();
    Send(ui, object, M_ALL_SET_CURRENT_STORE, block);
    // Pair 5 was already set by the single message, so only pair 3 is sent out, as 4096 + 3 =
    // 4099.
    EXPECT_EQ(Informed(screen), (tInforms{{4099, {1}}})) << "only the pair that changed";

    block[0] = 2;
    block[1 + 7] = 1;
    ExpectError("Mismatched version numbers");
    Send(ui, object, M_ALL_SET_CURRENT_STORE, block);
    ExpectError("Needed: 21");
    // The version is right but two bytes are short of the 21 needed. Both this block and the
    // version 2 one are refused whole, so pair 7 stays clear and pair 3 keeps its flag.
    Send(ui, object, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_FALSE(object->GetStereoLink(7));
    EXPECT_TRUE(object->GetStereoLink(3));

    Send(ui, object, M_ALL_GET_CURRENT_STORE, {});
    tExpanderBytes stored(21, 0);
    stored[0] = 1;
    stored[1 + 3] = 1;
    stored[1 + 5] = 1;
    EXPECT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK), std::vector<tExpanderBytes>{stored});

    // The flags survive a restart.
    Drop(mDriver);
    // The driver was built on the old storage object, so it is dropped before the storage is
    // opened again.
    OpenStorage();
    object = Make();
    EXPECT_TRUE(object->GetStereoLink(3));
    EXPECT_FALSE(object->GetStereoLink(4));

    // Valid pairs are 0 to 19; anything outside logs an error and reads as not linked.
    ExpectError("ChannelPair = 20 out-of-range");
    EXPECT_FALSE(object->GetStereoLink(20));
}

TEST_F(CorvexNetObjectTest, StatusManagerSplitsRecordsAndWrapsConnectionAndCardChanges)
{
    cRecordingApplication app;
    auto* manager = Own(std::make_unique<cCorvexStatusManager>(&app, "Stagebox Corvex Status Manager"));
    EXPECT_EQ(manager->GetNumberOfParameters(), 26);
    cProbeNetObject* link = Probe("Link", 23);
    cProbeNetObject* screen = Probe("Screen", 26);
    Listen(manager->GetObjectName(), screen, 4098, 24);

    // Connection and two cards: three wrapped changes, connection first.
    Send(link, manager, 4096, Record(0, true, {1, 0, 3}));
    // Slot 1 is 0 before and after, so it causes no calls. Each changed snapshot equals the next
    // changing one, which shows that changes are applied one at a time rather than the whole
    // record at once.
    EXPECT_EQ(app.mCalls, (std::vector<std::string>{"changing 0 -0000", "changed 0 c0000", "changing 0 c0000",
                                                    "changed 0 c1000", "changing 0 c1000", "changed 0 c1030"}));
    EXPECT_TRUE(manager->IsDeviceConnected(0));
    EXPECT_FALSE(manager->IsDeviceConnected(1));
    const tInforms all = Informed(screen);
    EXPECT_EQ(all.front(), (std::pair<UWORD, tExpanderBytes>{4098, {1}}));

    // The same record again: nothing.
    app.mCalls.clear();
    screen->ClearReceived();
    Send(link, manager, 4096, Record(0, true, {1, 0, 3}));
    EXPECT_TRUE(app.mCalls.empty());
    EXPECT_TRUE(Informed(screen).empty());

    // Only slot 2 of port 1 changes: one call each way and all four cards informed.
    Send(link, manager, 4097, Record(1, false, {0, 0, 5}));
    EXPECT_EQ(app.mCalls, (std::vector<std::string>{"changing 1 -0000", "changed 1 -0050"}));
    // Card types sit at 4114 + 4 * port + slot, so port 1 covers 4118 to 4121. The connection did
    // not change and is not sent.
    EXPECT_EQ(Informed(screen), (tInforms{{4118, {0}}, {4119, {0}}, {4120, {5}}, {4121, {0}}}));

    // A link byte of 5 is kept as 1; a later 1 changes nothing.
    screen->ClearReceived();
    tExpanderBytes record = Record(0, true, {1, 0, 3});
    // Byte 18 already held 1, and any nonzero value is normalised to 1 before the comparison, so 5
    // is no change. Byte 19 goes from 0 to 9 and is therefore published, as 1.
    record[18] = 5;
    Send(link, manager, 4096, record);
    EXPECT_TRUE(Informed(screen).empty());
    record[19] = 9;
    Send(link, manager, 4096, record);
    EXPECT_EQ(Informed(screen), (tInforms{{4113 - 1, {1}}})) << "link B of port 0";

    // A record cut short is refused whole.
    app.mCalls.clear();
    ExpectError("Needed: 26");
    Send(link, manager, 4096, tExpanderBytes(10, 0));
    EXPECT_TRUE(app.mCalls.empty());
    EXPECT_TRUE(manager->IsDeviceConnected(0));
}

TEST_F(CorvexNetObjectTest, StatusManagerQueriesAndSingleParameters)
{
    cRecordingApplication app;
    auto* manager = Own(std::make_unique<cCorvexStatusManager>(&app, "Surface Corvex Status Manager"));
    struct sCase {
        UBYTE type;
        bool analogue, digital, fitted;
    };
    const sCase cases[] = {{0, false, false, false}, {1, true, false, true},  {2, false, false, true},
                           {3, false, true, true},   {4, false, false, true}, {5, true, false, true},
                           {6, false, false, true},  {7, false, false, true}};
    cProbeNetObject* ui = Probe("UI");
    for (const sCase& c : cases) {
        Send(ui, manager, 4114 + 4 + 3, {c.type}); // port 1, slot 3
        EXPECT_EQ(manager->IsAnalogueInputCard(1, 3), c.analogue) << int(c.type);
        EXPECT_EQ(manager->IsDigitalInputCard(1, 3), c.digital) << int(c.type);
        EXPECT_EQ(manager->IsCardFitted(1, 3), c.fitted) << int(c.type);
    }
    // The slot starts at 0, so the first case changes nothing; the other seven each give a
    // changing and a changed call, 14 in all.
    EXPECT_EQ(app.mCalls.size(), 2u * 7) << "each change of card wrapped once";
    app.mCalls.clear();
    // Returns whether the state changed: the port is already absent, so false does nothing, while
    // true triggers one pair of calls.
    EXPECT_FALSE(manager->UpdateDevicePresent(0, false));
    EXPECT_TRUE(manager->UpdateDevicePresent(0, true));
    EXPECT_EQ(app.mCalls.size(), 2u);
    // Board ids have one parameter per port starting at 4100, so 4101 belongs to port 1.
    Send(ui, manager, 4100 + 1, {42});
    EXPECT_EQ(manager->GetDeviceStatus(1).mBoardId, 42);

    // A link made later is answered with the one-byte value.
    cProbeNetObject* late = Probe("Late", 26);
    CreateAssignmentsUtility(manager->GetObjectName(), 4101, "Late", 4101, false, 0, 1);
    CreateAssignmentsUtility(manager->GetObjectName(), 4121, "Late", 4121, false, 0, 1);
    Pump();
    EXPECT_EQ(late->DataReceivedWithMethod(4101), std::vector<tExpanderBytes>{{42}});
    // 7 is the type left in port 1, slot 3 by the last case of the loop.
    EXPECT_EQ(late->DataReceivedWithMethod(4121), std::vector<tExpanderBytes>{{7}});
}

TEST_F(CorvexNetObjectTest, TheOfflineExpanderReachesTheStatusManagerThroughItsLinks)
{
    SetExpander(1, true, {1, 4});
    Make();
    cRecordingApplication app;
    auto* manager = Own(std::make_unique<cCorvexStatusManager>(&app, "Stagebox Corvex Status Manager"));
    manager->CreateAssignments("Stagebox Corvex NetObject");
    LinkAll();
    EXPECT_TRUE(manager->IsDeviceConnected(1)) << "the link asked for the current record";
    EXPECT_TRUE(manager->IsAnalogueInputCard(1, 0));
    EXPECT_EQ(manager->GetCardType(1, 1), 4);

    // The rack identity loads a changed expander: the next tick carries it.
    SetExpander(1, false, {0, 0});
    cCorvexDeviceManager deviceManager(mDriver);
    // Also marks the port as changed; without a mark the tick would publish nothing.
    deviceManager.LoadOfflineCorvexDevice(1);
    app.mCalls.clear();
    Tick();
    EXPECT_FALSE(manager->IsDeviceConnected(1));
    // Three changes, each with two calls: the connection is lost, slot 0 goes from 1 to 0 and slot
    // 1 from 4 to 0.
    EXPECT_EQ(app.mCalls.size(), 6u);
}
