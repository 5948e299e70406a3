// The ganging screen over a real channel model and the rack's real "Channel
// Ganging": the member panel's tiles, order and limits, the attribute panel
// it drives, the form's editing states, its popups and permissions.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingMaster.h"
#include "KRX/TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "KRX/TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "KRX/TouchScreen/Forms/GangingForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "ChannelModelTestSupport.h"
#include "TextFitTestSupport.h"
#include "support/ProbeNetObject.h"

#include <algorithm>
#include <functional>

#include <QFrame>
#include <QHash>
#include <QTest>

namespace {

using tAttr = sChannelGang::sAttributes;
using tGangingFormKeys = QList<sChannelStripKey>;

// The colour a tab's label is drawn in: of the pixels in the tab's middle
// (its edges hold the tab picture's light rim), the one farthest from the
// tab's own background (the middle's most common colour).
QColor LabelInkOf(QWidget* tab)
{
    // RGB32 gives every pixel the same alpha, so equal colours count under one key. Only the
    // middle half in each direction is kept: a tab of 80 by 40 pixels leaves 40 by 20, starting at
    // (20, 10).
    const QImage whole = tab->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shot = whole.copy(whole.width() / 4, whole.height() / 4, whole.width() / 2, whole.height() / 2);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    // Zero is no colour of the picture, because RGB32 pixels carry a full alpha byte. Its count is
    // therefore 0 and the first colour met takes its place.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // Starts at the background, so a tab with nothing drawn on it returns its own background
    // colour. Two such tabs of the same colour would then show no gap and fail the tests that
    // compare them.
    QRgb ink = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(it.key(), background) > distance(ink, background))
            ink = it.key();
    return QColor(ink);
}

// How far apart two colours lie in the channel where they differ most.
int WidestChannelGap(const QColor& a, const QColor& b)
{
    // Takes the largest single difference and not the sum: (255, 200, 0) against (255, 80, 40)
    // differs by 0, 120 and 40 and gives 120.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Builds the record an engine gang is set to or compared with. A new sChannelGang comes with fader
// and mute on, so every flag is cleared first and just the listed ones are set. Slots without a
// member keep their empty default. The members are written by index without a check, so a caller
// may pass sixteen at most.
sChannelGang EngineGang(eChannelStripType type, std::vector<UBYTE> members, std::vector<int> flags = {})
{
    sChannelGang gang;
    gang.mChannelStripType = type;
    for (int i = 0; i < sChannelGang::kAttributeCount; ++i)
        gang.mAttributes.Set(i, false);
    for (size_t i = 0; i < members.size(); ++i)
        gang.mMembers[i] = members[i];
    for (int f : flags)
        gang.mAttributes.Set(f, true);
    return gang;
}

// Runs the real form against the real gang engine. Engine gangs can be set before the form is made
// or while it is open. mGanging points to a form living in mHolderWidget and is valid only between
// Make and Close, so helpers such as Members, Tile and Press must not be used outside that span.
class GangingFormTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves only that function, so it has to be
        // checked here before the engine is built. The pointers then stay null, which the resets
        // in DestroyObjects allow.
        if (IsSkipped() || HasFatalFailure())
            return;
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Gang SRAM", 0x10000, false, true);
        mEngine = std::make_unique<cChannelGangingMaster>(*mStorage);
        Pump();
    }
    void DestroyObjects() override
    {
        // The order counts: the form with its drivers closes while the engine still exists, the
        // engine goes before the storage it was built on, and the base class tears down its own
        // objects last.
        mPeer.reset();
        Close();
        mEngine.reset();
        mStorage.reset();
        // The tab styles hold the fonts of this test's font manager.
        cTabWidgetStyles::ResetForTests();
        cChannelModelTest::DestroyObjects();
    }
    // In a holder, as the menu handler makes it, so its popups have a layer.
    cGangingForm* Make()
    {
        mGanging = new cGangingForm(nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, mGanging, QSize(790, 600));
        // Linking brings in the gangs the engine already holds. That is why a test may call
        // EngineSets before Make and find the tabs lit and the members loaded as soon as Make
        // returns.
        LinkAll();
        Tick();
        mHolderWidget->show();
        return mGanging;
    }
    void Close()
    {
        mHolderWidget.reset();
        mGanging = nullptr;
    }
    // An engine gang changed elsewhere, as another screen would.
    void EngineSets(UBYTE gang, const sChannelGang& record)
    {
        // Storing the record does not tell the drivers about it. The second call sends it out and
        // Pump delivers it; without them an open form would go on showing the old gang.
        mEngine->NewChannelGang(gang, record);
        mEngine->InformOtherObjectsOfNewGangSettings(gang);
        Pump();
    }
    cGangMemberAssignmentForm* Members() const { return mGanging->Ui().mMemberAssignmentForm; }
    cGangAttributeAssignmentForm* Attributes() const { return mGanging->Ui().mAttributeAssignmentForm; }
    cChannelStripWidget* Tile(eChannelStripType type, UBYTE number) const
    {
        // Gives null for a channel that has no tile, such as a main or the right input of a stereo
        // pair. Tests use this to check that a channel cannot be ganged.
        return Members()->GetTile({type, number});
    }
    // A touch on a tile, as the screen delivers it.
    void Touch(cChannelStripWidget* tile)
    {
        ASSERT_NE(tile, nullptr);
        // Sent straight to the tile without a press before it and without looking for the widget
        // under the point. This also reaches tiles on a range page that is not showing, such as
        // input 60 while 1-32 is open.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &release);
    }
    // Raises the tab bar's own signal instead of clicking. The gang counts from 0, so TouchTab(3)
    // stands for the tab labelled 4.
    void TouchTab(UBYTE gang) { emit mGanging->Ui().mTabBar->TabSelected(gang); }
    void Press(cSwitchWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    bool Apply() const { return mGanging->Ui().mApplyButton->isEnabled(); }
    bool Cancel() const { return mGanging->Ui().mResetButton->isEnabled(); }
    QStringList RangeLabels(bool input) const
    {
        QStringList labels;
        for (cTab* tab : input ? Members()->GetInputRangeTabList() : Members()->GetMixRangeTabList())
            labels << tab->GetLabel();
        return labels;
    }
    const sChannelGang& EngineHolds(UBYTE gang) const { return *mEngine->GetGang(gang); }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelGangingMaster> mEngine;
    cGangingForm* mGanging = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
    std::unique_ptr<cProbeNetObject> mPeer;
};

TEST_F(GangingFormTest, WithEveryGangAtItsDefaultsTheFormIsCleanAndEmpty)
{
    cGangingForm* form = Make();
    EXPECT_EQ(form->objectName(), "cGangingForm");
    EXPECT_EQ(form->GetHelpTag(), "Ganging");
    ASSERT_EQ(form->Ui().mTabBar->GetStyledTabs().size(), 16);
    for (UBYTE g = 0; g < 16; ++g) {
        EXPECT_EQ(form->Ui().mTabBar->GetStyledTabs().at(g)->GetTab()->GetLabel(), QString::number(g + 1));
        EXPECT_FALSE(form->IsGangTabHighlighted(g));
        EXPECT_STREQ(form->GetGangDriver(g)->GetObjectName(), QString("Ganging Form Gang Driver %1").arg(g).toLatin1());
    }
    EXPECT_EQ(form->GetCurrentGang(), 0);
    EXPECT_EQ(form->GetActiveGangTab(), 0);
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty());
    // A gang without members has no strip type, so there is nothing its attributes could apply to
    // and no cell is shown.
    for (int i = 0; i < cGangAttributeAssignmentForm::kCells; ++i)
        EXPECT_FALSE(Attributes()->GetCell(i).mPanel->isVisibleTo(Attributes())) << i;
    EXPECT_FALSE(Apply());
    EXPECT_FALSE(Cancel());
    EXPECT_FALSE(form->Ui().mGangFullFrame->isVisibleTo(form));
    EXPECT_FALSE(form->Ui().mGangHasHiddenMembersFrame->isVisibleTo(form));
    // Worked example: 128 inputs in four ranges, nine gangable mixes in one.
    QStringList inputTabs, mixTabs;
    for (cTab* tab : Members()->GetInputRangeTabList())
        inputTabs << tab->GetLabel();
    for (cTab* tab : Members()->GetMixRangeTabList())
        mixTabs << tab->GetLabel();
    EXPECT_EQ(inputTabs, QStringList({"1-32", "33-64", "65-96", "97-128"}));
    EXPECT_EQ(mixTabs, QStringList({"1-9"}));
    EXPECT_EQ(Members()->GetInputFrames().at(1)->objectName(), "Inputs Frame 1");
    EXPECT_EQ(Members()->GetMixFrames().at(0)->objectName(), "Mix Monitor Frame 0");
    EXPECT_EQ(Tile(eMainChannelStrip, 0), nullptr) << "mains cannot be ganged";
}

// The member order is not sorted. In every step of this test a touched key lands at the index
// equal to its number, or at the end when the list is shorter. Input 4 enters the empty list,
// input 1 goes to index 1 behind it, and input 0 goes to index 0, which gives 0, 4, 1.
TEST_F(GangingFormTest, TouchedInputsGoInByNumberAndTheFirstHidesOtherTypes)
{
    Make();
    Touch(Tile(eInputChannelStrip, 4));
    Touch(Tile(eInputChannelStrip, 1));
    Touch(Tile(eInputChannelStrip, 0));
    EXPECT_EQ(Members()->GetGangMembers(),
              (tGangingFormKeys{{eInputChannelStrip, 0}, {eInputChannelStrip, 4}, {eInputChannelStrip, 1}}));
    EXPECT_TRUE(Tile(eInputChannelStrip, 4)->IsSelected());
    EXPECT_TRUE(Tile(eMonoAuxChannelStrip, 0)->isHidden());
    EXPECT_FALSE(Tile(eInputChannelStrip, 100)->isHidden());
    EXPECT_TRUE(Attributes()->GetCell(1).mPanel->isVisibleTo(Attributes())) << "an input gang shows Filter";
    EXPECT_TRUE(Members()->IsRangeTabHighlighted(true, 0));
    EXPECT_FALSE(Members()->IsRangeTabHighlighted(true, 1));
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(Cancel());

    Press(mGanging->Ui().mApplyButton);
    Tick();
    // The engine must hold the members in the panel's order, slot by slot. Fader and mute are the
    // flags of a gang whose switches nobody touched.
    EXPECT_EQ(EngineHolds(0), EngineGang(eInputChannelStrip, {0, 4, 1}, {tAttr::eFader, tAttr::eMute}));
    EXPECT_TRUE(mGanging->IsGangTabHighlighted(0));
    EXPECT_FALSE(Apply());
    EXPECT_FALSE(Cancel());

    // Out and in again comes back at another place: a change.
    Touch(Tile(eInputChannelStrip, 0));
    Touch(Tile(eInputChannelStrip, 0));
    EXPECT_EQ(Members()->GetGangMembers(),
              (tGangingFormKeys{{eInputChannelStrip, 0}, {eInputChannelStrip, 4}, {eInputChannelStrip, 1}}));
    // Taking out 4 leaves 0, 1, and putting it back places it at the end: 0, 1, 4. The members are
    // the same as those applied but their order is not, so the form counts as edited. Input 0 just
    // before went back to index 0 and changed nothing.
    Touch(Tile(eInputChannelStrip, 4));
    Touch(Tile(eInputChannelStrip, 4));
    EXPECT_EQ(Members()->GetGangMembers(),
              (tGangingFormKeys{{eInputChannelStrip, 0}, {eInputChannelStrip, 1}, {eInputChannelStrip, 4}}));
    EXPECT_TRUE(Cancel());
    Press(mGanging->Ui().mResetButton);
    EXPECT_EQ(Members()->GetGangMembers(),
              (tGangingFormKeys{{eInputChannelStrip, 0}, {eInputChannelStrip, 4}, {eInputChannelStrip, 1}}));

    // Removing every member shows every type again; applying it clears the tab.
    for (UBYTE n : {0, 4, 1})
        Touch(Tile(eInputChannelStrip, n));
    EXPECT_FALSE(Tile(eMonoAuxChannelStrip, 0)->isHidden());
    Press(mGanging->Ui().mApplyButton);
    Tick();
    // Removing the last member also puts the type back to eNoChannelStrip, while the attribute
    // flags stay as they were.
    EXPECT_EQ(EngineHolds(0), EngineGang(eNoChannelStrip, {}, {tAttr::eFader, tAttr::eMute}));
    EXPECT_FALSE(mGanging->IsGangTabHighlighted(0));
}

// A highlighted tab says "this gang holds members" and "a member lies in this
// range": it must read apart from its plain neighbours, not only be flagged.
TEST_F(GangingFormTest, TabsOfGangsAndRangesHoldingMembersAreDrawnApartFromEmptyOnes)
{
    EngineSets(2, EngineGang(eInputChannelStrip, {6}));
    Make();
    // The layouts have to settle before the tabs are grabbed, or the middle of the picture may
    // miss the label.
    SettleLayouts();
    const auto& gangTabs = mGanging->Ui().mTabBar->GetStyledTabs();
    ASSERT_TRUE(mGanging->IsGangTabHighlighted(2));
    ASSERT_FALSE(mGanging->IsGangTabHighlighted(3));
    // Neither gang 2 nor gang 3 is the current one, which is 0, so a difference in colour comes
    // from the highlight and not from the selection.
    const QColor held = LabelInkOf(gangTabs.at(2));
    const QColor empty = LabelInkOf(gangTabs.at(3));
    EXPECT_GE(WidestChannelGap(held, empty), 100) << qPrintable(held.name()) << " against " << qPrintable(empty.name());

    // A member in the second range, while the first range shows.
    Touch(Tile(eInputChannelStrip, 40));
    // The input ranges are recognised by their four tabs; the mix ranges have a single tab in this
    // configuration. Another channel count would break this search, and the ASSERT_NE below would
    // stop the test.
    cTabWidget* ranges = nullptr;
    for (cTabWidget* tabs : Members()->findChildren<cTabWidget*>())
        if (tabs->GetTabBar() && tabs->GetTabBar()->GetStyledTabs().size() == 4)
            ranges = tabs;
    ASSERT_NE(ranges, nullptr);
    ASSERT_TRUE(Members()->IsRangeTabHighlighted(true, 1));
    ASSERT_FALSE(Members()->IsRangeTabHighlighted(true, 2));
    const auto& rangeTabs = ranges->GetTabBar()->GetStyledTabs();
    // Input 40 carries the number 41 on screen and so lies in 33-64, the tab at index 1. That tab
    // and the empty one at index 2 are both unselected, because the first range is still showing.
    const QColor inRange = LabelInkOf(rangeTabs.at(1));
    const QColor noneInRange = LabelInkOf(rangeTabs.at(2));
    EXPECT_GE(WidestChannelGap(inRange, noneInRange), 100)
        << qPrintable(inRange.name()) << " against " << qPrintable(noneInRange.name());
}

TEST_F(GangingFormTest, TheSixteenthMemberFillsTheGangAndASeventeenthChangesNothing)
{
    Make();
    // The numbers 20 to 35 reach across the border between the first two ranges, so the limit is
    // counted for the whole gang and not for one page.
    for (UBYTE n = 0; n < 16; ++n)
        Touch(Tile(eInputChannelStrip, UBYTE(20 + n)));
    EXPECT_EQ(Members()->GetGangMembers().size(), 16);
    EXPECT_TRUE(mGanging->Ui().mGangFullFrame->isVisibleTo(mGanging));
    const tGangingFormKeys full = Members()->GetGangMembers();
    Touch(Tile(eInputChannelStrip, 60));
    EXPECT_EQ(Members()->GetGangMembers(), full);
    EXPECT_FALSE(Tile(eInputChannelStrip, 60)->IsSelected());
    // A full gang refuses only new members. Touching one it already has still takes it out, and
    // with fifteen left the warning goes away.
    Touch(Tile(eInputChannelStrip, 25));
    EXPECT_FALSE(mGanging->Ui().mGangFullFrame->isVisibleTo(mGanging));
}

TEST_F(GangingFormTest, AChannelOfAnotherGangIsLeftOutWithAPopupNamingThatGang)
{
    EngineSets(2, EngineGang(eInputChannelStrip, {6}));
    Make();
    EXPECT_TRUE(mGanging->IsGangTabHighlighted(2));
    TouchTab(4);
    ASSERT_EQ(mGanging->GetCurrentGang(), 4);
    Touch(Tile(eInputChannelStrip, 6));
    ASSERT_NE(mGanging->GetRivalGangPopup(), nullptr);
    // The popup counts from 1 as the tabs do, so the engine's gang 2 is named gang 3.
    EXPECT_EQ(mGanging->GetRivalGangPopup()->GetMessageLines().first()->GetText(), "This channel is already part of gang 3");
    EXPECT_FALSE(Tile(eInputChannelStrip, 6)->IsSelected());
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty());
    EXPECT_FALSE(Apply());
    // Its OK is no answer to the unsaved-changes question.
    mGanging->ActionPopupResult(mGanging->GetRivalGangPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mGanging->GetCurrentGang(), 4);
}

TEST_F(GangingFormTest, ADirtyTabTouchWaitsForTheAnswerToUnsavedChanges)
{
    struct sCase {
        const char* name;
        UBYTE touched;
        eMessageResult answer;
        UBYTE gangAfter;
        bool sent;
        bool stillDirty;
    };
    // Touching a tab with unsaved edits changes nothing until the question is answered: apply
    // sends and moves on, discard moves on without sending, cancel stays and keeps the edits. The
    // last case touches the tab already showing, which asks as well.
    const std::vector<sCase> cases = {
        {"apply", 3, MESSAGE_RESULT_POSITIVE_ACTION, 3, true, false},
        {"discard", 3, MESSAGE_RESULT_NEGATIVE_ACTION, 3, false, false},
        {"cancel", 3, MESSAGE_RESULT_NO_ACTION, 0, false, true},
        {"apply on the current tab", 0, MESSAGE_RESULT_POSITIVE_ACTION, 0, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineSets(0, EngineGang(eMonoAuxChannelStrip, {0, 1}, {tAttr::eFader}));
        Make();
        // The gang was loaded with mute off, so this press turns it on. The engine's mute flag
        // afterwards tells whether the edit was sent.
        Press(Attributes()->SwitchOf(tAttr::eMute));
        ASSERT_TRUE(mGanging->StateIsDirty());
        TouchTab(c.touched);
        EXPECT_EQ(mGanging->GetCurrentGang(), 0) << "held back";
        EXPECT_EQ(mGanging->GetActiveGangTab(), 0);
        EXPECT_EQ(mGanging->GetBlockedTab(), c.touched);
        EXPECT_TRUE(mGanging->GetUnsavedChangesPopup()->IsDisplaying());
        mGanging->ActionPopupResult(mGanging->GetUnsavedChangesPopup(), c.answer);
        Tick();
        EXPECT_EQ(mGanging->GetCurrentGang(), c.gangAfter);
        EXPECT_EQ(mGanging->GetActiveGangTab(), c.gangAfter);
        // Gang 0 can be the blocked tab, as the last case shows, so "none" needs a value of its
        // own and cannot be 0.
        EXPECT_EQ(mGanging->GetBlockedTab(), cGangingForm::kNoBlockedTab);
        EXPECT_EQ(EngineHolds(0).mAttributes.mMute, c.sent);
        EXPECT_EQ(mGanging->StateIsDirty(), c.stillDirty);
        Close();
        // Puts the engine's gang back to its defaults once the form is closed, so the next case
        // starts from the same state.
        EngineSets(0, sChannelGang());
    }
}

TEST_F(GangingFormTest, TextFitTheFormAndItsUnsavedChangesQuestionReadWhole)
{
    EngineSets(0, EngineGang(eMonoAuxChannelStrip, {0, 1}, {tAttr::eFader}));
    Make();
    mHolderWidget->show();
    SettleLayouts();
    EXPECT_EQ(TextCutsUnder(mHolderWidget.get(), "ganging"), "");
    Press(Attributes()->SwitchOf(tAttr::eMute));
    // The question comes up only for a form with edits, so the mute switch has to be pressed
    // before this touch.
    TouchTab(3);
    cPopupMessage* question = mGanging->GetUnsavedChangesPopup();
    ASSERT_TRUE(question->IsDisplaying());
    SettleLayouts();
    EXPECT_EQ(TextCutsUnder(question, "unsaved changes"), "");
    mGanging->ActionPopupResult(question, MESSAGE_RESULT_NO_ACTION);
    Close();
    EngineSets(0, sChannelGang());
}

TEST_F(GangingFormTest, NoBlockedTabToResumeIsLogged)
{
    Make();
    ExpectError("No blocked tab change to resume!");
    // With no tab held back the form must log the call and stay on its gang, and not take the
    // "none" value for a gang number.
    mGanging->PerformBlockedTabChange();
    EXPECT_EQ(mGanging->GetCurrentGang(), 0);
}

TEST_F(GangingFormTest, AMemberOutsideTheConfigurationIsHiddenAndApplyDropsIt)
{
    // Two mono auxes exist; number 5 does not.
    EngineSets(0, EngineGang(eMonoAuxChannelStrip, {1, 5, 0}));
    Make();
    EXPECT_EQ(Members()->GetGangMembers(), (tGangingFormKeys{{eMonoAuxChannelStrip, 1}, {eMonoAuxChannelStrip, 0}}));
    EXPECT_TRUE(mGanging->Ui().mGangHasHiddenMembersFrame->isVisibleTo(mGanging));
    EXPECT_TRUE(Apply());
    // Apply is on because it would write the gang without its hidden member. Cancel is off because
    // nobody has edited anything that could be undone.
    EXPECT_FALSE(Cancel());
    // Hidden members alone do not hold a tab change back.
    EXPECT_FALSE(mGanging->StateIsDirty());
    Press(mGanging->Ui().mApplyButton);
    Tick();
    EXPECT_EQ(EngineHolds(0).mMembers[0], 1);
    EXPECT_EQ(EngineHolds(0).mMembers[1], 0);
    // The slots were 1, 5, 0 and are now 1, 0, empty: applying writes the visible members one
    // after the other and leaves no gap where number 5 was.
    EXPECT_EQ(EngineHolds(0).mMembers[2], 255);
    EXPECT_FALSE(mGanging->Ui().mGangHasHiddenMembersFrame->isVisibleTo(mGanging));
    EXPECT_FALSE(Apply());
}

TEST_F(GangingFormTest, KeysWithoutATileNeverIndexATableAndCountAsHidden)
{
    struct sCase {
        const char* name;
        sChannelGang record;
    };
    // The three records fail in different ways: a known type that has no tiles, a good type with
    // number 200 where inputs end at 127, and a type value beyond the known ones. In the second,
    // input 2 is a normal member, so one bad key must not spoil the rest.
    sChannelGang midi = EngineGang(eMIDIChannelStrip, {3});
    sChannelGang farInput = EngineGang(eInputChannelStrip, {2, 200});
    sChannelGang unknownType = EngineGang(eChannelStripType(99), {0});
    const std::vector<sCase> cases = {{"type not gangable", midi},
                                      {"number beyond the inputs", farInput},
                                      {"type outside the table", unknownType}};
    Make();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        mGanging->GetGangDriver(0)->SetGangAndInform({}, tAttr());

        cQZNetMessage message(30);
        c.record.Pack(message.GetDataBuffer());
        // Straight to the driver: the engine would refuse to link these.
        mPeer = std::make_unique<cProbeNetObject>("Odd Gang Sender", 0);
        mPeer->Send(0, mGanging->GetGangDriver(0)->GetHandle(), 0x1000,
                    std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + 30));
        Pump();
        EXPECT_TRUE(Members()->HasHiddenMembers());
        EXPECT_TRUE(Apply());
        // The next case creates a sender of the same name, and assigning it to mPeer builds the
        // new object before the old one is destroyed. Without this reset the name would still be
        // taken.
        mPeer.reset();
    }
    // The last record's type has no tiles, so nothing of it is listed, and input 2 from the record
    // before must be gone as well.
    EXPECT_EQ(Members()->GetGangMembers(), tGangingFormKeys{});
}

TEST_F(GangingFormTest, AnEngineRecordReloadsTheCurrentGangAndOnlyRelightsAnother)
{
    Make();
    // The gang has no type yet, so this switch lies in a hidden cell. The click is sent to the
    // widget itself and still edits the flag, which is enough to make the form dirty.
    Press(Attributes()->SwitchOf(tAttr::eFader));
    ASSERT_TRUE(mGanging->StateIsDirty());
    EngineSets(7, EngineGang(eMonoMatrixChannelStrip, {0, 1}));
    EXPECT_TRUE(mGanging->IsGangTabHighlighted(7));
    EXPECT_TRUE(mGanging->StateIsDirty()) << "another gang leaves the edits";
    EngineSets(0, EngineGang(eStereoGroupChannelStrip, {0}, {tAttr::ePolarity, tAttr::eRouting}));
    EXPECT_FALSE(mGanging->StateIsDirty()) << "the current gang is replaced";
    EXPECT_EQ(Members()->GetGangMembers(), (tGangingFormKeys{{eStereoGroupChannelStrip, 0}}));
    EXPECT_TRUE(Attributes()->GetEditedAttributes().mRouting);
    // Polarity has no switch and survives an edit and an apply.
    Press(Attributes()->SwitchOf(tAttr::ePEQ));
    Press(mGanging->Ui().mApplyButton);
    Tick();
    // Apply sends the whole record and not only the touched flag. Polarity survives because the
    // attribute panel carries it along in its edited copy from the record it loaded.
    EXPECT_TRUE(EngineHolds(0).mAttributes.mPolarity);
    EXPECT_TRUE(EngineHolds(0).mAttributes.mPEQ);
    EXPECT_EQ(EngineHolds(0).mChannelStripType, eStereoGroupChannelStrip);

    // A record for the shown gang lights the range tabs of its members only.
    EngineSets(0, EngineGang(eInputChannelStrip, {40}));
    EXPECT_TRUE(Members()->IsRangeTabHighlighted(true, 1));
    EXPECT_FALSE(Members()->IsRangeTabHighlighted(true, 0));
    // Moving the member from input 40 to input 2 has to put out the second range tab as well as
    // light the first.
    EngineSets(0, EngineGang(eInputChannelStrip, {2}));
    EXPECT_TRUE(Members()->IsRangeTabHighlighted(true, 0));
    EXPECT_FALSE(Members()->IsRangeTabHighlighted(true, 1));
}

// Each tile's overlay guards the permission of its kind: "Mix Ganging" for
// auxes and matrices, "Input Ganging" for inputs and groups.
TEST_F(GangingFormTest, EachTileIsGuardedByTheGangingPermissionOfItsKind)
{
    Make();
    const struct {
        eChannelStripType mType;
        bool mMix;
    } tiles[] = {{eInputChannelStrip, false},   {eMonoGroupChannelStrip, false}, {eStereoGroupChannelStrip, false},
                 {eMonoAuxChannelStrip, true},  {eStereoAuxChannelStrip, true},  {eMonoMatrixChannelStrip, true},
                 {eStereoMatrixChannelStrip, true}};
    // Refusals add up, so the order matters. After 22 alone only auxes and matrices are blocked;
    // after 15 the inputs and groups are too. An input tile is thus expected open in the first
    // round and blocked in the second, an aux tile blocked in both.
    for (eUserPermissions refused : {eUserPermissions(22), eUserPermissions(15)}) {
        mPermissions.Refuse(refused);
        for (const auto& t : tiles) {
            SCOPED_TRACE(int(t.mType));
            // Number 0 of every listed type must exist in the configuration used here, or there is
            // no tile to check.
            cChannelStripWidget* tile = Tile(t.mType, 0);
            ASSERT_NE(tile, nullptr);
            auto* overlay = tile->findChild<cPermissionBlockingWidget*>();
            ASSERT_NE(overlay, nullptr);
            // With both refused every tile is blocked.
            EXPECT_EQ(overlay->IsBlocking(), t.mMix || refused == eUserPermissions(15)) << int(refused);
        }
    }
}

TEST_F(GangingFormTest, WithoutMixGangingAnAuxGangsAttributesAreBlocked)
{
    EngineSets(0, EngineGang(eMonoAuxChannelStrip, {0}));
    EngineSets(1, EngineGang(eInputChannelStrip, {0}));
    // Refused before the form exists, so the form has to look the permission up when it opens. The
    // refusal of 15 further down comes while it is open and must take effect without a reload.
    mPermissions.Refuse(eUserPermissions(22));
    Make();
    EXPECT_TRUE(mGanging->GetAttributeBlocker()->GetBlockingEnabled());
    TouchTab(1);
    EXPECT_FALSE(mGanging->GetAttributeBlocker()->GetBlockingEnabled());
    mPermissions.Refuse(eUserPermissions(15));
    EXPECT_TRUE(mGanging->GetAttributeBlocker()->GetBlockingEnabled());
}

TEST_F(GangingFormTest, AConfigurationChangeRebuildsTheMixRangesAndKeepsAttributeEdits)
{
    EngineSets(0, EngineGang(eMonoAuxChannelStrip, {0, 1}, {tAttr::eFader}));
    Make();
    // Input from the engine already made aux 1 a member, so this touch takes it out. Together with
    // the delay switch the form now holds one member edit and one attribute edit.
    Touch(Tile(eMonoAuxChannelStrip, 1));
    Press(Attributes()->SwitchOf(tAttr::eDelay));
    ASSERT_EQ(Members()->GetGangMembers(), (tGangingFormKeys{{eMonoAuxChannelStrip, 0}}));
    struct sCase {
        const char* name;
        sMixerConfigurationSettings mixer;
        QStringList labels;
    };
    // 20 mono groups, 10 mono auxes, 10 mono matrices: 40 to gang.
    const std::vector<sCase> cases = {
        {"forty", MakeMixerConfiguration(20, 0, 0, 0, 10, 0, eMainMixLR, 1, 10, 0), {"1-32", "33-40"}},
        {"none", MakeMixerConfiguration(0, 0, 2, 0, 0, 0, eMainMixLR, 1, 0, 0), {}},
        {"worked example", WorkedExampleMixerConfiguration(), {"1-9"}},
    };
    // The forty strips share one running count over all mix types and split into 32 and 8, hence
    // 33-40. The worked example has to come last: it brings back the two auxes of gang 0, which
    // need their tiles for the checks after the loop.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeMixerConfiguration(c.mixer);
        EXPECT_EQ(RangeLabels(false), c.labels);
        // With nothing to gang, the whole mix tab widget is hidden and does not stand there empty.
        EXPECT_EQ(Members()->GetMixRangeTabs()->isHidden(), c.labels.isEmpty());
    }
    // The member edit is lost, the gang reloaded; the attribute edit stays.
    EXPECT_EQ(Members()->GetGangMembers(), (tGangingFormKeys{{eMonoAuxChannelStrip, 0}, {eMonoAuxChannelStrip, 1}}));
    EXPECT_TRUE(Tile(eMonoAuxChannelStrip, 1)->IsSelected());
    EXPECT_TRUE(Attributes()->GetEditedAttributes().mDelay);
    // The members match the driver's record again, so both buttons are on for the delay edit
    // alone.
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(Cancel());
}

// A configuration change rebuilds one side's tiles only. A channel touched
// into the gang on the other side, not applied, is dropped with the edits: its
// tile must not stay lit as if it were a member. The panel afterwards draws as
// a freshly opened one showing the same gang.
TEST_F(GangingFormTest, AConfigurationChangeOfTheOtherSideDropsAnUnappliedMemberFromTheScreenToo)
{
    struct sCase {
        const char* name;
        sChannelGang gang;
        sChannelStripKey added;
        // Returns void because ASSERT_TRUE, used in the second case, works only in a function
        // without a return value. A failure there leaves the lambda and not the test.
        std::function<void()> change;
    };
    const std::vector<sCase> cases = {
        {"input gang, new mixer configuration", EngineGang(eInputChannelStrip, {0, 1}, {tAttr::eFader}),
         {eInputChannelStrip, 4},
         [this] { ChangeMixerConfiguration(MakeMixerConfiguration(20, 0, 0, 0, 10, 0, eMainMixLR, 1, 10, 0)); }},
        {"aux gang, new input pairing", EngineGang(eMonoAuxChannelStrip, {0}, {tAttr::eMute}),
         {eMonoAuxChannelStrip, 1},
         [this] {
             ASSERT_TRUE(StoreStereoPairs({5}));
             mHolder->NewInputConfiguration();
             Pump();
         }},
    };
    // The mixer configuration set by the first case stays for the second. Its ten mono auxes
    // include the numbers 0 and 1 that the second case uses.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineSets(0, c.gang);
        Make();
        Touch(Tile(c.added.mType, c.added.mNumber));
        ASSERT_TRUE(Tile(c.added.mType, c.added.mNumber)->IsSelected());
        ASSERT_TRUE(mGanging->StateIsDirty());
        c.change();
        EXPECT_EQ(Members()->GetGangMembers(), mGanging->GetGangDriver(0)->GetGangMembers());
        // The touched member was the only edit, so once it is dropped nothing is left to apply or
        // cancel.
        EXPECT_FALSE(mGanging->StateIsDirty());
        EXPECT_FALSE(Tile(c.added.mType, c.added.mNumber)->IsSelected()) << "lit, yet not in the gang";
        SettleLayouts();
        const QImage shown = mGanging->Ui().mMembersPanel->grab().toImage();
        // The old form has to go before the next one is made: its gang drivers hold their net
        // object names, and a second form beside it would find them taken.
        Close();
        Make();
        SettleLayouts();
        EXPECT_TRUE(shown == mGanging->Ui().mMembersPanel->grab().toImage()) << "differs from a fresh view";
        Close();
        EngineSets(0, sChannelGang());
    }
}

class GangingFormPairedTest : public GangingFormTest
{
protected:
    // Pair 0 joins inputs 0 and 1, so input 0 stands for both and input 1 gets no tile.
    std::vector<int> StereoPairs() const override { return {0}; }
};

// With one pair the 128 inputs leave 127 tiles, still split by 32. The first range holds input 0
// and inputs 2 to 32, labelled 1-33; the second starts at input 33, labelled 34; the last has 31
// tiles and ends at 128.
TEST_F(GangingFormPairedTest, APairedInputHasOneTileAndTheFirstRangeSpansItsNumbers)
{
    Make();
    // Every later range starts at its first tile's own number, one past the
    // number its place would give.
    EXPECT_EQ(RangeLabels(true), (QStringList{"1-33", "34-65", "66-97", "98-128"}));
    EXPECT_NE(Tile(eInputChannelStrip, 0), nullptr);
    EXPECT_EQ(Tile(eInputChannelStrip, 1), nullptr);
    // The engine's record naming the right input has no tile for it: hidden.
    EngineSets(0, EngineGang(eInputChannelStrip, {1, 4}));
    EXPECT_EQ(Members()->GetGangMembers(), (tGangingFormKeys{{eInputChannelStrip, 4}}));
    // Input 1 is left out of the members but still reported as hidden, so the user can learn that
    // the engine's gang holds more than the panel shows.
    EXPECT_TRUE(Members()->HasHiddenMembers());
}

} // namespace
