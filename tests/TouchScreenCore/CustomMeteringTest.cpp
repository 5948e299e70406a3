// The custom meter pages and their layout editor: rows of keys, what drops,
// taps and row keys do to them, unsaved changes, and how a stored page is
// shown.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "MeteringScreensTestSupport.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSignalSpy>

namespace {

using tKeys = QList<QList<sChannelStripKey>>;

sChannelStripKey In(int number)
{
    return sChannelStripKey(eInputChannelStrip, UBYTE(number - 1));
}
const sChannelStripKey kBlank;

class CustomMeteringTest : public cMeteringScreenTest
{
protected:
    void DestroyMeteringPages() override
    {
        mEditor.reset();
        mPage.reset();
    }
    cCustomMeteringManagerClient* Client() const { return mHolder->GetCustomMeteringManagerClient(); }
    void MakeEditor(UBYTE index = 1)
    {
        mEditor = std::make_unique<cCustomMeteringEditMenu>(index, nullptr);
        Pump();
    }
    cStripLayoutWidget* Layout() const { return mEditor->GetStripLayout(); }
    tKeys Keys() const { return Layout()->GetAllRepresentedChannels(); }
    // Input n's strip in the input palette.
    cChannelStripDragSource* Palette(int input) const
    {
        return mEditor->GetInputFrames()[(input - 1) / 32]->GetStrips()[(input - 1) % 32];
    }
    void Tap(cChannelStripDragSource* source)
    {
        emit source->MouseClicked();
        Pump();
    }
    cMeterStripDropReceiver* Slot(int row, int index) const { return Layout()->GetSlots(row)[index]; }
    void Drop(cDragSource* source, cMeterStripDropReceiver* target)
    {
        target->DropAction(source);
        Pump();
    }
    bool Enabled(cSwitchWidget* button) const { return button->isEnabled(); }

    std::unique_ptr<cCustomMeteringEditMenu> mEditor;
    std::unique_ptr<cCustomMeteringForm> mPage;
};

TEST_F(CustomMeteringTest, AnEmptyPageOpensWithOneGapAndTheHint)
{
    MakeEditor();
    EXPECT_EQ(mEditor->GetHelpTag(), "CustomMetersSetup");
    EXPECT_EQ(Layout()->RowCount(), 1);
    EXPECT_EQ(Layout()->GetSlots(0).size(), 1);
    EXPECT_TRUE(Layout()->IsEmpty());
    EXPECT_FALSE(mEditor->GetDragHereHint()->isHidden());
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));
    EXPECT_FALSE(Enabled(mEditor->GetResetButton()));
    EXPECT_FALSE(Enabled(mEditor->GetRemoveRowButton()));
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
    // Input tabs by channel numbers, mix tabs by places in the mix list.
    EXPECT_EQ(mEditor->GetInputFrames().first()->objectName(), "Inputs Frame 0");
    EXPECT_EQ(mEditor->GetInputFrames().first()->GetStrips().size(), 32);
}

TEST_F(CustomMeteringTest, DropsTapsAndRowKeysGiveTheseKeyLists)
{
    MakeEditor();
    struct sStep {
        const char* mWhat;
        std::function<void()> mAct;
        tKeys mKeys;
        bool mUnsaved;
    };
    const std::vector<sStep> steps = {
        {"tap three inputs", [&] { Tap(Palette(1)); Tap(Palette(2)); Tap(Palette(3)); },
         {{In(1), In(2), In(3)}}, true},
        // Places: gap 0, I1 1, gap 2, I2 3, gap 4, I3 5, gap 6.
        {"a palette strip onto a strip replaces it", [&] { Drop(Palette(6), Slot(0, 3)); },
         {{In(1), In(6), In(3)}}, true},
        {"a layout strip onto a strip swaps them", [&] { Drop(Slot(0, 1), Slot(0, 5)); },
         {{In(3), In(6), In(1)}}, true},
        {"a strip beside itself does nothing", [&] { Drop(Slot(0, 3), Slot(0, 2)); Drop(Slot(0, 3), Slot(0, 4)); },
         {{In(3), In(6), In(1)}}, true},
        {"a strip moved further leaves a blank", [&] { Drop(Slot(0, 1), Slot(0, 6)); },
         {{kBlank, In(6), In(1), In(3)}}, true},
        {"a strip dropped off every place goes", [&] { Slot(0, 3)->DropEvent(nullptr); Pump(); },
         {{kBlank, In(1), In(3)}}, true},
        {"a second row takes the taps", [&] { mEditor->GetAddRowButton()->Released(); Pump(); Tap(Palette(40)); },
         {{kBlank, In(1), In(3)}, {In(40)}}, true},
        {"remove row drops the second row", [&] { mEditor->GetRemoveRowButton()->Released(); Pump(); },
         {{kBlank, In(1), In(3)}}, true},
        {"remove row on the only row empties it", [&] { mEditor->GetRemoveRowButton()->Released(); Pump(); },
         {{}}, false},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.mWhat);
        step.mAct();
        EXPECT_EQ(Keys(), step.mKeys);
        EXPECT_EQ(Enabled(mEditor->GetApplyButton()), step.mUnsaved);
        EXPECT_EQ(Enabled(mEditor->GetResetButton()), step.mUnsaved);
        // Slots alternate gap, strip, ..., gap.
        for (int row = 0; row < Layout()->RowCount(); ++row) {
            const QList<cMeterStripDropReceiver*> places = Layout()->GetSlots(row);
            for (int i = 0; i < places.size(); ++i) {
                EXPECT_EQ(places[i]->IsEmpty(), i % 2 == 0) << "row " << row << " place " << i;
                EXPECT_EQ(places[i]->mIndex, i);
            }
        }
    }
    EXPECT_FALSE(Enabled(mEditor->GetRemoveRowButton()));
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
}

TEST_F(CustomMeteringTest, ARowTakesAtMost24StripsAndTheEditorTwoRows)
{
    MakeEditor();
    for (int input = 1; input <= 25; ++input)
        Tap(Palette(input));
    ASSERT_EQ(Keys().size(), 1);
    EXPECT_EQ(Keys()[0].size(), 24);
    EXPECT_EQ(Keys()[0].last(), In(24));
    // Neither the palette nor another row can add to the full row ...
    Drop(Palette(30), Layout()->GetSlots(0).last());
    EXPECT_EQ(Keys()[0].size(), 24);
    // ... but a drop onto a strip still replaces it.
    Drop(Palette(30), Slot(0, 1));
    EXPECT_EQ(Keys()[0].first(), In(30));

    mEditor->GetAddRowButton()->Released();
    Pump();
    EXPECT_EQ(Layout()->RowCount(), 2);
    EXPECT_FALSE(Enabled(mEditor->GetAddRowButton()));
    Tap(Palette(40));
    Drop(Slot(1, 1), Layout()->GetSlots(0).last());
    EXPECT_EQ(Keys()[1], QList<sChannelStripKey>({In(40)}));
    EXPECT_EQ(Keys()[0].size(), 24);
    mEditor->GetRemoveRowButton()->Released();
    Pump();
    EXPECT_TRUE(Enabled(mEditor->GetAddRowButton()));
}

TEST_F(CustomMeteringTest, UnsavedChangesAreAskedAboutAndTheStoredPageComesBack)
{
    MakeEditor();
    QSignalSpy saves(mEditor.get(), &cCustomMeteringEditMenu::RequestSaveChanges);
    QSignalSpy closes(mEditor.get(), &cCustomMeteringEditMenu::RequestClose);

    // Adding a strip and removing it again is no change.
    Tap(Palette(1));
    EXPECT_TRUE(Enabled(mEditor->GetApplyButton()));
    Slot(0, 1)->DropEvent(nullptr);
    Pump();
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));
    EXPECT_TRUE(mEditor->CanClose());
    // Two empty rows against an empty stored page are a change.
    mEditor->GetAddRowButton()->Released();
    Pump();
    EXPECT_FALSE(mEditor->CanClose());
    mEditor->GetRemoveRowButton()->Released();
    Pump();

    // Close with an edit asks; Cancel keeps the edit and the editor.
    Tap(Palette(2));
    mEditor->GetCloseButton()->Released();
    Pump();
    cPopupMessage* popup = mEditor->GetUnsavedChangesPopup();
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->GetTitleLabel()->GetText(), "Unsaved Changes");
    mEditor->PopupResult(popup, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(Keys(), tKeys({{In(2)}}));
    EXPECT_EQ(closes.count(), 0);
    // The setup popup's outside touch asks the same question.
    EXPECT_FALSE(mEditor->CheckClose());

    // Discard reverts and closes; the next check lets the popup close once.
    mEditor->PopupResult(popup, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(Keys(), tKeys({{}}));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(mEditor->IsCloseApproved());
    EXPECT_TRUE(mEditor->CheckClose());
    EXPECT_FALSE(mEditor->IsCloseApproved());

    // Apply there sends the rows with the page index.
    Tap(Palette(3));
    mEditor->PopupResult(popup, MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_EQ(saves.count(), 1);
    EXPECT_EQ(saves[0][0].value<tCustomMeterSet>(), tKeys({{In(3)}}));
    EXPECT_EQ(saves[0][1].value<UBYTE>(), 1);
    EXPECT_EQ(closes.count(), 2);
    mEditor->HasBeenClosed();
    EXPECT_FALSE(mEditor->IsCloseApproved());

    // The stored page comes back through the client; another page's is ignored.
    Client()->NewCustomMeteringSet({{In(3)}}, 1);
    Client()->NewCustomMeteringSet({{In(9), In(10)}}, 2);
    Pump();
    EXPECT_EQ(Keys(), tKeys({{In(3)}}));
    EXPECT_FALSE(Enabled(mEditor->GetApplyButton()));

    // A result from another popup is refused, logged.
    ExpectError("Unknown popup");
    mEditor->PopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    VerifyAndClearErrors();
    EXPECT_EQ(saves.count(), 1);

    // The Apply button saves the rows under this page's index too.
    Tap(Palette(4));
    emit mEditor->GetApplyButton()->Released();
    Pump();
    ASSERT_EQ(saves.count(), 2);
    EXPECT_EQ(saves[1][0].value<tCustomMeterSet>(), tKeys({{In(3), In(4)}}));
    EXPECT_EQ(saves[1][1].value<UBYTE>(), 1);
}

// Taking the last strip out of a row leaves the gap before it at the row's
// end: it stretches to the row's end as the end gap did.
TEST_F(CustomMeteringTest, RemovingTheLastStripLetsTheGapBeforeItEndTheRow)
{
    MakeEditor();
    Tap(Palette(1));
    Tap(Palette(2));
    ASSERT_EQ(Layout()->GetSlots(0).size(), 5);
    EXPECT_FALSE(Slot(0, 2)->IsEndStrip());
    Slot(0, 3)->DropEvent(nullptr);
    Pump();
    EXPECT_EQ(Keys(), tKeys({{In(1)}}));
    ASSERT_EQ(Layout()->GetSlots(0).size(), 3);
    EXPECT_TRUE(Slot(0, 2)->IsEndStrip());
    EXPECT_GT(Slot(0, 2)->maximumWidth(), 20);
}

// The mix and monitor palette is cut into tabs of 32 labelled by place in the
// list: the last tab ends at the last strip, not at a multiple of 32.
TEST_F(CustomMeteringTest, TheLastMixPaletteTabEndsAtTheLastStrip)
{
    SetMixer(MakeMixerConfiguration(40, 0, 0, 0, 6, 0, eMainMixLR, 1, 2, 0));
    MakeEditor();
    int count = 0;
    for (cStripDragSourcesFrame* frame : mEditor->GetMixFrames())
        count += frame->GetStrips().size();
    ASSERT_GT(count, 32);
    ASSERT_NE(count % 32, 0);
    QStringList labels;
    for (cTab* tab : mEditor->GetMixTabWidget()->GetActiveTabGroup()->GetTabs())
        labels << tab->GetLabel();
    ASSERT_EQ(labels.size(), (count + 31) / 32);
    EXPECT_EQ(labels.first(), "1-32");
    EXPECT_EQ(labels.last(), QString("%1-%2").arg((labels.size() - 1) * 32 + 1).arg(count));
}

TEST_F(CustomMeteringTest, AConfigurationChangeReloadsTheStoredPageAndATapWithoutPlacesIsLogged)
{
    Client()->NewCustomMeteringSet({{In(1), kBlank, In(2)}}, 1);
    MakeEditor();
    EXPECT_EQ(Keys(), tKeys({{In(1), kBlank, In(2)}}));
    Tap(Palette(5));
    EXPECT_FALSE(mEditor->CanClose());
    SetStereoInputPairs({0});
    EXPECT_EQ(Keys(), tKeys({{In(1), kBlank, In(2)}}));
    EXPECT_TRUE(mEditor->CanClose());
    // A mixer configuration change does the same.
    Tap(Palette(6));
    EXPECT_FALSE(mEditor->CanClose());
    SetMixer(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, eMainMixLR, 1, 0, 0));
    Pump();
    EXPECT_EQ(Keys(), tKeys({{In(1), kBlank, In(2)}}));
    EXPECT_TRUE(mEditor->CanClose());

    Layout()->Clear();
    ExpectError("We do not have minimum number of strips");
    Tap(Palette(5));
    VerifyAndClearErrors();
    EXPECT_EQ(Layout()->RowCount(), 0);
}

TEST_F(CustomMeteringTest, APageShowsTheStoredRowsWithItsMarginsAndBlanks)
{
    const QString nbsp(QChar(0x00A0));
    mPage = std::make_unique<cCustomMeteringForm>("Metering Screen", 0, false, false, nullptr);
    Pump();
    EXPECT_EQ(mPage->GetHelpTag(), "CustomMeters");
    EXPECT_EQ(mPage->GetName(), "User" + nbsp + "1");
    EXPECT_EQ(mPage->GetFullParentName(3, 0), "Metering Screen, User" + nbsp + "1 x3y0");
    EXPECT_EQ(mPage->GetContextMenu()->GetHelpTag(), "CustomMeteringSetup");
    EXPECT_EQ(mPage->GetContextMenu()->GetCloseInterface(), mPage->GetEditMenu());

    const struct {
        const char* mWhat;
        tKeys mRows;
        QMargins mMargins;
        bool mHint;
    } cases[] = {
        {"no rows", {}, QMargins(3, 70, 3, 70), true},
        {"one empty row", {{}}, QMargins(3, 70, 3, 70), true},
        {"two empty rows", {{}, {}}, QMargins(3, 10, 3, 10), true},
        {"one row", {{In(1), In(2)}}, QMargins(3, 70, 3, 70), false},
        {"two rows", {{In(1)}, {In(2)}}, QMargins(3, 10, 3, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        const int builds = mPage->GetBuildCount();
        Client()->NewCustomMeteringSet(c.mRows, 0);
        Pump();
        EXPECT_EQ(mPage->GetBuildCount(), builds + 1);
        EXPECT_EQ(mPage->GetPanelLayout()->contentsMargins(), c.mMargins);
        EXPECT_EQ(mPage->GetHint()->isHidden(), !c.mHint);
        EXPECT_EQ(mPage->GetStripLayoutManager()->isHidden(), c.mHint);
    }
    // Another page's change is not this page's.
    const int builds = mPage->GetBuildCount();
    Client()->NewCustomMeteringSet({{In(7)}}, 3);
    Pump();
    EXPECT_EQ(mPage->GetBuildCount(), builds);

    // A stereo send past the configured count (one, in the worked example)
    // is a blank gap; a return follows its unit's short return.
    Client()->NewCustomMeteringSet({{In(1), sChannelStripKey(eStereoFXSendChannelStrip, 3),
                                     sChannelStripKey(eFXReturnChannelStrip, 0), In(2)}},
                                   0);
    Pump();
    const QList<QList<cChannelStripWidget*>> rows = Rows(mPage->GetStripLayoutManager());
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_EQ(rows[0].size(), 4);
    EXPECT_TRUE(rows[0][1]->IsFixedWidthSpacer());
    EXPECT_EQ(rows[0][1]->width(), 27);
    cChannelStripWidget* fxReturn = rows[0][2];
    EXPECT_EQ(fxReturn->GetGivenKey(), sChannelStripKey(eFXReturnChannelStrip, 0));
    EXPECT_FALSE(fxReturn->isHidden());
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    points->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 30, SOURCE_FX_UNIT_OUTPUT, 0);
    Pump();
    EXPECT_TRUE(fxReturn->isHidden());

    // The stereo send follows the unit after the two mono sends' units, unit
    // 3, not unit 1; a stereo send at the configured count is a gap.
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 2, SOURCE_MIXRACK_LOCAL_INPUT, 1);
    Pump();
    cFXRack* rack = mHolder->GetFXRack();
    ASSERT_TRUE(rack->GetFXUnit(0)->IsFXSendShort());
    ASSERT_FALSE(rack->GetFXUnit(2)->IsFXSendShort());
    Client()->NewCustomMeteringSet(
        {{sChannelStripKey(eStereoFXSendChannelStrip, 0), sChannelStripKey(eStereoFXSendChannelStrip, 1)}}, 0);
    Pump();
    const QList<QList<cChannelStripWidget*>> sendRows = Rows(mPage->GetStripLayoutManager());
    ASSERT_FALSE(sendRows.isEmpty());
    ASSERT_EQ(sendRows[0].size(), 2);
    EXPECT_FALSE(sendRows[0][0]->IsFixedWidthSpacer());
    EXPECT_TRUE(sendRows[0][0]->isHidden());
    EXPECT_TRUE(sendRows[0][1]->IsFixedWidthSpacer());
}

TEST_F(CustomMeteringTest, TheSetupPopupNeedsControlSetup)
{
    mPage = std::make_unique<cCustomMeteringForm>("Metering Screen", 2, false, false, nullptr);
    EXPECT_TRUE(mPage->GetContextMenu()->isEnabled());
    mPermissions.Refuse(eUP_ControlSetup);
    Pump();
    EXPECT_FALSE(mPage->GetContextMenu()->isEnabled());
    mPermissions.mRefused.clear();
    emit mPermissions.PermissionChanged(true, eUP_ControlSetup);
    Pump();
    EXPECT_TRUE(mPage->GetContextMenu()->isEnabled());
    // Other permissions leave it.
    emit mPermissions.PermissionChanged(false, eUP_AudioSettings);
    Pump();
    EXPECT_TRUE(mPage->GetContextMenu()->isEnabled());
}

} // namespace
