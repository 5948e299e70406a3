/*
 * Sets up the tab row and creates the meter pages on demand. CreateUI makes the tabs without
 * contents, and every later step starts from the tab widget's TabChanged signal. TabChanged looks
 * for a page in the active tab's user data; if there is none, CreatePage makes it, and the page is
 * registered as a child form, stored in the tab and loaded into the tab widget. Either way the
 * page ends up as the active child form.
 */
#include "KRX/TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"
#include "KRX/TouchScreen/Forms/NotificationWidget.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

void Ui_cParentMeteringForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cParentMeteringForm");
    form->resize(800, 598);
    auto* column = new QVBoxLayout(form);
    column->setObjectName("verticalLayout");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // Kept so that CreateUI can set the row's right margin once the form has been scaled.
    mTopRow = top;
    top->setObjectName("horizontalLayout");
    top->setSpacing(6);
    mTitleToolbar = new cTitleToolbar(form);
    mTitleToolbar->setObjectName("mTitleToolbar");
    mTitleToolbar->setMinimumSize(115, 36);
    mTitleToolbar->setMaximumHeight(36);
    top->addWidget(mTitleToolbar);
    mTabBar = new cTabBar(form);
    mTabBar->setObjectName("mTabBar");
    mTabBar->setMinimumHeight(36);
    top->addWidget(mTabBar, 1);
    column->addLayout(top);
    mTabWidget = new cTabWidget(form);
    mTabWidget->setObjectName("mTabWidget");
    column->addWidget(mTabWidget, 1);
}

cParentMeteringForm::cParentMeteringForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cParentMeteringForm)
{
    SetHelpTag("Meters");
    mUI->setupUi(this);
    CreateUI();
}

cParentMeteringForm::~cParentMeteringForm()
{
    delete mUI;
}

void cParentMeteringForm::CreateUI()
{
    mUI->mTitleToolbar->SetTitle(tr("Meters", "Page title"));
    // These labels share one translation context with other UI texts; the names of the custom tabs
    // come from cCustomMeteringForm instead.
    auto tabLabel = [](const char* text) { return QCoreApplication::translate("cUICommonTr", text, "Tab label"); };
    mInputsTab = new cTab(tabLabel("Inputs"), nullptr);
    mFXTab = new cTab(tabLabel("FX"), nullptr);
    mMixTab = new cTab(tabLabel("Mix"), nullptr);
    mRTATab = new cTab(tabLabel("RTA"), nullptr);
    for (int index = 0; index < kCustomPages; ++index)
        mCustomTabs[index] = new cTab(cCustomMeteringForm::GetName(index), nullptr);

    // The order of these calls is the order of the tabs, and the first one added is the tab shown
    // at the start.
    mTabGroup = new cTabGroup;
    mTabGroup->AddTab(mInputsTab);
    mTabGroup->AddTab(mFXTab);
    mTabGroup->AddTab(mMixTab);
    for (cTab* tab : mCustomTabs)
        mTabGroup->AddTab(tab);
    mTabGroup->AddTab(mRTATab);

    const sTabWidgetStyle* style = cTabWidgetStyles::title_tab_widget_style();
    mUI->mTabBar->SetStyle(style);
    mUI->mTabWidget->Init(mUI->mTabBar, style);
    mUI->mTabWidget->AddTabGroup(mTabGroup);

    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Eight tabs fill the row to the form's right edge, where the dialog's
    // notification sign lies over it: the tabs end before the sign.
    mUI->mTopRow->setContentsMargins(0, 0, cNotificationWidget::MainAreaTopRowRightReserve(), 0);
    // Must be connected before ShowTabGroup, because the change to the first tab has to reach
    // TabChanged for the input page to be made.
    connect(mUI->mTabWidget, &cTabWidget::TabChanged, this, &cParentMeteringForm::TabChanged);
    // Shows the first tab: the input page is made now.
    mUI->mTabWidget->ShowTabGroup(mTabGroup);
}

// Returns the page that belongs to a tab, making it on the first request. The member pointers keep
// it to one page per tab, and a tab that is not one of this form's gives null.
cFormBase* cParentMeteringForm::CreatePage(cTab* tab)
{
    if (tab == mInputsTab) {
        if (!mInputPage)
            mInputPage = new cInputMeteringForm(nullptr);
        return mInputPage;
    }
    if (tab == mFXTab) {
        if (!mFXPage)
            mFXPage = new cFXMeteringForm(nullptr);
        return mFXPage;
    }
    if (tab == mMixTab) {
        if (!mMixPage)
            mMixPage = new cMixMeteringForm(nullptr);
        return mMixPage;
    }
    if (tab == mRTATab) {
        if (!mRTAPage)
            mRTAPage = new cRTAForm(nullptr);
        return mRTAPage;
    }
    // A custom tab and its page share one index, which is also the number the page is made with:
    // mCustomTabs[2] leads to mCustomPages[2].
    for (int index = 0; index < kCustomPages; ++index) {
        if (tab != mCustomTabs[index])
            continue;
        if (!mCustomPages[index])
            mCustomPages[index] = new cCustomMeteringForm("Metering Screen", UBYTE(index), false, false, nullptr);
        return mCustomPages[index];
    }
    return nullptr;
}

void cParentMeteringForm::TabChanged()
{
    cTab* tab = mUI->mTabWidget->GetActiveTab();
    if (!tab)
        return;
    // The user data is read back as cFormBase*, the same type it is stored as below; keep the two
    // alike.
    if (auto* page = static_cast<cFormBase*>(tab->GetUserData())) {
        UpdateActiveChildAndInform(page);
        return;
    }
    cFormBase* page = CreatePage(tab);
    if (!page)
        return;
    AddChildForm(page);
    // LazyLoadTab is handed only the tab, so the page has to be in the tab's user data before that
    // call.
    tab->SetUserData(page);
    mUI->mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(page);
}
