// The cue list editor page over the holder's real scene client, with the
// surface's scene intermediary as a recording stand-in: drops, deletes and
// moves send the whole list, the list sent back is shown, the title follows
// the loaded file, and the save, clear, load, manage and update popups.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Scenes/PlaylistPopups.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "ChannelModelTestSupport.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

#include <memory>

namespace {

using tClient = cSceneManagerIntermediateClient;

class ScenePlaylistFormTest : public cChannelModelTest
{
protected:
    void DestroyObjects() override
    {
        // The page was built on the client that Client() takes from the base fixture, so the
        // widgets go before the base class destroys its objects.
        mHolderWidget.reset();
        // A plain pointer that nothing here deletes; cleared so that it does not outlast the
        // holder widget the page was handed to.
        mPage = nullptr;
        cChannelModelTest::DestroyObjects();
    }
    cScenePlaylistForm* Make()
    {
        // An empty list is reported before the page exists, so the page is built on a client that
        // has already heard from the surface.
        ReportCues({});
        mPage = new cScenePlaylistForm(Client(), nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolderWidget->show();
        mHolderWidget->AboutToShowForm();
        Settle();
        return mPage;
    }
    // mHolder belongs to the base fixture and is not mHolderWidget, which only frames the page
    // under test.
    tClient* Client() const { return mHolder->GetSceneManagerIntermediateClient(); }
    cProbeNetObject* Intermediary() const { return mPeers->mEngineClientPeers.mIntermediary; }
    const Ui_cScenePlaylistForm& Ui() const { return mPage->Ui(); }
    // Carries a change all the way through. Handling Qt events can send new messages, and
    // delivering those can queue further Qt events, so the pair of steps runs twice; with one
    // round a reply caused by a queued slot could still be waiting when the test checks.
    void Settle()
    {
        LinkAll();
        Pump();
        QCoreApplication::processEvents();
        Pump();
        QCoreApplication::processEvents();
    }
    // The surface reports its current cue list.
    void ReportCues(const std::vector<UWORD>& cues)
    {
        // The list has a fixed size of 500 two-byte entries, high byte first, and 0xFFFF marks an
        // unused one. Cues {7, 300} become 00 07 01 2C and then FF up to byte 1000. More than 500
        // cues would write past the vector.
        std::vector<UBYTE> bytes(1000, 0xFF);
        for (size_t i = 0; i < cues.size(); ++i) {
            bytes[2 * i] = UBYTE(cues[i] >> 8);
            bytes[2 * i + 1] = UBYTE(cues[i] & 0xFF);
        }
        Intermediary()->SetParameter(tClient::P_CUE_LIST, bytes, true);
        Settle();
    }
    void ReportName(UWORD parameter, const std::string& name)
    {
        std::vector<UBYTE> bytes(name.begin(), name.end());
        // Names travel as text ended by a zero byte; SentNames() relies on the same ending when it
        // reads the page's own messages.
        bytes.push_back(0);
        Intermediary()->SetParameter(parameter, bytes, true);
        Settle();
    }
    void ReportDirty(bool dirty)
    {
        Intermediary()->SetParameter(tClient::P_CUE_FILE_DIRTY, {UBYTE(dirty)}, true);
        Settle();
    }
    // The lists the page sent, each as its used entries (checked compact).
    std::vector<std::vector<UWORD>> SentLists() const
    {
        // Undoes the packing of ReportCues() and checks the form on the way: the full 1000 bytes
        // every time, and no cue behind an unused entry. The lists are in sending order and reach
        // back to the last ClearReceived(), or to the start of the test.
        std::vector<std::vector<UWORD>> lists;
        for (const std::vector<UBYTE>& data : Intermediary()->DataReceivedWithMethod(tClient::M_SET_CUE_LIST)) {
            EXPECT_EQ(data.size(), 1000u);
            std::vector<UWORD> used;
            bool ended = false;
            for (size_t i = 0; i + 1 < data.size(); i += 2) {
                // High byte first: 0x01 and 0x2C give 0x0100 | 0x2C, which is scene 300.
                const UWORD word = UWORD(data[i] << 8 | data[i + 1]);
                if (word == 0xFFFF) {
                    // Stays set for the rest of this list, so a gap such as {12, 0xFFFF, 30} fails
                    // at the 30 instead of being read as {12, 30}.
                    ended = true;
                } else {
                    EXPECT_FALSE(ended) << "a cue after the end of the list";
                    used.push_back(word);
                }
            }
            lists.push_back(used);
        }
        return lists;
    }
    // Every name sent with the given method, oldest first. Each is read up to its first zero byte,
    // so the data must contain one.
    std::vector<std::string> SentNames(UWORD method) const
    {
        std::vector<std::string> names;
        for (const std::vector<UBYTE>& data : Intermediary()->DataReceivedWithMethod(method))
            names.emplace_back(reinterpret_cast<const char*>(data.data()));
        return names;
    }
    // The page's cues, as scene numbers in list order.
    std::vector<UWORD> Shown() const
    {
        // The cast is unchecked: it holds as long as the cue list is filled with
        // cSceneListWidgetPainterWithDelete rows and nothing else.
        std::vector<UWORD> scenes;
        for (cAbstractListItem* item : Ui().mCurrentPlaylistListbox->GetItems())
            scenes.push_back(static_cast<cSceneListWidgetPainterWithDelete*>(item)->GetSceneNumber());
        return scenes;
    }
    // A scene dragged from "All Scenes" let go at height y of the cue list.
    void Drop(UWORD scene, double y)
    {
        // The event keeps only a plain pointer to the data, so the data is declared first and
        // outlives it.
        std::unique_ptr<QMimeData> data(cDragAndDropListboxWidget::CreateDragData(scene));
        QDropEvent drop(QPointF(100, y), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Calls the page directly instead of sending the event to the list, so nothing lying over
        // the list can stop the drop. The permission test needs that obstacle and sends real
        // events instead.
        mPage->ItemDropped(Ui().mCurrentPlaylistListbox, &drop);
        Settle();
    }
    // Drop heights are given relative to this, so they meet the intended half of a row whatever
    // height the rows are drawn at.
    int Row() const { return Ui().mCurrentPlaylistListbox->GetItemHeight(); }
    // Title and message as one string, so that a single comparison covers both: "Clear List?|Clear
    // current cue list.\nContinue?" is a title and two message lines.
    static QString Text(cPopupMessage* popup)
    {
        QStringList lines;
        for (cTextDisplay* line : popup->GetMessageLines())
            lines << line->GetText();
        return popup->GetTitleLabel()->GetText() + "|" + lines.join("\n");
    }
    void Press(cSwitchWidget* button)
    {
        // Emitting the signal runs the connected slots even when the button is disabled. Tests use
        // this to show that the page refuses an action itself and does not depend on the greyed
        // button.
        emit button->Released();
        Settle();
    }
    void Answer(cPopupMessage* popup, bool yes)
    {
        if (yes)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
        Settle();
    }

    // Set by Make() and valid until DestroyObjects().
    cScenePlaylistForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
};

TEST_F(ScenePlaylistFormTest, ANewPageOnAnEmptyCueList)
{
    Make();
    EXPECT_EQ(mPage->GetHelpTag(), "ScenePlaylistEditor");
    // The left list has a row for each of 500 scenes, whatever the cue list holds.
    EXPECT_EQ(Ui().mAllScenesListBox->GetItemCount(), 500);
    EXPECT_EQ(Ui().mAllScenesLabel->GetText(), "All Scenes");
    EXPECT_EQ(Ui().mCurrentPlaylistLabel->GetText(), "Current Cue List: ");
    EXPECT_EQ(Ui().mCurrentPlaylistListbox->GetItemCount(), 0);
    EXPECT_FALSE(Ui().mDropHelpLabel->isHidden());
    EXPECT_FALSE(Ui().mDecrementIndexButton->isEnabled());
    EXPECT_FALSE(Ui().mIncrementIndexButton->isEnabled());
    // Dragging starts in "All Scenes" and ends in the cue list: the source has dragging enabled
    // and no listener, while the cue list has the page as its listener.
    EXPECT_TRUE(Ui().mAllScenesListBox->mDragEnabled);
    EXPECT_EQ(Ui().mCurrentPlaylistListbox->mListener, mPage);
    EXPECT_EQ(Ui().mAllScenesListBox->mListener, nullptr);
}

TEST_F(ScenePlaylistFormTest, DropsInsertByTheNearestRowBoundarySelectAndSendTheWholeList)
{
    Make();
    Drop(12, 10);
    EXPECT_EQ(Shown(), (std::vector<UWORD>{12}));
    // The row is painted: something lit in it.
    {
        // Comparing scene numbers would not notice a row that paints nothing. This counts the
        // pixels of the first row with a brightness above 60 and wants more of them than one full
        // pixel line holds.
        const QImage image = Ui().mCurrentPlaylistListbox->grab().toImage();
        int lit = 0;
        for (int y = 0; y < Row(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += QColor(image.pixel(x, y)).value() > 60;
        EXPECT_GT(lit, image.width());
    }
    EXPECT_TRUE(Ui().mDropHelpLabel->isHidden());
    // The lower half of the last row: after it.
    Drop(30, Row() - 2);
    // The drop was 2 pixels above the boundary under row 0, so that boundary is the nearest and
    // the cue goes in at index 1.
    EXPECT_EQ(Shown(), (std::vector<UWORD>{12, 30}));
    // The upper half of the second row: before it.
    Drop(7, Row() + 3);
    // Now 3 pixels below the same boundary: index 1 again, and scene 30 moves down to index 2.
    EXPECT_EQ(Shown(), (std::vector<UWORD>{12, 7, 30}));
    // The page keeps a selected index of its own beside the list box's, so both are checked.
    EXPECT_EQ(mPage->GetSelectedIndex(), 1);
    EXPECT_EQ(Ui().mCurrentPlaylistListbox->GetSelectedIndex(), 1);
    // The same scene again gives a second cue of it.
    Drop(7, 2);
    EXPECT_EQ(Shown(), (std::vector<UWORD>{7, 12, 7, 30}));
    // One message for each drop, each holding the complete list as it stood after that drop and
    // not just the added cue.
    EXPECT_EQ(SentLists(), (std::vector<std::vector<UWORD>>{{12}, {12, 30}, {12, 7, 30}, {7, 12, 7, 30}}));

    // The list the surface sends back replaces the page's, the selection kept.
    ReportCues({7, 12, 7, 30});
    EXPECT_EQ(Shown(), (std::vector<UWORD>{7, 12, 7, 30}));
    // Row 0 was selected by the last drop, at height 2, and stays so although the reported list
    // replaced the rows.
    EXPECT_EQ(Ui().mCurrentPlaylistListbox->GetSelectedIndex(), 0);
    // Data that is not a scene inserts nothing.
    QMimeData bad;
    bad.setData("text/plain", QByteArray(1, 'x'));
    // Drop() can only make valid scene data, so this event is built by hand.
    QDropEvent drop(QPointF(100, 3), Qt::MoveAction, &bad, Qt::LeftButton, Qt::NoModifier);
    AllowError("Refused a list entry drop of 1 bytes");
    mPage->ItemDropped(Ui().mCurrentPlaylistListbox, &drop);
    EXPECT_EQ(Shown(), (std::vector<UWORD>{7, 12, 7, 30}));
}

// A full list of 500 cues takes a drop above its end, losing its last cue; a
// drop below its last row is refused, and the list stays where the user had
// scrolled it, with the last cue selected, drawn as it was before the drop.
TEST_F(ScenePlaylistFormTest, AFullListTakesNoCueAfterItsEndAndStaysScrolledThere)
{
    Make();
    // 7 and 500 share no factor, so i * 7 % 500 gives every scene from 0 to 499 exactly once: 0,
    // 7, 14 and so on up to 493 in the last row. With no two rows alike, a cue that is shifted or
    // lost shows in the comparison.
    std::vector<UWORD> full(500);
    for (size_t i = 0; i < full.size(); ++i)
        full[i] = UWORD((i * 7) % 500);
    ReportCues(full);
    cDragAndDropListboxWidget* list = Ui().mCurrentPlaylistListbox;
    ASSERT_EQ(list->GetItemCount(), 500);
    list->SetSelectedIndex(499);
    Settle();
    ASSERT_EQ(mPage->GetSelectedIndex(), 499);
    // Taken before the drop, for a pixel comparison afterwards: the offset alone would not show a
    // row drawn differently.
    const QImage atTheEnd = list->grab().toImage();
    ASSERT_GT(list->GetPixelsOffset(), 0);
    const int offset = list->GetPixelsOffset();

    Intermediary()->ClearReceived();
    // The drop 3 pixels above the lower edge falls in the lower half of the last row, which means
    // index 500, one more than the last index the list can have.
    AllowError("Insert Index 500 out of bounds");
    Drop(3, list->height() - 3);
    EXPECT_EQ(Shown(), full);
    EXPECT_EQ(list->GetPixelsOffset(), offset);
    EXPECT_EQ(list->GetSelectedIndex(), 499);
    EXPECT_EQ(mPage->GetSelectedIndex(), 499);
    EXPECT_TRUE(list->grab().toImage() == atTheEnd) << "the list moved away from its end";
    // Sending nothing passes, and so does sending the unchanged list again; a list that differs
    // from the old one does not.
    for (const std::vector<UWORD>& sent : SentLists())
        EXPECT_EQ(sent, full);

    // Before the last row the cue goes in and the old last cue goes.
    Drop(3, list->height() - Row() + 3);
    // That drop was 3 pixels below the top of the last row, so the cue goes in at index 499 and
    // pushes the old last cue, scene 493, to index 500, where it is cut off. Only the last entry
    // differs from before.
    std::vector<UWORD> expected = full;
    expected[499] = 3;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(mPage->GetSelectedIndex(), 499);
    EXPECT_EQ(list->GetPixelsOffset(), offset);
}

TEST_F(ScenePlaylistFormTest, DeletesKeepTheSelectionOnItsCueAndMovesSwapNeighbours)
{
    Make();
    ReportCues({10, 11, 12, 13, 14});
    // Scene 12, with neighbours on both sides, so both move buttons must be enabled.
    Ui().mCurrentPlaylistListbox->SetSelectedIndex(2);
    Settle();
    EXPECT_TRUE(Ui().mDecrementIndexButton->isEnabled());
    EXPECT_TRUE(Ui().mIncrementIndexButton->isEnabled());
    Intermediary()->ClearReceived();

    // A QPointer turns null when its object is destroyed, which lets the test see when the row
    // really goes.
    QPointer<cSceneListWidgetPainterWithDelete> first = static_cast<cSceneListWidgetPainterWithDelete*>(
        Ui().mCurrentPlaylistListbox->GetItems().at(0));
    // The row emits this signal itself, so destroying it inside the handler would leave the
    // emitting code running on a dead object. The page has to put the deletion off.
    emit first->RequestDeletion(first);
    // Still alive while its own press is being handled.
    EXPECT_FALSE(first.isNull());
    Settle();
    // Qt keeps deferred deletions back from processEvents() called outside a running event loop,
    // so Settle() does not carry them out and they are sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(Shown(), (std::vector<UWORD>{11, 12, 13, 14}));
    // Scene 12 was at row 2 and is at row 1 once the row above it is gone: the selection follows
    // the cue, not the row number.
    EXPECT_EQ(mPage->GetSelectedIndex(), 1);
    EXPECT_EQ(SentLists(), (std::vector<std::vector<UWORD>>{{11, 12, 13, 14}}));

    // Move Up on the fourth cue swaps the third and fourth.
    Ui().mCurrentPlaylistListbox->SetSelectedIndex(3);
    Settle();
    EXPECT_TRUE(Ui().mDecrementIndexButton->isEnabled());
    EXPECT_FALSE(Ui().mIncrementIndexButton->isEnabled());
    Press(Ui().mDecrementIndexButton);
    EXPECT_EQ(Shown(), (std::vector<UWORD>{11, 12, 14, 13}));
    // The moved cue, scene 13, went from row 3 to row 2 and took the selection with it, so
    // repeated presses keep moving the same cue.
    EXPECT_EQ(Ui().mCurrentPlaylistListbox->GetSelectedIndex(), 2);
    Ui().mCurrentPlaylistListbox->SetSelectedIndex(0);
    Settle();
    EXPECT_FALSE(Ui().mDecrementIndexButton->isEnabled());
    Press(Ui().mIncrementIndexButton);
    EXPECT_EQ(Shown(), (std::vector<UWORD>{12, 11, 14, 13}));
    // The record still holds the lists from the deletion and the first move, so only the newest
    // one is looked at.
    EXPECT_EQ(SentLists().back(), (std::vector<UWORD>{12, 11, 14, 13}));

    // Deleting the selected cue leaves nothing selected.
    auto* selected = static_cast<cSceneListWidgetPainterWithDelete*>(Ui().mCurrentPlaylistListbox->GetItems().at(1));
    // The move down took the selection from row 0 to row 1, so the row deleted here is the
    // selected one.
    emit selected->RequestDeletion(selected);
    Settle();
    EXPECT_EQ(mPage->GetSelectedIndex(), -1);
    EXPECT_FALSE(Ui().mDecrementIndexButton->isEnabled());
    EXPECT_FALSE(Ui().mIncrementIndexButton->isEnabled());
    EXPECT_EQ(Shown(), (std::vector<UWORD>{12, 14, 13}));
}

// A move past either end of the list, whatever asks for it, changes and sends nothing.
TEST_F(ScenePlaylistFormTest, NoMovePastEitherEndAndASelectionPastAShorterListGoes)
{
    Make();
    ReportCues({10, 11, 12});
    // Row 0 is tried with Move Up and row 2 with Move Down. Press() reaches the page's handler
    // whether or not the button is enabled.
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        Ui().mCurrentPlaylistListbox->SetSelectedIndex(row);
        Settle();
        Intermediary()->ClearReceived();
        Press(row == 0 ? Ui().mDecrementIndexButton : Ui().mIncrementIndexButton);
        EXPECT_EQ(Shown(), (std::vector<UWORD>{10, 11, 12}));
        EXPECT_EQ(Ui().mCurrentPlaylistListbox->GetSelectedIndex(), row);
        EXPECT_TRUE(SentLists().empty());
    }

    // The surface's new list is shorter than the selected row: nothing stays selected.
    ReportCues({20});
    // Row 2 was selected, and the new list ends at row 0. The selection is dropped, not moved to
    // the nearest row that is left.
    EXPECT_EQ(Shown(), (std::vector<UWORD>{20}));
    EXPECT_EQ(mPage->GetSelectedIndex(), -1);
    EXPECT_FALSE(Ui().mDecrementIndexButton->isEnabled());
    EXPECT_FALSE(Ui().mIncrementIndexButton->isEnabled());
}

TEST_F(ScenePlaylistFormTest, TheTitleNamesTheLoadedFileAndMarksChanges)
{
    Make();
    // With no file loaded there is no name to mark, so a changed list adds no star to the title.
    ReportDirty(true);
    EXPECT_EQ(Ui().mCurrentPlaylistLabel->GetText(), "Current Cue List: ");
    ReportName(tClient::P_CUE_FILE_LOADED, "Act One");
    ReportDirty(false);
    EXPECT_EQ(Ui().mCurrentPlaylistLabel->GetText(), "Current Cue List: Act One");
    ReportDirty(true);
    EXPECT_EQ(Ui().mCurrentPlaylistLabel->GetText(), "Current Cue List: Act One*");
}

TEST_F(ScenePlaylistFormTest, SavingAsksBeforeOverwritingAndRefusesEmptyListsAndNames)
{
    Make();
    Press(Ui().mSavePlaylistButton);
    ASSERT_TRUE(mPage->GetEmptyCueListPopup()->IsDisplaying());
    EXPECT_EQ(Text(mPage->GetEmptyCueListPopup()), "Cue list is empty|Create a cue list before saving");
    // The popup ends the attempt: the keyboard for the name does not open after it.
    Answer(mPage->GetEmptyCueListPopup(), true);
    EXPECT_TRUE(mPage->GetKeyboard()->isHidden());

    // The page can only ask about overwriting a file the surface has reported, so the name is
    // announced before it is used.
    ReportName(tClient::P_CUE_FILE_ADDED, "Matinee");
    ReportCues({1, 2});
    Press(Ui().mSavePlaylistButton);
    EXPECT_FALSE(mPage->GetKeyboard()->isHidden());
    // Confirmed with no text entered. The signal is emitted directly, in place of keys pressed on
    // the keyboard.
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_TRUE(mPage->GetEmptyNamePopup()->IsDisplaying());
    EXPECT_EQ(Text(mPage->GetEmptyNamePopup()), "Empty Name|Please enter a name");
    Answer(mPage->GetEmptyNamePopup(), true);

    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("Matinee");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    // Kept as a QPointer to see later whether the next question destroyed this popup.
    QPointer<cPopupMessage> first = mPage->GetOverwritePopup();
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first), "Overwrite?|Overwrite cue list 'Matinee'.\nContinue?");
    Answer(first, false);
    EXPECT_TRUE(SentNames(tClient::M_SAVE_CUE_LIST).empty());
    // A second question replaces the first.
    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("Matinee");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    // The old popup is deleted through a deferred event, which Settle() leaves waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    Answer(mPage->GetOverwritePopup(), true);
    // A new name is saved without a question.
    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("Evening");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    // "Matinee" appears once, from the Yes; the No before it sent nothing. "Evening" was never
    // reported as a file, so it went out at once.
    EXPECT_EQ(SentNames(tClient::M_SAVE_CUE_LIST), (std::vector<std::string>{"Matinee", "Evening"}));
    // A name of spaces alone is no name; spaces at either end are not kept.
    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("   ");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_TRUE(mPage->GetEmptyNamePopup()->IsDisplaying());
    Answer(mPage->GetEmptyNamePopup(), true);
    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("  Late Show ");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_EQ(SentNames(tClient::M_SAVE_CUE_LIST),
              (std::vector<std::string>{"Matinee", "Evening", "Late Show"}));
    // A cancelled keyboard saves nothing.
    Press(Ui().mSavePlaylistButton);
    mPage->GetKeyboard()->SetText("Late");
    emit mPage->GetKeyboard()->KeyboardResult(mPage->GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
    Settle();
    // Still the three earlier names: "Late" was in the keyboard, but the result was no action.
    EXPECT_EQ(SentNames(tClient::M_SAVE_CUE_LIST).size(), 3u);
}

TEST_F(ScenePlaylistFormTest, ClearCurrentSendsAnEmptyListOnlyOnYes)
{
    Make();
    ReportCues({4, 5});
    // Forgets what was recorded so far, so that the count of one below covers this popup alone.
    Intermediary()->ClearReceived();
    Press(Ui().mClearCurrentPlaylistButton);
    ASSERT_TRUE(mPage->GetClearListPopup()->IsDisplaying());
    EXPECT_EQ(Text(mPage->GetClearListPopup()), "Clear List?|Clear current cue list.\nContinue?");
    Answer(mPage->GetClearListPopup(), false);
    EXPECT_TRUE(SentLists().empty());
    EXPECT_EQ(Shown(), (std::vector<UWORD>{4, 5}));
    Press(Ui().mClearCurrentPlaylistButton);
    Answer(mPage->GetClearListPopup(), true);
    // Compared as raw bytes: an empty list is still a full message of 500 unused entries, not one
    // without data.
    const auto sent = Intermediary()->DataReceivedWithMethod(tClient::M_SET_CUE_LIST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::vector<UBYTE>(1000, 0xFF));
    EXPECT_FALSE(Ui().mDropHelpLabel->isHidden());
}

TEST_F(ScenePlaylistFormTest, TheLoadManageAndUpdatePopups)
{
    Make();
    ReportName(tClient::P_CUE_FILE_ADDED, "Matinee");
    ReportName(tClient::P_CUE_FILE_ADDED, "Evening");
    ReportName(tClient::P_CUE_FILE_LOADED, "Evening");
    cLoadPlaylistForm* load = mPage->GetLoadPlaylistForm();
    EXPECT_EQ(load->objectName(), "cLoadPlaylistForm - cScenePlaylistForm");
    EXPECT_EQ(load->GetList()->GetItemCount(), 2);
    EXPECT_FALSE(load->GetActionButton()->isEnabled());

    Press(Ui().mLoadPlaylistButton);
    EXPECT_TRUE(load->isVisible());
    const double s = cScreenScaling::GetScalingFactor();
    // The popup is centred on the middle of the 790 by 600 page, (395, 300), scaled by the
    // screen's factor. Halving the size is an integer division, which the expected value has to
    // repeat.
    EXPECT_EQ(load->GetDisplayRect(), QRect(int(395 * s - load->width() / 2), int(300 * s - load->height() / 2),
                                            load->width(), load->height()));
    if (s == 1.0)
        EXPECT_EQ(load->GetDisplayRect(), QRect(205, 127, 380, 347));
    // A press inside stays, a press outside closes and loads nothing.
    load->ExternalCloseRequest(load->GetDisplayRect().center());
    EXPECT_TRUE(load->isVisible());
    load->ExternalCloseRequest(QPoint(2, 2));
    EXPECT_FALSE(load->isVisible());
    EXPECT_TRUE(SentNames(tClient::M_OPEN_CUE_LIST).empty());
    Press(Ui().mLoadPlaylistButton);
    // Row 0 is "Matinee", the file reported first.
    load->GetList()->SetSelectedIndex(0);
    Settle();
    EXPECT_TRUE(load->GetActionButton()->isEnabled());
    Press(load->GetActionButton());
    EXPECT_FALSE(load->isVisible());
    EXPECT_EQ(SentNames(tClient::M_OPEN_CUE_LIST), (std::vector<std::string>{"Matinee"}));

    // Manage deletes and stays open; the list follows the surface.
    cManagePlaylistForm* manage = mPage->GetManagePlaylistForm();
    Press(Ui().mManagePlaylistButton);
    manage->GetList()->SetSelectedIndex(1);
    Settle();
    Press(manage->GetActionButton());
    EXPECT_TRUE(manage->isVisible());
    // Only the request has gone out. The file leaves the lists when the surface reports it
    // deleted, and both popups then lose it.
    EXPECT_EQ(SentNames(tClient::M_DELETE_CUE_LIST), (std::vector<std::string>{"Evening"}));
    ReportName(tClient::P_CUE_FILE_DELETED, "Evening");
    EXPECT_EQ(manage->GetList()->GetItemCount(), 1);
    EXPECT_EQ(load->GetList()->GetItemCount(), 1);
    // The deleted file was the selected one, so there is nothing left for the button to act on.
    EXPECT_FALSE(manage->GetActionButton()->isEnabled());
    Press(manage->GetCloseButton());
    EXPECT_FALSE(manage->isVisible());

    // Update opens on the loaded file; No keeps it open, Yes saves and closes.
    ReportName(tClient::P_CUE_FILE_ADDED, "Late");
    ReportName(tClient::P_CUE_FILE_LOADED, "Late");
    cUpdatePlaylistForm* update = mPage->GetUpdatePlaylistForm();
    Press(Ui().mUpdatePlaylistButton);
    EXPECT_TRUE(update->isVisible());
    EXPECT_EQ(update->GetList()->GetSelectedItemDescription(), "Late");
    Press(update->GetActionButton());
    ASSERT_NE(update->GetConfirmation(), nullptr);
    EXPECT_EQ(Text(update->GetConfirmation()), "Update?|Update cue list 'Late'.\nContinue?");
    Answer(update->GetConfirmation(), false);
    EXPECT_TRUE(update->isVisible());
    // The record of saved names is still empty, so the "Late" found after the Yes comes from the
    // second question alone.
    EXPECT_TRUE(SentNames(tClient::M_SAVE_CUE_LIST).empty());
    Press(update->GetActionButton());
    Answer(update->GetConfirmation(), true);
    EXPECT_FALSE(update->isVisible());
    EXPECT_EQ(SentNames(tClient::M_SAVE_CUE_LIST), (std::vector<std::string>{"Late"}));

    // The file the question named goes while it stands: Yes saves nothing.
    Press(Ui().mUpdatePlaylistButton);
    Press(update->GetActionButton());
    ASSERT_NE(update->GetConfirmation(), nullptr);
    ReportName(tClient::P_CUE_FILE_DELETED, "Late");
    Answer(update->GetConfirmation(), true);
    // One entry as before, from the earlier update: the answer is checked against the files known
    // at the time of the Yes, not at the time of the question.
    EXPECT_EQ(SentNames(tClient::M_SAVE_CUE_LIST), (std::vector<std::string>{"Late"}));
    Press(update->GetCloseButton());
    // A loaded file the list does not hold selects nothing.
    ReportName(tClient::P_CUE_FILE_LOADED, "Unsaved");
    // A row is selected on purpose first. Otherwise the empty selection below could be left over
    // from earlier and would not show that opening the popup clears it.
    update->GetList()->SetSelectedIndex(0);
    Press(Ui().mUpdatePlaylistButton);
    EXPECT_EQ(update->GetList()->GetSelectedItem(), nullptr);
    EXPECT_FALSE(update->GetActionButton()->isEnabled());
    Press(update->GetCloseButton());

    // Load with nothing chosen, however it is asked, opens nothing and stays.
    Press(Ui().mLoadPlaylistButton);
    // The list may still have the row chosen earlier, so the selection is cleared before the
    // press, which reaches the handler even on a disabled button.
    load->GetList()->SetNoSelectedItem();
    Settle();
    Press(load->GetActionButton());
    EXPECT_TRUE(load->isVisible());
    EXPECT_EQ(SentNames(tClient::M_OPEN_CUE_LIST), (std::vector<std::string>{"Matinee"}));
}

TEST_F(ScenePlaylistFormTest, WithoutSceneEditOnlyTheAllScenesListIsOpen)
{
    // Refused before Make(), so the page is already built without the permission.
    mPermissions.Refuse(eUP_SceneEdit);
    Make();
    ASSERT_EQ(mPage->GetPermissionOverlays().size(), 8);
    for (cPermissionBlockingWidget* overlay : mPage->GetPermissionOverlays()) {
        EXPECT_EQ(overlay->GetPermission(), eUP_SceneEdit);
        EXPECT_TRUE(overlay->IsBlocking());
    }

    // A scene dragged from "All Scenes" onto the current cue list, as the
    // window delivers it there: refused and told, nothing sent.
    std::unique_ptr<QMimeData> data(cDragAndDropListboxWidget::CreateDragData(12));
    // The events go to the list widget through Qt, in the order of a real drag: enter, move, drop.
    // This gives the blocking overlay its chance to step in, which a direct ItemDropped() call
    // would pass by.
    QWidget* list = Ui().mCurrentPlaylistListbox;
    QDragEnterEvent enter(QPoint(100, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    QDragMoveEvent move(QPoint(100, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    QDropEvent drop(QPointF(100, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &drop);
    Settle();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(SentLists().empty());
    EXPECT_EQ(Ui().mCurrentPlaylistLabel->GetText(), "Current Cue List: ");
    // Any one overlay showing its popup is enough. An overlay may have no popup yet, so the
    // pointer is tested before it is used.
    bool told = false;
    for (cPermissionBlockingWidget* overlay : mPage->GetPermissionOverlays())
        told = told || (overlay->GetPopup() && overlay->GetPopup()->IsDisplaying());
    EXPECT_TRUE(told);
}

} // namespace
