#include "KRX/KRXQtGUIComponents/TabController.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"

cTabControllerAbstract::~cTabControllerAbstract()
{
    qDeleteAll(mTabGroups);
    mTabGroups.clear();
}

bool cTabControllerAbstract::CurrentTabCanClose() const
{
    cTab* tab = GetActiveTab();
    return tab ? tab->CanClose() : true;
}

cTab* cTabControllerAbstract::GetActiveTab() const
{
    return mActiveTabGroup ? mActiveTabGroup->GetActiveTab() : nullptr;
}

void cTabControllerAbstract::AddTabGroup(cTabGroup* group)
{
    if (!group)
        return;
    if (!group->RequestOwnership(this)) {
        QZ_ERROR("Can't add a cTabGroup which already has an owner! (did you add this TabGroup to more than one "
                 "TabWidget?)");
        return;
    }
    mTabGroups.append(group);
    for (cTab* tab : group->GetTabs())
        HandleTabStorage(tab);
}

void cTabControllerAbstract::ShowTabGroup(UBYTE index)
{
    if (!mSetUp) {
        QZ_ERROR("Can't ShowTabSet() before the TabWidget is Setup()");
        return;
    }
    if (index < mTabGroups.size())
        ShowTabGroup(mTabGroups[index]);
}

void cTabControllerAbstract::ShowTabGroup(cTabGroup* group)
{
    ResetPausedTabChange();
    if (!mSetUp) {
        QZ_ERROR("Can't ShowTabGroup() before the TabWidget is Setup()");
        return;
    }
    if (!mTabGroups.contains(group)) {
        QZ_ERROR("TabGroup does not exist on this TabWidget: AddTabGroup first!");
        return;
    }
    // Tabs added to the group after it was added here have their pages
    // stored now: a page left where its owner made it would stand, visible,
    // over the owner's corner while another tab is shown.
    for (cTab* tab : group->GetTabs())
        HandleTabStorage(tab);
    if (group == mActiveTabGroup)
        return;
    if (!CurrentTabCanClose()) {
        PauseTabChange(group, SBYTE(group->GetActiveTabIndex()));
        TabChangeRequestBlocked();
        return;
    }
    mActiveTabGroup = group;
    if (group->GetTabs().isEmpty()) {
        QZ_ERROR("No tabs to display!");
        return;
    }
    if (mTabBar)
        mTabBar->ShowTabGroup(group);
    ChangeTab(group->GetActiveTabIndex());
}

void cTabControllerAbstract::RequestTabChange(cTab* tab)
{
    const int index = mActiveTabGroup ? mActiveTabGroup->GetTabs().indexOf(tab) : -1;
    if (index < 0) {
        QZ_ERROR("Active TabGroup does not contain Tab \"%s\"", tab ? qPrintable(tab->GetLabel()) : "");
        return;
    }
    RequestTabChange(UBYTE(index));
}

void cTabControllerAbstract::RequestTabChange(UBYTE index)
{
    ResetPausedTabChange();
    if (!mActiveTabGroup || index >= mActiveTabGroup->GetTabs().size())
        return;
    if (CurrentTabCanClose()) {
        AboutToChangeTab(mActiveTabGroup->GetActiveTabIndex(), index);
        ChangeTab(index);
    } else {
        PauseTabChange(mActiveTabGroup, SBYTE(index));
        TabChangeRequestBlocked();
    }
}

void cTabControllerAbstract::ChangeTab(UBYTE index)
{
    if (!mActiveTabGroup)
        return;
    cTab* tab = mActiveTabGroup->GetTab(index);
    if (!tab)
        return;
    if (mTabBar)
        mTabBar->SetActiveTabIndex(index);
    mActiveTabGroup->SetActiveTab(tab);
    DisplayTabContents(tab);
    TabChanged(index);
    // The bubbles shown belong to the tab before.
    if (cOverrideHelpTagHost* help = cOverrideHelpTagHost::Instance())
        help->HideHelp();
}

void cTabControllerAbstract::ResumeTabChange()
{
    if (!mPausedTabGroup || mPausedTabIndex == kNoIndex) {
        QZ_ERROR("Can't ResumeTabChange() with no paused state.");
        return;
    }
    cTabGroup* group = mPausedTabGroup;
    const UBYTE index = mPausedTabIndex;
    if (group == mActiveTabGroup) {
        RequestTabChange(index);
        return;
    }
    if (cTab* tab = group->GetTab(index))
        group->SetActiveTab(tab);
    ShowTabGroup(group);
}

void cTabControllerAbstract::LazyLoadTab(cTab* tab)
{
    HandleTabStorage(tab);
    DisplayTabContents(tab);
}

void cTabControllerAbstract::PauseTabChange(cTabGroup* group, SBYTE index)
{
    mPausedTabGroup = group;
    mPausedTabIndex = UBYTE(index);
}

void cTabControllerAbstract::ResetPausedTabChange()
{
    mPausedTabGroup = nullptr;
    mPausedTabIndex = kNoIndex;
}

void cTabControllerAbstract::ReportActiveTabChanged(cTabGroup* group, cTab* tab)
{
    if (group == mActiveTabGroup)
        RequestTabChange(tab);
}

void cTabControllerAbstract::ReportTabGroupIsInvalid(cTabGroup* group)
{
    if (group != mActiveTabGroup)
        return;
    QZ_ERROR("No replacement tabs to show within active group! Handle this with an explicit ShowTabGroup.");
    if (mTabBar)
        mTabBar->ClearTabs();
    if (cTab* tab = GetActiveTab())
        HideTabContents(tab);
    mActiveTabGroup = nullptr;
}

void cTabControllerAbstract::HighlightTab(UBYTE index, bool highlight)
{
    if (mTabBar)
        mTabBar->HighlightTab(index, highlight);
}
