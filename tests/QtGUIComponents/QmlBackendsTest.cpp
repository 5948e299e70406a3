// The QML control back ends: attachment state and its look, requests to the
// external controller manager, and the continuous and list back ends over
// their drivers.
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"

#include "ControlDoubles.h"
#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include <QVariant>

namespace {

// Gives each test a manager and the rotary object it works with. Both outlive the back ends, which
// are locals of the tests and are destroyed before the fixture's members.
class QmlBackendsTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the rotary is created through it.
        cNetObjectFixture::SetUp();
        mRotary = Probe(cTestRotaryManager::kRotaryName, 5);
    }
    cProbeNetObject* mRotary = nullptr;
    cTestRotaryManager mManager;
};

// Attachment and look are separate states with separate signals. Attaching and detaching move
// both, while the display calls move only the look, and each signal is sent only when its own
// state really changes.
TEST_F(QmlBackendsTest, AttachmentAndItsLook)
{
    cQMLUserControl control(nullptr, nullptr);
    auto connection = RecordSignal(&control, &cQMLUserControl::ConnectionChanged);
    auto look = RecordSignal(&control, &cQMLUserControl::displayAsConnectedChanged);
    control.ConnectedToExternalControl();
    control.ConnectedToExternalControl();
    ASSERT_EQ(connection->size(), 1u);
    EXPECT_TRUE(std::get<0>(connection->at(0)));
    ASSERT_EQ(look->size(), 1u);
    EXPECT_TRUE(control.property("displayAsConnected").toBool());

    control.DisconnectedFromExternalControl();
    control.DisconnectedFromExternalControl();
    ASSERT_EQ(connection->size(), 2u);
    EXPECT_FALSE(std::get<0>(connection->at(1)));
    ASSERT_EQ(look->size(), 2u);
    EXPECT_FALSE(std::get<0>(look->at(1)));

    // The look alone, then an attachment that finds it already shown.
    control.DisplayAsConnectedToExternalControl();
    control.DisplayAsConnectedToExternalControl();
    EXPECT_EQ(look->size(), 3u);
    // Attachment changes, so its signal comes a third time; the look is already on and stays
    // silent.
    control.ConnectedToExternalControl();
    EXPECT_EQ(connection->size(), 3u);
    EXPECT_EQ(look->size(), 3u);
    control.DisplayAsDisconnectedFromExternalControl();
    EXPECT_EQ(look->size(), 4u);
    // Turning the look off did not detach the control.
    EXPECT_TRUE(control.IsControlConnected());
}

// The QML control takes the public requests without sending the matching signals, even when it has
// a manager. Code that waits for those signals from a control of this type gets nothing.
TEST_F(QmlBackendsTest, PublicRequestsStaySilent)
{
    cQMLUserControl control(&mManager, nullptr);
    auto toggles = RecordSignal(&control, &cQMLUserControl::ToggleConnection);
    auto connects = RecordSignal(&control, &cQMLUserControl::ConnectionRequested);
    auto disconnects = RecordSignal(&control, &cQMLUserControl::DisconnectionRequested);
    control.PublicToggleConnection();
    control.PublicRequestConnection();
    control.PublicRequestDisconnection();
    EXPECT_TRUE(toggles->empty());
    EXPECT_TRUE(connects->empty());
    EXPECT_TRUE(disconnects->empty());

    auto deleted = RecordSignal(&control, &cQMLUserControl::AboutToBeDeleted);
    control.SignalDeletion();
    EXPECT_EQ(deleted->size(), 1u);
}

// Each request is followed by LinkAll so that its network side is finished before the manager is
// asked which widget it holds. The continuous back end is detached before the list attaches, so
// the two never compete for the rotary.
TEST_F(QmlBackendsTest, ToggleAttachesThenDetachesThroughTheManager)
{
    cQMLContinuousControllerBackend backend("QML Send", 0, 0xFFFF, false, &mManager);
    backend.requestToggleExternalControl();
    LinkAll();
    EXPECT_EQ(mManager.GetConnectedWidget(), &backend);
    EXPECT_TRUE(backend.IsControlConnected());
    backend.requestToggleExternalControl();
    LinkAll();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_FALSE(backend.IsControlConnected());

    cQMLListBoxBackend list("QML Source", {"A", "B"}, {0, 1}, &mManager);
    list.requestToggleExternalControl();
    LinkAll();
    EXPECT_EQ(mManager.GetConnectedWidget(), &list);
    // A list is driven by steps, so the manager uses its delta parameter for it.
    EXPECT_EQ(mManager.GetExternalParameter(), cExternalControllerManagerBase::kExternalDeltaParameter);
    list.requestDisconnectExternalControl();
    LinkAll();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);

    cQMLContinuousControllerBackend alone("QML Alone", 0, 0xFFFF, false, nullptr);
    // Without a manager the request has no one to reach and is dropped.
    alone.requestToggleExternalControl();
    EXPECT_FALSE(alone.IsControlConnected());
}

// The back end maps the network range to positions from 0 to 1. With 0x7000 to 0x9000 the span is
// 0x2000, so 0x8000 lies at 0.5, position 0.25 becomes 0x7000 + 0x800 = 0x7800, and 0x9000 reads
// 1.0.
TEST_F(QmlBackendsTest, ContinuousBackendFollowsItsDriverUntilDestroyed)
{
    cQMLContinuousControllerBackend gain(nullptr, 0x7000, 0x9000, false, nullptr);
    EXPECT_DOUBLE_EQ(gain.property("zeroValue").toDouble(), 0.5);
    auto positions = RecordSignal(&gain, &cQMLContinuousControllerBackend::ValueChanged);
    auto notified = RecordSignal(&gain, &cQMLContinuousControllerBackend::ValuePropertyChanged);
    gain.setProperty("value", 0.25);
    EXPECT_EQ(gain.NetworkValue(), 0x7800);
    EXPECT_FALSE(positions->empty());
    EXPECT_EQ(notified->size(), 1u);
    gain.GetDriver()->WriteControllerValue(0x9000);
    EXPECT_DOUBLE_EQ(gain.Value(), 1.0);
    // A value written through the driver notifies QML just as one set from QML does, once per
    // change.
    EXPECT_EQ(notified->size(), 2u);

    // The back end may outlive its driver. From here on setters and requests do nothing and
    // getters return 0, so a late QML binding still gets a number.
    gain.DestroyDriver();
    gain.setValue(0.5);
    gain.SetNetworkValue(3);
    gain.requestToggleExternalControl();
    EXPECT_EQ(gain.Value(), 0.0);
    EXPECT_EQ(gain.NetworkValue(), 0);
    EXPECT_EQ(gain.zeroValue(), 0.0);
}

// Index, text and value describe one choice, and each announcement sends all three. A value set
// from the network that matches no entry is kept as it is, with index -1 and an empty text.
TEST_F(QmlBackendsTest, ListBackendAnnouncesIndexTextAndValueTogether)
{
    cQMLListBoxBackend list(nullptr, {"Off", "On"}, {0, 1}, nullptr);
    auto indexes = RecordSignal(&list, &cQMLListBoxBackend::currentIndexChanged);
    auto texts = RecordSignal(&list, &cQMLListBoxBackend::currentDescriptionChanged);
    auto values = RecordSignal(&list, &cQMLListBoxBackend::valueChanged);
    list.setCurrentIndex(1);
    ASSERT_EQ(indexes->size(), 1u);
    EXPECT_EQ(std::get<0>(indexes->at(0)), 1);
    EXPECT_EQ(std::get<0>(texts->at(0)), "On");
    EXPECT_EQ(std::get<0>(values->at(0)), 1);

    ExpectError("List box index out of range");
    list.GetDriver()->WriteSwitch(5);
    ASSERT_EQ(indexes->size(), 3u) << "the network value announces through both driver signals";
    EXPECT_EQ(std::get<0>(indexes->back()), -1);
    EXPECT_EQ(std::get<0>(texts->back()), "");
    EXPECT_EQ(std::get<0>(values->back()), 5);

    auto lists = RecordSignal(&list, &cQMLListBoxBackend::descriptionsChanged);
    list.setDescriptions({"Off", "On"});
    // An equal list is no change and sends nothing, so a QML binding that evaluates again does not
    // reset its view.
    EXPECT_TRUE(lists->empty());
    list.setProperty("descriptions", QStringList{"Off", "On", "Auto"});
    EXPECT_EQ(lists->size(), 1u);
}

// More values than texts: the index just past the texts is refused like any
// other, never read past the list.
TEST_F(QmlBackendsTest, ListBackendIndexPastItsTextsShowsNoText)
{
    // Index 2 is valid for the three values but not for the two texts. The index is accepted,
    // while its text falls back to empty with one logged error.
    cQMLListBoxBackend list(nullptr, {"Off", "On"}, {0, 1, 2}, nullptr);
    auto texts = RecordSignal(&list, &cQMLListBoxBackend::currentDescriptionChanged);
    ExpectError("List box index out of range");
    list.setCurrentIndex(2);
    EXPECT_EQ(list.currentIndex(), 2);
    ASSERT_EQ(texts->size(), 1u);
    EXPECT_EQ(std::get<0>(texts->back()), "");
    EXPECT_EQ(ErrorCount("List box index out of range"), 1);
    // Choosing an entry that has a text recovers without further steps.
    list.setCurrentIndex(1);
    EXPECT_EQ(std::get<0>(texts->back()), "On");
}

} // namespace
