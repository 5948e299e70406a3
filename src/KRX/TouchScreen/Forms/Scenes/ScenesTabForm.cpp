/*
 * Builds a titled page with three tabs and makes the page behind each tab when it is first needed.
 * The constructor lays out the frame, scales it, adds the empty tabs and then shows the group.
 * Each tab change arrives in TabChanged, which looks for a page in the tab's user data and, when
 * there is none, gets one from CreatePage and stores it there. The close check of each tab reads
 * the same user data, so a page can hold on to its tab as soon as it has been stored.
 */
#include "KRX/TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include <QHBoxLayout>

#include <algorithm>
#include <iterator>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ScenesTabFormLocal {
// The values are positions in mTabs and in the label list of the constructor, and CreatePage
// switches on them. Reordering the tabs means changing all of these together.
enum eSceneTab { kSceneManagerTab = 0, kCueListEditorTab = 1, kGlobalSafesTab = 2 };

// Gives null when there is no manager holder, and the pages are then constructed with a null
// client.
cSceneManagerIntermediateClient* SceneClient()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                           : nullptr;
}
} // namespace ScenesTabFormLocal

void Ui_cScenesTabForm::setupUi(QWidget* form)
{
    // A name already given to the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cScenesTabForm");
    form->resize(800, 598);
    auto* column = new QVBoxLayout(form);
    column->setObjectName("verticalLayout_3");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setObjectName("horizontalLayout");
    top->setSpacing(6);
    auto* titleColumn = new QVBoxLayout;
    titleColumn->setObjectName("verticalLayout_2");
    titleColumn->setSpacing(0);
    mTitleToolbar = new cTitleToolbar(form);
    mTitleToolbar->setObjectName("mTitleToolbar");
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumHeight(36);
    titleColumn->addWidget(mTitleToolbar);
    titleColumn->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addLayout(titleColumn);
    auto* tabColumn = new QVBoxLayout;
    tabColumn->setObjectName("verticalLayout");
    tabColumn->setSpacing(0);
    tabColumn->setContentsMargins(0, 1, 0, 0);
    mTabBar = new cTabBar(form);
    mTabBar->setObjectName("mTabBar");
    mTabBar->setMinimumHeight(36);
    tabColumn->addWidget(mTabBar);
    tabColumn->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The stretch of 1 hands the spare width of the row to the tab bar, while the title keeps its
    // own width.
    top->addLayout(tabColumn, 1);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(top);

    mTabWidget = new cTabWidget(form);
    mTabWidget->setObjectName("mTabWidget");
    // The single stretch in the column, so the page area takes the height left under the title
    // row.
    column->addWidget(mTabWidget, 1);
}

cScenesTabForm::cScenesTabForm(eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent), mUi(new Ui_cScenesTabForm)
{
    using namespace ScenesTabFormLocal;
    SetHelpTag("Scenes");
    mUi->setupUi(this);
    mUi->mTitleToolbar->SetTitle(tr("Scenes", "Page title"));
    // Sizes in setupUi are unscaled, so scaling comes after it. It also comes before any page
    // exists, which means that pages made later are not covered by these two calls.
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);

    // The tabs hold no page until it is first shown; a page may keep its tab.
    const QString labels[3] = {tr("Scene Manager", "Tab label"), tr("Cue List Editor", "Tab label"),
                               tr("Global Scene Safes", "Tab label")};
    mTabGroup = new cTabGroup;
    for (int tab = 0; tab < 3; ++tab) {
        // Captures the tab's position by value, since the loop variable is gone by the time the
        // check runs. Both mTabs and the user data are read at that moment, so a page made long
        // after the tab is still asked. A tab without a page has nothing to keep open and may
        // close.
        mTabs[tab] = new cTab(labels[tab], nullptr, [this, tab] {
            auto* page = static_cast<cFormBase*>(mTabs[tab]->GetUserData());
            return page ? page->CanClose() : true;
        });
        mTabGroup->AddTab(mTabs[tab]);
    }
    const sTabWidgetStyle* style = cTabWidgetStyles::title_tab_widget_style();
    mUi->mTabBar->SetStyle(style);
    mUi->mTabWidget->Init(mUi->mTabBar, style);
    mUi->mTabWidget->AddTabGroup(mTabGroup);
    // Connected before ShowTabGroup, so that the change to the first tab is caught and its page is
    // made with the screen.
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cScenesTabForm::TabChanged);
    mUi->mTabWidget->ShowTabGroup(mTabGroup);
}

// The widget struct is not a QObject, so no parent frees it. The widgets in it were created with
// this form as parent and go with the form.
cScenesTabForm::~cScenesTabForm() { delete mUi; }

cTab* cScenesTabForm::GetActiveTab() const { return mUi->mTabWidget->GetActiveTab(); }

// Each page is kept in its own member, so a second request for the same tab returns the page
// already made. A position outside 0 to 2 returns null.
cFormBase* cScenesTabForm::CreatePage(int tab)
{
    using namespace ScenesTabFormLocal;
    switch (tab) {
    case kSceneManagerTab:
        if (!mScenesForm)
            mScenesForm = new cScenesForm(GetTouchScreenType(), SceneClient(), this);
        return mScenesForm;
    case kCueListEditorTab:
        if (!mScenePlaylistForm)
            mScenePlaylistForm = new cScenePlaylistForm(SceneClient(), this);
        return mScenePlaylistForm;
    case kGlobalSafesTab:
        if (!mGlobalSceneSafesForm)
            mGlobalSceneSafesForm = new cGlobalSceneSafesForm(this);
        return mGlobalSceneSafesForm;
    default: return nullptr;
    }
}

void cScenesTabForm::TabChanged()
{
    cTab* tab = mUi->mTabWidget->GetActiveTab();
    if (!tab)
        return;
    // A later visit finds the stored page and just makes it the active child. The pointer is
    // stored as cFormBase, the type that this cast and the one in the close check read back, so
    // all three have to stay in step.
    if (auto* page = static_cast<cFormBase*>(tab->GetUserData())) {
        UpdateActiveChildAndInform(page);
        return;
    }
    // A tab that is not in mTabs gives the position 3, for which CreatePage returns null, and the
    // change is then ignored.
    const int index = int(std::find(std::begin(mTabs), std::end(mTabs), tab) - std::begin(mTabs));
    cFormBase* page = CreatePage(index);
    if (!page)
        return;
    AddChildForm(page);
    // LazyLoadTab is handed nothing but the tab, so the page goes into the tab's user data first.
    // The page becomes the active child last, once it is both a child form and loaded.
    tab->SetUserData(page);
    mUi->mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(page);
}

void cScenesTabForm::SetScreenState(eScreenState state)
{
    // Other states are logged and leave the shown tab as it is.
    if (state != SCREEN_STATE_SCENES) {
        QZ_ERROR("Unknown Screen State %d", int(state));
        return;
    }
    // A request, not an order: the page now shown can refuse through its close check, and the
    // caller is not told the outcome.
    mUi->mTabWidget->RequestTabChange(mTabs[ScenesTabFormLocal::kCueListEditorTab]);
}
