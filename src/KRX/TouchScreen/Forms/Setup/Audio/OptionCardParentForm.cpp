/*
 * Builds one page for each I/O port of the chosen unit and puts each behind its own tab. The pages
 * are made first and scaled together with the other children, and only then does the tab widget
 * receive the finished tab group. Ports are counted from zero in the code and from one in the tab
 * titles.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QVBoxLayout>

void Ui_cOptionCardParentForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cOptionCardParentForm");
    form->resize(888, 530);
    form->setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    verticalLayout->addWidget(mMainPanel);
    verticalLayout_2 = new QVBoxLayout(mMainPanel);
    verticalLayout_2->setObjectName("verticalLayout_2");
    mTabWidget = new cTabWidget(mMainPanel);
    mTabWidget->setObjectName("mTabWidget");
    mTabWidget->setStyleSheet(QString());
    verticalLayout_2->addWidget(mTabWidget);
}

cOptionCardParentForm::cOptionCardParentForm(bool surfacePorts, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cOptionCardParentForm)
{
    SetHelpTag("IOPort");
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mTabGroup = new cTabGroup;
    // The range is half open: the rack runs from port 0 up to the first surface port, the surface
    // from there to the end. Port 3, the first of the surface, is titled "I/O Port 4".
    const int first = surfacePorts ? cUIOptionCardManager::kFirstSurfacePort : 0;
    const int end = surfacePorts ? cUIOptionCardManager::kNumberOfPorts : cUIOptionCardManager::kFirstSurfacePort;
    for (int port = first; port < end; ++port) {
        // This form is both the Qt parent of the page and the host of the card page's popups.
        auto* page = new cOptionCardForm(port, this);
        AddChildForm(page);
        mPortPages << page;
        mTabGroup->AddTab(new cTab(tr("I/O Port %1").arg(port + 1), page));
    }
    mTabGroup->SetActiveTab(mTabGroup->GetTab(0));
    // Has to follow the loop, so that the pages just made are scaled as well.
    cScreenScaling::ScaleWidgetUIChildren(this);
    mUi->mTabWidget->Init(UWORD(40 * cScreenScaling::GetScalingFactor()), 0,
                          cTabWidgetStyles::main_tab_widget_style());
    mUi->mTabWidget->setContentsMargins(0, 0, 0, 0);
    mUi->mTabWidget->AddTabGroup(mTabGroup);
    mUi->mTabWidget->ShowTabGroup(mTabGroup);
}

cOptionCardParentForm::~cOptionCardParentForm() { delete mUi; }
