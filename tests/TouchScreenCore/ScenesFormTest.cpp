// The scenes screen and its scene manager page over the holder's real scene
// and preferences clients, with recording stand-ins for the surface's scene
// intermediary and scene managers: the tabs and their pages, the list and
// its selection, every scene operation under the confirmation preference,
// the lock and the permissions, the options popup and the bad inputs.
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "KRX/KRXCommon/Scene/SceneManager.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>

#include <memory>
#include <set>
#include <string>

namespace {

// Fixture for the scenes screen. The base class supplies the holder, its clients, the peers and
// the permissions; this class adds the screen and the helpers that play the surface. A test
// usually calls Make(), puts the surface in a state with Report(), clears the records, acts, and
// compares Requests() and Waiting() with what should have been sent. Messages arrive only when
// they are pumped, so a check made straight after an action without Pump() or Settle() sees the
// old state.
class ScenesFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // A skip or a fatal failure inside the base's SetUp() returns only from that function, so
        // it is checked here before the peers are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The surface's mix-rack scene data, holding the current scene's crossfade time.
        mCrossFadeTime = std::make_unique<cProbeNetObject>(cScenesForm::kCrossFadeObject, 3);
        // The time is a word with the high byte first: 0x02, 0x00 is 512, which is 2 s in steps of
        // 1/256 s.
        mCrossFadeTime->SetParameter(cScenesForm::kCrossFadeParameter, {0x02, 0x00}, false);
        // Header requests are answered before any screen exists, so Make() shows real names and
        // one locked scene, and the requests are gone from the records.
        AnswerHeaders({kLockedScene});
    }
    // The holder widget goes first, because its page uses the clients and peers that the base
    // destroys last. mScreen is not deleted here, since it was handed to the form holder; it is
    // only cleared so that it does not dangle.
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mScreen = nullptr;
        mCrossFadeTime.reset();
        cChannelModelTest::DestroyObjects();
    }
    // The screen as the scenes menu makes it, in its holder.
    cScenesTabForm* Make(eTouchScreenType type = eTouchScreenUnified)
    {
        // Kept as a plain pointer for the tests to reach into; the form holder made on the next
        // line takes the screen.
        mScreen = new cScenesTabForm(type, nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(type, mScreen, QSize(790, 600));
        mHolderWidget->show();
        // Links the new page's network objects and delivers their first values, so that a test
        // starts from a settled page.
        Settle();
        return mScreen;
    }
    // Goes through mScreen, which is null until Make() has run, so neither this nor Ui() may be
    // used before it.
    cScenesForm* Page() const { return mScreen->GetScenesForm(); }
    const Ui_cScenesForm& Ui() const { return Page()->Ui(); }
    cSceneManagerIntermediateClient* Client() const { return mHolder->GetSceneManagerIntermediateClient(); }
    cPreferencesManagerClient* Preferences() const { return mHolder->GetPreferencesManagerClient(); }
    // Records what the page asks of the surface, and its parameters are set to play the surface's
    // reports. Requests() and Waiting() both read it.
    cProbeNetObject* Intermediary() const { return mPeers->mEngineClientPeers.mIntermediary; }
    // The mix rack's scene manager, which gets lock changes, name and description edits and header
    // requests.
    cProbeNetObject* RackScenes() const { return mPeers->mEngineClientPeers.mStageBoxSceneManager; }
    // Brings network and Qt to rest. The second Pump() is needed because handling Qt events can
    // itself send messages, which would otherwise still be queued when the test looks.
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
    }
    // Both scene managers answer every header their proxies ask for; the
    // mix rack's locks the scenes given.
    void AnswerHeaders(std::set<UWORD> locked)
    {
        AnswerHeadersOf(RackScenes(), locked);
        AnswerHeadersOf(mPeers->mEngineClientPeers.mSurfaceSceneManager, {});
    }
    // Plays a scene manager until its proxies stop asking. Each round delivers what is queued,
    // answers the header requests that have come in since the last round, and ends when a round
    // brings none.
    void AnswerHeadersOf(cProbeNetObject* manager, std::set<UWORD> locked)
    {
        // Index of the first message not yet looked at. The record is not cleared between rounds,
        // so without this index old requests would be answered again.
        size_t answered = 0;
        // The bound keeps a proxy that never stops asking from hanging the test.
        for (int round = 0; round < 2000; ++round) {
            Pump();
            const std::vector<cQZNetMessage>& received = manager->Received();
            bool any = false;
            for (; answered < received.size(); ++answered) {
                const cQZNetMessage& request = received[answered];
                if (request.mMethod != M_SCENE_GET_HEADER)
                    continue;
                any = true;
                // Scenes are numbered from 0 on the wire and from 1 in their texts, so a request
                // for scene 3 is answered with "Song 4" and "Verse 4".
                const UWORD scene = request.GetDataBufferUWORD(0);
                cSceneHeader header;
                header.SetName("Song " + std::to_string(scene + 1));
                header.SetDescription("Verse " + std::to_string(scene + 1));
                header.mHasData = true;
                header.mLocked = locked.count(scene) != 0;
                cQZNetMessage answer;
                header.CreateQZNetMessage(answer);
                // The reply carries the request's connection id and goes back to its source, so
                // that it reaches the proxy that asked.
                answer.mConnectionId = request.mConnectionId;
                answer.mDestination = request.mSource;
                answer.mSource = manager->GetHandle();
                answer.mMethod = M_REPLY_OK;
                SyscallSendMessage(answer);
            }
            // A quiet first round does not end the loop; the proxies get one more round to send
            // their requests.
            if (!any && round > 0)
                break;
        }
        Pump();
        QCoreApplication::processEvents();
        // Header traffic is dropped so that it cannot show up in what a test later reads from this
        // manager.
        manager->ClearReceived();
    }
    // The surface reports the current and go scenes, as positions in the all-scenes list.
    void Report(UWORD current, UWORD go)
    {
        // Splits a word with the high byte first: 11 becomes 0x00, 0x0B.
        auto word = [](UWORD w) { return std::vector<UBYTE>{UBYTE(w >> 8), UBYTE(w & 0xFF)}; };
        std::vector<UBYTE> indexes;
        // The parameter holds four words, the current scene twice and then the go scene twice.
        // Report(2, 11) sends 00 02 00 02 00 0B 00 0B.
        for (UWORD w : {current, current, go, go}) {
            const std::vector<UBYTE> bytes = word(w);
            indexes.insert(indexes.end(), bytes.begin(), bytes.end());
        }
        Intermediary()->SetParameter(cSceneManagerIntermediateClient::P_INDEXES, indexes, true);
        Settle();
    }
    // A press and release of a button, and what it sends delivered.
    void Press(cSwitchWidget* button)
    {
        // The signal is emitted directly and not through a mouse click, so it goes out even from a
        // disabled button. An operation that is then refused was refused by the code behind the
        // signal, not by the widget ignoring a click.
        emit button->Released();
        QCoreApplication::processEvents();
        Pump();
    }
    // Settles before returning, so the new preference has been delivered before the next button
    // press.
    void SetConfirmation(bool on)
    {
        Preferences()->SetSceneEditingConifmration(on ? 1 : 0);
        Settle();
    }
    // What the page asked of the surface since the last clear, as "method:data".
    QStringList Requests() const
    {
        // Messages to the surface come first and lock changes after them, whatever order they were
        // sent in. The method range leaves out other traffic such as the waiting flag, 4126, which
        // Waiting() reads.
        QStringList out;
        for (const cQZNetMessage& m : Intermediary()->Received())
            if (m.mMethod >= 256 && m.mMethod < 300) {
                QString line = QString::number(m.mMethod);
                // The first word of the data is added only if there is one: selecting row 7 gives
                // "265:7", while a message with a single data byte shows only its method, as in
                // "266".
                if (m.GetLength() >= 2)
                    line += ":" + QString::number(m.GetDataBufferUWORD(0));
                out << line;
            }
        // Lock changes go to the mix rack's scene manager and not to the intermediary. The data is
        // the scene word and then the new state, so unlocking scene 3 reads "lock:3:0".
        for (const cQZNetMessage& m : RackScenes()->Received())
            if (m.mMethod == 269)
                out << QString("lock:%1:%2").arg(m.GetDataBufferUWORD(0)).arg(m.GetDataBufferUBYTE(2));
        return out;
    }
    // The waiting flag the page told the surface, in order.
    QString Waiting() const
    {
        // One digit is added for each flag sent: "1" means a question is open, "10" that it was
        // opened and ended, and an empty string that the surface was told nothing.
        QString out;
        for (const cQZNetMessage& m : Intermediary()->Received())
            if (m.mMethod == 4126)
                out += QString::number(m.GetDataBufferUBYTE(0));
        return out;
    }
    // Both records are cleared because Requests() reads both; a lock change left in the rack's
    // record would turn up in the next comparison.
    void ClearRecords()
    {
        Intermediary()->ClearReceived();
        RackScenes()->ClearReceived();
    }
    // Returns the first of the page's five questions that is on display, or null if none is. The
    // page may hold no popup of a kind, so each pointer is tested first.
    cPopupMessage* OpenPopup() const
    {
        for (cPopupMessage* popup : {Page()->GetDeletePopup(), Page()->GetRecallPopup(), Page()->GetStorePopup(),
                                     Page()->GetPastePopup(), Page()->GetUnlockPopup()})
            if (popup && popup->IsDisplaying())
                return popup;
        return nullptr;
    }
    // Joins the title and message lines into one string to compare, such as "Store Scene?|Store
    // scene 4.\nContinue?".
    static QString Text(cPopupMessage* popup)
    {
        QStringList lines;
        for (cTextDisplay* line : popup->GetMessageLines())
            lines << line->GetText();
        return popup->GetTitleLabel()->GetText() + "|" + lines.join("\n");
    }

    // Counted from 0, so the page and its questions call it scene 4.
    static constexpr UWORD kLockedScene = 3;
    cScenesTabForm* mScreen = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
    std::unique_ptr<cProbeNetObject> mCrossFadeTime;
};

TEST_F(ScenesFormTest, TheScreenHasThreeTabsAndMakesEachPageOnceWhenFirstShown)
{
    Make();
    EXPECT_EQ(mScreen->objectName(), "cScenesTabForm");
    EXPECT_EQ(mScreen->GetHelpTag(), "Scenes");
    QStringList labels;
    for (int tab = 0; tab < 3; ++tab)
        labels << mScreen->GetTab(tab)->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Scene Manager", "Cue List Editor", "Global Scene Safes"}));
    // Only the first tab's page exists at this point; the other two are still null because their
    // tabs have not been shown.
    EXPECT_EQ(mScreen->GetActiveTab(), mScreen->GetTab(0));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(mScreen->GetScenePlaylistForm(), nullptr);
    EXPECT_EQ(mScreen->GetGlobalSceneSafesForm(), nullptr);
    EXPECT_EQ(Page()->objectName(), "cScenesForm");
    EXPECT_EQ(Page()->GetHelpTag(), "SceneManager");
    EXPECT_EQ(Page()->GetHelpSubTag(), "SceneManagerOnly");

    mScreen->Ui().mTabWidget->RequestTabChange(mScreen->GetTab(2));
    cGlobalSceneSafesForm* safes = mScreen->GetGlobalSceneSafesForm();
    ASSERT_NE(safes, nullptr);
    // Leaving the tab and coming back must give the same object, so the page is kept while hidden
    // and not made again.
    mScreen->Ui().mTabWidget->RequestTabChange(mScreen->GetTab(0));
    mScreen->Ui().mTabWidget->RequestTabChange(mScreen->GetTab(2));
    EXPECT_EQ(mScreen->GetGlobalSceneSafesForm(), safes);
    EXPECT_EQ(mScreen->GetActiveChildForm(), safes);

    // Screen state 9 is the cue list editor; any other is logged and changes nothing.
    ExpectError("Unknown Screen State 3");
    // The third tab is active here, so a fallback to either of the other tabs would be noticed.
    mScreen->SetScreenState(eScreenState(3));
    EXPECT_EQ(mScreen->GetActiveTab(), mScreen->GetTab(2));
    mScreen->SetScreenState(SCREEN_STATE_SCENES);
    EXPECT_EQ(mScreen->GetActiveTab(), mScreen->GetTab(1));
    EXPECT_NE(mScreen->GetScenePlaylistForm(), nullptr);
}

TEST_F(ScenesFormTest, ThePageListsEveryScene_AndANewSelectionMovesTheSurfaceOnce)
{
    Make();
    ASSERT_EQ(Ui().mSceneList->GetItemCount(), 500);
    EXPECT_EQ(Ui().mSceneList->GetItemDescriptionAtIndex(0), "1)  Song 1");
    EXPECT_EQ(Ui().mSceneList->GetItemDescriptionAtIndex(499), "500)  Song 500");

    ClearRecords();
    // A selection made on the page is sent to the surface as method 265 with the row.
    Ui().mSceneList->SetSelectedIndex(7);
    Pump();
    EXPECT_EQ(Requests(), (QStringList{"265:7"}));
    // The surface answers; the same row reported again sends nothing.
    Report(7, 7);
    ClearRecords();
    // Emits the list's signal with the row unchanged. The surface has already reported row 7 as
    // current, so the page has nothing to tell it; a second 265 here would mean that reports are
    // echoed back.
    emit Ui().mSceneList->SelectedItemChanged(false);
    Pump();
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_EQ(Ui().mNameEdit->text(), "Song 8");
    EXPECT_EQ(Ui().mDescriptionEdit->toPlainText(), "Verse 8");
    EXPECT_EQ(Ui().mLockButton->GetLabelText(), "Lock");
    // The lock comes from the header answered in SetUp(). It turns the button into "Unlock" and
    // closes both storing and renaming.
    Report(kLockedScene, kLockedScene);
    EXPECT_EQ(Ui().mLockButton->GetLabelText(), "Unlock");
    EXPECT_FALSE(Ui().mStoreButton->isEnabled());
    EXPECT_FALSE(Ui().mNameEdit->isEnabled());
}

// The list as drawn: the current scene's row (yellow) and an ordinary one
// (black) each show their text well apart from their field.
TEST_F(ScenesFormTest, TheCurrentAndOrdinaryScenesReadOnTheirRows)
{
    Make();
    // The go scene is put on row 3, away from the two rows measured, so that row 0 is drawn only
    // as current and row 1 as ordinary.
    Report(0, 3);
    Pump();
    cScenesListboxWidget* list = Ui().mSceneList;
    const QImage shown = list->grab().toImage();
    const int rowHeight = list->GetItemHeight();
    // Difference between the lightest and darkest pixel in the left half of a row. Five pixels are
    // trimmed at the row's top and bottom to keep borders and neighbouring rows out. A row too low
    // to leave any pixels gives 0 - 255 = -255, which fails the check instead of passing it.
    const auto contrast = [&](int row) {
        int darkest = 255, lightest = 0;
        for (int y = 2 + row * rowHeight + 5; y < 2 + (row + 1) * rowHeight - 5; ++y)
            for (int x = 10; x < shown.width() / 2; ++x) {
                const int l = QColor(shown.pixel(x, y)).lightness();
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        return lightest - darkest;
    };
    ASSERT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_GT(contrast(0), 120) << "the current scene, " << list->GetItemDescriptionAtIndex(0).toStdString();
    EXPECT_GT(contrast(1), 120) << "an ordinary scene, " << list->GetItemDescriptionAtIndex(1).toStdString();
}

// Which answer a press gets, for each operation, preference, lock and permission.
TEST_F(ScenesFormTest, EveryOperationUnderConfirmationLockAndPermission)
{
    Make();
    // One line of the table: what a button asks, what it sends, and which conditions stop it. The
    // texts and requests are written for scene 4, index 3, and the loop rewrites them for the
    // scene really selected.
    struct sOperation {
        const char* name;
        // A pointer to member, so the table names the button and the loop looks it up on the page
        // under test.
        cSwitchWidget* Ui_cScenesForm::*button;
        // The question asked, with confirmation off and on ("" none).
        const char* questionOff;
        const char* questionOn;
        // What reaches the surface once done.
        QString request;
        // The operation would change the scene itself, so on a locked scene neither a question nor
        // a request may appear.
        bool refusedWhenLocked;
        // Refused without the "Scene Edit" permission, whatever the confirmation preference and
        // the lock say.
        bool needsSceneEdit;
        // Asked only of a locked scene.
        bool asksOnlyWhenLocked;
    };
    const QString scene = QString::number(kLockedScene);
    // Delete is the one operation that asks even with confirmation off. Undo Go and Copy never
    // ask. Go and Undo Go send no scene number, so their requests are bare methods.
    const sOperation operations[] = {
        {"Go", &Ui_cScenesForm::mRecallButton, "", "Recall Scene?|Recall scene 4.\nContinue?", "260", false, false,
         false},
        {"Undo Go", &Ui_cScenesForm::mUndoRecallButton, "", "", "256", false, false, false},
        {"Store", &Ui_cScenesForm::mStoreButton, "", "Store Scene?|Store scene 4.\nContinue?", "261:" + scene, true,
         false, false},
        {"Delete", &Ui_cScenesForm::mDeleteButton, "Delete Scene?|Delete scene 4.\nContinue?",
         "Delete Scene?|Delete scene 4.\nContinue?", "259:" + scene, true, false, false},
        {"Copy", &Ui_cScenesForm::mCopyButton, "", "", "257:" + scene, false, false, false},
        {"Paste", &Ui_cScenesForm::mPasteButton, "", "Paste Scene?|Paste over scene 4.\nContinue?", "258:" + scene,
         false, false, false},
        {"Lock", &Ui_cScenesForm::mLockButton, "", "Unlock Scene?|Unlock scene 4.\nContinue?", "lock", false, true,
         true},
    };
    // Seven operations under two preferences, two lock states and two permission states make 56
    // cases, all run on the same page.
    for (const sOperation& op : operations)
        for (bool confirmation : {false, true})
            for (bool locked : {false, true})
                for (bool mayEdit : {true, false}) {
                    SCOPED_TRACE(std::string(op.name) + (confirmation ? " confirming" : "") + (locked ? " locked" : "") +
                                 (mayEdit ? "" : " without Scene Edit"));
                    SetConfirmation(confirmation);
                    // Refusals last from one case to the next, so they are removed before this
                    // case sets its own.
                    mPermissions.mRefused.clear();
                    if (!mayEdit)
                        mPermissions.Refuse(eUP_SceneEdit);
                    // Scene 4 is locked; scene 5 is not.
                    const UWORD selected = locked ? kLockedScene : UWORD(kLockedScene + 1);
                    // Current and go are the same scene, so Go and the operations on the current
                    // scene all name the same number.
                    Report(selected, selected);
                    ClearRecords();
                    Press(Ui().*op.button);

                    // A refusal outranks a question: a refused press opens no popup, even with
                    // confirmation on.
                    const bool refused = (op.refusedWhenLocked && locked) || (op.needsSceneEdit && !mayEdit);
                    QString question = confirmation ? op.questionOn : op.questionOff;
                    // Locking a scene is done at once; only unlocking can ask.
                    if (op.asksOnlyWhenLocked && !locked)
                        question.clear();
                    const QString sceneNumber = QString::number(selected + 1);
                    // With the unlocked scene selected, index 4, "Store scene 4." becomes "Store
                    // scene 5.".
                    question.replace("scene 4", "scene " + sceneNumber);
                    if (QString(op.name) == "Go")
                        question = confirmation ? QString("Recall Scene?|Recall scene %1.\nContinue?").arg(sceneNumber)
                                                : QString();
                    QString request = op.request;
                    // The colon keeps the replacement to the scene number: "261:3" becomes
                    // "261:4", while "260" and "256" stay as they are.
                    request.replace(":" + scene, ":" + QString::number(selected));
                    // "lock" stands for a message that depends on the state: "lock:3:0" unlocks
                    // the locked scene and "lock:4:1" locks the other one.
                    if (request == "lock")
                        request = QString("lock:%1:%2").arg(selected).arg(locked ? 0 : 1);
                    const QStringList done = refused ? QStringList() : QStringList{request};

                    cPopupMessage* popup = OpenPopup();
                    // With nothing to ask, the request must already be out, or absent if refused,
                    // and the surface must not have been told to wait.
                    if (refused || question.isEmpty()) {
                        EXPECT_EQ(popup, nullptr);
                        EXPECT_EQ(Requests(), done);
                        EXPECT_EQ(Waiting(), "");
                        continue;
                    }
                    // An assertion leaves the whole test, so a missing popup also ends the cases
                    // after it.
                    ASSERT_NE(popup, nullptr);
                    EXPECT_EQ(Text(popup).toStdString(), question.toStdString());
                    // Asked, not done; the surface's scene keys wait meanwhile.
                    EXPECT_TRUE(Requests().isEmpty());
                    EXPECT_EQ(Waiting(), "1");
                    popup->ReportPositiveAction();
                    QCoreApplication::processEvents();
                    Pump();
                    EXPECT_EQ(Requests(), done);
                    // The wait that began with the question ends with the answer, so the flag's
                    // full history is 1 and then 0.
                    EXPECT_EQ(Waiting(), "10");
                }
}

TEST_F(ScenesFormTest, NoChangesNothingAndEndsTheWait)
{
    Make();
    SetConfirmation(true);
    Report(9, 9);
    // The four buttons that ask with confirmation on. Scene 9 is not locked, so Store and Delete
    // are not refused before they can ask.
    for (cSwitchWidget* button : {Ui().mRecallButton, Ui().mStoreButton, Ui().mDeleteButton, Ui().mPasteButton}) {
        ClearRecords();
        Press(button);
        cPopupMessage* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        popup->ReportNegativeAction();
        QCoreApplication::processEvents();
        Pump();
        EXPECT_TRUE(Requests().isEmpty());
        // A declined question must still end the wait, just as an accepted one does, or the
        // surface's scene keys would stay held.
        EXPECT_EQ(Waiting(), "10");
    }
    // A second question of a kind replaces the first.
    Press(Ui().mStoreButton);
    // A QPointer becomes null when its object is destroyed, so the check below proves that the
    // first popup was deleted and not merely hidden.
    const QPointer<cPopupMessage> first = Page()->GetStorePopup();
    Press(Ui().mStoreButton);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(Page()->GetStorePopup(), nullptr);
    Page()->GetStorePopup()->ReportNegativeAction();
    QCoreApplication::processEvents();
}

TEST_F(ScenesFormTest, TheRecallQuestionNamesTheGoScene)
{
    Make();
    SetConfirmation(true);
    // Current and go differ here, so "scene 12" in the question can only come from the go index,
    // 11; the current scene would read "scene 3".
    Report(2, 11);
    Press(Ui().mRecallButton);
    ASSERT_NE(Page()->GetRecallPopup(), nullptr);
    EXPECT_EQ(Text(Page()->GetRecallPopup()).toStdString(), "Recall Scene?|Recall scene 12.\nContinue?");
    EXPECT_EQ(Client()->GetGoSceneIndex(), 11);
    Page()->GetRecallPopup()->ReportNegativeAction();
    QCoreApplication::processEvents();
}

TEST_F(ScenesFormTest, GoOnTouchRecallsForAUserWhoMayRecall)
{
    Make();
    Report(4, 4);
    for (bool goOnTouch : {false, true})
        for (bool mayRecall : {true, false}) {
            SCOPED_TRACE(std::string(goOnTouch ? "go on touch" : "") + (mayRecall ? "" : " without Scene Recall"));
            Preferences()->SetSceneGoOnTouch(goOnTouch ? 1 : 0);
            mPermissions.mRefused.clear();
            if (!mayRecall)
                mPermissions.Refuse(eUP_SceneRecall);
            Settle();
            // Cleared after the preference and permission are set, so that only the touch itself
            // can account for a request.
            ClearRecords();
            // Only the click is emitted and the selection stays where it is. Of the four cases,
            // just the one with the preference on and the permission granted may recall.
            emit Ui().mSceneList->ItemClicked();
            QCoreApplication::processEvents();
            Pump();
            EXPECT_EQ(Requests(), goOnTouch && mayRecall ? QStringList{"260"} : QStringList());
        }
}

TEST_F(ScenesFormTest, TheOptionsSwitchesSendOnePreferenceEachAndFollowTheSurface)
{
    Make();
    cFormContextMenu* menu = Page()->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHelpTag(), "ScenesSetup");
    EXPECT_EQ(menu->GetPanel()->size(), QSize(340, 450));
    // Labels, places and parameters share one index, so the order here must match the page's
    // option numbers.
    const char* labels[] = {"Scene Editing\nConfirmation", "Display\nLast Recalled", "Auto Store", "Auto Increment",
                            "Track Embedded", "Go On Touch", "Disable Surface\nControls"};
    const QPoint places[] = {{20, 55}, {180, 55}, {20, 165}, {180, 165}, {20, 255}, {180, 255}, {20, 345}};
    cProbeNetObject& surface = mPeers->mManagerPeers.mPreferences;
    // The switches are clicked with real mouse events below, so the menu has to be open first.
    menu->Open();
    QCoreApplication::processEvents();
    for (int option = 0; option < cScenesForm::kNumberOfOptions; ++option) {
        SCOPED_TRACE(labels[option]);
        cSwitchWidget* button = Page()->GetOptionSwitch(option);
        ASSERT_NE(button, nullptr);
        auto* place = qobject_cast<cLabeledComponent*>(button->parentWidget());
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->geometry(), QRect(places[option], QSize(140, 80)));
        EXPECT_EQ(button->size(), QSize(55, 30));
        // The options have consecutive parameters starting at 4103: "Auto Store", option 2, is
        // 4105 and the last option, 6, is 4109.
        const UWORD parameter = UWORD(4103 + option);
        surface.ClearReceived();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
        // Exactly one message with the value 1. A second copy, or a switch that sent its old
        // state, would fail here.
        EXPECT_EQ(surface.DataReceivedWithMethod(parameter), (std::vector<std::vector<UBYTE>>{{1}}));
        EXPECT_EQ(button->GetCurrentState(), 1);
        // Changed on the surface: the switch follows, and nothing is sent back.
        surface.ClearReceived();
        // Plays a change made on the surface. If the switch answered its own update with a
        // message, the two sides could keep sending the value to each other.
        surface.SetParameter(parameter, {0}, true);
        Settle();
        EXPECT_EQ(button->GetCurrentState(), 0);
        EXPECT_TRUE(surface.DataReceivedWithMethod(parameter).empty());
    }
    // Without "Scene Edit" the options are closed to the user.
    EXPECT_TRUE(Page()->IsContextMenuEnabled());
    // The refusal comes while the page is open, so the page must follow a change of permission and
    // not only read it when it is made.
    mPermissions.Refuse(eUP_SceneEdit);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Page()->IsContextMenuEnabled());
}

TEST_F(ScenesFormTest, AnEmptyCueListDisablesTheButtonsAndOffersTheEditor)
{
    Make();
    Report(5, 5);
    // The surface reports an empty cue list.
    Intermediary()->SetParameter(cSceneManagerIntermediateClient::P_CUE_LIST, std::vector<UBYTE>(1000, 0xFF), true);
    Settle();
    ClearRecords();
    // The selector's signal is emitted directly with the button that would have been chosen.
    emit Page()->GetViewSelector()->SelectedButtonChanged(Ui().mCurrentPlaylistButton);
    Pump();
    EXPECT_TRUE(Page()->IsCueListShown());
    EXPECT_EQ(Ui().mSceneList->GetItemCount(), 0);
    EXPECT_FALSE(Ui().mEmptySceneListInfo->isHidden());
    EXPECT_FALSE(Ui().mRecallButton->isEnabled());
    EXPECT_FALSE(Ui().mStoreButton->isEnabled());
    EXPECT_TRUE(Ui().mNameEdit->text().isEmpty());
    // The change of view is sent as method 266. Its single data byte is too short for Requests()
    // to print, so the value is checked separately below.
    EXPECT_EQ(Requests(), (QStringList{"266"}));
    // The switch offered beside the empty list leads to the second tab, the cue list editor.
    emit Page()->GetEditSwitch()->Released();
    EXPECT_EQ(mScreen->GetActiveTab(), mScreen->GetTab(1));

    ClearRecords();
    emit Page()->GetViewSelector()->SelectedButtonChanged(Ui().mAllScenesButton);
    Pump();
    // The surface is told the cue list is no longer the one shown.
    const std::vector<cQZNetMessage> selections = Intermediary()->ReceivedWithMethod(266);
    ASSERT_EQ(selections.size(), 1u);
    // The byte 0 tells the surface that all scenes are shown and not the cue list.
    EXPECT_EQ(cProbeNetObject::Bytes(selections[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(Ui().mSceneList->GetItemCount(), 500);
    EXPECT_TRUE(Ui().mRecallButton->isEnabled());
    EXPECT_TRUE(Ui().mEmptySceneListInfo->isHidden());
}

// A cue list entry past the last scene names no scene: it gets no row.
TEST_F(ScenesFormTest, ACueListEntryPastTheLastSceneIsLeftOut)
{
    Make();
    std::vector<UBYTE> cues(1000, 0xFF);
    // With 500 scenes the last valid index is 499, so 500 is the first that must be dropped.
    // 0xFFFE is out of range too, but it is not the 0xFFFF of an unused entry. The valid 9 comes
    // after it, to show that a bad entry does not end the list.
    const UWORD list[] = {4, 500, 499, 0xFFFE, 9};
    for (int i = 0; i < 5; ++i) {
        // Entry i takes bytes 2i and 2i + 1, high byte first: entry 2, scene 499, puts 0x01 in
        // byte 4 and 0xF3 in byte 5.
        cues[2 * i] = UBYTE(list[i] >> 8);
        cues[2 * i + 1] = UBYTE(list[i] & 0xFF);
    }
    Intermediary()->SetParameter(cSceneManagerIntermediateClient::P_CUE_LIST, cues, true);
    Settle();
    emit Page()->GetViewSelector()->SelectedButtonChanged(Ui().mCurrentPlaylistButton);
    Pump();
    ASSERT_EQ(Ui().mSceneList->GetItemCount(), 3);
    std::vector<int> shown;
    for (QObject* item : Ui().mSceneList->GetItems())
        shown.push_back(qobject_cast<cSceneListWidgetPainter*>(item)->GetSceneNumber());
    // The rows keep the order of the cues and are not sorted by scene.
    EXPECT_EQ(shown, (std::vector<int>{4, 499, 9}));
}

// Counts the paints a widget gets.
class cPaintCounter : public QObject
{
public:
    // Starts counting at once. The filter does not own the widget, and Qt stops calling it when it
    // is destroyed.
    explicit cPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPaints += event->type() == QEvent::Paint;
        // Returning false lets the event go on, so the widget still paints as usual while it is
        // counted.
        return false;
    }
    int mPaints = 0;
};

// After a switch of view the surface tells the new current and Next rows; the
// list on the screen shows them (it showed the other view's Next row and no
// current row until the next Go).
TEST_F(ScenesFormTest, AViewSwitchShowsTheCurrentAndNextRowsTheSurfaceTells)
{
    Make();
    // The cue list 3, 1, 2.
    std::vector<UBYTE> cues(1000, 0xFF);
    // Counted from 0, so these are the scenes the page calls 3, 1 and 2. Scene 1 is on row 1 here
    // but on row 0 among all scenes, which is what lets the test tell the two views' rows apart.
    const UWORD list[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        cues[2 * i] = UBYTE(list[i] >> 8);
        cues[2 * i + 1] = UBYTE(list[i] & 0xFF);
    }
    Intermediary()->SetParameter(cSceneManagerIntermediateClient::P_CUE_LIST, cues, true);
    Settle();
    Report(0, 0);
    cScenesListboxWidget* sceneList = Ui().mSceneList;
    const int row = sceneList->GetItemHeight();
    // Samples one pixel near the left, a little below the middle of the row, and takes a bright
    // one to mean a highlighted row.
    auto rowLit = [&](int r) {
        const QImage image = sceneList->grab().toImage();
        return QColor(image.pixel(40, r * row + row / 2 + 4)).value() > 60;
    };
    cPaintCounter paints(sceneList->GetListboxBoxWidget());
    // The cue list is shown twice, so the switch is tried in both directions and again on a view
    // that was shown before.
    for (bool cueView : {true, false, true}) {
        SCOPED_TRACE(cueView ? "cue list" : "all scenes");
        emit Page()->GetViewSelector()->SelectedButtonChanged(cueView ? Ui().mCurrentPlaylistButton
                                                                      : Ui().mAllScenesButton);
        Pump();
        // Scene 1 is current and Next: row 1 of the cue list, row 0 of all.
        const int at = cueView ? 1 : 0;
        // Read after the switch has been pumped, so paints counted up to then are not credited to
        // the surface's report.
        const int before = paints.mPaints;
        Report(at, at);
        EXPECT_EQ(sceneList->GetSelectedIndex(), at);
        EXPECT_EQ(sceneList->GetGoIndex(), at);
        // Checked before rowLit(), whose grab() renders the list and would raise the count by
        // itself.
        EXPECT_GT(paints.mPaints, before) << "the list is painted again with the rows the surface told";
        EXPECT_TRUE(rowLit(at));
        // The other view's row must not stay lit: row 0 in the cue list, row 1 among all scenes.
        EXPECT_FALSE(rowLit(1 - at));
    }
}

TEST_F(ScenesFormTest, BadInputIsLoggedAndSendsNothing)
{
    Make();
    // No row selected: the operations name no scene, which nobody acts on.
    Ui().mSceneList->SetNoSelectedItem();
    ClearRecords();
    ExpectError("No Scene Selected");
    Press(Ui().mCopyButton);
    Press(Ui().mStoreButton);
    // Requests name the scene 0xFFFE, which nobody acts on.
    EXPECT_EQ(Requests(), (QStringList{"257:65534", "261:65534"}));
    // The expected message is registered before the call that logs it. 65535 is 0xFFFF, the index
    // the surface reports when there is no current scene.
    ExpectError("SelectedSceneChanged Invalid Index: 65535");
    ClearRecords();
    Page()->SelectedSceneChanged(true);
    EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(ScenesFormTest, ALongNameEndsInDotsKeepingACharacter)
{
    Make();
    Report(5, 5);
    // The room for the text in front of the edit icon: an icon at x = 200 would leave 192 pixels.
    const int available = Ui().mNameEditIcon->x() - 4 - 1 - 3;
    // Wide letters until the name is wider than its field, whatever the
    // font's size on this screen.
    QString name = "WWWW";
    while (QFontMetrics(Ui().mNameEdit->font()).horizontalAdvance(name) <= available)
        name += 'W';
    Page()->SetSceneNameLabelText(name);
    const QString shown = Ui().mNameEdit->text();
    EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
    // At least one character and the three dots, however narrow the field is.
    EXPECT_GE(shown.size(), 4);
    // What stands before the dots must be the start of the real name, cut at the end and not in
    // the middle.
    EXPECT_TRUE(name.startsWith(shown.left(shown.size() - 3)));
    // The shortened name fits, or it is already down to its shortest form, "W...", which is kept
    // even if it is too wide.
    EXPECT_TRUE(QFontMetrics(Ui().mNameEdit->font()).horizontalAdvance(shown) <= available || shown.size() == 4);
    Page()->SetSceneNameLabelText("Intro");
    // A name that fits is shown whole, with no dots left over from the long one.
    EXPECT_EQ(Ui().mNameEdit->text(), "Intro");
}

TEST_F(ScenesFormTest, NameAndDescriptionAreEditedOnTheKeyboardUnlessTheSceneIsLocked)
{
    Make();
    // Sends the release straight to the widget, with no regard to what lies over it or whether a
    // press came first.
    auto release = [](QWidget* widget) {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &up);
    };
    // The rack's scene manager takes the edit and answers it.
    auto answerEdit = [this](UWORD method) -> std::vector<UBYTE> {
        Pump();
        const std::vector<cQZNetMessage> edits = RackScenes()->ReceivedWithMethod(method);
        if (edits.empty())
            return {};
        cQZNetMessage answer;
        answer.mConnectionId = edits.back().mConnectionId;
        answer.mDestination = edits.back().mSource;
        answer.mSource = RackScenes()->GetHandle();
        answer.mMethod = M_REPLY_OK;
        SyscallSendMessage(answer);
        Pump();
        return cProbeNetObject::Bytes(edits.back());
    };
    // Builds the end of an edit message: the scene word, the text and a closing zero. Scene 6 with
    // "Chorus" gives 00 06, six letters and 00, nine bytes in all.
    auto bytesOf = [](UWORD scene, const char* text) {
        std::vector<UBYTE> bytes{UBYTE(scene >> 8), UBYTE(scene & 0xFF)};
        for (const char* c = text; *c; ++c)
            bytes.push_back(UBYTE(*c));
        bytes.push_back(0);
        return bytes;
    };

    Report(kLockedScene, kLockedScene);
    release(Ui().mNameEdit);
    // A QPlainTextEdit gets its mouse events on its viewport, so the release goes there and not to
    // the edit itself.
    release(Ui().mDescriptionEdit->viewport());
    EXPECT_EQ(Page()->GetKeyboardMode(), 0) << "a locked scene's name and description stay";

    Report(6, 6);
    ClearRecords();
    release(Ui().mNameEdit);
    // Mode 0 means no keyboard is open, 1 that the name is being edited and 2 the description; the
    // result is written to the field the mode names.
    ASSERT_EQ(Page()->GetKeyboardMode(), 1);
    EXPECT_EQ(Page()->GetKeyboard()->GetText(), "Song 7");
    Page()->GetKeyboard()->SetText("Chorus");
    emit Page()->GetKeyboard()->KeyboardResult(Page()->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    // The field shows the new name before the rack has answered; the edit is only pumped and
    // answered on the next line.
    EXPECT_EQ(Ui().mNameEdit->text(), "Chorus");
    const std::vector<UBYTE> name = answerEdit(267);
    ASSERT_GE(name.size(), 2u);
    // Only the last nine bytes are compared, so the test does not depend on anything that precedes
    // the scene and name.
    EXPECT_EQ(std::vector<UBYTE>(name.end() - 9, name.end()), bytesOf(6, "Chorus"));

    release(Ui().mDescriptionEdit->viewport());
    ASSERT_EQ(Page()->GetKeyboardMode(), 2);
    EXPECT_EQ(Page()->GetKeyboard()->GetText(), "Verse 7");
    Page()->GetKeyboard()->SetText("Last verse");
    emit Page()->GetKeyboard()->KeyboardResult(Page()->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(Ui().mDescriptionEdit->toPlainText(), "Last verse");
    const std::vector<UBYTE> description = answerEdit(268);
    ASSERT_GE(description.size(), 13u);
    // Thirteen bytes: two for the scene, ten for "Last verse" and the closing zero.
    EXPECT_EQ(std::vector<UBYTE>(description.end() - 13, description.end()), bytesOf(6, "Last verse"));

    // Cancel writes nothing.
    RackScenes()->ClearReceived();
    // The earlier rename was cleared from the record, so any 267 found below could only come from
    // this cancelled edit.
    release(Ui().mNameEdit);
    emit Page()->GetKeyboard()->KeyboardResult(Page()->GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
    Pump();
    EXPECT_TRUE(RackScenes()->ReceivedWithMethod(267).empty());

    // A description is held to 300 characters.
    release(Ui().mDescriptionEdit->viewport());
    ASSERT_EQ(Page()->GetKeyboardMode(), 2);
    // Fifty characters over the limit; the excess is cut off and the first 300 are kept, so the
    // text is not refused as a whole.
    Page()->GetKeyboard()->SetText(QString(350, 'w'));
    emit Page()->GetKeyboard()->KeyboardResult(Page()->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(Ui().mDescriptionEdit->toPlainText(), QString(300, 'w'));
    // Answers this edit as well, so that it is not left open when the next report arrives.
    answerEdit(268);

    // No current scene leaves the last one's name and description shown.
    Report(0xFFFF, 0xFFFF);
    EXPECT_EQ(Ui().mNameEdit->text(), "Chorus");
    EXPECT_EQ(Ui().mDescriptionEdit->toPlainText(), QString(300, 'w'));
}

TEST_F(ScenesFormTest, TheCrossfadeFieldFollowsTheCurrentSceneTimeAndRefusesALockedScene)
{
    Make();
    // 2 s from the surface's scene data (1/256 s).
    EXPECT_EQ(Page()->GetCrossFadeDriver()->GetValueInterpreter()->GetCurrentValue(), 512);
    // Another scene's time reported by the scene data moves the field.
    mCrossFadeTime->SetParameter(cScenesForm::kCrossFadeParameter, {0x14, 0x00}, true);
    Settle();
    EXPECT_EQ(Page()->GetCrossFadeDriver()->GetValueInterpreter()->GetCurrentValue(), 5120);

    // A time the user sets goes to the surface's scene data: 5 s.
    mCrossFadeTime->ClearReceived();
    // 5 s times 256 is 1280, sent as 0x05, 0x00.
    Page()->GetCrossFadeDriver()->PostContinuousControllerValue(1280);
    Settle();
    // The field may send its value on a later tick, so up to three are run, stopping at the first
    // message. The comparison below then asks for exactly one message.
    for (int tick = 0; tick < 3 && mCrossFadeTime->ReceivedWithMethod(cScenesForm::kCrossFadeParameter).empty(); ++tick) {
        Tick();
        Settle();
    }
    EXPECT_EQ(mCrossFadeTime->DataReceivedWithMethod(cScenesForm::kCrossFadeParameter),
              (std::vector<std::vector<UBYTE>>{{0x05, 0x00}}));

    // A locked scene's field takes no touch.
    Report(kLockedScene, kLockedScene);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Called directly for its answer: true means that the page swallows the press and the field
    // never sees it.
    EXPECT_TRUE(Page()->eventFilter(Page()->GetCrossFadeField(), &press));
    Report(6, 6);
    // The same press passes once an unlocked scene is current, so the refusal comes from the lock
    // and not from the event.
    EXPECT_FALSE(Page()->eventFilter(Page()->GetCrossFadeField(), &press));
}

// The crossfade field's digits read on its dark face.
TEST_F(ScenesFormTest, TheCrossfadeFieldsDigitsStandOutFromItsFace)
{
    Make();
    // The layouts are settled first so that the field is drawn at its final size when its pixels
    // are counted.
    SettleLayouts();
    EXPECT_GT(InkPixelsOnFace(Page()->GetCrossFadeField()), 130);
}

TEST_F(ScenesFormTest, TheRecallFilterEditorTakesThePagesPlaceUntilAConfigurationChange)
{
    Make();
    Report(6, 6);
    emit Ui().mRecallSafesButton->Released();
    QCoreApplication::processEvents();
    Pump();
    // The scene is noted as soon as the button is pressed, but the editor stays hidden until the
    // mix rack's filter arrives, so it never opens without data.
    EXPECT_EQ(Page()->GetRecallFilterScene(), 6);
    EXPECT_FALSE(Page()->IsRecallFilterShowing());
    // Asked of both scene managers; the mix rack's filter arrives.
    EXPECT_FALSE(RackScenes()->Received().empty());
    // Stands in for the filter's arrival by calling the page's handler directly.
    Page()->StageBoxSceneRecallFilterReceived();
    EXPECT_TRUE(Page()->IsRecallFilterShowing());
    EXPECT_TRUE(Ui().mListPanel->isHidden());
    EXPECT_TRUE(Ui().mControlsPanel->isHidden());
    EXPECT_FALSE(Page()->GetRecallFilterEditor()->isHidden());
    EXPECT_EQ(Page()->GetHelpSubTag(), "RecallFilter");
    EXPECT_EQ(Page()->GetRecallFilterEditor()->GetTitle(), "Recall Filter - Song 7");

    // A new mixer configuration closes it without writing the filters.
    RackScenes()->ClearReceived();
    emit mHolder->MixerConfigurationChanged(false);
    Pump();
    EXPECT_FALSE(Page()->IsRecallFilterShowing());
    EXPECT_FALSE(Ui().mListPanel->isHidden());
    EXPECT_TRUE(Page()->GetRecallFilterEditor()->isHidden());
    EXPECT_EQ(Page()->GetHelpSubTag(), "SceneManagerOnly");
    EXPECT_TRUE(RackScenes()->ReceivedWithMethod(272).empty());

    // Another current scene closes it, its filters applied. (The stand-in
    // managers never answered the filter requests, so the managers' data
    // is still waiting and refuses to write them.)
    AllowError("Expected state STATE_IDLE");
    emit Ui().mRecallSafesButton->Released();
    QCoreApplication::processEvents();
    Pump();
    // The page must have asked for a filter first; this second opening repeats the same order of
    // press, delivery and arrival.
    Page()->StageBoxSceneRecallFilterReceived();
    ASSERT_TRUE(Page()->IsRecallFilterShowing());
    RackScenes()->ClearReceived();
    // The editor was opened for scene 6. With scene 8 current it would show another scene's
    // filters, so it closes and the list comes back.
    Report(8, 8);
    EXPECT_FALSE(Page()->IsRecallFilterShowing());
    EXPECT_FALSE(Ui().mListPanel->isHidden());
    EXPECT_TRUE(Page()->GetRecallFilterEditor()->isHidden());
}

} // namespace
