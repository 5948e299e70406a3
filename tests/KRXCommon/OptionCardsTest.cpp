/*
 * Checks how option cards in the mix rack and the surface become drivers, published slot lists and
 * net objects. The settings list is stored first and a cPortBPlusManager is then built from it.
 * Results are read from three places: the driver objects, the messages that probe net objects
 * receive, and the frames caught by the USB object's sink. Expected errors and injected reads are
 * set up before the step that uses them, because that step runs to its end before the checks
 * follow.
 */
#include "KRX/KRXCommon/OptionCards/MADIOptionCardDriver.h"
#include "KRX/KRXCommon/OptionCards/MADIOptionCardStatus.h"
#include "KRX/KRXCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "KRX/KRXCommon/OptionCards/PortBAdapter.h"
#include "KRX/KRXCommon/OptionCards/PortBGigaVekMACAddressNetObject.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusGigaVek.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusManager.h"
#include "KRX/KRXCommon/OptionCards/PortBPlusWaves3.h"
#include "KRX/KRXCommon/OptionCards/VekOptionCardDriver.h"

#include "ExpanderTestSupport.h"

#include <QStringList>

#include <string>

namespace {

using tInforms = std::vector<std::pair<UWORD, tExpanderBytes>>;

// Replaces the real delay, so the MAC sequence runs without pausing and its waits can be checked.
class cCountingGigaVek : public cPortBPlusGigaVek
{
public:
    using cPortBPlusGigaVek::cPortBPlusGigaVek;
    int mWaits = 0;

protected:
    // A 10 ms wait counts 1 and another length counts 100, so one sum checks both number and
    // length: two right waits give 2, one right and one wrong give 101.
    void WaitForCard(int milliseconds) override { mWaits += milliseconds == 10 ? 1 : 100; }
};

class OptionCardsTest : public cExpanderTest
{
protected:
    cPortBPlusManager* MakeRack(const QStringList& cards)
    {
        // The manager chooses its drivers while it is constructed, so the setting has to be stored
        // before that.
        QSettings().setValue("Setup/MixRackOptionCards", cards);
        return Own(std::make_unique<cPortBPlusManager>(mUSB.get(), 3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56,
                                                       "Stagebox Option Card Discovery"));
    }
    // The slot list as a linked object receives it.
    tExpanderBytes PublishedList(const char* name)
    {
        // The running number gives each request a probe of its own, so a second call for the same
        // object cannot pick up the answer to the first.
        cProbeNetObject* probe = Probe((std::string("List ") + std::to_string(++mLists) + " of " + name).c_str());
        CreateAssignmentsUtility(name, 0x1000, probe->GetObjectName(), 0x1000, false, 0, 1);
        Pump();
        const auto data = probe->DataReceivedWithMethod(0x1000);
        // An empty result means that no message came, which differs from {0}, the message of an
        // object with no slots.
        return data.empty() ? tExpanderBytes{} : data.back();
    }
    int mLists = 0;
};

// The kind of driver a slot got, as a short name.
std::string OptionCardKind(const cOptionCardDriverBase* driver)
{
    if (!driver)
        return "none";
    // An adapter is named together with the card behind it by calling this function again, so an
    // adapter without a card driver reads adapter:none.
    if (const auto* adapter = dynamic_cast<const cPortBAdapter*>(driver))
        return "adapter:" + OptionCardKind(adapter->GetCardDriver());
    if (dynamic_cast<const cPortBPlusGigaVek*>(driver))
        return "gigavek";
    if (dynamic_cast<const cPortBPlusWaves3*>(driver))
        return "waves3";
    if (dynamic_cast<const cMADIOptionCardDriver*>(driver))
        return "madi";
    if (dynamic_cast<const cVekOptionCardDriver*>(driver))
        return "vek";
    if (dynamic_cast<const cDanteOptionCardDriver*>(driver))
        return "dante";
    if (dynamic_cast<const cEthersoundOptionCardDriver*>(driver))
        return "ethersound";
    if (dynamic_cast<const cWavesOptionCardDriver*>(driver))
        return "waves";
    return "base";
}

} // namespace

TEST_F(OptionCardsTest, TheDiscoveryObjectPublishesItsFixedSlotList)
{
    const UBYTE ids[3] = {11, 0, 4};
    Own(std::make_unique<cOptionCardDiscoveryNetObject>("Rack Cards", 3, 0, ids));
    Own(std::make_unique<cOptionCardDiscoveryNetObject>("No Cards", 0, 0, ids));
    // The first byte counts the slots, then each slot gives its number and its card id: here slot
    // 0 has id 11, slot 1 has id 0 and slot 2 has id 4.
    EXPECT_EQ(PublishedList("Rack Cards"), (tExpanderBytes{3, 0, 11, 1, 0, 2, 4}));
    EXPECT_EQ(PublishedList("No Cards"), (tExpanderBytes{0}));
    ExpectError("Option Card ID cannot be set");
    cProbeNetObject* ui = Probe("UI");
    // mOwned[0] is the rack object because it was handed to Own first; swapping those two calls
    // would address the object without slots. The bytes ask for id 3 in slot 0.
    ui->Send(0, static_cast<cNetObject*>(mOwned[0].get())->GetHandle(), 0x1000, {1, 0, 3});
    Pump();
    EXPECT_EQ(PublishedList("Rack Cards"), (tExpanderBytes{3, 0, 11, 1, 0, 2, 4}));
}

TEST_F(OptionCardsTest, CardIdsChooseTheDriversAndTheDiscoveryList)
{
    struct sCase {
        const char* setting;
        std::string kind;
        UBYTE listed;
    };
    // The text is read as hexadecimal in either letter case: b gives 11, F gives 15 and 10 gives
    // 16. Text that is no number, such as zz, counts as 0. Ids 1 and 16 are listed although they
    // get no driver.
    const sCase cases[] = {
        {"0", "none", 0},           {"1", "none", 1},           {"2", "adapter:ethersound", 2},
        {"3", "adapter:vek", 3},    {"4", "adapter:madi", 4},   {"6", "adapter:none", 6},
        {"8", "adapter:ethersound", 8}, {"b", "adapter:dante", 11}, {"e", "adapter:waves", 14},
        {"F", "adapter:waves", 15}, {"10", "none", 16},         {"11", "gigavek", 17},
        {"12", "waves3", 18},       {"18", "adapter:none", 24},  {"19", "gigavek", 25},
        {"zz", "none", 0},          {"7", "adapter:none", 7},
    };
    AllowError("Option card NYI, mOptionCardId = 0x6");
    for (const sCase& c : cases) {
        cPortBPlusManager* manager = MakeRack({c.setting});
        EXPECT_EQ(OptionCardKind(manager->GetDriver(0)), c.kind) << c.setting;
        // The setting has one entry for three slots, so slots 1 and 2 show id 0.
        EXPECT_EQ(manager->GetDiscoveryObject()->SlotList(), (tExpanderBytes{3, 0, c.listed, 1, 0, 2, 0}))
            << c.setting;
        // Bits 4 to 6 belong to slots 0 to 2 and are cleared for a slot with a driver: 0x70 with
        // none, 0x60 once slot 0 has one. An adapter without a card driver clears its bit too.
        EXPECT_EQ(manager->GetOutputEnableByte(), c.kind == "none" ? 0x70 : 0x60) << c.setting;
        // The next pass builds a manager with the same discovery name, so this one has to go
        // first.
        Drop(manager);
    }
    EXPECT_EQ(ErrorCount("Option card NYI, mOptionCardId = 0x6"), 1);
}

TEST_F(OptionCardsTest, TheRackSlotsFromTheSettingsAndTheirNetObjects)
{
    cPortBPlusManager* manager = MakeRack({"b", "0", "4"});
    EXPECT_EQ(OptionCardKind(manager->GetDriver(0)), "adapter:dante");
    EXPECT_EQ(OptionCardKind(manager->GetDriver(1)), "none");
    EXPECT_EQ(OptionCardKind(manager->GetDriver(2)), "adapter:madi");
    // Slots 0 and 2 have drivers, so 0x10 and 0x40 are taken from 0x70 and only the bit of the
    // empty slot 1 stays.
    EXPECT_EQ(manager->GetOutputEnableByte(), 0x20);
    EXPECT_EQ(PublishedList("Stagebox Option Card Discovery"), (tExpanderBytes{3, 0, 11, 1, 0, 2, 4}));

    manager->CreateNetObjects(*mStorage);
    cNetObject* madi = manager->GetDriver(2)->GetNetObject();
    ASSERT_NE(madi, nullptr);
    EXPECT_STREQ(madi->GetObjectName(), "MADI Set-up Option Card, 03");
    EXPECT_EQ(manager->GetDriver(0)->GetNetObject(), nullptr);
    // The filter has to be set before the message arrives. The message holds version 1 and five
    // settings; its mode 1 would change bits 3 and 4 of the config byte if the store got through.
    manager->SetRecallFilter(2, true);
    cProbeNetObject* ui = Probe("UI");
    Send(ui, madi, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 2, 0, 1, 1, 9});
    // The static casts rely on slot 2 holding an adapter around a MADI driver, as checked at the
    // start of this test.
    const auto* driver = static_cast<cMADIOptionCardDriver*>(
        static_cast<cPortBAdapter*>(manager->GetDriver(2))->GetCardDriver());
    EXPECT_EQ(driver->GetConfigByte(), 0x1C) << "the recall filter kept the settings";

    ExpectError("Invalid SlotNumber = 3");
    // The rack's slots run from 0 to 2, so 3 is reported and no bit changes.
    manager->EnableOE(3);
    EXPECT_EQ(manager->GetOutputEnableByte(), 0x20);

    // A list shorter than the slots leaves the rest empty; the surface reads its own list.
    QSettings().setValue("Setup/SurfaceOptionCards", QStringList{"3"});
    auto* surface = Own(std::make_unique<cPortBPlusManager>(mUSB.get(), 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                                                            "Surface Option Card Discovery"));
    EXPECT_EQ(OptionCardKind(surface->GetDriver(0)), "adapter:vek");
    EXPECT_EQ(surface->GetDriver(0)->GetSlotAddress(), 8);
    // Two slots numbered from 3: slot 3 has id 3 and slot 4 has id 0. GetDriver still counts from
    // 0, while the object name below counts from one over the whole numbering, so slot 3 becomes
    // 04.
    EXPECT_EQ(surface->GetDiscoveryObject()->SlotList(), (tExpanderBytes{2, 3, 3, 4, 0}));
    surface->CreateNetObjects(*mStorage);
    EXPECT_STREQ(surface->GetDriver(0)->GetNetObject()->GetObjectName(), "Vek Option Card Status. Option Card, 04");
}

TEST_F(OptionCardsTest, AGigabitVekCardTakesItsMACInReverseAndWritesItStepByStep)
{
    auto* card = Own(std::make_unique<cCountingGigaVek>(mUSB.get(), 83, 41));
    card->CreateNetObjects(*mStorage, 0);
    cNetObject* object = card->GetMACAddressNetObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetObjectName(), "PORT B GIGA VEK MAC Address Setup. Option Card, 01");
    EXPECT_EQ(card->GetNetObject(), nullptr) << "the MAC object has no status for a scene";
    const auto programming = Frames(21);
    ASSERT_EQ(programming.size(), 1u);
    // The second byte is the length of the whole frame, 11 here, and the seventh is the number of
    // data bytes at its end, here just 0x3F. The longer frames below follow the same layout with
    // 19 and 9.
    EXPECT_EQ(programming[0], (tExpanderBytes{0x00, 0x0B, 0x02, 0, 0, 0, 0x01, 83, 0x15, 0x00, 0x3F}));

    cProbeNetObject* ui = Probe("UI");
    Send(ui, object, 0x1000, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(card->GetMacAddress(), 0x010203040506ULL);
    CreateAssignmentsUtility(object->GetObjectName(), 0x1000, "UI", 0x1000, false, 0, 1);
    Pump();
    // The address is taken with its most significant byte first but published with its least
    // significant byte first.
    EXPECT_EQ(ui->DataReceivedWithMethod(0x1000).back(), (tExpanderBytes{6, 5, 4, 3, 2, 1}));

    // Clearing drops the programming frame, so the seven frames below are counted alone. The
    // answer is queued before USBStart because the whole sequence runs inside that call.
    mUSB->mSink.Clear();
    mUSB->mSink.InjectRead(21, {0, 0, 0, 6, 5, 4, 3, 2, 1});
    mUSB->USBStart();
    const auto frames = Frames(21);
    ASSERT_EQ(frames.size(), 7u) << "steps 0, 2, 3, 4, 5, 7 and 9; step 8 sends nothing";
    // The last byte is 0x3F with bit 6 added. Later 0xBF is 0x3F with bit 7 added, and the closing
    // 0x3F has both bits clear again.
    EXPECT_EQ(frames[0].back(), 0x7F);
    EXPECT_EQ(frames[1], (tExpanderBytes{0x00, 0x0B, 0x02, 0, 0, 0, 0x01, 41, 0x1D, 0x00, 0x06}));
    // Of the nine data bytes the first is 0x02, then come two zeros and the address with its
    // lowest byte first. The injected answer places the address in its last six bytes likewise.
    EXPECT_EQ(frames[2], (tExpanderBytes{0x00, 0x13, 0x02, 0, 0, 0, 0x09, 41, 0x1D, 0x00, 0x02, 0, 0, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(frames[3].back(), 0x04);
    EXPECT_EQ(frames[4], (tExpanderBytes{0x00, 0x13, 0x02, 0, 0, 0, 0x09, 41, 0x1C, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(frames[5].back(), 0xBF);
    EXPECT_EQ(frames[6].back(), 0x3F);
    EXPECT_EQ(card->mWaits, 2);
    EXPECT_FALSE(card->IsMacUpdatePending());
    EXPECT_EQ(card->GetMacAddress(), 0x010203040506ULL) << "read back as written";

    // A card that answers an unset address says so; the read sequence closes as well.
    card->StartMacRead();
    // Read in reverse, this address begins with three 0xFF bytes, which counts as not set. The
    // error path must still end the sequence, or the card would stay pending.
    mUSB->mSink.InjectRead(21, {0, 0, 0, 1, 2, 3, 0xFF, 0xFF, 0xFF});
    ExpectError("Vek MAC address not set");
    mUSB->USBStart();
    EXPECT_FALSE(card->IsMacUpdatePending());
}

TEST_F(OptionCardsTest, TheMADICardKeepsItsSettingsAndReportsOnceASecond)
{
    auto* driver = Own(std::make_unique<cMADIOptionCardDriver>(mUSB.get(), 42));
    EXPECT_EQ(driver->GetConfigByte(), 0x1C);
    EXPECT_EQ(sizeof(cMADIOptionCardDriver::mMADI_OPTION_CARD_FPGA_U), 149520u);
    driver->CreateNetObjects(*mStorage, 2);
    cNetObject* object = driver->GetNetObject();
    EXPECT_EQ(driver->GetConfigByte(), 0x1C) << "a fresh image";
    EXPECT_EQ(driver->GetInputRoutingByte(), 0);

    cProbeNetObject* ui = Probe("UI");
    cProbeNetObject* screen = Probe("Screen", 6);
    Listen(object->GetObjectName(), screen, 4096, 6);
    Send(ui, object, 4099, {2});
    EXPECT_EQ(Informed(screen), (tInforms{{4099, {3}}})) << "mode 2 is kept and passed on as 3";
    EXPECT_EQ((driver->GetConfigByte() >> 3) & 3, 3);
    Send(ui, object, 4097, {1});
    Send(ui, object, 4101, {0x5A});
    // Method 4097 sets bit 0, turning 0x1C into 0x1D, while 4101 goes to a routing byte of its
    // own.
    EXPECT_EQ(driver->GetConfigByte(), 0x1D);
    EXPECT_EQ(driver->GetInputRoutingByte(), 0x5A);

    screen->ClearReceived();
    // A full store is a version byte, 1, followed by the values of methods 4097 to 4101 in that
    // order.
    Send(ui, object, M_ALL_SET_CURRENT_STORE, {1, 1, 1, 3, 0, 0x5A});
    EXPECT_EQ(Informed(screen), (tInforms{{4097, {1}}, {4098, {1}}, {4099, {3}}, {4100, {0}}, {4101, {0x5A}}}))
        << "all five, changed or not";
    Send(ui, object, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 2, 1, 0});
    // 0x38 is mode 3 in bits 3 and 4 plus bit 5. The mode was sent as 2, so the full store raises
    // it to 3 just as method 4099 does.
    EXPECT_EQ(driver->GetConfigByte(), 0x38);
    Send(ui, object, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(ui->DataReceivedWithMethod(M_REPLY_OK).back(), (tExpanderBytes{1, 0, 0, 3, 1, 0}));
    ExpectError("Mismatched version numbers");
    // A wrong version rejects the whole message; none of the five values is taken.
    Send(ui, object, M_ALL_SET_CURRENT_STORE, {2, 1, 1, 1, 1, 1});
    EXPECT_EQ(driver->GetConfigByte(), 0x38);

    // The status goes out every 50 ticks; a request for it answers nothing.
    screen->ClearReceived();
    std::vector<int> ticks;
    for (int tick = 1; tick <= 100; ++tick) {
        // Comparing the count before and after each tick shows on which tick a report came, not
        // just how many there were.
        const size_t before = screen->Received().size();
        Tick();
        if (screen->Received().size() != before)
            ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector<int>{50, 100}));
    EXPECT_EQ(screen->DataReceivedWithMethod(4096).back(), (tExpanderBytes{1, 0, 0, 0}));
    ExpectError("No matching method at this level.");
    CreateAssignmentsUtility(object->GetObjectName(), 4096, "UI", 4096, false, 0, 1);
    Pump();

    // The settings survive a restart.
    Drop(driver);
    // The old driver is gone before the storage is opened again, so the new one can get 0x38 only
    // from what was saved.
    OpenStorage();
    driver = Own(std::make_unique<cMADIOptionCardDriver>(mUSB.get(), 42));
    // The slot number is the same as before, which gives the object the same name.
    driver->CreateNetObjects(*mStorage, 2);
    EXPECT_EQ(driver->GetConfigByte(), 0x38);
}
