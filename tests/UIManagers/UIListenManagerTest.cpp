// The touch screen's listen manager against probes standing for the surface's
// switch, bank switcher and channel selector and the rack's monitor manager:
// clicks become monitor sources on the surface's own PAFL bus, sources from
// the rack become highlights and the persistent notice.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"

#include "support/MixerConfigurations.h"
#include "support/NetObjectFixture.h"

#include <string>
#include <vector>

namespace {

using tListenBytes = std::vector<std::vector<UBYTE>>;
using tListenStrings = std::vector<std::string>;

// The type comes before the number, so input 5, counted from zero, reads "1/4".
std::string ListenKeyText(sChannelStripKey k) { return std::to_string(int(k.mType)) + "/" + std::to_string(int(k.mNumber)); }

// A listen overlay's slots and signals, recording every call.
class cRecordingListenOverlay : public QObject
{
    Q_OBJECT
public:
    tListenStrings mCalls;
signals:
    // A test emits these in place of the user: MousePressed for a touch on a highlighted area,
    // Visible for the overlay coming into view.
    void MousePressed(eMonitorSourcePoint, sChannelStripKey);
    void Visible();
public slots:
    void ListenSwitchStatusChanged(bool on) { mCalls.push_back("switch " + std::to_string(on)); }
    // Only the fact of the call is kept, not which channel came.
    void ChannelChanged(cChannel*) { mCalls.push_back("channel"); }
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint p, sChannelStripKey k)
    {
        mCalls.push_back("source " + std::to_string(int(p)) + " " + ListenKeyText(k));
    }
};

// Four probes surround one manager, with one overlay and one notice log as its outputs. The
// helpers Switch, PAFL and Source play the surface and the rack, and deliver before they return.
class UIListenManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        cDiscovery::Instance()->Connect("", nullptr, false);
        // Inputs 5/6 (pair 2) stereo.
        cQZNetMessage stereo(64);
        // One flag stands for a pair of inputs, so flags[2] makes inputs 4 and 5 stereo, which the
        // notices call 5/6.
        std::vector<UBYTE> flags(64, 0);
        flags[2] = 1;
        stereo.SetData(flags.data(), 64);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&stereo);
        // The mix numbers in the tests hold for this configuration, for example mix 7 for mono aux
        // 2 and mix 12 for the main's left side.
        const sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
        cQZNetMessage message = MixerConfigurationMessage(mixer);
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));

        mBanks = Probe("Bank Switcher Manager", 30);
        mSwitches = Probe("Surface Switch Manager", 5);
        mSelector = Probe("Control Surface Channel Selector Lite", 130);
        mMonitor = Probe("Monitor Manager", 2);
        // The starting state the links bring: the surface uses bus 0 and neither bus has a source.
        mBanks->SetParameter(0x1015, {0}, false);
        mMonitor->SetParameter(0x1000, {0}, false);
        mMonitor->SetParameter(0x1001, {0}, false);
        mListen = new cUIListenManager(cUIListenManager::kObjectName, &mNotices);
        LinkAll();
        // A notice is logged as "show", its text and the number of its task type; hiding is logged
        // with its clear flag as 0 or 1.
        QObject::connect(&mNotices, &cNotificationPopupProxy::ShowMessageSignal,
                         [this](QString text, sNotificationLookAndFeel look) {
                             mNoticeLog.push_back("show " + text.toStdString() + " task " +
                                                  std::to_string(int(look.mTaskType)));
                         });
        QObject::connect(&mNotices, &cNotificationPopupProxy::HideMessageSignal,
                         [this](bool clear) { mNoticeLog.push_back("hide " + std::to_string(clear)); });
        // Connecting an overlay already sends it the current state, so the logs are cleared after
        // this and not before.
        mListen->ConnectListenHighlightWidget(&mOverlay);
        mOverlay.mCalls.clear();
        mNoticeLog.clear();
        mMonitor->ClearReceived();
        mSwitches->ClearReceived();
    }
    void DestroyObjects() override
    {
        // The manager goes first, while the discoveries and the probes it is linked to still
        // exist.
        delete mListen;
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    void Switch(bool on) { mSwitches->SetParameter(0x1001, {UBYTE(on)}, true), Pump(); }
    // The number picks the surface's own bus and with it the monitor method: 0 is 0x1000 and 1 is
    // 0x1001.
    void PAFL(UBYTE number) { mBanks->SetParameter(0x1015, {number}, true), Pump(); }
    // The bytes are point, audio channel type, first and last channel; a lone 0 means no source.
    void Source(UWORD method, std::vector<UBYTE> data) { mMonitor->SetParameter(method, data, true), Pump(); }
    // The swap empties the log, so each check sees only what came since the last one.
    template <typename T>
    static std::vector<T> Take(std::vector<T>& log)
    {
        std::vector<T> taken;
        taken.swap(log);
        return taken;
    }

    cProbeNetObject* mBanks = nullptr;
    cProbeNetObject* mSwitches = nullptr;
    cProbeNetObject* mSelector = nullptr;
    cProbeNetObject* mMonitor = nullptr;
    cNotificationPopupProxy mNotices;
    cUIListenManager* mListen = nullptr;
    cRecordingListenOverlay mOverlay;
    tListenStrings mNoticeLog;
};

TEST_F(UIListenManagerTest, ClicksSendTheSourceOnTheSurfacesOwnBusOnlyWhileListenIsOn)
{
    struct sCase {
        UBYTE mPAFL;
        eMonitorSourcePoint mPoint;
        sChannelStripKey mKey;
        UWORD mMethod;
        std::vector<UBYTE> mSent;
    };
    // The second byte is 0 for inputs, 1 for FX returns and 2 for mixes. A mono channel repeats
    // its number: FX return 3 at the trim is {4, 1, 3, 3}.
    const sCase cases[] = {
        {0, eMonitorHPF, {eInputChannelStrip, 0}, 0x1000, {1, 0, 0, 0}},
        // The stereo pair 5/6 from either side: first 4, last 5.
        {1, eMonitorGate, {eInputChannelStrip, 4}, 0x1001, {6, 0, 4, 5}},
        {1, eMonitorComp, {eInputChannelStrip, 5}, 0x1001, {11, 0, 4, 5}},
        // Stereo group 1 is mixes 2 and 3; mono aux 2 is mix 7.
        {0, eMonitorPEQ, {eStereoGroupChannelStrip, 0}, 0x1000, {8, 2, 2, 3}},
        {0, eMonitorComp, {eMonoAuxChannelStrip, 1}, 0x1000, {11, 2, 7, 7}},
        {0, eMonitorTrim, {eFXReturnChannelStrip, 3}, 0x1000, {4, 1, 3, 3}},
    };
    for (const sCase& c : cases) {
        PAFL(c.mPAFL);
        // The round before left the switch on, so it goes off first to show that the same click
        // then sends nothing.
        Switch(false);
        mListen->MonitorSourcePointClicked(c.mPoint, c.mKey);
        Pump();
        EXPECT_TRUE(Params(mMonitor).empty()) << "switch off: " << ListenKeyText(c.mKey);
        Switch(true);
        mListen->MonitorSourcePointClicked(c.mPoint, c.mKey);
        Pump();
        EXPECT_EQ(mMonitor->DataReceivedWithMethod(c.mMethod), tListenBytes{c.mSent}) << ListenKeyText(c.mKey);
        // One message in all, so nothing went to the other bus.
        EXPECT_EQ(Params(mMonitor).size(), 1u);
        mMonitor->ClearReceived();
    }
    // Unknown channels and FX points send nothing.
    mListen->MonitorSourcePointClicked(eMonitorHPF, {eMonoMatrixChannelStrip, 5});
    mListen->MonitorSourcePointClicked(eMonitorHPF, {eDCAChannelStrip, 0});
    // Listen is still on here, so it is the channel or the point that stops the click. Only the FX
    // point logs an error; channels without a source are dropped silently.
    ExpectError("Currently unable to handle MONITOR_FX_POINT");
    mListen->MonitorSourcePointClicked(eMonitorFXPoint2, {eInputChannelStrip, 0});
    Pump();
    EXPECT_TRUE(Params(mMonitor).empty());
}

TEST_F(UIListenManagerTest, ASourceOnTheOwnBusHighlightsAndShowsTheNotice)
{
    PAFL(1);
    // Changing the bus shows that bus's source at once, so those calls are dropped before the real
    // checks.
    Take(mOverlay.mCalls), Take(mNoticeLog);
    // Bus 0 is stored but is not the surface's bus.
    Source(0x1000, {1, 0, 0, 0});
    EXPECT_TRUE(mOverlay.mCalls.empty());
    EXPECT_TRUE(mNoticeLog.empty());

    struct sCase {
        std::vector<UBYTE> mSource;
        std::string mHighlight;
        std::string mText;
    };
    // The highlight names the channel by its strip key, the notice by its label. {1, 0, 4, 5} is
    // point 1 on input 4, so "1/4", while the text shows the pair counted from one, "Ip 5/6".
    const sCase cases[] = {
        {{1, 0, 4, 5}, "source 1 1/4", "Ip 5/6 - HPF"},
        {{6, 0, 9, 9}, "source 6 1/9", "Ip 10 - Gate"},
        // Mix 7 is mono aux 2; mix 12 the main's left side.
        {{11, 2, 7, 7}, "source 11 4/1", "Aux 2 - Comp"},
        {{8, 1, 2, 2}, "source 8 12/2", "FXRet 3 - PEQ"},
    };
    for (const sCase& c : cases) {
        Source(0x1001, c.mSource);
        EXPECT_EQ(Take(mOverlay.mCalls), tListenStrings{c.mHighlight});
        EXPECT_EQ(Take(mNoticeLog), tListenStrings{"show " + c.mText + "\n(Touch here to cancel) task 4"});
        EXPECT_EQ(mListen->GetMessageText().toStdString(), c.mText + "\n(Touch here to cancel)");
    }
    // The rack's own source is not sent back to it.
    EXPECT_TRUE(Params(mMonitor).empty());

    // Point 0 hides the notice and clears the cache.
    Source(0x1001, {0});
    EXPECT_EQ(Take(mOverlay.mCalls), tListenStrings{"source 0 0/0"});
    // The flag is 1 here, but 0 when the listen switch goes off.
    EXPECT_EQ(Take(mNoticeLog), tListenStrings{"hide 1"});
    EXPECT_EQ(mListen->GetCurrentSourcePoint(), eMonitorOff);

    // Changing the bus shows bus 0's stored source.
    PAFL(0);
    // This is the {1, 0, 0, 0} from the start of the test: it was kept although it showed nothing
    // while bus 1 was in use.
    EXPECT_EQ(Take(mOverlay.mCalls), tListenStrings{"source 1 1/0"});
}

TEST_F(UIListenManagerTest, AMainUsesItsDescription)
{
    Source(0x1000, {3, 2, 12, 13});
    ASSERT_EQ(mNoticeLog.size(), 1u);
    // The main's own name is left open; the test holds only that it is not an input's name and
    // that the point and cancel text follow it.
    EXPECT_EQ(mNoticeLog[0].find("show Ip"), std::string::npos);
    EXPECT_NE(mNoticeLog[0].find(" - Preamp\n(Touch here to cancel)"), std::string::npos) << mNoticeLog[0];
    EXPECT_EQ(mOverlay.mCalls, tListenStrings{"source 3 8/0"});
}

TEST_F(UIListenManagerTest, SourcesFromOtherUnitsArePassedOnAndShortOnesRefused)
{
    // A source set on the touch screen reaches the rack once.
    Switch(true);
    mListen->MonitorSourcePointClicked(eMonitorHPF, {eInputChannelStrip, 2});
    Pump();
    // Comparing the whole list also catches a second copy, which would come if the manager
    // answered the rack's echo.
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1000), (tListenBytes{{1, 0, 2, 2}}));
    Take(mOverlay.mCalls), Take(mNoticeLog);

    ExpectError("Message too short");
    Source(0x1000, {});
    // One byte is enough for {0}, but point 1 needs its channel as well, so three bytes are
    // refused whole.
    Source(0x1000, {1, 0, 3});
    mSwitches->SetParameter(0x1001, {}, true);
    mBanks->SetParameter(0x1015, {}, true);
    mSelector->SetParameter(0x1079, {}, true);
    Pump();
    EXPECT_TRUE(mOverlay.mCalls.empty());
    EXPECT_TRUE(mNoticeLog.empty());
    // Still the channel clicked above: a click is stored in the manager as well as sent, and none
    // of the short messages reset it.
    EXPECT_EQ(mListen->GetCurrentChannelStripKey(), sChannelStripKey(eInputChannelStrip, 2));
    EXPECT_TRUE(mListen->GetListenSwitch());
}

TEST_F(UIListenManagerTest, ListenSwitchAndHint)
{
    Switch(true);
    EXPECT_EQ(Take(mOverlay.mCalls), tListenStrings{"switch 1"});
    EXPECT_TRUE(mListen->GetListenSwitch());
    Switch(true);
    EXPECT_TRUE(mOverlay.mCalls.empty()) << "unchanged";

    // The hint is shown once while listen stays on.
    emit mOverlay.Visible();
    emit mOverlay.Visible();
    EXPECT_EQ(Take(mNoticeLog), tListenStrings{"show Touch highlighted area to listen... task 0"});

    Switch(false);
    EXPECT_EQ(Take(mOverlay.mCalls), tListenStrings{"switch 0"});
    EXPECT_EQ(Take(mNoticeLog), tListenStrings{"hide 0"});
    emit mOverlay.Visible();
    EXPECT_TRUE(mNoticeLog.empty()) << "no hint while off";
    // Going off and on again makes the hint due once more.
    Switch(true);
    emit mOverlay.Visible();
    EXPECT_EQ(Take(mNoticeLog), tListenStrings{"show Touch highlighted area to listen... task 0"});

    // A surface without a PAFL bus ignores the switch going on and sends nothing.
    Switch(false);
    // Only 0 and 1 have a monitor method, so 2 stands for a surface without a bus.
    PAFL(2);
    Take(mOverlay.mCalls);
    Switch(true);
    EXPECT_FALSE(mListen->GetListenSwitch());
    EXPECT_TRUE(mOverlay.mCalls.empty());
    // Called directly instead of through a click: this path sends nothing without a bus either.
    mListen->SendActiveMonitorSource(eMonitorHPF, eAudioChannelInput, 0, false);
    Pump();
    EXPECT_TRUE(Params(mMonitor).empty());
}

TEST_F(UIListenManagerTest, ResetRequestSwitchesListenOffAndClearsTheSource)
{
    Switch(true);
    // Clears what the probe has logged so far, so that only the manager's own message can show up
    // below.
    mSwitches->ClearReceived();
    // A 0 is no request and changes nothing; only the 1 that follows resets.
    mSelector->SetParameter(0x1079, {0}, true);
    Pump();
    EXPECT_TRUE(Params(mSwitches).empty());
    mSelector->SetParameter(0x1079, {1}, true);
    Pump();
    EXPECT_EQ(mSwitches->DataReceivedWithMethod(0x1001), tListenBytes{{0}});
    // The source is cleared on the surface's own bus, 0 here, with the single byte for point off.
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1000), tListenBytes{{0}});
}

TEST_F(UIListenManagerTest, AnOverlayConnectedLateGetsTheCurrentState)
{
    Switch(true);
    Source(0x1000, {6, 0, 4, 5});
    // Destroyed at the end of the test, before the manager; Qt then drops its connections by
    // itself.
    cRecordingListenOverlay late;
    mListen->ConnectListenHighlightWidget(&late);
    // The source comes before the switch state, and both come from connecting alone, without a new
    // message.
    EXPECT_EQ(late.mCalls, (tListenStrings{"source 6 1/4", "switch 1"}));
    // Its touches reach the manager.
    mMonitor->ClearReceived();
    emit late.MousePressed(eMonitorHPF, {eInputChannelStrip, 0});
    Pump();
    EXPECT_EQ(mMonitor->DataReceivedWithMethod(0x1000), (tListenBytes{{1, 0, 0, 0}}));
}

TEST(UIListenManagerTables, NamesAndChannelTypes)
{
    // Points 0 and 16, the two ends of the range, have no name and give an empty text.
    const char* names[] = {"",    "HPF",      "LPF",  "Preamp", "Trim", "Gate SCF", "Gate", "Insert Ret", "PEQ",
                           "GEQ", "Comp SCF", "Comp", "Pt 1",   "Pt 2", "Pt 3",     "Pt 4", ""};
    for (int p = 0; p < 17; ++p)
        EXPECT_EQ(cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint(p)), names[p]) << p;
    // Indexed by channel strip type, with the same numbers as the second byte of a source: type 1,
    // an input, gives 0, type 12, an FX return, gives 1, and type 8, a main, gives 2.
    const int types[] = {4, 0, 2, 2, 2, 2, 4, 4, 2, 4, 2, 2, 1, 4, 3, 3, 4};
    for (int t = 0; t < 17; ++t)
        EXPECT_EQ(cUIListenManager::GetAudioChannelType({eChannelStripType(t), 0}), types[t]) << t;
}

} // namespace

#include "UIListenManagerTest.moc"
