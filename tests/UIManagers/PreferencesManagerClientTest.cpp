// The touch screen's copy of the shared preferences: links, setters that send
// only changes, values from the manager announced and not sent back, and the
// blocked-control notice.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"

#include "support/NetObjectFixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using tClient = cPreferencesManagerClient;
// Runs the preferences client against a probe that plays the manager, with values passing between
// them over parameter links. The index into this table is the offset from parameter 0x1000, so
// entry 10 is the starting value of 0x100A. The fixture writes the table into the probe before the
// client exists, and linking then brings the values across. Client signals are written to a text
// log that tests empty with Take(), while traffic the other way is read from the probe.
const bool kInitial[18] = {false, false, true,  false, false, true,  true,  false, false,
                           false, true,  false, false, false, false, false, false, true};

// Holds both ends of the link. The client is given a pointer to mNotices, which is a member and so
// outlives it: DestroyObjects() deletes the client before the members go.
class PreferencesManagerClientTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mManager = Probe("Preferences Manager", 19);
        for (UWORD i = 0; i < 18; ++i)
            mManager->SetParameter(UWORD(0x1000 + i), {UBYTE(kInitial[i])}, false);
        mClient = new tClient(&mNotices);
        // Connects to the client's signals, so it can only follow the client's creation.
        Record();
    }
    void DestroyObjects() override
    {
        delete mClient;
        cSurfaceDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    // Links both ends, then forgets what the linking itself sent and announced, so a test sees
    // just its own traffic. The link test reads the queued commands before calling this.
    void Linked()
    {
        LinkAll();
        mManager->ClearReceived();
        mLog.clear();
    }
    void Record()
    {
        // Logs a signal as its name and value, such as "IOConfirm 1"; the bool becomes 0 or 1 in
        // to_string. The name is kept as a bare pointer, which is fine for the string literals
        // passed below.
        auto on = [this](auto signal, const char* name) {
            QObject::connect(mClient, signal, [this, name](bool value) {
                mLog.push_back(std::string(name) + " " + std::to_string(value));
            });
        };
        QObject::connect(mClient, &tClient::USBAudioTrackPrefChange, [this] { mLog.push_back("USB"); });
        on(&tClient::FillPEQGraphSeparateCurvesPrefChange, "FillPEQ");
        on(&tClient::SyncStripAssignsLayersWithSurfacePrefChange, "SyncLayers");
        on(&tClient::SceneEditingConifmrationChange, "SceneEditing");
        on(&tClient::SceneDisplayLastRecalledChange, "SceneLastRecalled");
        on(&tClient::SceneAutoUpdateChange, "SceneAutoUpdate");
        on(&tClient::SceneAutoIncrementChange, "SceneAutoIncrement");
        on(&tClient::SceneMoveCurrentWithEmbeddedChange, "SceneMoveCurrent");
        on(&tClient::SceneGoOnTouchChange, "SceneGoOnTouch");
        on(&tClient::SceneDisableSurfaceControlsChange, "SceneDisableControls");
        on(&tClient::IOConfirmReassignChanged, "IOConfirm");
        on(&tClient::IOAssignModeChanged, "IOAssignMode");
        on(&tClient::IOFullscreenChanged, "IOFullscreen");
        on(&tClient::IORadioModeChanged, "IORadio");
    }
    // Swapping empties the log as it is read, so a check covers only what came since the last
    // call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> log;
        log.swap(mLog);
        return log;
    }

    cProbeNetObject* mManager = nullptr;
    cNotificationPopupProxy mNotices;
    tClient* mClient = nullptr;
    std::vector<std::string> mLog;
};

TEST_F(PreferencesManagerClientTest, LinksEveryPreferenceBothWaysAndTheBlockedReportOneWay)
{
    // Parameters 0x1000 to 0x1011 are the 18 preferences, linked both ways and synchronised. The
    // 19th, 0x1012, is the blocked-control report, which runs from manager to client without
    // either.
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(links.size(), 19u);
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_STREQ(links[i].mSourcePath, "Preferences Manager");
        EXPECT_STREQ(links[i].mDestinationPath, "Preferences Manager Client");
        EXPECT_EQ(links[i].mSourceParameter, 0x1000 + i);
        EXPECT_EQ(links[i].mDestinationParameter, 0x1000 + i);
        EXPECT_EQ(links[i].mBidirectional, i < 18 ? 1 : 0) << i;
        EXPECT_EQ(links[i].mSync, i < 18 ? 1 : 0) << i;
    }
    Linked();
    for (UWORD i = 0; i < 18; ++i)
        EXPECT_EQ(mClient->GetPreference(tClient::ePreference(0x1000 + i)), kInitial[i]) << i;
}

TEST_F(PreferencesManagerClientTest, SettersSendOnlyChangesAndTheByteTheyWereGiven)
{
    Linked();
    // The starting value of 0x100A is already true, so this must neither signal nor send. A
    // message that arrived late would still show up in the exact list checked for 0x100A below.
    mClient->SetSceneAutoIncrement(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Params(mManager).empty());

    mClient->SetSceneAutoIncrement(0);
    // Change is judged as true or false, but the byte goes out as given: 2 turns the preference on
    // and is sent as 2, then 1 is still true and sends nothing. That leaves one signal and the
    // single byte 2.
    mClient->SetIOAssignMode(2);
    mClient->SetIOAssignMode(1);
    mClient->SetAutoPlayNextUSBAudioTrack(true);
    Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"SceneAutoIncrement 0", "IOAssignMode 1", "USB"}));
    EXPECT_FALSE(mClient->GetSceneAutoIncrement());
    EXPECT_TRUE(mClient->GetIOAssignMode());
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x100A), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x100F), std::vector<std::vector<UBYTE>>{{2}});
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_EQ(Params(mManager).size(), 3u);
}

TEST_F(PreferencesManagerClientTest, EveryPreferenceFromTheManagerIsAnnouncedOnce)
{
    Linked();
    // The five USB preferences share one signal without a value.
    const char* announced[18] = {"USB", "USB", "USB", "USB", "USB", "FillPEQ", "SyncLayers", "SceneEditing",
                                 "SceneLastRecalled", "SceneAutoUpdate", "SceneAutoIncrement", "SceneMoveCurrent",
                                 "SceneGoOnTouch", "SceneDisableControls", "IOConfirm", "IOAssignMode",
                                 "IOFullscreen", "IORadio"};
    for (UWORD i = 0; i < 18; ++i) {
        const UWORD method = UWORD(0x1000 + i);
        const bool flipped = !kInitial[i];
        // Two messages with the same truth value must give one signal. A preference that starts
        // false gets 7 and then 1, both true; one that starts true gets 0 twice. The 7 also shows
        // that a nonzero byte other than 1 counts as true.
        mManager->SetParameter(method, {UBYTE(flipped ? 7 : 0)}, true);
        mManager->SetParameter(method, {UBYTE(flipped ? 1 : 0)}, true);
        Pump();
        // The first five entries log a bare "USB", so for them only the GetPreference() check
        // below shows the new value.
        const std::string expected = i < 5 ? "USB" : std::string(announced[i]) + " " + std::to_string(flipped);
        EXPECT_EQ(Take(), std::vector<std::string>{expected}) << i;
        EXPECT_EQ(mClient->GetPreference(tClient::ePreference(method)), flipped) << i;
    }
    // Nothing goes back to the manager.
    EXPECT_TRUE(Params(mManager).empty());

    // A message without a byte is logged as an error and announces nothing.
    ExpectError("Message too short");
    mManager->SetParameter(0x1011, {}, true);
    Pump();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PreferencesManagerClientTest, ABlockedControlShowsControlDisabled)
{
    Linked();
    std::vector<std::tuple<QString, int, int>> notices;
    // Connected before the report is sent, since a notice is a one-time signal that cannot be read
    // back later.
    QObject::connect(&mNotices, &cNotificationPopupProxy::NewTimedPopup,
                     [&](const QString& text, int msec, int id) { notices.emplace_back(text, msec, id); });
    mManager->SetParameter(0x1012, {1}, true);
    Pump();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_tuple(QString("Control Disabled"), 2000, 0));
    // The report travels beside the preferences but is not one: it raises the notice, fires no
    // preference signal and leaves all 18 values as they were.
    EXPECT_TRUE(Take().empty());
    for (UWORD i = 0; i < 18; ++i)
        EXPECT_EQ(mClient->GetPreference(tClient::ePreference(0x1000 + i)), kInitial[i]) << i;
}

} // namespace
