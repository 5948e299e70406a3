// Tabs: groups owned once, switches vetoed by the current tab and resumed,
// replacement of a hidden active tab, the bar's fixed length and tab places.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/MetaTabWidget.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"
#include "support/QZTestFixture.h"

#include <QPointer>
#include <QStackedWidget>

#include <memory>

namespace {

// Drives one cTabWidget through tab changes, refusals, hidden tabs and group switches. A request
// first asks the current tab's veto; a refusal adds to mBlocked and leaves the request paused
// until it is resumed, while an accepted change swaps the pane's contents and appends the new
// index to mChanged. Tests build their groups with MakeGroup, which already adds them to the
// widget, and then show one before requesting tabs. Expected errors are announced before the call
// that raises them.
class TabsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        mStyle.mStyleFamily = "MAIN";
        mStyle.mFirstTabKey = "FIRST_TAB";
        mStyle.mLastTabKey = "LAST_TAB";
        mStyle.mTabLength = 100;
        mStyle.mTabSpacing = 6;
        mStyle.mPaneStyle = "TRANSPARENT_PANE";
        mWidget.reset(new cTabWidget(nullptr));
        mWidget->Init(QRect(0, 0, 600, 40), QRect(0, 40, 600, 300), &mStyle);
        // Both lambdas capture the fixture and have no context object, so the connections last
        // until the sender, mWidget, is destroyed in TearDown.
        QObject::connect(mWidget.get(), &cTabControllerAbstractQWidget::TabChangeRequestBlocked,
                         [this] { ++mBlocked; });
        QObject::connect(mWidget.get(), &cTabControllerAbstractQWidget::TabChanged,
                         [this](UBYTE index) { mChanged.append(index); });
    }
    void TearDown() override
    {
        // The widget goes first, while the graphics globals, images and fonts set up before it
        // still exist.
        mWidget.reset();
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // A group of tabs whose contents are plain widgets; the first may veto.
    cTabGroup* MakeGroup(int tabs, bool* firstMayClose = nullptr)
    {
        auto* group = new cTabGroup;
        for (int i = 0; i < tabs; ++i) {
            auto* content = new QWidget;
            content->setObjectName(QString("Content %1").arg(i));
            cTab::tCanCloseFunction veto;
            // Captures the pointer, not the value, so a test can flip its bool after the group is
            // built. That bool must outlive every request that may ask the veto. The other tabs
            // keep a default veto and can be left freely.
            if (i == 0 && firstMayClose)
                veto = [firstMayClose] { return *firstMayClose; };
            group->AddTab(new cTab(QString("Tab %1").arg(i), content, veto));
        }
        mWidget->AddTabGroup(group);
        return group;
    }
    QWidget* Shown() const { return mWidget->GetPane()->GetCurrentTabContents(); }

    sTabWidgetStyle mStyle;
    std::unique_ptr<cTabWidget> mWidget;
    int mBlocked = 0;
    QList<int> mChanged;
};

TEST_F(TabsTest, GroupIsOwnedOnceAndShowsItsActiveTab)
{
    cTabGroup empty;
    // An empty group still reports index 0, so the index alone does not tell whether there is an
    // active tab.
    EXPECT_EQ(empty.GetActiveTabIndex(), 0);

    cTabGroup* group = MakeGroup(3);
    ExpectError("Can't add a cTabGroup which already has an owner!");
    mWidget->AddTabGroup(group);
    mWidget->ShowTabGroup(group);
    EXPECT_EQ(mWidget->GetActiveTabGroup(), group);
    // Showing a group reports its active tab as a change, even though the group's index was 0
    // already. Tests that count changes later clear what this first showing recorded.
    EXPECT_EQ(mChanged, QList<int>{0});
    EXPECT_EQ(Shown()->objectName(), "Content 0");
    EXPECT_EQ(mWidget->GetTabBar()->GetStyledTabs().size(), 3);
    EXPECT_EQ(mWidget->GetTabBar()->GetActiveTab(), group->GetTab(0));
    // Names are built by suffix: the title "Tab 1" gives the tab "Tab 1 Tab", and its button in
    // the bar adds " Styled".
    EXPECT_EQ(group->GetTab(1)->objectName(), "Tab 1 Tab");
    EXPECT_EQ(mWidget->GetTabBar()->GetStyledTabs()[1]->objectName(), "Tab 1 Tab Styled");

    // The bar reports a press on an inactive tab; out-of-range indexes are ignored.
    emit mWidget->GetTabBar()->GetStyledTabs()[2]->TabSelected(mWidget->GetTabBar()->GetStyledTabs()[2]);
    EXPECT_EQ(Shown()->objectName(), "Content 2");
    mWidget->RequestTabChange(UBYTE(255));
    EXPECT_EQ(group->GetActiveTabIndex(), 2);

    cTab stranger("Stranger", nullptr);
    // Unlike an index past the end, which is ignored silently, a tab pointer from outside the
    // active group raises an error.
    ExpectError("Active TabGroup does not contain Tab \"Stranger\"");
    mWidget->RequestTabChange(&stranger);
}

// The help shown belongs to the tab before: a change puts it away, a
// refused one leaves it.
TEST_F(TabsTest, AChangeOfTabPutsTheHelpAway)
{
    struct sHelpHost : cOverrideHelpTagHost {
        void PushOverrideHelpTag(const QString&) override {}
        void PopOverrideHelpTag() override {}
        void HideHelp() override { ++mHides; }
        int mHides = 0;
    } help;
    cOverrideHelpTagHost::SetInstance(&help);
    bool mayClose = true;
    cTabGroup* group = MakeGroup(3, &mayClose);
    mWidget->ShowTabGroup(group);
    // Showing the group may itself have hidden the help, so counting starts here.
    help.mHides = 0;
    emit mWidget->GetTabBar()->GetStyledTabs()[2]->TabSelected(mWidget->GetTabBar()->GetStyledTabs()[2]);
    EXPECT_EQ(help.mHides, 1);
    mWidget->RequestTabChange(UBYTE(0));
    EXPECT_EQ(help.mHides, 2);
    // The veto belongs to tab 0, which the request above made active again. From tab 2 the next
    // request would not be refused.
    mayClose = false;
    mWidget->RequestTabChange(UBYTE(1));
    EXPECT_EQ(help.mHides, 2) << "refused: nothing changed";
    // The host is a local variable, so it must be unregistered before the test returns. The checks
    // above are EXPECTs, which do not leave the test early.
    cOverrideHelpTagHost::SetInstance(nullptr);
}

TEST_F(TabsTest, RefusedChangePausesAndResumes)
{
    bool mayClose = false;
    cTabGroup* group = MakeGroup(3, &mayClose);
    mWidget->ShowTabGroup(group);
    mChanged.clear();

    // No tab or group past the last: nothing to refuse, nothing paused.
    mWidget->RequestTabChange(UBYTE(3));
    // Groups can be chosen by index as well; only one was added, so index 1 is already past the
    // last.
    mWidget->ShowTabGroup(UBYTE(1));
    EXPECT_EQ(mBlocked, 0);
    EXPECT_EQ(mWidget->GetPausedTabGroup(), nullptr);
    EXPECT_TRUE(mChanged.isEmpty());

    mWidget->RequestTabChange(UBYTE(2));
    EXPECT_EQ(mBlocked, 1);
    EXPECT_TRUE(mChanged.isEmpty());
    // A refusal leaves the group's active index at 0; the wanted index 2 is kept only in the
    // paused state.
    EXPECT_EQ(group->GetActiveTabIndex(), 0);
    EXPECT_EQ(mWidget->GetPausedTabGroup(), group);
    EXPECT_EQ(mWidget->GetPausedTabIndex(), 2);

    // Still unwilling: paused again.
    mWidget->ResumeTabChangeSlot();
    EXPECT_EQ(mBlocked, 2);
    EXPECT_EQ(mWidget->GetPausedTabIndex(), 2);

    mayClose = true;
    mWidget->ResumeTabChange();
    EXPECT_EQ(mChanged, QList<int>{2});
    EXPECT_EQ(Shown()->objectName(), "Content 2");
    EXPECT_EQ(mWidget->GetPausedTabGroup(), nullptr);

    // The successful resume used up the paused request, so another one raises an error and
    // mChanged keeps its single entry.
    ExpectError("Can't ResumeTabChange() with no paused state.");
    mWidget->ResumeTabChange();
    EXPECT_EQ(mChanged.size(), 1);
}

TEST_F(TabsTest, RefusedGroupSwitchResumesIntoTheRequestedGroup)
{
    bool mayClose = false;
    cTabGroup* first = MakeGroup(2, &mayClose);
    cTabGroup* second = MakeGroup(2);
    mWidget->ShowTabGroup(first);
    // Switching groups asks the same veto as switching tabs: tab 0 of the first group is the one
    // being left, so it can refuse.
    mWidget->ShowTabGroup(second);
    EXPECT_EQ(mBlocked, 1);
    EXPECT_EQ(mWidget->GetActiveTabGroup(), first);
    mayClose = true;
    mWidget->ResumeTabChange();
    EXPECT_EQ(mWidget->GetActiveTabGroup(), second);
    EXPECT_EQ(mWidget->GetTabBar()->GetActiveTab(), second->GetTab(0));

    ExpectError("TabGroup does not exist on this TabWidget: AddTabGroup first!");
    cTabGroup loose;
    mWidget->ShowTabGroup(&loose);
    cTabWidget unready(nullptr);
    // The loose group is not on this widget either, yet the missing setup is the error expected,
    // so that check has to come first.
    ExpectError("Can't ShowTabGroup() before the TabWidget is Setup()");
    unready.ShowTabGroup(&loose);
    ExpectError("Setup() called on TabWidget more than once.");
    mWidget->Init(QRect(), QRect(), &mStyle);
}

TEST_F(TabsTest, HiddenActiveTabIsReplacedByTheNearestVisibleTab)
{
    cTabGroup* group = MakeGroup(4);
    mWidget->ShowTabGroup(group);
    mWidget->RequestTabChange(UBYTE(2));
    // Tab 1 is hidden before the active tab 2, so the search backwards from 2 has to skip it and
    // land on 0, although tab 3 is visible right next to 2.
    group->GetTab(1)->SetVisibility(false);
    group->GetTab(2)->SetVisibility(false);
    EXPECT_EQ(group->GetActiveTab(), group->GetTab(0)) << "nearest before wins";
    EXPECT_EQ(Shown()->objectName(), "Content 0");
    // Nothing lies before tab 0, and 1 and 2 are hidden, so the search forwards ends at 3.
    group->GetTab(0)->SetVisibility(false);
    EXPECT_EQ(group->GetActiveTab(), group->GetTab(3)) << "none before: nearest after";
    EXPECT_EQ(mWidget->GetTabBar()->GetNumberOfVisibleTabs(), 1);

    AllowError("No visible tabs to show!");
    ExpectError("No replacement tabs to show within active group!");
    // Hiding the last visible tab leaves nothing to switch to: the widget drops its active group,
    // the bar empties and the group has no active tab.
    group->GetTab(3)->SetVisibility(false);
    EXPECT_EQ(mWidget->GetActiveTabGroup(), nullptr);
    EXPECT_TRUE(mWidget->GetTabBar()->GetStyledTabs().isEmpty());
    EXPECT_EQ(group->GetActiveTab(), nullptr);
}

TEST_F(TabsTest, FixedLengthBarAndTabPlaces)
{
    cTabGroup* group = new cTabGroup;
    cTab* only = group->AddTab("Only", nullptr);
    mWidget->AddTabGroup(group);
    mWidget->ShowTabGroup(group);
    cTabBar* bar = mWidget->GetTabBar();
    cStyledTab* first = bar->GetStyledTabs()[0];
    // A lone tab has a place of its own and uses neither the first nor the last key. The key joins
    // style family, place and state, and the argument picks ACTIVE or INACTIVE.
    EXPECT_EQ(first->BackgroundKey(true), "MAIN SINGLE_TAB ACTIVE");
    // The length is visible tabs times mTabLength, plus mTabSpacing between neighbours, plus a
    // constant 13. One tab has no gap: 100 + 13 = 113.
    EXPECT_EQ(bar->width(), 100 + 13);

    cTab* second = group->AddTab("Second", nullptr);
    bar->AddTab(second);
    // Adding a tab changes its neighbours' places: "Only" turns from single to first here, and
    // "Second" turns from last to normal once "Third" arrives.
    EXPECT_EQ(first->BackgroundKey(false), "MAIN FIRST_TAB INACTIVE");
    EXPECT_EQ(bar->GetStyledTabs()[1]->BackgroundKey(false), "MAIN LAST_TAB INACTIVE");
    bar->AddTab(group->AddTab("Third", nullptr));
    // Three tabs and two gaps: 3 * 100 + 2 * 6 + 13 = 325.
    EXPECT_EQ(bar->width(), 325);
    EXPECT_EQ(bar->GetStyledTabs()[1]->BackgroundKey(true), "MAIN NORMAL_TAB ACTIVE");
    second->SetVisibility(false);
    EXPECT_EQ(bar->width(), 2 * 100 + 6 + 13);
    Q_UNUSED(only);

    // Indexes count hidden tabs too. "Second" is hidden but keeps its slot, so 2 still means
    // "Third"; index 9 below is past the end and is ignored without an error.
    bar->HighlightTab(2, true);
    EXPECT_TRUE(bar->GetStyledTabs()[2]->IsHighlighted());
    bar->HighlightTab(9, true);

    ExpectError("Cannot ShowTabList() where a TabController has been defined");
    bar->ShowTabList(group->GetTabs());
    EXPECT_EQ(bar->GetStyledTabs().size(), 3);
    cTabBar bare(nullptr);
    ExpectError("Cannot ShowTabList() before SetStyle()");
    bare.ShowTabList(group->GetTabs());
}

TEST_F(TabsTest, TabDeletesItselfWhenItsLastGroupLetsGo)
{
    auto* a = new cTabGroup;
    auto* b = new cTabGroup;
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching a dead tab.
    QPointer<cTab> shared = new cTab("Shared", nullptr);
    a->AddTab(shared);
    b->AddTab(shared);
    // Swapping with a null partner must not take the tab out of the group, or deleting the other
    // group would already destroy it.
    b->SwapTabIndexes(shared, nullptr);
    delete a;
    EXPECT_FALSE(shared.isNull());
    delete b;
    // No event loop runs between the delete and this check, so the tab has to be destroyed at
    // once, not through deleteLater().
    EXPECT_TRUE(shared.isNull());
}

TEST_F(TabsTest, MetaTabsPickTheTargetsGroups)
{
    cTabGroup* first = MakeGroup(2);
    cTabGroup* second = MakeGroup(3);
    auto* picker = new cTabGroup;
    // A picker tab carries a whole tab group of the target widget instead of a contents widget.
    // Those groups must already be on the target, since it refuses to show a group that was never
    // added.
    picker->AddTab("First", first);
    picker->AddTab("Second", second);
    cMetaTabWidget meta(nullptr);
    meta.resize(300, 40);
    meta.Init(picker, mWidget.get(), &mStyle);
    EXPECT_EQ(mWidget->GetActiveTabGroup(), first) << "the picker's first tab shows its group";

    meta.RequestTabChange(UBYTE(1));
    EXPECT_EQ(mWidget->GetActiveTabGroup(), second);
    EXPECT_EQ(mWidget->GetTabBar()->GetStyledTabs().size(), 3);

    ExpectError("Setup() called on SuperTabWidget more than once.");
    meta.Init(picker, mWidget.get(), &mStyle);
}

} // namespace
