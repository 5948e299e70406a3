/*
 * Shows a picture of the selected remote controller beside a column of layer buttons, and opens
 * the matching setup panel when a control in the picture is pressed. The layer is held in three
 * places that must agree: the lit button, the UI manager and mCurrentLayer, which is handed to the
 * panels. Button presses and manager signals both update it. The picture is rebuilt whenever the
 * selected unit changes, while the two panels are made once and reused.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QVBoxLayout>

// Geometry is in unscaled units; the constructor scales it afterwards. The main frame is created
// after the background frame, so it lies on top of it.
void Ui_cIPCtlrCustomiseForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrCustomiseForm"));
    form->resize(798, 518);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrCustomiseForm", "Form"));
    mBackgroundFrame = new QWidget(form);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(7, 7, 758, 488);
    mMainFrame = new QWidget(form);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(10, 10, 758, 488);
    mInstructionsLabel = new cTextDisplay(mMainFrame);
    mInstructionsLabel->setObjectName(QStringLiteral("mInstructionsLabel"));
    mInstructionsLabel->setGeometry(80, 35, 600, 20);
    mInstructionsLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 55, 0);"));
    widget = new QWidget(mMainFrame);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(670, 160, 70, 231);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(7);
    verticalLayout_2->setContentsMargins(5, 0, 5, 0);
    // Array index and layer index are the same; only the object name counts from one, so index 0
    // is "mLayer1Button".
    for (int i = 0; i < 6; ++i) {
        auto* button = new cSwitchWidget(widget);
        button->setObjectName(QString("mLayer%1Button").arg(i + 1));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumSize(60, 30);
        button->setStyleSheet(QStringLiteral("background-color: rgb(50, 150, 250);"));
        verticalLayout_2->addWidget(button);
        mLayerButtons[i] = button;
    }
}

// The order matters. The page is scaled before the panels exist, as the controller panel scales
// itself in its own constructor. The picture comes last, since it works out its rectangle from the
// scaling factor. The two slots are called by hand because the signals report only later changes.
cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool mixRackSide, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cIPCtlrCustomiseForm), mMixRackSide(mixRackSide)
{
    SetHelpTag("IPCtrlrAdvanced");
    if (cUIManagerHolder::HasInstance()) {
        mUIManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
        mStatusManager = cUIManagerHolder::Instance()->GetIPCtlrStatusManager(mixRackSide);
    }
    CreateUI();
    Init();
    ConnectSignals();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    mSoftKeyForm = new cIPCtlrSoftKeyAdvancedSetupForm(this, mixRackSide, this);
    mSoftKeyForm->hide();
    mControllerForm = new cIPCtlrContinuousControllerAdvancedSetupForm(this, mixRackSide, this);
    mControllerForm->hide();
    SelectedUnitChangedSlot();
    if (mUIManager)
        NumberOfLayersUpdatedSlot(mUIManager->GetNumberOfLayers());
}

cIPCtlrCustomiseForm::~cIPCtlrCustomiseForm()
{
    // The picture goes before the rest of the page instead of with the other children. Qt takes a
    // deleted child off its parent's list, so it is not freed twice.
    delete mPicture;
    mPicture = nullptr;
    delete mUi;
}

void cIPCtlrCustomiseForm::CreateUI()
{
    mUi->setupUi(this);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    mUi->mInstructionsLabel->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    mUi->mInstructionsLabel->SetText(
        tr("Touch strip header to expand, or touch any control to modify its current setting"));
    mUi->mInstructionsLabel->SetAlignment(Qt::AlignCenter);
    mLayerButtons = new cRadioButtonContainer(this);
    // Buttons are added in layer order, so the index the container reports can be used directly as
    // a layer. The label shows the index plus one.
    for (int i = 0; i < kLayers; ++i) {
        cSwitchWidget* button = mUi->mLayerButtons[i];
        ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
        button->SetLabelText(tr(QByteArray::number(i + 1).constData(), "Layer label"));
        mLayerButtons->AddButton(button);
    }
}

void cIPCtlrCustomiseForm::Init()
{
    // Starting values only; SelectedUnitChangedSlot replaces them when there is a manager.
    mSelectedType = eIPControllerLumo6;
    mSelectedSlot = 0;
    mCurrentLayer = mUIManager ? mUIManager->GetUILayer() : 0;
    // The page made while the controller is on another layer shows and edits
    // that layer: its button is the one lit (before the buttons report a
    // change, so no layer is asked for).
    mLayerButtons->SetSelectedButtonIndex(mCurrentLayer);
}

void cIPCtlrCustomiseForm::ConnectSignals()
{
    // Connected even without a manager, so the buttons still set mCurrentLayer.
    connect(mLayerButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrCustomiseForm::LayerButtonPressed);
    if (!mUIManager)
        return;
    connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
            &cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot);
    connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrCustomiseForm::UILayerChangedSlot);
    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrCustomiseForm::SelectedUnitChangedSlot);
}

// Replaces the picture, because its type and rectangle depend on the model. The old one is deleted
// before the model is checked, so an unknown model leaves the page with no picture and mPicture
// null.
void cIPCtlrCustomiseForm::SelectedUnitChangedSlot()
{
    if (!mUIManager)
        return;
    mSelectedType = mUIManager->GetModel();
    mSelectedSlot = mUIManager->GetSlot();
    delete mPicture;
    mPicture = nullptr;
    const double s = cScreenScaling::GetScalingFactor();
    QRect rect;
    eIPControllerType type;
    if (mSelectedType == eIPControllerLumo8) {
        type = eIPCtlrTypeLumo8;
        // Scaled by hand, as the picture is made after the page was scaled, and cut to whole
        // pixels: at a factor of 1.25 the width 590 becomes 737.
        rect = QRect(int(84 * s), int(68 * s), int(590 * s), int(410 * s));
    } else if (mSelectedType == eIPControllerLumo6) {
        type = eIPCtlrTypeLumo6;
        rect = QRect(int(139 * s), int(73 * s), int(480 * s), int(400 * s));
    } else {
        QZ_ERROR("Invalid Manager Type");
        return;
    }
    mPicture = new cIPCtlrAdvancedSetupWidget(mUIManager, type, this);
    mPicture->setGeometry(rect);
    // A child made after its page is shown stays hidden until told; showing
    // it delivers the resize that loads its QML.
    mPicture->show();
    // Each new picture needs its own connections; those of the old one ended with its deletion.
    connect(mPicture, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed, this,
            &cIPCtlrCustomiseForm::SwitchWidgetPressedSlot);
    connect(mPicture, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed, this,
            &cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot);
}

// A count of 4 enables indexes 0 to 3 and disables the others. A count above kLayers is refused
// and leaves the buttons as they were. The current layer is not changed here.
void cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (NewNumberOfLayers > kLayers) {
        QZ_ERROR("NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    for (int i = 0; i < kLayers; ++i)
        mUi->mLayerButtons[i]->setEnabled(i < NewNumberOfLayers);
}

void cIPCtlrCustomiseForm::LayerButtonPressed(UBYTE Index)
{
    mLayerButtons->SetSelectedButtonIndex(Index);
    // The manager is asked only for a real change. Its UILayerChanged signal selects a button,
    // which can lead back here, and this test keeps the two from calling each other without end.
    if (mUIManager && Index != mUIManager->GetUILayer())
        mUIManager->UILayerChange(Index);
    mCurrentLayer = Index;
}

// Follows a layer change made elsewhere. The button is set only if it differs, which avoids a
// needless report back to LayerButtonPressed.
void cIPCtlrCustomiseForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    if (mLayerButtons->GetSelectedButtonIndex() != LayerIndex)
        mLayerButtons->SetSelectedButtonIndex(LayerIndex);
    // The container reports only a change: the layer is stored either way.
    mCurrentLayer = LayerIndex;
}

// The panel is first told its layer and key, then displayed, so it opens on the control just
// pressed.
void cIPCtlrCustomiseForm::SwitchWidgetPressedSlot(int Index)
{
    mSoftKeyForm->SwitchWidgetPressed(mCurrentLayer, UWORD(Index));
    mSoftKeyForm->Display();
}

void cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot(int Index)
{
    // This call loads the stored setting; Display then compares the controls with it, which the
    // panel skips while it is not displayed.
    mControllerForm->ContinuousControllerWidgetPressed(mCurrentLayer, UWORD(Index));
    mControllerForm->Display();
}

// Both panels have this page as their owner, so the answer is passed on by comparing the popup's
// address with those of each panel. A popup that belongs to neither is ignored.
void cIPCtlrCustomiseForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == mSoftKeyForm->GetUnsavedPopup() || source == mSoftKeyForm->GetInvalidPopup())
        mSoftKeyForm->ActionPopupResult(source, result);
    else if (source == mControllerForm->GetUnsavedPopup() || source == mControllerForm->GetInvalidPopup())
        mControllerForm->ActionPopupResult(source, result);
}
