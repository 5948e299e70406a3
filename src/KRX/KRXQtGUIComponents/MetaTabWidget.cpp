/*
 * Puts one tab bar over the whole widget and turns a choice on it into a ShowTabGroup() call on
 * the target controller. Questions about closing or resuming a tab are passed to the target too,
 * because the contents are there. Init() must run once before use; the target may be null, and
 * then tabs can always close.
 */
#include "KRX/KRXQtGUIComponents/MetaTabWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"

cMetaTabWidget::cMetaTabWidget(QWidget* parent) : cTabControllerAbstractQWidget(parent) {}

cMetaTabWidget::~cMetaTabWidget() { delete mTabBar; }

void cMetaTabWidget::Init(cTabGroup* group, cTabControllerAbstractQWidget* target, const sTabWidgetStyle* style)
{
    if (mSetUp) {
        QZ_ERROR("Setup() called on SuperTabWidget more than once.");
        return;
    }
    mTargetController = target;
    mTabBar = new cTabBar(this);
    // Takes the widget's present size, so size the widget before calling Init().
    mTabBar->setGeometry(0, 0, width(), height());
    mTabBar->SetStyle(style);
    mTabBar->SetTabController(this);
    mSetUp = true;
    AddTabGroup(group);
    ShowTabGroup(group);
    if (target)
        connect(this, &cTabControllerAbstractQWidget::TabChangeRequestBlocked, target,
                &cTabControllerAbstractQWidget::TabChangeRequestBlocked);
}

bool cMetaTabWidget::CurrentTabCanClose() const
{
    return mTargetController ? mTargetController->CurrentTabCanClose() : true;
}

void cMetaTabWidget::ResumeTabChange()
{
    // A change paused on this bar goes first; otherwise the target resumes its own.
    if (mPausedTabGroup && mPausedTabIndex != kNoIndex)
        cTabControllerAbstract::ResumeTabChange();
    else if (mTargetController)
        mTargetController->ResumeTabChange();
}

void cMetaTabWidget::DisplayTabContents(cTab* tab)
{
    if (mTargetController && tab && tab->GetUserData())
        mTargetController->ShowTabGroup(static_cast<cTabGroup*>(tab->GetUserData()));
}
