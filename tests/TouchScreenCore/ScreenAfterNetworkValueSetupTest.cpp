// The setup and utility screens' pages as the X server shows them after one
// value arrives from the network: the rack's card list and its cards' objects,
// a unit's connection count, a user's profile and the surface's login, a
// channel's name, a remote controller's slot, layers and lights, a soft key,
// the show and library lists, the log's newest event, the rack's mixer and
// input configurations, a bank's strips, the rack's clock as its time server
// tells it and a fader calibration's next step as the surface's calibration
// manager answers it. Each must show what the same page
// built afresh with that value shows; a widget that asked for no repaint keeps
// the old value on the screen. Where the value does not come as a peer's
// parameter it takes the way the program receives it (the report the
// discovery stores and announces, the card list each time it comes). The
// processing, metering and other setup pages have tables of their own.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/EventLogAggregator.h"
#include "KRX/TouchScreen/Core/EventLogClient.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/TouchScreen/Forms/Setup/CalibrateForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "KRX/TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "KRX/Surface/Core/Panel/FaderCalibrationManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "ConfigPagesTestSupport.h"
#include "MeteringScreensTestSupport.h"
#include "PageOnScreenSupport.h"

#include <QMouseEvent>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The rack's clock as the touch screen keeps it, on a local clock that stands
// still, so that the page shows the same seconds in each of its grabs; it
// takes the time server's replies as they arrive.
class cSetupScreenRackClock : public cDateTimeNTPClient
{
public:
    explicit cSetupScreenRackClock(qint64 localMs)
        : cDateTimeNTPClient("Setup Screen Test Date Time Client", "", false, nullptr), mLocalMs(localMs)
    {
    }
    qint64 LocalMSecsSinceEpoch() const override { return mLocalMs; }
    // A time server's reply whose transmit time is `rackMs`, received.
    void Receive(qint64 rackMs)
    {
        QByteArray reply(kPacketLength, '\0');
        reply[0] = 0x24; // version 4, server
        const qint64 ntpMs = rackMs + kNTPToUnixMs;
        const quint64 stamp = (quint64(ntpMs / 1000) << 32) | ((quint64(ntpMs % 1000) << 32) / 1000);
        for (int byte = 0; byte < 8; ++byte)
            reply[40 + byte] = char(stamp >> (56 - 8 * byte));
        HandleReply(reply);
    }
    qint64 mLocalMs;
};

// The surface's calibration manager on a surface without motor-fader boards:
// it answers every point it is asked to take.
class cSetupScreenNoFaderBoards : public cFaderCalibrationHost
{
public:
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() override { return {}; }
};

class ScreenAfterNetworkValueSetupTest : public cPageOnScreenTest<cMeteringScreenTest>
{
protected:
    void SetUp() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The engine's set-up object of a MADI card in the rack's second port.
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> madi;
        for (UWORD p = 4096; p < 4104; ++p)
            madi.push_back({p, {0}});
        StandInPeer(cMADIOptionCardForm::EngineObjectName(1).constData(), madi);
        // The rack's status of a Vek card in the first port: redundancy off,
        // all inputs from the first link.
        StandInPeer("Vek Option Card Status. Option Card, 01", {{0x1003, {0}}, {0x1004, {0}}}, 8);
        // The rack's identification object, which counts its connections.
        cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        const std::string identity = std::string(rack->GetHostPrefix()) + rack->GetIdentityObjectName();
        if (!FindPeer(identity.c_str()))
            StandInPeer(identity.c_str(), {{cNetworkConnectionCounter::kIdentityConnections, {1}}},
                        cNetworkConnectionCounter::kIdentityConnections - 4096 + 1);
        mConnections = std::make_unique<cNetworkConnectionCounter>(rack, "Setup Screen Test Connection Counter");
        mNetworkSettings = std::make_unique<cUINetworkSettingsManager>(rack, true);
        // The rack's first Lumo6 as the simulator links to it: its keys, LEDs
        // and encoders, and its six screens.
        cProbeNetObject& lumo6 = mPeers->mManagerPeers.mStageBoxLumo6;
        const cIPCtlrSimulatorForm::sLinkTable links = cIPCtlrSimulatorForm::LinkTable(eIPControllerLumo6);
        for (UWORD n = 0; n < links.mKeys; ++n) {
            lumo6.SetParameter(UWORD(links.mFirstKey + n), {0}, false);
            lumo6.SetParameter(UWORD(links.mFirstLED + n), {0}, false);
        }
        for (UWORD n = 0; n < links.mEncoders; ++n) {
            lumo6.SetParameter(UWORD(links.mFirstEncoderValue + n), {0, 0}, false);
            lumo6.SetParameter(UWORD(links.mFirstEncoderRange + n), {0, 0, 0, 0, 0}, false);
        }
        for (int screen = 1; screen <= links.mScreens; ++screen) {
            std::vector<std::pair<UWORD, std::vector<UBYTE>>> lines;
            for (UWORD p = 0; p < cIPCtlrSimulatorForm::kScreenParameters; ++p)
                lines.push_back({UWORD(cIPCtlrSimulatorForm::kFirstScreenParameter + p), {0, 0}});
            const QByteArray name =
                QString("Stagebox Lumo6 - 1 LCD Screen Manager %1").arg(screen, 2, 10, QChar('0')).toLatin1();
            StandInPeer(name.constData(), lines);
        }
        // The program's own event log server, with no history yet.
        if (!FindPeer(cEventLogAggregator::kServerName)) {
            const std::vector<UBYTE> empty{1, 0, 0, 0};
            StandInPeer(cEventLogAggregator::kServerName,
                        {{cEventLogClient::M_RECENT_LIST, empty}, {cEventLogClient::M_HISTORIC_LIST, empty}},
                        cEventLogClient::M_LOGS_COPIED - 4096 + 1);
        }
        // The memory pages' USB drive, not plugged in.
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mUSB->DisconnectUSB();
        mRackClock = std::make_unique<cSetupScreenRackClock>(
            QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::LocalTime).toMSecsSinceEpoch());
        mCalibration = std::make_unique<cFaderCalibrationManager>(&mNoFaderBoards);
    }
    void DestroyObjects() override
    {
        cPageOnScreenTest<cMeteringScreenTest>::DestroyObjects();
        mUSB.reset();
        mRackClock.reset();
        mCalibration.reset();
    }
    void DestroyMeteringPages() override
    {
        mScreenHolder.reset();
        mConnections.reset();
        mNetworkSettings.reset();
        mStandInPeers.clear();
    }
    // A user's profile as the rack's user profile manager sends it.
    static std::vector<UBYTE> Profile(const char* name, bool active)
    {
        cUserProfile profile;
        profile.SetName(name);
        profile.SetActive(active);
        cQZNetMessage message(300);
        cUserProfile::PackQZNetMessage(profile, message);
        return cProbeNetObject::Bytes(message);
    }
    // A channel's name as the engine's name manager holds it: 8 bytes and a zero.
    static std::vector<UBYTE> Name(const char* name)
    {
        std::vector<UBYTE> bytes(9, 0);
        std::memcpy(bytes.data(), name, std::min<size_t>(std::strlen(name), 8));
        return bytes;
    }
    // A remote controller's slot as the side's controller holder reports it.
    static std::vector<UBYTE> Slot(UBYTE state, const std::string& target, const std::string& unit)
    {
        std::vector<UBYTE> bytes{state, 0};
        bytes.insert(bytes.end(), target.begin(), target.end());
        bytes.push_back(0);
        bytes.insert(bytes.end(), unit.begin(), unit.end());
        bytes.push_back(0);
        return bytes;
    }
    // A soft key's setting as the surface's soft controls hold it.
    static std::vector<UBYTE> SoftKey(const cSoftSetting& setting)
    {
        cQZNetMessage message;
        setting.SetLengthAndPackMessage(message);
        return cProbeNetObject::Bytes(message);
    }
    // A show, then a library, the rack's file managers report added.
    static std::vector<UBYTE> ShowAdded(const char* name)
    {
        cQZNetMessage message;
        EXPECT_TRUE(sShowKey(name, eShowLocationUser, 42, "19.12.26  10:00:00AM")
                        .PutShowKeyInMessage(message, cShowManagerClient::P_SHOW_ADDED));
        return cProbeNetObject::Bytes(message);
    }
    static std::vector<UBYTE> LibraryAdded(const char* name)
    {
        cQZNetMessage message;
        EXPECT_TRUE(cLibraryData(name, eLibraryLocationUser, eLibraryTypeComp)
                        .PutLibraryInMessage(message, cLibraryManagerClient::P_USER_LIBRARY));
        return cProbeNetObject::Bytes(message);
    }

    // One line of an event log as its server writes it: the time, the text, the level.
    static std::string EventLine(int second, const char* text)
    {
        return QString("Tue Mar 1 2016 14:00:%1.000 :: %2 :: 0")
            .arg(second, 2, 10, QChar('0'))
            .arg(text)
            .toStdString();
    }

    // A case whose value reaches the program through `send`, not a peer's
    // parameter.
    static sNetworkValueCase Sourced(const char* page, std::function<cFormBase*()> make, QSize size,
                                     cChannel* channel, std::vector<UBYTE> first, std::vector<UBYTE> second,
                                     std::function<void(const std::vector<UBYTE>&)> send)
    {
        sNetworkValueCase c{page, std::move(make), size, channel, nullptr, 0, std::move(first), std::move(second)};
        c.mSend = std::move(send);
        return c;
    }

    std::unique_ptr<cNetworkConnectionCounter> mConnections;
    std::unique_ptr<cUINetworkSettingsManager> mNetworkSettings;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cSetupScreenRackClock> mRackClock;
    cSetupScreenNoFaderBoards mNoFaderBoards;
    std::unique_ptr<cFaderCalibrationManager> mCalibration;
    // The last point the surface's calibration manager has taken.
    int mCalibratedPoint = -1;
    cFakeConfigApplyServices mServices;
};

TEST_F(ScreenAfterNetworkValueSetupTest, EverySetupPageShowsTheNewValueAsAFreshPageShowsIt)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    cChannel* input = Channel(eInputChannelStrip, 4);
    ASSERT_NE(input, nullptr);
    cProbeNetObject* names = mPeers->mManagerPeers.For(eInputChannelStrip);
    const sChannelStripKey fifth(eInputChannelStrip, 4);
    const QSize page(790, 600);
    // The rack's option card host on the tab of its second port.
    auto secondPort = [] {
        auto* host = new cOptionCardParentForm(false, nullptr);
        host->GetUi().mTabWidget->RequestTabChange(host->GetTabGroup()->GetTab(1));
        return host;
    };
    cProbeNetObject* cards = &mPeers->mRackOptionCards;
    cNetworkConnectionCounter* connections = mConnections.get();
    cUINetworkSettingsManager* settings = mNetworkSettings.get();
    cDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const std::string identity = std::string(rack->GetHostPrefix()) + rack->GetIdentityObjectName();
    cSetupScreenRackClock* clock = mRackClock.get();
    const sNetworkValueCase cases[] = {
        // The rack's card list, told each time: its link asks for no value.
        // A Vek card in the first port; a Dante card, then a MADI card in the
        // second.
        Sourced("I/O port card fitted", secondPort, page, input, {2, 0, 3, 1, 11}, {2, 0, 3, 1, 4},
                [cards](const std::vector<UBYTE>& list) {
                    cards->SetParameter(cUIOptionCardManager::M_CARD_LIST, list, true);
                }),
        {"Vek card mode", [] { return new cOptionCardParentForm(false, nullptr); }, page, input,
         FindPeer("Vek Option Card Status. Option Card, 01"), 0x1003, {0}, {1}},
        {"MADI card input routing", secondPort, page, input,
         FindPeer(cMADIOptionCardForm::EngineObjectName(1).constData()), cMADIOptionCardForm::kInputRouting, {0},
         {0x05}},
        {"network page connection count",
         [connections, settings] { return new cNetworkFormParent(connections, settings, true, nullptr); }, page,
         input, FindPeer(identity.c_str()), cNetworkConnectionCounter::kIdentityConnections, {1}, {3}},
        {"user profiles page name", [] { return new cUserProfilesForm(nullptr); }, page, input,
         &mPeers->mManagerPeers.mUserProfiles, 0x1000 + 3, Profile("User 4", true), Profile("Stage Left", false)},
        {"names and colours page name",
         [] {
             auto* form = new cNameAndColourForm(nullptr);
             form->GetEndRepresenter()->SetSelectedData(4);
             form->GetStartRepresenter()->SetSelectedData(4);
             return form;
         },
         page, input, names, cNameColourEngineStandIn::EngineNameMethod(fifth), Name("Vox"), Name("Kick In")},
        {"remote controller slot", [] { return new cIPCtlrSelectForm(true, nullptr); }, page, input,
         &mPeers->mManagerPeers.mStageBoxIPCtlrHolder, 0x1000 + 2, Slot(eIPNotConnected, "", ""),
         Slot(eIPConnected, "10.0.0.7", "Lumo6 Left")},
        // The selected slot's controller (the first Lumo6) reports its layers.
        {"remote controller quick setup layers", [] { return new cIPCtlrStripAssignForm(true, nullptr); }, page,
         input, &mPeers->mManagerPeers.mStageBoxLumo6, cIPCtlrUIManager::kRemoteNumberOfLayers, {1}, {4}},
        {"remote controller advanced layers", [] { return new cIPCtlrCustomiseForm(true, nullptr); }, page, input,
         &mPeers->mManagerPeers.mStageBoxLumo6, cIPCtlrUIManager::kRemoteNumberOfLayers, {1}, {3}},
        // Another user logs in at the surface while the Admin has a user's
        // permissions open: the page becomes view-only. The permissions go on
        // the page's layer once the page is in its holder.
        {"user permissions page login",
         [] {
             auto* users = new cUserProfilesForm(nullptr);
             users->GetUi()->mUserProfileSelect->SetSelectedIndex(3);
             QTimer::singleShot(0, users, [users] { users->SetPermissionsButtonPressed(); });
             return users;
         },
         page, input, &mPeers->mManagerPeers.mUserIdentification, cUIUserProfileManager::M_CURRENT_USER, Word(0),
         Word(1), true},
        // The simulator links its screens and keys a group at a time, each on
        // an idle builder; looked at here until all are made, as a timer
        // would, so that the light's value is not sent before its link. Its
        // own timer is off: on real time it could look while the ticks are
        // still making a group and, on a loaded machine, pass its bound.
        {"remote controller simulator key light",
         [this] {
             auto* simulator = new cIPCtlrSimulatorForm(true, nullptr);
             simulator->GetIdleWait()->SetTimedLooks(false);
             for (int look = 0; look < 10 && simulator->GetPendingLinkGroups() > 0; ++look) {
                 LinkAll(2000);
                 simulator->GetIdleWait()->Look();
             }
             LinkAll(2000);
             return simulator;
         },
         page, input, &mPeers->mManagerPeers.mStageBoxLumo6,
         cIPCtlrSimulatorForm::LinkTable(eIPControllerLumo6).mFirstLED, {0}, {1}},
        // The log's server sends its newest event live and holds it with the
        // ones before in its recent history, which a page asks for when made.
        Sourced("diagnostics page event", [] { return new cEventLogForm(nullptr); }, page, input, {1}, {2},
                [this](const std::vector<UBYTE>& events) {
                    cProbeNetObject* server = FindPeer(cEventLogAggregator::kServerName);
                    const char* texts[] = {"", "Rack connected", "Scene 3 recalled"};
                    std::string recent;
                    for (int e = 1; e <= events[0]; ++e)
                        recent += EventLine(e, texts[e]) + "\n";
                    std::vector<UBYTE> chunk{1, 0, events[0]};
                    chunk.insert(chunk.end(), recent.begin(), recent.end());
                    chunk.push_back(0);
                    server->SetParameter(cEventLogClient::M_RECENT_LIST, chunk, false);
                    const std::string live = EventLine(events[0], texts[events[0]]);
                    std::vector<UBYTE> event(live.begin(), live.end());
                    event.push_back(0);
                    server->SetParameter(cEventLogClient::M_NEW_EVENT, event, events[0] > 1);
                }),
        {"soft key page function", [] { return new cSoftkeySetupForm(nullptr); }, page, input,
         &mPeers->mManagerPeers.mSurfaceSettingsPeers.mSoftControls,
         UWORD(0x1000 + 2 * cSurfaceSettingsPeersStandIn::kSoftKeys),
         SoftKey(cUnusedSoftSetting(eRGBLEDOff)),
         SoftKey(cChannelBasedSoftSetting(eSoftFunctionSel, {eInputChannelStrip, 7}, eRGBLEDGreen))},
        {"show manager page list", [] { return new cShowManagerForm(nullptr); }, page, input,
         mPeers->mEngineClientPeers.mShows, cShowManagerClient::P_SHOW_ADDED, ShowAdded("Matinee"),
         ShowAdded("Evening")},
        {"library manager page list", [] { return new cLibraryManagerForm(nullptr); }, page, input,
         mPeers->mEngineClientPeers.mLibraries, cLibraryManagerClient::P_USER_LIBRARY, LibraryAdded("Vocal"),
         LibraryAdded("Bass")},
        // The rack's clock, reread when its time server answers: the hour,
        // minute and second fields and the calendar's day.
        Sourced("date and time page clock",
                [clock] {
                    auto* form = new cDateTimeForm(nullptr);
                    form->SetDateTimeSource(clock);
                    form->SetFormToCurrentDateTime();
                    return form;
                },
                page, input, {14, 5, 9, 1}, {9, 47, 38, 17},
                [clock](const std::vector<UBYTE>& t) {
                    clock->Receive(QDateTime(QDate(2026, 3, t[3]), QTime(t[0], t[1], t[2]), Qt::LocalTime)
                                       .toMSecsSinceEpoch());
                }),
        // A calibration standing at the -30dB step; the user presses Next and
        // the surface's manager answers that it took the point: the prompt
        // turns to -Inf and Next to Finish. A fresh page stands at the step
        // of the last point taken.
        Sourced("calibration page step",
                [this] {
                    auto* form = new cCalibrateForm(nullptr);
                    form->FaderCalibrationPressed();
                    for (int point = 0; point <= mCalibratedPoint; ++point)
                        form->NextFaderPosition(eFaderCalibrationPoint(point));
                    return form;
                },
                page, input, {eFaderCalibrationGEQLine}, {eFaderCalibrationMinus30dB},
                [this](const std::vector<UBYTE>& point) {
                    if (auto* form = dynamic_cast<cCalibrateForm*>(ScreenPage())) {
                        EXPECT_EQ(form->GetStep(), point[0] + 1) << "Next asks for the point of the step shown";
                        QWidget* next = form->GetUI()->mFaderNextButton;
                        const QPoint centre = next->rect().center();
                        QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton,
                                          Qt::NoModifier);
                        QCoreApplication::sendEvent(next, &press);
                        QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton,
                                            Qt::NoModifier);
                        QCoreApplication::sendEvent(next, &release);
                    }
                    mCalibratedPoint = point[0];
                }),
    };
    ExpectEachPageShowsItsNewValue(cases);
}

// The configuration pages follow the rack's report of its configuration; a
// new one makes the channels anew, so these come last and select none.
TEST_F(ScreenAfterNetworkValueSetupTest, TheConfigurationPagesShowTheRacksNewConfiguration)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    const QSize page(790, 600);
    cFakeConfigApplyServices* services = &mServices;
    // Mono and stereo groups, FX sends and auxes, the mains, PAFLs, matrices,
    // stored and announced as the rack's report is, the same one again too.
    auto mixer = [this](const std::vector<UBYTE>& c) {
        cQZNetMessage message = MixerConfigurationMessage(
            MakeMixerConfiguration(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]));
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message);
        mHolder->NewMixerConfiguration(false);
        MakeIntermediatePeers();
        Pump();
    };
    // The stereo input pairs.
    auto pairs = [this](const std::vector<UBYTE>& stereo) {
        SetStereoInputPairs(std::vector<int>(stereo.begin(), stereo.end()));
    };
    const sNetworkValueCase cases[] = {
        Sourced("mixer configuration page", [services] { return new cMixerConfigForm(nullptr, services); }, page,
                nullptr, {2, 1, 2, 1, 2, 1, eMainMixLR, 1, 2, 1}, {0, 4, 2, 1, 6, 1, eMainMixLR, 1, 2, 1}, mixer),
        Sourced("input stereo configuration page", [services] { return new cStereoConfigForm(nullptr, services); },
                page, nullptr, {}, {3, 17}, pairs),
    };
    ExpectEachPageShowsItsNewValue(cases);
}

// The strip assignment page over a surface whose banks the interface's
// managers were made with.
class cKestrowSurfaceModelTest : public cChannelModelTest
{
protected:
    void BeforeHolder() override
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeKestrowSurface);
        AllowError("Can't find");
    }
    void DestroyObjects() override
    {
        DestroyScreen();
        cChannelModelTest::DestroyObjects();
        cSurfaceDiscovery::DeleteInstance();
    }
    virtual void DestroyScreen() {}
    void Select(cChannel* channel)
    {
        mHolder->SetCurrentlySelectedChannel(channel);
        Pump();
    }
};

class ScreenAfterNetworkValueSurfaceTest : public cPageOnScreenTest<cKestrowSurfaceModelTest>
{
protected:
    void DestroyScreen() override
    {
        mScreenHolder.reset();
        mStandInPeers.clear();
    }
    // A bank's strip table as its bank switcher holds it: every layer's
    // strips, a type and a number each; one strip of layer A set.
    static std::vector<UBYTE> StripTable(UBYTE strip, sChannelStripKey key)
    {
        std::vector<UBYTE> table(12 * 12, 0);
        table[2 * strip] = UBYTE(key.mType);
        table[2 * strip + 1] = key.mNumber;
        return table;
    }
};

TEST_F(ScreenAfterNetworkValueSurfaceTest, TheStripAssignmentPageShowsTheSurfacesNewStrip)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    cChannel* input = Channel(eInputChannelStrip, 4);
    ASSERT_NE(input, nullptr);
    const QSize page(790, 600);
    const sNetworkValueCase cases[] = {
        {"strip assignment page strip", [] { return new cStripAssignmentsForm(nullptr); }, page, input,
         mPeers->mSurface.mLeft.get(), 0x1001, StripTable(2, {eNoChannelStrip, 0}),
         StripTable(2, {eInputChannelStrip, 6})},
    };
    ExpectEachPageShowsItsNewValue(cases);
}

} // namespace
