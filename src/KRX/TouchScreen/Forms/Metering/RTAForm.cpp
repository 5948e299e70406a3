/*
 * Stacks the analyser panel above the signal generator panel and adds an options popup with one
 * switch. The constructor builds and fills both panels at their unscaled sizes and then scales the
 * whole form. The popup comes after that and applies the scaling factor to its own measures. Its
 * switch is linked to a parameter of a surface object, so the form keeps no copy of the setting.
 */
#include "KRX/TouchScreen/Forms/Metering/RTAForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/RTAWidget.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QVBoxLayout>

void Ui_cRTAForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cRTAForm");
    form->resize(790, 557);
    auto* column = new QVBoxLayout(form);
    column->setObjectName("verticalLayout");
    column->setSpacing(6);
    column->setContentsMargins(10, 10, 10, 10);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    auto* analyser = new QVBoxLayout(mMainPanel);
    analyser->setObjectName("verticalLayout_2");
    mRTAWidget = new cRTAWidget(mMainPanel);
    mRTAWidget->setObjectName("mRTAWidget");
    analyser->addWidget(mRTAWidget);
    column->addWidget(mMainPanel, 5);
    mSigGenSettingsPanel = new cStyledPanel(form);
    mSigGenSettingsPanel->setObjectName("mSigGenSettingsPanel");
    mSigGenSettingsPanel->setMinimumHeight(161);
    // The panels share the height 5 to 2, but the minimum height above comes first. At 557 high,
    // margins and spacing leave 531; two sevenths would be about 152, so this panel gets 161 and
    // the analyser 370.
    column->addWidget(mSigGenSettingsPanel, 2);
}

cRTAForm::cRTAForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cRTAForm)
{
    SetHelpTag("RTA");
    mUI->setupUi(this);
    mUI->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUI->mRTAWidget->Init(kPrefix, kBands);
    mUI->mSigGenSettingsPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mSigGenSettingsForm = new cSigGenSettingsForm(mUI->mSigGenSettingsPanel);
    mSigGenSettingsForm->Init(kPrefix, this);
    // An unscaled position, so it has to be set before the scaling calls below.
    mSigGenSettingsForm->move(190, 0);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateSetupMenuPopup();
}

cRTAForm::~cRTAForm()
{
    delete mUI;
}

void cRTAForm::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    // darker(200) halves the brightness of the blue, from 255 to about 127, and keeps the alpha of
    // 190.
    auto* menu = new cFormContextMenu(QSize(qRound(150 * scale), qRound(150 * scale)), this, tr("RTA Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Options"));
    menu->SetHelpTag("RTAOptions");
    SetContextMenu(menu);

    mShowPeakBandSwitch = new cSwitchWidget(menu->GetPanel());
    mShowPeakBandSwitch->setFixedSize(qRound(55 * scale), qRound(30 * scale));
    mShowPeakBandSwitch->SetStyle("LATCHING_GREY_GREEN");
    // Shown as off until the linked parameter reports its value.
    mShowPeakBandSwitch->SetState(0);
    mShowPeakBandDriver = new cSwitchControlDriverWrapper(mShowPeakBandSwitch, "RTA Form Show Peak Band Switch");
    auto* place = new cLabeledComponent(menu->GetPanel());
    place->Init(tr("Show\nPeak Band"), cTouchScreenFontManager::Instance()->mLabelStyle, mShowPeakBandSwitch, 2,
                LABEL_ABOVE);
    place->setGeometry(cScreenScaling::GetScaledGeometry(30, 52, 90, 90));

    // The surface prefix goes in front of the object's name, so that the link reaches this
    // surface's own manager. snprintf ends the path with a null even when it has to cut it.
    char manager[sParameterLinkingCommand::kPathSize];
    snprintf(manager, sizeof manager, "%s%s", cSurfacePrefix::Get(), "Bank Switcher Manager");
    mShowPeakBandDriver->Link(manager, kShowPeakBandParameter, 0, 1);
}
