/*
 * Exercises a holder of 32 IP controller managers, two models with 16 slots each, mostly through
 * the messages that go in and come out. A watcher subscribes to the status of a slot or sends
 * requests, and the tests compare the bytes it receives. A status value written in a manager marks
 * the holder, whose next tick publishes the record, so a test has to tick before it looks for a
 * change. The fixture builds a new holder for each test, so slots start from their initial values.
 */
#include "IPCtlrManagerTestSupport.h"

#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"

#include <cstring>
#include <functional>

namespace {

using namespace IPCtlrTest;

class IPCtlrManagerHolderTest : public cManagerTest
{
protected:
    void SetUp() override
    {
        cManagerTest::SetUp();
        mHolder = std::make_unique<cTestHolder>(cIPCtlrManagerHolder::kStageBoxHolderName, *mStorage);
        LinkAll();
    }
    // Model 0 is Lumo6 and model 1 is Lumo8; index runs from 0 to 15. The pointer is dereferenced
    // unchecked and the holder returns null for a bad model or index, so tests of bad values call
    // GetIPCtlrManager themselves.
    cIPCtlrManagerBase& Manager(UBYTE model, UBYTE index)
    {
        return *mHolder->GetIPCtlrManager(static_cast<eIPControllerManagerType>(model), index);
    }
    // Builds the expected status bytes: state, error, then both names with a terminating zero
    // each. An empty name still takes its zero, so Record(0, 0, "Lumo-1", "") is 10 bytes: 2 + 7 +
    // 1.
    static tBytes Record(UBYTE state, UBYTE error, const std::string& host, const std::string& unit)
    {
        tBytes record = {state, error};
        record.insert(record.end(), host.begin(), host.end());
        record.push_back(0);
        record.insert(record.end(), unit.begin(), unit.end());
        record.push_back(0);
        return record;
    }
    // Clears the watcher first, so what is returned belongs to this request alone. OK replies come
    // before FAIL replies whatever their order of arrival; an empty result means the holder
    // answered with neither.
    std::vector<cQZNetMessage> Request(UWORD method, const tBytes& data)
    {
        mWatcher->ClearReceived();
        FromWatcher(*mHolder, method, data);
        std::vector<cQZNetMessage> replies = mWatcher->ReceivedWithMethod(M_REPLY_OK);
        for (const cQZNetMessage& fail : mWatcher->ReceivedWithMethod(M_REPLY_FAIL))
            replies.push_back(fail);
        return replies;
    }
};

TEST_F(IPCtlrManagerHolderTest, ThirtyTwoManagersInTheirOrderInTheImage)
{
    EXPECT_STREQ(Manager(0, 0).GetObjectName(), "StageBox Lumo6 Manager 01");
    EXPECT_STREQ(Manager(1, 15).GetObjectName(), "StageBox Lumo8 Manager 16");
    EXPECT_STREQ(Manager(1, 15).GetNamePrefix(), "Stagebox Lumo8 - 16");
    // The storage taken by the whole set is pinned to the byte: 302976 is 32 times 9468. A change
    // to what the managers store moves this figure and with it the layout of the image.
    EXPECT_EQ(mStorage->GetNextFreeAddress() - mStorage->GetStartAddress(), 302976);
    ExpectError("Index out of range");
    EXPECT_EQ(mHolder->GetIPCtlrManager(eIPControllerLumo6, 16), nullptr);
    ExpectError("Unknown IP Type");
    EXPECT_EQ(mHolder->GetIPCtlrManager(static_cast<eIPControllerManagerType>(2), 0), nullptr);
}

TEST_F(IPCtlrManagerHolderTest, StatusChangesArePublishedWithinOneTickOnce)
{
    // The status method is 0x1000 plus 16 times the model plus the index: 0x1003 is model 0, slot
    // 3, and 0x1013 is model 1, slot 3. With false no record comes on subscribing, so the first
    // one seen is due to a change.
    Watch(0x1003, false, mHolder.get());
    Watch(0x1013, false, mHolder.get());
    Manager(0, 3).SetTargetHostName("Lumo-1");
    // Delivering messages without a tick must not publish anything; the record appears only after
    // the tick below.
    Pump();
    EXPECT_TRUE(Seen(0x1003).empty());
    Tick();
    EXPECT_EQ(Seen(0x1003), std::vector<tBytes>{Record(0, 0, "Lumo-1", "")});
    Tick(5);
    EXPECT_EQ(Seen(0x1003).size(), 1u);
    EXPECT_TRUE(Seen(0x1013).empty());

    // The controller connects: connecting, then connected with its name.
    mController->mUnitType = {1};
    mWatcher->ClearReceived();
    TickServed(251);
    Tick();
    // The whole list is compared, so exactly one record may arrive, the one with the final state
    // 3.
    EXPECT_EQ(Seen(0x1003), (std::vector<tBytes>{Record(3, 0, "Lumo-1", "Lumo-1")}));

    // A model refused by the Lumo8 manager in slot 3: the error shows.
    mWatcher->ClearReceived();
    Manager(1, 3).SetTargetHostName("Lumo-1");
    mNetwork->mSent.clear();
    // A new fake controller with the same unit type that the Lumo6 manager accepted above now
    // meets a Lumo8 manager, which has to refuse it.
    mController = std::make_unique<cFakeController>(*mNetwork);
    mController->mUnitType = {1};
    ExpectError("Invalid IP Controller");
    TickServed(252);
    ASSERT_FALSE(Seen(0x1013).empty());
    // Only the last record counts here, as earlier ones may show the steps before the refusal.
    // State 1 is connecting: the error flag is raised without the state reaching 3, and no unit
    // name is taken.
    EXPECT_EQ(Seen(0x1013).back(), Record(1, 1, "Lumo-1", ""));
}

// The holder is ticked only when a manager writes a value of its status: each
// path that writes one is published on the next tick, once, and a tick with
// nothing written neither ticks the holder nor sends anything.
TEST_F(IPCtlrManagerHolderTest, EveryWriteOfAStatusValueIsPublishedOnTheNextTick)
{
    ASSERT_TRUE(mHolder->IsTickedOnlyWhenMarked());
    cIPCtlrManagerBase& manager = Manager(1, 5);
    manager.SetLocalDeviceLinking(false);
    manager.SetTargetHostName("Desk-A");
    Watch(0x1015, false, mHolder.get());
    Tick();
    ASSERT_EQ(Seen(0x1015), std::vector<tBytes>{Record(0, 0, "Desk-A", "")});
    // Points at the manager's own stored characters, so a case can change them without a setter.
    // It is used after the host has been set again, which relies on the characters staying at the
    // same place.
    char* storedHost = const_cast<char*>(manager.GetTargetHostName());

    struct sCase {
        const char* mWhat;
        std::function<void()> mChange;
        std::vector<tBytes> mPublished;
    };
    // The cases build on each other: a record holds what earlier cases left, so reordering them
    // changes the expected bytes. "Right" and "Rigid" have equal length, so a comparison of
    // lengths would miss the change. "Desk-C" ends at index 6, so the write at index 10 lies
    // behind the terminator and publishes nothing.
    const sCase cases[] = {
        {"unit name from the peer, not linked",
         [&] { FromWatcher(manager, cIPCtlrManagerBase::kUnitNameParameter, Text("Right")); },
         {Record(0, 0, "Desk-A", "Right")}},
        {"unit name of the same length",
         [&] { FromWatcher(manager, cIPCtlrManagerBase::kUnitNameParameter, Text("Rigid")); },
         {Record(0, 0, "Desk-A", "Rigid")}},
        {"unit name cleared by the re-initialisation", [&] { manager.InitialiseValues(); },
         {Record(0, 0, "Desk-A", "")}},
        {"unit name set", [&] { manager.SetAndInformUnitName("Left"); }, {Record(0, 0, "Desk-A", "Left")}},
        {"connection state set", [&] { manager.SetAndInformIPConnectionState(eIPConnecting); },
         {Record(1, 0, "Desk-A", "Left")}},
        {"connection state from the peer",
         [&] { FromWatcher(manager, cIPCtlrManagerBase::kConnectionStateParameter, {3}); },
         {Record(3, 0, "Desk-A", "Left")}},
        {"error flag set", [&] { manager.SetAndInformErrorState(true); }, {Record(3, 1, "Desk-A", "Left")}},
        {"error flag from the peer",
         [&] { FromWatcher(manager, cIPCtlrManagerBase::kErrorStateParameter, {0}); },
         {Record(3, 0, "Desk-A", "Left")}},
        {"target host set", [&] { manager.SetTargetHostName("Desk-B"); }, {Record(3, 0, "Desk-B", "Left")}},
        {"target host from the peer",
         [&] { FromWatcher(manager, cIPCtlrManagerBase::kTargetHostNameParameter, Text("Desk-C")); },
         {Record(3, 0, "Desk-C", "Left")}},
        {"bytes after the host name's end", [&] { storedHost[10] = 'x'; }, {}},
        {"nothing", [] {}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mWatcher->ClearReceived();
        c.mChange();
        Tick();
        EXPECT_EQ(Seen(0x1015), c.mPublished);
        // The count is taken after the publishing tick, so the three idle ticks that follow must
        // leave it unchanged.
        const int ticks = mHolder->mTicks;
        Tick(3);
        EXPECT_EQ(Seen(0x1015).size(), c.mPublished.size());
        EXPECT_EQ(mHolder->mTicks, ticks) << "ticked with nothing written";
    }

    // A manager put into a slot later is looked at on the next tick.
    mWatcher->ClearReceived();
    // The slot is emptied first because the argument of the second call is constructed before that
    // call runs; otherwise the new manager would be built while the old one still held the slot.
    // The references taken above belong to the old manager and are not used from here on.
    mHolder->Replace(eIPControllerLumo8, 5, nullptr);
    mHolder->Replace(eIPControllerLumo8, 5,
                     std::make_unique<cTestManager>("StageBox Lumo8 Manager 06", eIPControllerLumo8, 5, *mStorage));
    LinkAll();
    Tick();
    EXPECT_EQ(Seen(0x1015), std::vector<tBytes>{Record(0, 0, "", "")});
}

// A stored host written in place, with no setter to mark anything, is found
// when the holder next ticks for some manager's change: it is published then
// and the manager is asked to tick, which starts its attempts' countdown.
TEST_F(IPCtlrManagerHolderTest, AHostWrittenInPlaceIsFoundOnTheHoldersNextTick)
{
    cIPCtlrManagerBase& manager = Manager(1, 5);
    ASSERT_TRUE(manager.IsTickedOnlyWhenMarked());
    ASSERT_TRUE(manager.GetLocalDeviceLinking());
    Watch(0x1015, false, mHolder.get());
    Tick(3);
    ASSERT_EQ(manager.GetRetryCountdown(), cIPCtlrManagerBase::kRetryTicks) << "no host, no attempts";
    char* storedHost = const_cast<char*>(manager.GetTargetHostName());
    ASSERT_EQ(storedHost[0], '\0');
    std::strcpy(storedHost, "Desk-A");
    // Nothing has marked the holder, so the host written in place stays unnoticed however many of
    // these ticks pass.
    Tick(3);
    EXPECT_TRUE(Seen(0x1015).empty());
    // A change in a different slot is enough to make the holder tick, and that tick looks at slot
    // 5 of the other model too.
    Manager(0, 0).SetAndInformErrorState(true);
    Tick(11);
    EXPECT_EQ(Seen(0x1015), std::vector<tBytes>{Record(0, 0, "Desk-A", "")});
    // Of the 11 ticks at least ten must have counted down, which leaves one for the holder to find
    // the host and ask the manager to tick.
    EXPECT_GE(cIPCtlrManagerBase::kRetryTicks - manager.GetRetryCountdown(), 10);
}

TEST_F(IPCtlrManagerHolderTest, NewSubscribersGetTheSlotsStatusAtOnce)
{
    Manager(1, 3).SetTargetHostName("Desk Right");
    Manager(1, 3).SetLocalDeviceLinking(false);
    FromWatcher(Manager(1, 3), cIPCtlrManagerBase::kUnitNameParameter, Text("Right"));
    // Subscribing with true sends the current record at once; no tick is run in this test. A slot
    // never written still answers, with zeros and empty names.
    Watch(0x1013, true, mHolder.get());
    EXPECT_EQ(Seen(0x1013), std::vector<tBytes>{Record(0, 0, "Desk Right", "Right")});
    Watch(0x1000, true, mHolder.get());
    EXPECT_EQ(Seen(0x1000), std::vector<tBytes>{Record(0, 0, "", "")});
}

TEST_F(IPCtlrManagerHolderTest, RequestsReachTheirManagerAndBadOnesAreRefused)
{
    // Target host names, as the show archive stores and restores them.
    EXPECT_TRUE(Request(256, {1, 2, 'L', 'u', 'm', 'o', '-', '8', 0}).empty());
    EXPECT_STREQ(Manager(1, 2).GetTargetHostName(), "Lumo-8");
    auto replies = Request(257, {1, 2});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(cProbeNetObject::Bytes(replies[0]), Text("Lumo-8"));

    // Network settings. A controller addressed by IP follows its new address
    // (and is re-initialised, its settings read again on the next connection);
    // a mirroring manager (linking off) keeps what it is given.
    const tBytes settings = {1, 10, 0, 0, 9, 255, 255, 0, 0, 10, 0, 0, 1};
    tBytes request = {0, 5};
    request.insert(request.end(), settings.begin(), settings.end());
    Manager(0, 5).SetTargetHostName("192.168.1.40");
    EXPECT_TRUE(Request(258, request).empty());
    EXPECT_STREQ(Manager(0, 5).GetTargetHostName(), "10.0.0.9");
    Manager(0, 5).SetLocalDeviceLinking(false);
    Request(258, request);
    EXPECT_EQ(Manager(0, 5).GetIPAddress(), 0x0A000009u);
    replies = Request(259, {0, 5});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(replies[0]), settings);

    // Unit names are cut to 16 characters: a controller addressed by name
    // is followed under it.
    tBytes name = {0, 7};
    for (int i = 0; i < 20; ++i)
        name.push_back(static_cast<UBYTE>('a' + i));
    name.push_back(0);
    Request(260, name);
    EXPECT_STREQ(Manager(0, 7).GetTargetHostName(), "abcdefghijklmnop");
    Manager(0, 7).SetLocalDeviceLinking(false);
    Request(260, name);
    replies = Request(261, {0, 7});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(replies[0]), Text("abcdefghijklmnop"));

    // Reset.
    Manager(0, 1).SetAndInformNumberOfLayers(4);
    Manager(0, 1).SetTargetHostName("Lumo-1");
    Request(262, {0, 1});
    EXPECT_EQ(Manager(0, 1).GetNumberOfLayers(), 1);
    EXPECT_STREQ(Manager(0, 1).GetTargetHostName(), "");

    struct sCase {
        UWORD mMethod;
        tBytes mData;
        const char* mError;
        bool mFailReply;
    };
    // Model 2 and index 16 are the first values past the valid ones. Only the failing reads 259
    // and 261 are answered with an empty FAIL; a failing 257 reports its error but sends no reply.
    const sCase cases[] = {
        {261, {2, 0}, "Unknown IP Type", true},
        {259, {0, 16}, "Index out of range", true},
        {257, {0, 16}, "Index out of range", false},
        {256, {3, 0, 'x', 0}, "Unknown IP Type", false},
        {262, {0, 200}, "Index out of range", false},
        {261, {0}, "Message too short", true},
        {258, {0, 5, 1, 10}, "Message too short", false},
        // Settings one byte short of their 13: the gateway would be read past the data.
        {258, {0, 5, 1, 10, 0, 0, 8, 255, 255, 0, 0, 10, 0, 0}, "Message too short", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mMethod);
        ExpectError(c.mError);
        replies = Request(c.mMethod, c.mData);
        if (c.mFailReply) {
            ASSERT_EQ(replies.size(), 1u);
            EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
            EXPECT_EQ(replies[0].GetLength(), 0);
        } else {
            EXPECT_TRUE(replies.empty());
        }
        // Checked inside the loop so that an error missing in one case cannot be made up for by
        // the next.
        VerifyAndClearErrors();
    }
    EXPECT_EQ(Manager(0, 5).GetIPAddress(), 0x0A000009u);
    // A host name without its end is taken up to the end of the data.
    Request(256, {0, 0, 'a', 'b'});
    EXPECT_STREQ(Manager(0, 0).GetTargetHostName(), "ab");
}

TEST_F(IPCtlrManagerHolderTest, RecallFilterBytesGoToTheirManagers)
{
    sIPControllersSceneSafeRecallFilter filter;
    // Flags run through the models in order, 16 to a model: 17 is 16 * 1 + 1, so model 1, slot 1.
    filter.mFlag[17] = true;
    mHolder->SetRecallFilter(filter);
    for (UBYTE model = 0; model < 2; ++model)
        for (UBYTE index = 0; index < 16; ++index)
            EXPECT_EQ(Manager(model, index).GetSceneSafe(), model == 1 && index == 1);

    // A scene recall of three layers reaches slot 2 but not slot 1.
    mWatcher->ClearReceived();
    FromWatcher(Manager(1, 2), M_ALL_GET_CURRENT_STORE, {});
    tBytes status = mWatcher->DataReceivedWithMethod(M_REPLY_OK).at(0);
    // The slot has one layer, so what follows the first 6 bytes is exactly that layer. It is
    // copied out because inserting a vector's own range into itself is not allowed. Byte 1 holds
    // the number of layers, and two more copies make the data match the 3 written there.
    const tBytes layer(status.begin() + 6, status.end());
    status[1] = 3;
    status.insert(status.end(), layer.begin(), layer.end());
    status.insert(status.end(), layer.begin(), layer.end());
    FromWatcher(Manager(1, 1), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    FromWatcher(Manager(1, 2), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Manager(1, 1).GetNumberOfLayers(), 1);
    EXPECT_EQ(Manager(1, 2).GetNumberOfLayers(), 3);
}

TEST_F(IPCtlrManagerHolderTest, LinkingAndConfigurationChangesReachEveryManager)
{
    mHolder->SetLocalDeviceLinking(false);
    for (UBYTE model = 0; model < 2; ++model)
        for (UBYTE index = 0; index < 16; ++index)
            EXPECT_FALSE(Manager(model, index).GetLocalDeviceLinking());
    mHolder->MixerConfigurationChanged(true);
    for (UBYTE model = 0; model < 2; ++model)
        for (UBYTE index = 0; index < 16; ++index)
            EXPECT_TRUE(Manager(model, index).GetMixerConfigurationChangePending());
    // The pending mark set by the mixer change has to be seen first, as its removal by the input
    // change would otherwise prove nothing.
    mHolder->InputConfigurationChanged();
    for (UBYTE model = 0; model < 2; ++model)
        for (UBYTE index = 0; index < 16; ++index)
            EXPECT_FALSE(Manager(model, index).GetMixerConfigurationChangePending());
    LinkAll();
}

} // namespace
