// The manager holder's two stages: the objects each makes, in their order
// (read back as the registry's list of registrations), the unit names they
// are built with, the clock of the event log, and a tear-down that leaves the
// registry as it found it; then what the holder republishes for the forms and
// its key filter.
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/FPSWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "support/ProbeNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImagesInterface.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "QtGUIComponents/qml/QMLImageSource.h"

#include <QHash>
#include "support/QZTestFixture.h"
#include "UIManagers/UIManagerHolderFixture.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the registered objects, in the order they were registered.
std::vector<std::string> Registrations()
{
    // Handles are tried upward from 1 to 1999 and the empty ones skipped, so the list is in handle
    // order. An object registered with a handle of 2000 or more would not appear in it.
    std::vector<std::string> names;
    for (UWORD handle = 1; handle < 2000; ++handle)
        if (cNetObject* object = gRegistryRouter->GetObject(handle))
            names.emplace_back(object->GetObjectName());
    return names;
}

// Returns the tail of the current list by count, not by comparing names: with 10 names before and
// 53 now, it gives the last 43. This holds only while every object counted in the earlier list is
// still registered and the newer ones have higher handles. If objects had gone and fewer names
// than before were left, the start would lie past the end of the vector.
std::vector<std::string> Since(const std::vector<std::string>& before)
{
    std::vector<std::string> now = Registrations();
    return std::vector<std::string>(now.begin() + long(before.size()), now.end());
}

// The touch-screen shell's rotary manager, made through the holder's factory.
class cTestRotaryManager : public cExternalControllerManagerBase
{
public:
    // The test reads this name back through the holder, which shows that the object kept there is
    // the one the factory made.
    const char* GetExternalControlNetObjectName() override { return "Test Rotary"; }
};

// The effects' image set, which lies above the managers, made through the
// holder's factory: one plate per type, counted as it goes.
class cTestFXImages : public cFXImagesInterface
{
public:
    // The constructor counts up and the destructor down, so sMade is the number of image sets
    // alive now, not the number ever made. The tests read 1 while a holder owns a set and 0 once
    // the holder has gone.
    cTestFXImages() { ++sMade; }
    ~cTestFXImages() override { --sMade; }
    QImage GetFXUnitLogo(int type) override
    {
        // A plate is painted once, on the first request for its type, and handed out again
        // afterwards. Copies of a QImage share its cacheKey until one is altered, so two requests
        // for the same type give equal keys. The ordering test relies on that to tell one shared
        // image from two that merely look alike.
        if (!mLogo.contains(type)) {
            mLogo[type] = QImage(4, 4, QImage::Format_ARGB32);
            mLogo[type].fill(QColor(type, 0, 0));
        }
        return mLogo[type];
    }
    // The off and on button images are the same plate as the logo, so this set cannot show a
    // mix-up between the three.
    QImage GetFXUnitButtonLogoOff(int type) override { return GetFXUnitLogo(type); }
    QImage GetFXUnitButtonLogoOn(int type) override { return GetFXUnitLogo(type); }
    static inline int sMade = 0;

private:
    QHash<int, QImage> mLogo;
};


// The effects' tables and image set live as long as the holder; without a
// factory there is no image set, and the QML source answers null images.
TEST_F(UIManagerHolderTest, EffectTablesAndImagesLiveWithTheHolder)
{
    // SetUp makes the peers but no holder, so this pointer is still null. The call to Instance()
    // below is what makes the table appear.
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    cUIManagerHolder::Instance();
    ASSERT_NE(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData()->mCount, 53);
    // No factory has been set in this half of the test. The holder then has no image set, yet the
    // QML source exists and answers with a null QImage, so a caller must expect an empty image and
    // not a missing source.
    EXPECT_EQ(cUIManagerHolder::Instance()->GetFXImages(), nullptr);
    ASSERT_NE(cQMLImageSource::Get(), nullptr);
    EXPECT_TRUE(cQMLImageSource::Get()->GetFXUnitLogo(3).isNull());
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);

    // The factory must be in place before Instance(), because the holder asks for its images while
    // it is being made: the count is already 1 when that call returns. A factory set after that
    // would come too late for this holder, which is why the first holder is deleted beforehand.
    cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cTestFXImages(); });
    cUIManagerHolder::Instance();
    EXPECT_EQ(cTestFXImages::sMade, 1);
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cTestFXImages::sMade, 0);
}

TEST_F(UIManagerHolderTest, BothStagesRegisterTheirObjectsInOrderAndTearDownLeavesTheRegistryAsBefore)
{
    // The snapshot is taken after SetUp, so the peers and discovery objects are already in it and
    // Since(before) lists only what the holder adds. The same snapshot is compared again after the
    // tear-down.
    const std::vector<std::string> before = Registrations();
    // Both factories are handed over before the holder is first asked for. They outlive the holder
    // that uses them, so the fixture's DestroyHolder sets them back to null and the next test
    // starts without any.
    cUIManagerHolder::SetExternalControllerManagerFactory(
        []() -> cExternalControllerManagerBase* { return new cTestRotaryManager(); });
    cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cTestFXImages(); });
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->objectName(), "UIManagerHolder");
    EXPECT_EQ(cTestFXImages::sMade, 1);
    ASSERT_NE(holder->GetExternalControllerManager(), nullptr);
    EXPECT_STREQ(holder->GetExternalControllerManager()->GetExternalControlNetObjectName(), "Test Rotary");
    // A repeated Instance() gives back the same object and starts no second first stage.
    EXPECT_EQ(cUIManagerHolder::Instance(), holder);
    // The first stage needs no unit; only the name and colour manager, which
    // the patch model's texts read, is made with the holder.
    EXPECT_EQ(Since(before), std::vector<std::string>({"UI Name Colour Manager"}));
    EXPECT_NE(holder->GetRotaryImages(), nullptr);
    EXPECT_NE(holder->GetPreampModelImages(), nullptr);
    ASSERT_NE(holder->GetFXImages(), nullptr);
    // The QML image providers reach the holder's caches through its source.
    ASSERT_NE(cQMLImageSource::Get(), nullptr);
    // Comparing cache keys and not pixels shows that the QML source hands out the holder's own
    // cached image. A plate painted separately would have another key even with the same colour.
    EXPECT_EQ(cQMLImageSource::Get()->GetFXUnitLogo(3).cacheKey(), holder->GetFXImages()->GetFXUnitLogo(3).cacheKey());
    // The bank switcher manager belongs to the second stage, so it is still null between the two.
    // Code that runs before InitialEnquiryComplete() must allow for that.
    EXPECT_EQ(holder->GetUIBankSwitcherManager(), nullptr);

    holder->InitialEnquiryComplete();
    LinkAll();
    // The managers in order, then the socket manager's switch objects, then
    // the option card manager (whose reports size the sockets), last. The
    // DCA member switches are made later, on demand.
    std::vector<std::string> made = Since(before);
    // Stops the test here when nothing was made, since back() and pop_back() on an empty vector
    // are undefined.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back(), "UI Option Card Manager");
    made.pop_back();
    // rfind with position 0 can match only at the start of the name, so this is a prefix test. It
    // finds where the managers end and the sockets begin.
    const auto firstSocket = std::find_if(made.begin(), made.end(), [](const std::string& name) {
        return name.rfind("Socket", 0) == 0;
    });
    ASSERT_NE(firstSocket, made.end());
    // From the first socket on, every remaining name must also be a socket. This check has to come
    // before the erase, which would otherwise drop a manager registered among the sockets without
    // a word.
    for (auto it = firstSocket; it != made.end(); ++it)
        EXPECT_EQ(it->rfind("Socket", 0), 0u) << *it;
    made.erase(firstSocket, made.end());
    // The vectors are compared whole, so a manager added, left out or moved in either stage fails
    // here and this list must be changed along with the holder. The name and colour manager leads
    // although it is from the first stage, because the snapshot was taken before the holder
    // existed.
    EXPECT_EQ(made, std::vector<std::string>({
                                 "UI Name Colour Manager",
                                 "Touch ScreenDate Time NTP Client",
                                 "UI Bank Switcher Manager",
                                 "UI Custom Rotary Manager",
                                 "UI Surface Soft Control Manager",
                                 "IPCtlr UI Surface Manager",
                                 "IPCtlr UI StageBox Manager",
                                 "IPCtlr StageBox Status Manager",
                                 "IPCtlr Surface Status Manager",
                                 "UI Copy Paste Reset Status",
                                 "UI User Profile Manager",
                                 "Audio Send Receive Point Manager",
                                 "Preferences Manager Client",
                                 "Library Manager Client",
                                 "Show Manager Client",
                                 "Scene Manager Intermediate Client",
                                 "Client StageBox Scene Manager Intermediate Data",
                                 "Client Surface Scene Manager Intermediate Data",
                                 "TouchScreen Setup Switch Manager",
                                 "TouchScreen Listen Manager",
                                 "Quick Name Manager Client",
                                 "Custom Metering Manager Client Name",
                                 "TouchScreen Surface Status Manager",
                                 "TouchScreen StageBox Status Manager",
                                 "FX Unit 01",
                                 "FX Unit 02",
                                 "FX Unit 03",
                                 "FX Unit 04",
                                 "FX Unit 05",
                                 "FX Unit 06",
                                 "FX Unit 07",
                                 "FX Unit 08",
                                 "FX Unit 09",
                                 "FX Unit 10",
                                 "FX Unit 11",
                                 "FX Unit 12",
                                 "FX Unit 13",
                                 "FX Unit 14",
                                 "FX Unit 15",
                                 "FX Unit 16",
                                 "Library Form Intermediate",
                                 "UI Channel Select Listener",
                                 "UI Channel Mapper Listener",
                             }));
    EXPECT_NE(holder->GetSocketManager(), nullptr);
    EXPECT_NE(holder->GetChannelManager(), nullptr);
    ASSERT_NE(holder->GetFXRack(), nullptr);
    // Each FX unit follows its engine FX manager.
    EXPECT_EQ(holder->GetFXRack()->GetFXUnit(15)->GetProgramName(), "None");
    // The message is expected exactly once, so switching the clock a second time would fail as
    // well as not switching at all. The next check shows what the log now reads its time from: the
    // holder's own date and time client.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Switching to Stagebox Clock"), 1);
    EXPECT_EQ(cBaseEventLogger::Clock(), holder->GetDateTimeClient());
    ASSERT_NE(holder->GetPAFLManager(), nullptr);
    EXPECT_NE(holder->GetMultiChannelDCADriverHolder(), nullptr);
    // The static Instance() of these managers and the holder's getters must lead to the same
    // object. Code reaching them by either way then works on the same state.
    EXPECT_EQ(cUICopyPasteResetManager::Instance(), holder->GetUICopyPasteResetManager());
    EXPECT_EQ(cUIListenManager::Instance(), holder->GetUIListenManager());
    EXPECT_NE(cHighlightChannelSource::Instance(), nullptr);

    // A second completion is refused and makes nothing.
    ExpectError("already completed");
    // The registry is recorded in full between the two completions, so a single extra registration
    // by the refused call would show, whatever its name.
    const std::vector<std::string> complete = Registrations();
    holder->InitialEnquiryComplete();
    EXPECT_EQ(Registrations(), complete);

    // The order of the checks matters. The QML source is gone as soon as the holder is deleted,
    // while the registry is compared only after Pump() has run.
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cQMLImageSource::Get(), nullptr);
    Pump();
    // HasInstance() is asked and not Instance(), which would make a new holder and so undo the
    // tear-down under test.
    EXPECT_FALSE(cUIManagerHolder::HasInstance());
    // The list must match in order as well as content: the holder's objects are gone and the peers
    // made before it are untouched.
    EXPECT_EQ(Registrations(), before);
    // The event log had been using the holder's client as its clock, so the pointer must be
    // cleared with the holder or the log would read a deleted object.
    EXPECT_EQ(cBaseEventLogger::Clock(), nullptr);
    EXPECT_EQ(cHighlightChannelSource::Instance(), nullptr);
    EXPECT_EQ(cUICopyPasteResetManager::Instance(), nullptr);
    EXPECT_EQ(cUIListenManager::Instance(), nullptr);
}

TEST_F(UIManagerHolderTest, OfflineTheExpanderStatusIsLinkedToTheUnprefixedObjects)
{
    // Complete() runs the second stage, where the status managers are made, and then LinkAll(),
    // without which no subscription could be counted.
    cUIManagerHolder* holder = Complete();
    // Each manager subscribed once to both device records of its own
    // expander link (the sockets' switches read the links' other parameters).
    for (cProbeNetObject* link : {&mPeers->mSurfaceCorvex, &mPeers->mStageBoxCorvex}) {
        SCOPED_TRACE(link->GetObjectName());
        // One entry on each link shows two things at once. A manager that subscribed twice would
        // give 2, and two managers on the same link would give 2 there and 0 on the other.
        EXPECT_EQ(link->GetNumberOfInformListItems(sHolderPeersStandIn::kDeviceRecord), 1);
        EXPECT_EQ(link->GetNumberOfInformListItems(sHolderPeersStandIn::kDeviceRecord + 1), 1);
    }
    EXPECT_NE(holder->GetSurfaceCorvexStatusManager(), holder->GetStageBoxCorvexStatusManager());
}

TEST_F(UIManagerHolderTest, ANewMixerConfigurationClearsTheSelectionBetweenItsTwoSignals)
{
    cUIManagerHolder* holder = Complete();
    // All the signals write into this one list, so it shows their order relative to each other,
    // which separate counters could not.
    std::vector<std::string> order;
    QObject::connect(holder, &cUIManagerHolder::ChannelManagerAboutToChange, [&] { order.push_back("about"); });
    QObject::connect(holder, &cUIManagerHolder::ChannelChanged,
                     [&](cChannel* channel) { order.push_back(channel ? "channel" : "no channel"); });
    QObject::connect(holder, &cUIManagerHolder::MixerConfigurationChanged,
                     [&](bool restore) { order.push_back(restore ? "changed, restore" : "changed"); });
    // Channels of their own (DCAs, no stereo pairs): the holder keeps them.
    cChannel first(cChannel::eDCA, 0, nullptr);
    cChannel mix(cChannel::eDCA, 1, nullptr);
    holder->SetCurrentlySelectedChannel(&first);
    holder->SetCurrentMixChannel(&mix);
    // Only one entry is expected although two channels were set: the mix channel has a signal of
    // its own, which is not connected here.
    EXPECT_EQ(order, std::vector<std::string>({"channel"}));
    order.clear();

    holder->NewMixerConfiguration(true);
    // Listeners are warned first, then lose the selected channel, and only then hear that the
    // configuration has changed. A form that rebuilds itself on the last signal therefore finds no
    // selection left from the old configuration. The argument of NewMixerConfiguration arrives
    // unchanged as the signal's restore flag.
    EXPECT_EQ(order, std::vector<std::string>({"about", "no channel", "changed, restore"}));
    EXPECT_EQ(holder->GetCurrentlySelectedChannel(), nullptr);
    // Only the selected channel is cleared; the mix channel stays as it was set.
    EXPECT_EQ(holder->GetCurrentMixChannel(), &mix);
    order.clear();
    holder->NewMixerConfiguration(false);
    // The selection is already null this time, so clearing it changes nothing and ChannelChanged
    // stays silent. The two outer signals are sent all the same.
    EXPECT_EQ(order, std::vector<std::string>({"about", "changed"}));

    int input = 0;
    QObject::connect(holder, &cUIManagerHolder::InputConfigurationChanged, [&] { ++input; });
    holder->NewInputConfiguration();
    EXPECT_EQ(input, 1);
}

TEST_F(UIManagerHolderTest, SelectionSignalsFollowOnlyChangesButStripsAndTalkbackAlwaysReport)
{
    // Only the first stage is run here, so selection, strips and talkback must work before the
    // unit is known.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    int channels = 0, mixes = 0, talkback = 0, recalling = 0;
    std::vector<std::vector<int>> strips;
    QObject::connect(holder, &cUIManagerHolder::ChannelChanged, [&] { ++channels; });
    QObject::connect(holder, &cUIManagerHolder::MixChannelChanged, [&] { ++mixes; });
    QObject::connect(holder, &cUIManagerHolder::TalkbackStateChanged, [&] { ++talkback; });
    QObject::connect(holder, &cUIManagerHolder::RecallingShow, [&] { ++recalling; });
    QObject::connect(holder, &cUIManagerHolder::StripSelected,
                     [&](UBYTE strip, eBank bank, UBYTE layer) { strips.push_back({strip, bank, layer}); });
    cChannel dca(cChannel::eDCA, 0, nullptr);
    // Setting the same channel twice counts as one change. Likewise, a null mix channel set on a
    // holder that has none is no change, so the mix count stays at 0.
    holder->SetCurrentlySelectedChannel(&dca);
    holder->SetCurrentlySelectedChannel(&dca);
    holder->SetCurrentMixChannel(nullptr);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(mixes, 0);

    // Until a strip has been chosen the bank reads eBankNone, which callers can use to tell that
    // there is no selection.
    EXPECT_EQ(holder->GetSelectedStripBank(), eBankNone);
    // The second, identical call is reported too, so pressing a strip that is already selected
    // still reaches the forms. In the recorded triples, {4, 1, 2} is strip 4, eBankMiddle with the
    // value 1, and layer 2.
    holder->SetCurrentlySelectedStrip(4, eBankMiddle, 2);
    holder->SetCurrentlySelectedStrip(4, eBankMiddle, 2);
    EXPECT_EQ(strips, std::vector<std::vector<int>>({{4, 1, 2}, {4, 1, 2}}));
    EXPECT_EQ(holder->GetSelectedStripBank(), eBankMiddle);
    EXPECT_EQ(holder->GetSelectedStripLayer(), 2);
    // Setting talkback to the state it already has still signals, unlike the channel setters
    // above.
    holder->SetTalkbackState(true);
    holder->SetTalkbackState(true);
    EXPECT_EQ(talkback, 2);
    holder->NotifyRecallingShow();
    EXPECT_EQ(recalling, 1);
}

TEST_F(UIManagerHolderTest, TheSelectedChannelReachesTheListenOverlaysAndTheHighlightSource)
{
    cUIManagerHolder* holder = Complete();
    ASSERT_NE(holder->GetChannelManager(), nullptr);
    const QList<cChannel*> inputs = holder->GetChannelManager()->GetAllInputChannels();
    // Guards the use of inputs[3] below, which needs at least four channels.
    ASSERT_GT(inputs.size(), 3);
    std::vector<cChannel*> told;
    QObject::connect(holder->GetUIListenManager(), &cUIListenManager::ChangeChannel,
                     [&](cChannel* channel) { told.push_back(channel); });
    sHighlightChannel selected;
    // With nothing selected the source answers false, so a caller must look at the result before
    // using the structure.
    EXPECT_FALSE(cHighlightChannelSource::Instance()->GetSelectedChannel(selected));
    holder->SetCurrentlySelectedChannel(inputs[3]);
    // One selection reaches the listen manager as one ChangeChannel with the same pointer. The
    // highlight source is asked instead of signalled, and describes the channel by its strip key
    // and kind.
    EXPECT_EQ(told, std::vector<cChannel*>({inputs[3]}));
    ASSERT_TRUE(cHighlightChannelSource::Instance()->GetSelectedChannel(selected));
    EXPECT_EQ(selected.mKey, inputs[3]->GetChannelStripKey());
    EXPECT_EQ(selected.mKind, sHighlightChannel::eInput);
}

// An effects unit's listen point names the unit, the effect it runs and the
// point, and the notice follows the unit's change of effect until another
// point is listened to.
TEST_F(UIManagerHolderTest, AnEffectsListenPointNamesTheUnitsEffectAndFollowsItsChanges)
{
    cUIManagerHolder* holder = Complete();
    cUIListenManager* listen = holder->GetUIListenManager();
    // The messages below use the method of the first PAFL bus, so the test goes on only if the
    // listen manager's number is 0.
    ASSERT_EQ(listen->GetPAFLNumber(), 0);
    // Units are counted from 0 here and from 1 in the texts: GetFXUnit(2) is the one shown as "FX
    // 3".
    cFXUnit* unit = holder->GetFXRack()->GetFXUnit(2);
    std::vector<std::string> shown;
    QObject::connect(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::ShowMessageSignal,
                     [&](QString text, sNotificationLookAndFeel) { shown.push_back(text.toStdString()); });
    cProbeNetObject rack("Listen Test Monitor Source");
    // Sends the message straight to the listen manager's handle, without a link, and pumps so that
    // it has been handled before the next check.
    const auto source = [&](std::vector<UBYTE> data) {
        rack.Send(0, listen->GetHandle(), cUIListenManager::M_MONITOR_SOURCE_PAFL1, data);
        Pump();
    };

    // Point 2 of unit 3 (the unit travels in the channel-type byte).
    source({13, 2, 0, 0});
    EXPECT_EQ(shown, std::vector<std::string>{"FX 3: Empty Rack - Pt 2\n(Touch here to cancel)"});
    // Only the unit's effect changes here and no new source message is sent. The listen manager
    // therefore has to follow the unit by itself to rewrite the notice.
    unit->UpdateProgramType(IFX_PROG_FLANGER);
    Pump();
    EXPECT_EQ(listen->GetMessageText().toStdString(), "FX 3: Flanger - Pt 2\n(Touch here to cancel)");
    // Exactly one further notice must have been shown, and the assertion also protects the back()
    // that follows.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back(), "FX 3: Flanger - Pt 2\n(Touch here to cancel)");

    // A channel's point lets the unit go.
    source({1, 0, 0, 0});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().find("FX"), std::string::npos) << shown.back();
    // The unit changes its effect once more, but the count stays at 3. This proves that the unit
    // is no longer followed, which the changed text alone would not.
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    Pump();
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(UIManagerHolderTest, ACardReportSizesTheSocketsOfItsPort)
{
    cUIManagerHolder* holder = Complete();
    const QList<cSocket*> port = holder->GetSocketManager()->GetInputSockets(cSocket::LOC_SURFACE_IO_PORT_A);
    // The port needs more than 64 sockets, otherwise the row for the 64-channel card could not
    // show that the sockets above its size are absent.
    ASSERT_GT(port.size(), 64);
    auto existing = [&] {
        int count = 0;
        // Sockets are counted by Exists() and not by the length of the list, because the same
        // socket objects stay in place and are only marked as present or not.
        for (cSocket* socket : port)
            count += socket->Exists() ? 1 : 0;
        return count;
    };
    struct sRow {
        const char* mWhat;
        UBYTE mCardID;
        int mExisting;
    };
    // The surface's first I/O port is port 3 of the list.
    const sRow rows[] = {
        {"a 128-channel card", 17, std::min(128, port.size())},
        {"a 64-channel card", 11, 64},
        {"no card", 0, 0},
    };
    // The rows build on each other: the large card comes first, then the smaller one, then none,
    // so the sockets must be taken away again as well as added.
    for (const sRow& row : rows) {
        SCOPED_TRACE(row.mWhat);
        // The second byte is the port and the third the card's ID, as GetOptionCardID(3) reads
        // them back.
        mPeers->mSurfaceOptionCards.SetParameter(cUIOptionCardManager::M_CARD_LIST, {1, 3, row.mCardID}, true);
        Pump();
        LinkAll();
        EXPECT_EQ(holder->GetUIOptionCardManager()->GetOptionCardID(3), row.mCardID);
        EXPECT_EQ(existing(), row.mExisting);
    }
}

TEST_F(UIManagerHolderTest, ATouchOnTheListenNoticeCancelsTheListen)
{
    cUIManagerHolder* holder = Complete();
    // The font manager is set up before any widget is made and cleaned up after the inner block,
    // when the widgets have gone.
    cFontManager::Init(1.0f);
    {
        QWidget screen;
        // The layout is given the screen as its parent, so it goes with the screen and is not
        // deleted here.
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &screen);
        auto popups = std::make_unique<cNotificationPopupManager>(eTouchScreenProcessing, layout,
                                                                  holder->GetNotificationPopupProxy());
        LinkAll();
        cProbeNetObject& switches = mPeers->mManagerPeers.mSetupKey;
        // Making and linking the popups may already have sent something, so both records are
        // emptied. The exact comparisons below then see only what the touch causes.
        switches.ClearReceived();
        mPeers->mMonitorManager.ClearReceived();
        // The task is passed directly, in place of a mouse event on a widget, so the test does not
        // depend on where the notice is drawn.
        popups->PopupMouseReleased(eNotificationTaskCancelListen);
        Pump();
        // Listen off on the surface, no source on the first PAFL bus.
        EXPECT_EQ(switches.DataReceivedWithMethod(0x1001), std::vector<std::vector<UBYTE>>({{0}}));
        EXPECT_EQ(mPeers->mMonitorManager.DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>({{0}}));
        // The popups are destroyed by hand while this lock is held. Left to the end of the block,
        // the lock would be released first, since it was declared last, and the popups would go
        // without it.
        cSyscallPollLocker lock;
        popups.reset();
    }
    // No event loop runs in the test, so objects queued with deleteLater() would linger. They are
    // deleted here, before the font manager is cleaned up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cFontManager::Cleanup();
}

// Records the key events that reach it.
class cKeyTarget : public QObject
{
public:
    bool event(QEvent* event) override
    {
        // Only key events that get past the event filters reach this point, so a key missing from
        // mKeys was held back on the way. Other events are passed on unrecorded.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            mKeys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QObject::event(event);
    }
    std::vector<int> mKeys;
};

TEST_F(UIManagerHolderTest, AltFTogglesTheFrameRateOverlayAndF12ReleasesNeverArrive)
{
    // No touch-screen dialog to show the overlay on in this test.
    AllowError("user interface dialog is NULL");
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cKeyTarget target;
    // sendEvent() delivers at once, so the effect of a key can be checked on the next line. The
    // target has no filter of its own.
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&target, &event);
    };
    send(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(holder->GetFPSWidget(), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName(cUIManagerHolder::kFPSWidgetName), nullptr);
    // The second press removes the overlay at once: both the holder's pointer and the registered
    // name are gone without pumping.
    send(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cUIManagerHolder::kFPSWidgetName), nullptr);
    // Only Alt alone toggles; F12 pressed still arrives, released never.
    send(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    send(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    send(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(holder->GetFPSWidget(), nullptr);
    // Of the five events sent, two arrive: the F pressed with Alt and Shift, and the F12 press.
    // The two Alt+F presses are used up by the toggle and do not reach the target.
    EXPECT_EQ(target.mKeys, std::vector<int>({Qt::Key_F, Qt::Key_F12}));

    // An overlay left open goes with the holder.
    holder->ToggleFPSAnalysis();
    LinkAll();
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cUIManagerHolder::kFPSWidgetName), nullptr);
    send(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(target.mKeys.back(), int(Qt::Key_F12));
}

} // namespace
