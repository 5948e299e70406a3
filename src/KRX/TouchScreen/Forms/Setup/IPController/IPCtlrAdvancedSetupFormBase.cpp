/*
 * Carries what the advanced setup popups of the IP controller have in common: the function list,
 * the apply, cancel and close switches, the unsaved-changes popups, and showing and closing. A
 * derived form supplies its widgets through PanelUi and calls the creation steps in order: panel,
 * function list, function controls, then signals. Edits lead to UpdateIsDirtyState and picker
 * changes to UpdateApplyCancelEnabled. Apply stores the edits and ReloadStored drops them, while
 * Display and Close keep mDisplayed up to date.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupFormBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <iterator>

// Each form gives its own height and function position; the width is fixed. The 200-wide function
// box at x 159 is centred in the 518 pixels: 159 + 200 + 159.
void Ui_cIPCtlrAdvancedSetupFormBase::SetUpPanel(QWidget* form, const char* objectName, int height, int functionY,
                                                 int functionHeight)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(objectName));
    form->resize(518, height);
    form->setWindowTitle(QCoreApplication::translate(objectName, "Form"));
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 518, height);
    mFunctionComponent = new cLabeledComponent(mMainPanel);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->setGeometry(159, functionY, 200, functionHeight);
}

QWidget* Ui_cIPCtlrAdvancedSetupFormBase::CreateFrame(const char* name, int x, int y, int width, int height)
{
    auto* widget = new QWidget(mMainPanel);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

// Needs mMainPanel, so SetUpPanel comes first. Apply spans 140 to 240 and cancel 280 to 380,
// nearly centred in 518; close ends at 517, just inside the right edge.
void Ui_cIPCtlrAdvancedSetupFormBase::CreateSwitches(int y)
{
    auto button = [this](const char* name, int x, int top, int width) {
        auto* widget = new cSwitchWidget(mMainPanel);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(x, top, width, 30);
        return widget;
    };
    mApplySwitch = button("mApplySwitch", 140, y, 100);
    mCancelSwitch = button("mCancelSwitch", 280, y, 100);
    mCloseButton = button("mCloseButton", 457, 1, 60);
}

cIPCtlrAdvancedSetupFormBase::cIPCtlrAdvancedSetupFormBase(cFormBase* owner, bool mixRackSide, QWidget* parent)
    : QWidget(parent), mOwner(owner), mMixRackSide(mixRackSide)
{
    // Without a manager holder mManager is not set here, and HasInstance avoids asking for an
    // instance that does not exist.
    if (cUIManagerHolder::HasInstance())
        mManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
}

cIPCtlrAdvancedSetupFormBase::~cIPCtlrAdvancedSetupFormBase() = default;

QString cIPCtlrAdvancedSetupFormBase::Translate(const char* text) const
{
    // metaObject() is virtual, so the text is looked up under the derived form's class name.
    // Called from this class's own constructor it would give the base name instead.
    return QCoreApplication::translate(metaObject()->className(), text);
}

QString cIPCtlrAdvancedSetupFormBase::GetNamePrefix() const { return IPCtlrPopupPanel::NamePrefix(mMixRackSide); }

// Separate from InitFunctionControls, which places the list made here and so must come after it.
void cIPCtlrAdvancedSetupFormBase::CreateFunctionList()
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const Ui_cIPCtlrAdvancedSetupFormBase& ui = PanelUi();
    ui.mMainPanel->SetStyle("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    ui.mMainPanel->SetFont(fonts->mPanelTitleStyle);
    mFunctionList = IPCtlrPopupPanel::CreateFunctionList(mOwner, ui.mFunctionComponent);
}

void cIPCtlrAdvancedSetupFormBase::InitFunctionControls(const char* surfaceDriverName, const char* mixRackDriverName)
{
    const Ui_cIPCtlrAdvancedSetupFormBase& ui = PanelUi();
    ui.mFunctionComponent->Init(Translate("Function"), cTouchScreenFontManager::Instance()->mLabelStyle, mFunctionList,
                                2, LABEL_ABOVE);
    // The surface and mix rack versions of a form get different driver names, so the two can be
    // told apart.
    mFunctionListDriver =
        IPCtlrPopupPanel::CreateFunctionListDriver(mFunctionList, mMixRackSide ? mixRackDriverName : surfaceDriverName);
    IPCtlrPopupPanel::StyleApplyCancelClose(ui.mApplySwitch, ui.mCancelSwitch, ui.mCloseButton);
}

void cIPCtlrAdvancedSetupFormBase::CreateReceivePicker(const QString& name)
{
    // Static, so the array outlives the call: sChannelTypes is given a pointer to it and a count.
    static const eChannelStripType kReceiveTypes[] = {eMonoAuxChannelStrip,      eStereoAuxChannelStrip,
                                                      eMonoFXSendChannelStrip,   eStereoFXSendChannelStrip,
                                                      eMonoMatrixChannelStrip,   eStereoMatrixChannelStrip};
    mReceiveSelect = new cChannelSelectForm(mOwner, name, PanelUi().mReceiveChannelSelectFrame);
    mReceiveSelect->SetChannelTypes(sChannelTypes{kReceiveTypes, UWORD(std::size(kReceiveTypes))},
                                    Translate("Receive Channel Type"));
}

void cIPCtlrAdvancedSetupFormBase::CreatePopups()
{
    IPCtlrPopupPanel::CreateUnsavedChangesPopups(mOwner, this, mUnsavedPopup, mInvalidPopup);
}

// Call it once the list, switches and pickers exist. The switches act on Released, although the
// slots are named Pressed.
void cIPCtlrAdvancedSetupFormBase::ConnectPanelSignals(const QList<cChannelSelectForm*>& pickers)
{
    using tForm = cIPCtlrAdvancedSetupFormBase;
    const Ui_cIPCtlrAdvancedSetupFormBase& ui = PanelUi();
    connect(mFunctionList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::FunctionComboSelectionChanged);
    connect(ui.mApplySwitch, &cSwitchWidget::Released, this, &tForm::ApplySwitchPressed);
    connect(ui.mCancelSwitch, &cSwitchWidget::Released, this, &tForm::CancelSwitchPressed);
    connect(ui.mCloseButton, &cSwitchWidget::Released, this, &tForm::CloseButtonPressed);
    for (cChannelSelectForm* picker : pickers)
        connect(picker, &cChannelSelectForm::SelectionValidityChanged, this, &tForm::ChannelSelectionValidityChanged);
}

void cIPCtlrAdvancedSetupFormBase::DisconnectAllFormStateChanges() { IPCtlrPopupPanel::DisconnectAll(mFormConnections); }

QString cIPCtlrAdvancedSetupFormBase::LayerTitle() const
{
    // mLayer counts from 0 and the title from 1: layer 0 gives "Layer 1 - ", ready for the rest of
    // the title.
    return Translate("Layer ") + QString::number(int(mLayer) + 1) + " - ";
}

void cIPCtlrAdvancedSetupFormBase::ShowTitle(const QString& title)
{
    PanelUi().mMainPanel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                   Qt::AlignHCenter);
}

void cIPCtlrAdvancedSetupFormBase::ShowHideFrames(const QList<QWidget*>& frames)
{
    IPCtlrPopupPanel::ShowOnly(mAllFrames, frames);
}

void cIPCtlrAdvancedSetupFormBase::ChannelSelectionValidityChanged()
{
    // Checks the whole mValidating list again, because one picker turning valid says nothing about
    // the others.
    mValid = IPCtlrPopupPanel::AllSelectionsValid(mValidating);
    UpdateApplyCancelEnabled();
}

void cIPCtlrAdvancedSetupFormBase::FormControlsChanged() { UpdateIsDirtyState(); }

void cIPCtlrAdvancedSetupFormBase::ApplySwitchPressed() { Apply(); }

// Drops the edits but leaves the panel open; Close is what takes it away.
void cIPCtlrAdvancedSetupFormBase::Cancel() { ReloadStored(); }

void cIPCtlrAdvancedSetupFormBase::CancelSwitchPressed() { Cancel(); }

void cIPCtlrAdvancedSetupFormBase::Close()
{
    IPCtlrPopupPanel::Remove(mOwner, this);
    mDisplayed = false;
}

void cIPCtlrAdvancedSetupFormBase::ExternalCloseRequest(QPoint Pos)
{
    // Pos must be in the same coordinates as the rectangle Display stored. A press outside takes
    // the same route as the close button, not straight to Close.
    if (!mDisplayRect.contains(Pos))
        CloseButtonPressed();
}

void cIPCtlrAdvancedSetupFormBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // A positive answer counts only from the unsaved popup, since invalid edits cannot be applied.
    // A result not handled here leaves the edits and the panel as they are.
    if (popup == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE_ACTION) {
        Apply();
    } else if ((popup == mUnsavedPopup || popup == mInvalidPopup) && result == MESSAGE_RESULT_NEGATIVE_ACTION) {
        // Reloads before closing, so the discarded edits are not still in the controls at the next
        // Display.
        ReloadStored();
        Close();
    }
}

void cIPCtlrAdvancedSetupFormBase::Display()
{
    // The area the panel takes up is kept for ExternalCloseRequest to test presses against.
    mDisplayRect = IPCtlrPopupPanel::Show(mOwner, this);
    mDisplayed = true;
}
