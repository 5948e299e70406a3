/*
 * Runs the life of a setup popup, from claiming access to the confirmation on closing. Display()
 * claims the access and puts the widget on its owner's layer, and ActionClose() undoes both. Edits
 * in the model arrive in ConfigChangedSlot(), which marks them unsaved; Close() then either closes
 * directly or shows the confirmation, whose answer comes back through PopupResult() to Apply() or
 * Cancel(). The popup is also a layer host for its own content: the add and remove calls keep
 * records and pass through signals to mLayout.
 */
#include "KRX/TouchScreen/Forms/South/SouthSetupFormHolder.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthSetupForm.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

cSouthSetupFormHolder::cSouthSetupFormHolder(cFormBaseTouchScreenTypeAware* owner) : QWidget(owner), mOwner(owner)
{
    setObjectName(QString("cSouthSetupFormHolder - %1 - %2")
                      .arg(owner ? owner->objectName() : QString("NULL"),
                           owner ? QString(owner->GetTouchScreenTypeString()) : QString()));
    // Fixed before CreateUI(), which sizes the panel and the layered layout from this widget's
    // size.
    setFixedSize(kWidth, kHeight);
    connect(this, &cSouthSetupFormHolder::AddToLayer, this, &cSouthSetupFormHolder::AddingToLayer);
    connect(this, &cSouthSetupFormHolder::RemoveFromLayer, this, &cSouthSetupFormHolder::RemovingFromLayer);
    CreateUI();
}

cSouthSetupFormHolder::~cSouthSetupFormHolder() = default;

void cSouthSetupFormHolder::CreateUI()
{
    const eTouchScreenType type = mOwner ? mOwner->GetTouchScreenType() : eTouchScreenProcessing;
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName("mPanel");
    mPanel->resize(size());
    mPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mPanel->SetTitle(tr("South Area Setup"), UBYTE(cScreenScaling::GetScalingFactor() * 36), Qt::Horizontal,
                     Qt::AlignCenter);

    auto* layout = new QVBoxLayout(mPanel);
    layout->setContentsMargins(4, 0, 4, 4);
    auto* titleRow = new QHBoxLayout();
    // The expanding spacer pushes the button to the right and holds the row at 36, the same
    // unscaled height as the title.
    titleRow->addItem(new QSpacerItem(0, 36, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName("mCloseButton");
    ApplySwitchStyleByName(mCloseButton, "MOMENTARY_RED");
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    mCloseButton->setFixedSize(55, 30);
    titleRow->addWidget(mCloseButton);
    layout->addLayout(titleRow);
    mForm = new cSouthSetupForm(type, mPanel);
    mForm->setObjectName("mSouthSetupForm");
    layout->addWidget(mForm, 1);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cSouthSetupFormHolder::Close);

    mLayout = new cLayeredWidgetLayout(cScreenScaling::GetScaledGeometry(0, 0, width(), height()), this);
    mLayout->SetBaseWidget(mPanel);
    cScreenScaling::ScaleWidget(this);

    mPopup = new cPopupMessage(this, tr("South Area Setup: Unsaved Changes"),
                               tr("Apply/Discard alterations or press Cancel to return."),
                               POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
    // Direct, so the unsaved mark is already set when the model's emit returns.
    connect(mForm->GetConfigModel(), &cSouthConfigModel::ConfigModelChanged, this,
            &cSouthSetupFormHolder::ConfigChangedSlot, Qt::DirectConnection);
    // Needed although resizeEvent() does the same: Qt holds back the resize event of a hidden
    // widget until it is shown, and Display() uses mScreenRect before show().
    SetLocation();
}

void cSouthSetupFormHolder::SetLocation()
{
    const double s = cScreenScaling::GetScalingFactor();
    // Centres the popup on the point 512, 384 of the unscaled screen. At factor 1 and 800 x 600
    // the corner is 112, 84; at factor 1.5 and 1200 x 900 it is 168, 126.
    mScreenRect = QRect(int(s * 512 - width() / 2), int(s * 384 - height() / 2.0), width(), height());
}

void cSouthSetupFormHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetLocation();
}

void cSouthSetupFormHolder::Link() { mForm->Link(); }
QList<cSouthConfigChange> cSouthSetupFormHolder::GetConfigChanges() const { return mForm->GetChanges(); }
QList<cSouthConfigBase*> cSouthSetupFormHolder::GetViewConfigList() const { return mForm->GetViewConfigList(); }
void cSouthSetupFormHolder::SetCurrentView(int index) { mForm->setCurrentView(index); }

void cSouthSetupFormHolder::Display()
{
    cSetupSwitchAccess* access = cSetupSwitchAccess::Instance();
    // The owner is tested first, so access is not claimed for a popup that cannot be shown. With
    // no access manager the popup opens without asking.
    if (!mOwner || (access && !access->RequestSetupAccess(SETUP_MODE_SOUTH_SETUP_FORM)))
        return;
    mDisplayed = true;
    mOwner->AddToGlobalLayer(this, mScreenRect, static_cast<eUILayer>(kLayer), true);
    show();
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PushOverrideHelpTag("SouthSetup");
}

void cSouthSetupFormHolder::Close()
{
    // Emitted before the flag is tested, so an edit that a directly connected listener completes
    // in response still counts as unsaved below.
    emit mForm->formAboutToClose();
    if (mUnsavedChanges) {
        if (cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
        if (mPopup) {
            // The popup stays open behind the question; closing goes on in PopupResult().
            mPopup->Display();
            return;
        }
        mForm->Reset();
    }
    ActionClose();
}

void cSouthSetupFormHolder::ActionClose()
{
    if (!mOwner)
        return;
    emit mForm->formClosed();
    mDisplayed = false;
    hide();
    mOwner->RemoveFromGlobalLayer(this);
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        access->CancelSetupAccess(SETUP_MODE_SOUTH_SETUP_FORM);
    if (cOverrideHelpTagHost* host = cOverrideHelpTagHost::Instance())
        host->PopOverrideHelpTag();
}

void cSouthSetupFormHolder::ForceCloseAndDestroy()
{
    // The test keeps the access release and the help tag pop paired with a Display() that took
    // effect. The object itself is not deleted.
    if (mDisplayed)
        ActionClose();
}

void cSouthSetupFormHolder::ExternalCloseRequest(QPoint Pos)
{
    // The position has to be in the coordinates of mScreenRect. With the corner at 112, 84 and 800
    // x 600, a press at x 911 is still inside and one at x 912 closes.
    if (!mScreenRect.contains(Pos))
        Close();
}

void cSouthSetupFormHolder::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mPopup)
        return;
    // Results other than these two change nothing, so the setup stays open with its edits.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        Apply();
    else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION)
        Cancel();
}

void cSouthSetupFormHolder::Apply()
{
    // Emitted before closing, while the edited list and its changes are still there for the
    // receiver to fetch.
    emit ConfigChanged(true);
    ActionClose();
}

void cSouthSetupFormHolder::Cancel()
{
    mForm->Reset();
    ActionClose();
}

void cSouthSetupFormHolder::ConfigChangedSlot(bool ApplyImmediately)
{
    // Set before the emit: a receiver that answers with AcknowledgeChanges() during it clears the
    // flag, and setting it afterwards would mark the applied list as unsaved again.
    mUnsavedChanges = true;
    if (ApplyImmediately)
        emit ConfigChanged(false);
}

void cSouthSetupFormHolder::AcknowledgeChanges(bool InformOthers)
{
    mUnsavedChanges = false;
    mForm->AcknowledgeChanges(InformOthers);
}

void cSouthSetupFormHolder::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    bool replaced = false;
    const sLayeredWidgetDetail detail = PutLayerRecord(mLayerRecords, widget, rect, layer, blocking, replaced);
    // A widget added a second time leaves the layout first, so that it is not held there twice.
    if (replaced)
        emit RemoveFromLayer(widget);
    emit AddToLayer(detail);
}

void cSouthSetupFormHolder::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    TakeLayerRecord(mLayerRecords, widget);
    emit RemoveFromLayer(widget);
    widget->hide();
    // Back under the holder, the widget is deleted with it unless it is given another parent.
    widget->setParent(this);
}

void cSouthSetupFormHolder::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, rect, layer, blocking);
}

void cSouthSetupFormHolder::RemoveFromGlobalLayer(QWidget* widget) { RemoveFromLocalLayer(widget); }

void cSouthSetupFormHolder::AddingToLayer(sLayeredWidgetDetail detail) { mLayout->AddToLayer(detail); }
void cSouthSetupFormHolder::RemovingFromLayer(QWidget* widget) { mLayout->RemoveFromLayer(widget); }
