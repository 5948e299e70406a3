/*
 * Builds a titled frame with a smaller panel inside it and puts the shared signal generator form
 * into that inner panel. The constructor lays out the frame, scales the form, adds the contents
 * and then scales the children, so the steps must stay in this order.
 */
#include "KRX/TouchScreen/Forms/Metering/MixrackSigGenSettingsForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/SigGenSettingsForm.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>

void Ui_cMixrackSigGenSettingsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMixrackSigGenSettingsForm");
    form->resize(800, 520);
    form->setWindowTitle("Form");
    mSignalSettingsPanel = new cStyledPanel(form);
    mSignalSettingsPanel->setObjectName("mSignalSettingsPanel");
    mSignalSettingsPanel->setGeometry(7, 7, 756, 486);
    mSubPanel = new cStyledPanel(mSignalSettingsPanel);
    mSubPanel->setObjectName("mSubPanel");
    // Relative to the signal settings panel, not to the form.
    mSubPanel->setGeometry(150, 140, 460, 205);
}

cMixrackSigGenSettingsForm::cMixrackSigGenSettingsForm(QWidget* parent)
    : cFormBase(parent), mUI(new Ui_cMixrackSigGenSettingsForm)
{
    mUI->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    // Runs after CreateUI, so the signal generator form already exists when the children are
    // scaled.
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cMixrackSigGenSettingsForm::~cMixrackSigGenSettingsForm()
{
    // Only the holder of the pointers is deleted here; the widgets in it belong to their Qt
    // parents.
    delete mUI;
}

void cMixrackSigGenSettingsForm::CreateUI()
{
    mUI->mSignalSettingsPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUI->mSignalSettingsPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The title height is scaled by hand because it is an argument, not a geometry: factor 1.5
    // gives 48. The factor must stay below 8 for the result to fit a UBYTE.
    mUI->mSignalSettingsPanel->SetTitle(QCoreApplication::translate("cUICommonTr", "Signal"),
                                        UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                        Qt::AlignHCenter);
    mUI->mSubPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mSigGenSettingsForm = new cSigGenSettingsForm(mUI->mSubPanel);
    mSigGenSettingsForm->Init(kPrefix, this);
    mSigGenSettingsForm->move(20, 20);
    mPermissionBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);
}
