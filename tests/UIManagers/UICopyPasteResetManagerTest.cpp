// The touch screen's copy/paste/reset manager against probes standing for the
// surface's manager and switch interpreter: commands queued for the tick,
// pending task, results and refusals as texts, notices and highlight signals.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"

#include "support/NetObjectFixture.h"

#include <string>
#include <vector>

namespace {

using tCPR = cUICopyPasteResetManager;

// An overlay with the slots the manager drives, recording every call.
class cRecordingCPROverlay : public QObject
{
    Q_OBJECT
public:
    // One log for all the slots, so the order between different calls is checked too.
    std::vector<std::string> mCalls;
    // Kept apart from mCalls, so a hide() never shows up in the expected call lists.
    bool mHidden = false;
    void hide() { mHidden = true; }
signals:
    // Tests emit this in place of a touch; the manager turns it into a command for the pending
    // task.
    void MousePressed(eCopyPasteResetTarget, sChannelStripKey);
public slots:
    // HexArgb puts alpha first: "#c82ecc71" is the colour 2ecc71 at alpha 0xc8, or 200 of 255, so
    // the overlay's translucency is checked along with its colour.
    void UpdateColour(QColor c) { mCalls.push_back("colour " + c.name(QColor::HexArgb).toStdString()); }
    void UpdateIcon(QString s) { mCalls.push_back("icon " + s.toStdString()); }
    void UpdateText(QString s) { mCalls.push_back("text " + s.toStdString()); }
    void SetVisible(bool v, eCopyPasteResetTask t)
    {
        // The flag prints as 1 or 0 and the task as its number, so "visible 1 3" means shown for
        // Reset.
        mCalls.push_back("visible " + std::to_string(v) + " " + std::to_string(int(t)));
    }
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget t) { mCalls.push_back("match " + std::to_string(int(t))); }
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget t, sChannelStripKey k)
    {
        // Reads as target, then strip type/strip number: "active 19 1/2" is the compressor of
        // input strip number 2.
        mCalls.push_back("active " + std::to_string(int(t)) + " " + std::to_string(int(k.mType)) + "/" +
                         std::to_string(int(k.mNumber)));
    }
};

// Two probes play the surface. mInterpreter reports the pending task, while mSurface receives the
// commands and reports results and refusals. What the manager shows is split into three logs, for
// notices, status texts and overlay calls, so a test can check that one of them stays silent while
// another changes.
class UICopyPasteResetManagerTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mSurface = Probe("Copy Paste Reset Manager", 11);
        mInterpreter = Probe("Copy Paste Reset Switch Interpreter", 30);
        mManager = new tCPR(tCPR::kObjectName, &mNotices);
        LinkAll();
        QObject::connect(&mNotices, &cNotificationPopupProxy::ShowMessageSignal,
                         [this](QString text, sNotificationLookAndFeel look) {
                             // Text, task type and colour go into one entry, so "task 0 #00000000"
                             // is a notice without a task of its own and with a fully transparent
                             // colour.
                             mNoticeLog.push_back("show " + text.toStdString() + " task " +
                                                  std::to_string(int(look.mTaskType)) + " " +
                                                  look.mColour.name(QColor::HexArgb).toStdString());
                         });
        QObject::connect(&mNotices, &cNotificationPopupProxy::HideMessageSignal,
                         [this](bool clear) { mNoticeLog.push_back("hide " + std::to_string(clear)); });
        QObject::connect(mManager, &tCPR::StatusStringChanged,
                         [this](QString text) { mStatus.push_back(text.toStdString()); });
        mOverlay.reset(new cRecordingCPROverlay);
        mManager->ConnectCPRHighlightWidget(mOverlay.get());
        // Messages received during linking are dropped, so the tests can expect an empty record
        // until a command is sent.
        mSurface->ClearReceived();
    }
    void DestroyObjects() override
    {
        // The overlay goes first, which makes Qt drop its connections with the manager. The
        // manager goes next, while mNotices, whose address it was given, is still alive as a
        // member of the fixture.
        mOverlay.reset();
        delete mManager;
        cSurfaceDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    // Sets the parameter and pumps, so the manager has handled the report when the helper returns.
    // The two helpers below work the same way.
    void Pending(UBYTE task) { mInterpreter->SetParameter(0x1018, {task}, true), Pump(); }
    // Four bytes: task, target, strip type and strip number. For example {1, 11, 1, 3} is a
    // finished copy of the gate of input strip number 3.
    void Completed(std::vector<UBYTE> data) { mSurface->SetParameter(0x1003, data, true), Pump(); }
    void Status(UBYTE status) { mSurface->SetParameter(0x1004, {status}, true), Pump(); }
    // Swapping empties the log as it is read, so the next check sees only what happened after this
    // one.
    template <typename T>
    static std::vector<T> Take(std::vector<T>& log)
    {
        std::vector<T> taken;
        taken.swap(log);
        return taken;
    }

    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mInterpreter = nullptr;
    cNotificationPopupProxy mNotices;
    tCPR* mManager = nullptr;
    std::unique_ptr<cRecordingCPROverlay> mOverlay;
    std::vector<std::string> mNoticeLog;
    std::vector<std::string> mStatus;
};

using tCPRStrings = std::vector<std::string>;

TEST_F(UICopyPasteResetManagerTest, LinksTheSurfaceResultsInAndTheCommandsOut)
{
    // A command of each task reaches the surface manager's own parameter.
    Pending(1);
    // The payload is target, strip type and strip number, here 11, 1, 4. The task is not in it; it
    // decides which surface parameter receives the command.
    mManager->TargetClicked(eCPRTargetGate, {eInputChannelStrip, 4});
    Pending(2);
    mManager->TargetClicked(eCPRTargetPEQ, {eMonoAuxChannelStrip, 1});
    // The task changes between clicks while no tick has run yet. Each command still reaches the
    // parameter of the task that was pending at its click, so the task is fixed when the command
    // is queued, not when it is sent.
    Pending(3);
    mManager->TargetClicked(eCPRTargetMeteringBallistics, {});
    Tick();
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{11, 1, 4}}));
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1001), (std::vector<std::vector<UBYTE>>{{13, 4, 1}}));
    // A default key travels as type 0 and number 0, so a target without a strip still sends three
    // bytes.
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{25, 0, 0}}));
}

TEST_F(UICopyPasteResetManagerTest, ClicksWithoutATaskSendNothingAndClicksInOneTickGoNextTickInOrder)
{
    mManager->TargetClicked(eCPRTargetGate, {eInputChannelStrip, 0});
    Tick();
    EXPECT_TRUE(Params(mSurface).empty());

    Pending(3);
    // Pending(3) has itself drawn on the overlay; clearing that leaves only the highlights of the
    // two clicks.
    mOverlay->mCalls.clear();
    mManager->TargetClicked(eCPRTargetCompressor, {eInputChannelStrip, 2});
    mManager->TargetClicked(eCPRTargetGate, {eMainChannelStrip, 0});
    // Pump delivers messages but runs no tick, so a command sent straight from the click would be
    // seen here.
    Pump();
    EXPECT_TRUE(Params(mSurface).empty()) << "nothing before the tick";
    Tick();
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{19, 1, 2}, {11, 8, 0}}));
    // The highlights belong to the commands themselves: no result has come from the surface at
    // this point.
    EXPECT_EQ(mOverlay->mCalls, (tCPRStrings{"active 19 1/2", "active 11 8/0"}));
    Tick();
    EXPECT_EQ(Params(mSurface).size(), 2u) << "each command sent once";

    ExpectError("7 is not a valid task");
    // Calling PerformCommand directly supplies the task in the command. An unknown one is logged
    // and queues nothing, so the count stays at 2.
    mManager->PerformCommand({eCopyPasteResetTask(7), eCPRTargetGate, {}});
    Tick();
    EXPECT_EQ(Params(mSurface).size(), 2u);
}

TEST_F(UICopyPasteResetManagerTest, PendingTaskDrivesTextNoticeAndOverlays)
{
    // The members share names with the fixture's logs: c.mStatus is the expected text, while plain
    // mStatus is the log it is compared with.
    struct sCase {
        UBYTE mTask;
        const char* mStatus;
        tCPRStrings mNotices;
        tCPRStrings mOverlay;
    };
    // Copy and Reset show the overlays through SetVisible, but Paste asks for those matching the
    // last copied target. That is "match 0" here because nothing has been copied yet. The last row
    // returns to idle, which hides the notice and blanks the overlay's colour, icon and text.
    const sCase cases[] = {
        {1, "Copy...", {"show Copy... task 0 #00000000"},
         {"visible 1 1", "colour #c82ecc71", "icon COPY_INDICATOR_ICON", "text Copy"}},
        {3, "Reset...", {"show Reset... task 0 #00000000"},
         {"visible 1 3", "colour #c8ff1432", "icon RESET_INDICATOR_ICON", "text Reset"}},
        {2, "Paste...", {"show Paste... task 0 #00000000"},
         {"match 0", "colour #c800aeef", "icon PASTE_INDICATOR_ICON", "text Paste"}},
        {0, "", {"hide 0"}, {"visible 0 0", "colour #00000000", "icon ", "text "}},
    };
    for (const sCase& c : cases) {
        Pending(c.mTask);
        EXPECT_EQ(mManager->GetPendingTask(), c.mTask);
        EXPECT_EQ(Take(mStatus), tCPRStrings{c.mStatus}) << int(c.mTask);
        EXPECT_EQ(Take(mNoticeLog), c.mNotices) << int(c.mTask);
        EXPECT_EQ(Take(mOverlay->mCalls), c.mOverlay) << int(c.mTask);
    }
    EXPECT_TRUE(mManager->IsIdle());

    ExpectError("Unknown eCopyPasteResetTask!");
    // An unknown task is logged and takes down the notice, but the overlays get no call.
    Pending(9);
    EXPECT_EQ(Take(mNoticeLog), tCPRStrings{"hide 0"});
    EXPECT_TRUE(mOverlay->mCalls.empty());
}

TEST_F(UICopyPasteResetManagerTest, ACompletedCopyShowsItsTextAndTheNextPasteShowsOnlyThatTarget)
{
    Pending(1);
    // Empties the logs of what the pending copy itself showed, leaving only the result to be
    // checked.
    Take(mStatus), Take(mNoticeLog), Take(mOverlay->mCalls);
    Completed({1, 11, 1, 3});
    EXPECT_EQ(Take(mStatus), tCPRStrings{"Copied Gate"});
    // The copy look: task 1, green, opaque.
    EXPECT_EQ(Take(mNoticeLog), tCPRStrings{"show Copied Gate task 1 #ff2ecc71"});
    EXPECT_EQ(Take(mOverlay->mCalls), tCPRStrings{"active 11 1/3"});
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), eCPRTargetGate);

    // Going idle does not forget the copied target: the next paste asks for "match 11" where it
    // would ask for "match 0" without a copy. Both reports are in the one list checked below.
    Pending(0);
    Pending(2);
    EXPECT_EQ(Take(mOverlay->mCalls), (tCPRStrings{"visible 0 0", "colour #00000000", "icon ", "text ", "match 11",
                                                "colour #c800aeef", "icon PASTE_INDICATOR_ICON", "text Paste"}));
    Take(mNoticeLog), Take(mStatus);
    // A result's notice carries its own task number and an opaque colour, unlike the transparent
    // "task 0" notice of a pending task.
    Completed({2, 11, 1, 5});
    EXPECT_EQ(Take(mNoticeLog), tCPRStrings{"show Pasted Gate task 2 #ff00aeef"});
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), eCPRTargetGate) << "only a copy stores its target";

    // While idle a result is not announced, but a copy still stores its target.
    Pending(0);
    Take(mNoticeLog), Take(mStatus), Take(mOverlay->mCalls);
    Completed({1, 19, 1, 0});
    EXPECT_TRUE(mNoticeLog.empty());
    EXPECT_TRUE(mStatus.empty());
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), eCPRTargetCompressor);
    // The highlight is not tied to a pending task: the overlay is told of the strip even though
    // the text and the notice stay silent.
    EXPECT_EQ(Take(mOverlay->mCalls), tCPRStrings{"active 19 1/0"});
}

TEST_F(UICopyPasteResetManagerTest, RefusalsShowTheirTextOnlyWhileATaskIsPending)
{
    // Before any pending-task message the manager is not idle.
    Status(3);
    EXPECT_EQ(Take(mStatus), tCPRStrings{"Cannot paste here!"});
    Pending(2);
    Take(mStatus), Take(mNoticeLog);
    // nullptr marks the statuses that must add neither a text nor a notice.
    const std::pair<UBYTE, const char*> statuses[] = {
        {1, "Cannot copy this!"}, {2, nullptr}, {3, "Cannot paste here!"}, {4, nullptr}, {5, "Cannot reset this!"}};
    for (const auto& s : statuses) {
        Status(s.first);
        EXPECT_EQ(Take(mStatus), s.second ? tCPRStrings{s.second} : tCPRStrings{}) << int(s.first);
        EXPECT_EQ(Take(mNoticeLog), s.second ? tCPRStrings{std::string("show ") + s.second + " task 0 #00000000"}
                                             : tCPRStrings{})
            << int(s.first);
    }
    Pending(0);
    Take(mStatus), Take(mNoticeLog);
    // The same status that gave a text at the start of this test is silent now, because task 0 has
    // been reported in between.
    Status(3);
    EXPECT_TRUE(mStatus.empty());
    EXPECT_TRUE(mNoticeLog.empty());
}

TEST_F(UICopyPasteResetManagerTest, ShortMessagesAreRefused)
{
    ExpectError("Message too short");
    // A pending copy gives the empty task message something to overwrite: the task must still be
    // Copy afterwards.
    Pending(1);
    Take(mStatus), Take(mOverlay->mCalls);
    mInterpreter->SetParameter(0x1018, {}, true);
    // One byte short of the four needed. Its first bytes would read as a copy of target 11, so a
    // partly read message would replace eCPRTargetNone as the stored target.
    mSurface->SetParameter(0x1003, {1, 11, 1}, true);
    mSurface->SetParameter(0x1004, {}, true);
    Pump();
    EXPECT_EQ(mManager->GetPendingTask(), eCPRTaskCopy);
    EXPECT_EQ(mManager->GetMostRecentCopiedTarget(), eCPRTargetNone);
    EXPECT_TRUE(mStatus.empty());
    EXPECT_TRUE(mOverlay->mCalls.empty());
}

TEST_F(UICopyPasteResetManagerTest, AnOverlayConnectedDuringATaskIsBroughtUpToDate)
{
    // This overlay was connected in SetUp, before any task was reported.
    EXPECT_TRUE(mOverlay->mHidden) << "hidden when connected with no task";
    Pending(3);
    cRecordingCPROverlay late;
    mManager->ConnectCPRHighlightWidget(&late);
    EXPECT_FALSE(late.mHidden);
    // The late overlay gets the same calls in the same order as one that was connected when the
    // reset began.
    EXPECT_EQ(late.mCalls, (tCPRStrings{"visible 1 3", "colour #c8ff1432", "icon RESET_INDICATOR_ICON", "text Reset"}));
    // Its touches reach the manager.
    emit late.MousePressed(eCPRTargetTrim, {eInputChannelStrip, 7});
    Tick();
    // The touch on trim, target 5, goes out as a reset because that is the pending task, just as a
    // call to TargetClicked would.
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{5, 1, 7}}));
}

TEST_F(UICopyPasteResetManagerTest, NamesOfTasksAndTargets)
{
    EXPECT_EQ(tCPR::GetTargetName(eCPRTargetGate), "Gate");
    EXPECT_EQ(tCPR::GetTargetName(eCPRTargetChannel), "Channel");
    EXPECT_EQ(tCPR::GetTargetName(eCPRTargetFXPEQHFGain), "FX PEQ HF Gain");
    EXPECT_EQ(tCPR::GetTargetName(eCPRTargetMeteringBallistics), "Metering Ballistics");
    // Metering Ballistics is target 25, so 26 is the first value past the named targets. It is
    // logged and gives an empty name, and so does eCPRTargetNone below.
    ExpectError("Unknown target 26");
    EXPECT_EQ(tCPR::GetTargetName(eCopyPasteResetTarget(26)), "");
    ExpectError("Unknown target 0");
    EXPECT_EQ(tCPR::GetTargetName(eCPRTargetNone), "");
    // Indexed by task number. Tasks 0 and 4 have empty names, and no error is expected for them,
    // unlike for an unknown target.
    const char* past[] = {"", "Copied", "Pasted", "Reset", ""};
    const char* present[] = {"", "Copy", "Paste", "Reset", ""};
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(tCPR::GetTaskNamePast(eCopyPasteResetTask(t)), past[t]);
        EXPECT_EQ(tCPR::GetTaskNamePresent(eCopyPasteResetTask(t)), present[t]);
    }
    // This is the manager's own method number. A paste command leaves by 0x1004 here and arrives
    // at the surface's 0x1001; on the surface's side 0x1004 is the status parameter.
    EXPECT_EQ(tCPR::GetMethodFromTask(eCPRTaskPaste), 0x1004);
    ExpectError("0 is not a valid task");
    // With no task there is no method to send by: the call is logged and returns 0.
    EXPECT_EQ(tCPR::GetMethodFromTask(eCPRTaskNone), 0);
}

} // namespace

#include "UICopyPasteResetManagerTest.moc"
