/*
 * Edits the defaults held by a remote-controller manager, with two ways of saving. The key, PAFL
 * and shift controls write to the manager from their change slots, while the mix picker is
 * compared with the stored key and written when its choice is applied. The constructor builds the
 * widgets, loads the stored values and only then connects the signals, so loading does not run the
 * slots that write. Closing goes through CheckClose, which may show a popup; the answer reaches
 * ActionPopupResult, which sets mClosingConfirmed and emits RequestClose so that the next
 * CheckClose passes. Without a manager the form still opens, but nothing is stored.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace IPCtlrQuickSetupOptionsFormLocal {
// The position here is the row in both key lists, so the order decides what a row means. PAFL is
// row 4 on the surface and row 2 on the mix rack, whose list has no Sel or Mix.
const QList<eSoftFunction> kSurfaceFunctions = {
    eSoftFunctionUnused,   eSoftFunctionMute,       eSoftFunctionSel,         eSoftFunctionMix,
    eSoftFunctionPAFL,     eSoftFunctionTalkbackAssign, eSoftFunctionLevelUp, eSoftFunctionLevelDown,
    eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown};
const QList<eSoftFunction> kMixRackFunctions = {
    eSoftFunctionUnused,   eSoftFunctionMute,     eSoftFunctionPAFL,        eSoftFunctionTalkbackAssign,
    eSoftFunctionLevelUp,  eSoftFunctionLevelDown, eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown};
// The main strip is offered like the other types, although the manager may hold the main mix as an
// empty key; ShowStoredMix and SelectedMix translate between the two.
const eChannelStripType kMixTypes[] = {eMainChannelStrip,       eMonoAuxChannelStrip,    eStereoAuxChannelStrip,
                                       eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eMonoMatrixChannelStrip,
                                       eStereoMatrixChannelStrip};
// Highest number shown to the user. The editor runs from 1 to 10 while the manager holds 0 to 9.
constexpr UWORD kPAFLNumbers = 10;
const char* const kStyleSheet = "background-color: rgb(220, 180, 255);";
} // namespace IPCtlrQuickSetupOptionsFormLocal

// All places and sizes here are unscaled; the constructor scales the whole tree once the remaining
// widgets exist.
void Ui_cIPCtlrQuickSetupOptionsForm::setupUi(QWidget* form)
{
    using namespace IPCtlrQuickSetupOptionsFormLocal;
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrQuickSetupOptionsForm"));
    form->resize(563, 474);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrQuickSetupOptionsForm", "Form"));
    mMixPanel = new cStyledPanel(form);
    mMixPanel->setObjectName(QStringLiteral("mMixPanel"));
    mMixPanel->setGeometry(20, 50, 521, 151);
    mChannelSelectFrame = new QWidget(mMixPanel);
    mChannelSelectFrame->setObjectName(QStringLiteral("mChannelSelectFrame"));
    mChannelSelectFrame->setGeometry(30, 20, 478, 65);
    mMixApplySwitch = new cSwitchWidget(mMixPanel);
    mMixApplySwitch->setObjectName(QStringLiteral("mMixApplySwitch"));
    mMixApplySwitch->setGeometry(140, 100, 100, 30);
    mMixCancelSwitch = new cSwitchWidget(mMixPanel);
    mMixCancelSwitch->setObjectName(QStringLiteral("mMixCancelSwitch"));
    mMixCancelSwitch->setGeometry(280, 100, 100, 30);
    mSoftControlsPanel = new cStyledPanel(form);
    mSoftControlsPanel->setObjectName(QStringLiteral("mSoftControlsPanel"));
    mSoftControlsPanel->setGeometry(20, 210, 521, 251);
    // The holders are children of mSoftControlsPanel, so the panel must exist first and the
    // positions count from its corner, not the form's.
    auto component = [this](const char* name, int x, int y, int w, int h) {
        auto* holder = new cLabeledComponent(mSoftControlsPanel);
        holder->setObjectName(QString::fromLatin1(name));
        holder->setGeometry(x, y, w, h);
        holder->setStyleSheet(QString::fromLatin1(kStyleSheet));
        return holder;
    };
    mUpperKeysLabeledComponent = component("mUpperKeysLabeledComponent", 170, 20, 180, 60);
    mPAFLNumberComponent = component("mPAFLNumberComponent", 380, 60, 100, 65);
    mLowerKeysLabeledComponent = component("mLowerKeysLabeledComponent", 170, 100, 180, 60);
    mCCLabeledComponent = component("mCCLabeledComponent", 170, 180, 180, 60);
}

cIPCtlrQuickSetupOptionsForm::cIPCtlrQuickSetupOptionsForm(bool mixRackSide, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cIPCtlrQuickSetupOptionsForm), mMixRackSide(mixRackSide)
{
    using namespace IPCtlrQuickSetupOptionsFormLocal;
    // Without the holder mManager stays null, which is why later code tests it before each use.
    if (cUIManagerHolder::HasInstance())
        mManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
    // Must be set before CreateUI, which fills the key lists from it.
    mFunctions = mixRackSide ? kMixRackFunctions : kSurfaceFunctions;
    CreateUI();
    InitialiseSoftControlsPanelWidgets();
    // Comes after the initial values are in, otherwise setting the lists' rows would run the
    // change slots and write to the manager.
    ConnectSignals();
    // Comes after CreateUI so that the fixed sizes set there are scaled too. The popups are
    // created afterwards and are not among the children met here.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
}

// The struct of widget pointers has no Qt parent, so it is deleted by hand. The widgets it points
// to belong to the form's child tree, and Qt destroys them.
cIPCtlrQuickSetupOptionsForm::~cIPCtlrQuickSetupOptionsForm() { delete mUi; }

// Builds an empty list inside `holder` and hands its driver back through the last parameter. The
// caller must add the rows and call UpdateList.
cListSelectionWidget* cIPCtlrQuickSetupOptionsForm::MakeList(cLabeledComponent* holder, const QString& label,
                                                             const char* driverName,
                                                             cListboxControlDriverWrapper*& driver)
{
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(holder);
    list->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
               fonts->mListPopupStyle);
    list->setFixedSize(180, 35);
    holder->Init(label, fonts->mLabelStyle, list, 2, LABEL_ABOVE);
    driver = new cListboxControlDriverWrapper(
        list->GetUserControl(), driverName,
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
        cListboxControlDriverWrapper::SWITCH_DRIVER);
    return list;
}

void cIPCtlrQuickSetupOptionsForm::CreateUI()
{
    using namespace IPCtlrQuickSetupOptionsFormLocal;
    mUi->setupUi(this);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMixPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mMixSelect = new cChannelSelectForm(
        this, mMixRackSide ? "IPCtlr StageBox UI Mix Chan Form" : "IPCtlr Surface UI Mix Chan Form",
        mUi->mChannelSelectFrame);
    mMixSelect->setObjectName(mMixRackSide ? "IPCtlr StageBox UI Mix Chan Form" : "IPCtlr Surface UI Mix Chan Form");
    // The type table has static storage, so the pointer passed here stays valid, and the count
    // follows the table when an entry is added.
    mMixSelect->SetChannelTypes(sChannelTypes{kMixTypes, UWORD(sizeof(kMixTypes) / sizeof(kMixTypes[0]))},
                                tr("Mix Channel Type"));
    const struct {
        cSwitchWidget* mSwitch;
        const char* mStyle;
        const char* mLabel;
    } mixButtons[] = {{mUi->mMixApplySwitch, "MOMENTARY_GREEN", "Apply"},
                      {mUi->mMixCancelSwitch, "MOMENTARY_RED", "Cancel"}};
    for (const auto& button : mixButtons) {
        button.mSwitch->SetStyle(button.mStyle, false);
        button.mSwitch->SetFonts(fonts->mButtonStyle, fonts->mButtonStyle);
        button.mSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", button.mLabel, "Button label"));
    }
    // The picker's signals are not connected yet, so the switches and the number box are brought
    // into line by hand here.
    ShowStoredMix();
    UpdateMixPanelSwitches();
    // The main mix is chosen by type alone, so its number box is disabled.
    mMixSelect->DisableChannelNumberBox(mMixSelect->GetSelectedChannelStripKey().mType == eMainChannelStrip);
    UpdateMixPanelSwitches();

    mUi->mSoftControlsPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    const char* side = mMixRackSide ? "StageBox" : "Surface";
    // Kept in named variables so that the pointers from constData stay valid through the MakeList
    // calls below.
    const QByteArray upperName = QByteArray("IPCtlr ") + side + " UI Upper Key Function Select";
    const QByteArray lowerName = QByteArray("IPCtlr ") + side + " UI Lower Key Function Select";
    const QByteArray shiftName = QByteArray("IPCtlr ") + side + " UI CC Shift Function Select";
    mUpperList = MakeList(mUi->mUpperKeysLabeledComponent, tr("Upper Strip Key Function"), upperName.constData(),
                          mUpperDriver);
    mLowerList = MakeList(mUi->mLowerKeysLabeledComponent, tr("Lower Strip Key Function"), lowerName.constData(),
                          mLowerDriver);
    // Both lists get their rows in the order of mFunctions, which the change slots rely on to turn
    // a row back into a function. UpdateList follows once all rows are queued.
    for (cListSelectionWidget* list : {mUpperList, mLowerList}) {
        for (eSoftFunction function : mFunctions)
            list->AddItemLater(cProjectUIUtility::GetSoftkeyFunctionName(function), true);
        list->UpdateList();
    }
    // On the surface side this block is skipped, so mPAFLNumber and mPAFLDriver stay null there.
    if (mMixRackSide) {
        mPAFLNumber = new cValueWidget(mUi->mPAFLNumberComponent);
        mPAFLNumber->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
        mPAFLNumber->setFixedSize(80, 40);
        mUi->mPAFLNumberComponent->Init(QCoreApplication::translate("cUICommonTr", "PAFL Number"), fonts->mLabelStyle,
                                        mPAFLNumber, 2, LABEL_ABOVE);
        mPAFLDriver = new cUserControlDriverWrapper(
            &FORMAT_NO_UNITS, mPAFLNumber, "IPCtlr SoftKey Form PAFL Edit", 1, kPAFLNumbers, false,
            cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
            cUserControl::LINEAR_DELTA);
        mPAFLNumber->ConnectToValueInterpreter(mPAFLDriver->GetValueInterpreter());
        // A starting value only. Nothing listens yet, so it does not reach the manager;
        // CheckForPAFLSelection posts the stored number when PAFL is chosen.
        mPAFLDriver->PostContinuousControllerValue(1);
    }
    mUi->mPAFLNumberComponent->hide();
    mShiftList = MakeList(mUi->mCCLabeledComponent, tr("Rotary Shift Function"), shiftName.constData(), mShiftDriver);
    // The row is cast directly to and from eIPControllerCCShiftFunction, unlike the key lists,
    // which go through mFunctions. New rows must therefore follow the enum's order and values.
    mShiftList->AddItemLater(cIPCtlrUIUtility::GetCCShiftFunctionName(eIPCtlrCCShiftUnused), true);
    mShiftList->AddItemLater(cIPCtlrUIUtility::GetCCShiftFunctionName(eIPCtlrCCShiftPan), true);
    mShiftList->UpdateList();
    // The list is only disabled here; SelectedUnitChanged hides its whole component when it runs
    // with this model.
    if (mManager && mManager->GetModel() == eIPControllerLumo8)
        mShiftList->setEnabled(false);
    mCloseSwitch = new cSwitchWidget(this);
    mCloseSwitch->setObjectName(QStringLiteral("mCloseSwitch"));
    mCloseSwitch->setFixedSize(55, 30);
    // Uses the unscaled form width: 563 - 56 gives x = 507, and a width of 55 leaves one pixel
    // free at the right edge.
    mCloseSwitch->move(width() - 56, 1);
    mCloseSwitch->SetMomentary(true);
    ApplySwitchStyleByName(mCloseSwitch, "MOMENTARY_RED");
    mCloseSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    // Signal to signal: the switch only passes the request on, and the check for unsaved changes
    // is left to CheckClose.
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cIPCtlrQuickSetupOptionsForm::RequestClose);
}

void cIPCtlrQuickSetupOptionsForm::InitialiseSoftControlsPanelWidgets()
{
    // Row 0 is the unused function on both sides. It stays selected when there is no manager or
    // when the stored function is not offered on this side.
    mUpperList->SetCurrentIndex(0);
    mLowerList->SetCurrentIndex(0);
    if (!mManager)
        return;
    // indexOf gives -1 for a function missing from the list, such as Sel on the mix rack, and the
    // row is then left alone.
    const int upper = mFunctions.indexOf(mManager->GetDefaultUpperSoftKeyFunction());
    const int lower = mFunctions.indexOf(mManager->GetDefaultLowerSoftKeyFunction());
    if (upper >= 0)
        mUpperList->SetCurrentIndex(upper);
    if (lower >= 0)
        mLowerList->SetCurrentIndex(lower);
    // Called by hand because the lists' change signals are not connected yet.
    CheckForPAFLSelection();
    mShiftList->SetCurrentIndex(int(mManager->GetDefaultCCShiftFunction()));
}

void cIPCtlrQuickSetupOptionsForm::ConnectSignals()
{
    using tForm = cIPCtlrQuickSetupOptionsForm;
    if (mManager) {
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &tForm::SelectedUnitChanged);
        connect(mManager, &cIPCtlrUIManager::MixChannelChanged, this, &tForm::DefaultMixChangedSlot);
    }
    connect(mMixSelect, &cChannelSelectForm::SelectionValidityChanged, this, &tForm::UpdateMixPanelSwitches);
    // A number chosen in the picker changes the panel too.
    connect(mMixSelect, &cChannelSelectForm::SelectedChannelStripKeyChanged, this, &tForm::UpdateMixPanelSwitches);
    connect(mMixSelect, &cChannelSelectForm::SelectedTypeChanged, this, &tForm::SelectedMixChannelTypeChanged);
    connect(mUi->mMixApplySwitch, &cSwitchWidget::Released, this, &tForm::MixApplySwitchPressed);
    connect(mUi->mMixCancelSwitch, &cSwitchWidget::Released, this, &tForm::MixCancelSwitchPressed);
    connect(mUpperList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::UpperKeyFunctionChanged);
    connect(mLowerList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::LowerKeyFunctionChanged);
    // The driver exists on the mix rack side only.
    if (mPAFLDriver)
        connect(mPAFLDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &tForm::PAFLNumberChanged);
    connect(mShiftList, &cListSelectionWidget::CurrentIndexChanged, this, &tForm::CCShiftFunctionChanged);
}

// Both popups report to ActionPopupResult, which tells them apart by pointer. The invalid one has
// no Apply, since an invalid selection cannot be stored.
void cIPCtlrQuickSetupOptionsForm::CreatePopups()
{
    mUnsavedPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                      tr("Apply/Discard alterations or press Cancel to return."),
                                      POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
    mInvalidPopup = new cPopupMessage(this, tr("Invalid Unsaved Changes"),
                                      tr("Discard alterations or press Cancel to return."),
                                      POPUP_BUTTONS_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
}

void cIPCtlrQuickSetupOptionsForm::ShowStoredMix()
{
    sChannelStripKey stored = mManager ? mManager->GetMixChannelKey() : sChannelStripKey();
    // An empty key stands for the main mix and is shown as Main with number 0. Without a manager
    // the default key takes the same path if it is empty.
    if (stored.mType == eNoChannelStrip && stored.mNumber == 0)
        stored = sChannelStripKey(eMainChannelStrip, 0);
    mMixSelect->SetSelectedChannelStripKey(stored);
}

sChannelStripKey cIPCtlrQuickSetupOptionsForm::SelectedMix() const
{
    const sChannelStripKey selected = mMixSelect->GetSelectedChannelStripKey();
    // The reverse of ShowStoredMix: Main goes back to the manager as a default key, whatever
    // number the picker holds.
    return selected.mType == eMainChannelStrip ? sChannelStripKey() : selected;
}

bool cIPCtlrQuickSetupOptionsForm::IsMixPanelDirty() const
{
    const sChannelStripKey stored = mManager ? mManager->GetMixChannelKey() : sChannelStripKey();
    const sChannelStripKey selected = mMixSelect->GetSelectedChannelStripKey();
    // An empty stored key and a selected Main mean the same mix although the keys differ, so this
    // pair must be caught before the plain comparison. With an empty stored key, a selected aux
    // still counts as a change.
    if (stored.mType == eNoChannelStrip && stored.mNumber == 0 && selected.mType == eMainChannelStrip)
        return false;
    return !(stored == selected);
}

void cIPCtlrQuickSetupOptionsForm::UpdateMixPanelSwitches()
{
    const bool dirty = IsMixPanelDirty();
    // Apply needs a change that is also valid. Cancel needs only a change, so the user can always
    // get back from an invalid selection.
    mUi->mMixApplySwitch->setEnabled(dirty && mMixSelect->IsSelectionValid());
    mUi->mMixCancelSwitch->setEnabled(dirty);
}

void cIPCtlrQuickSetupOptionsForm::MixApplySwitchPressed()
{
    if (mManager)
        mManager->SetMixChannelKey(SelectedMix());
    // Compares with the manager again instead of assuming the new key was taken.
    UpdateMixPanelSwitches();
}

// The switches are not refreshed here; that is left to the picker signals connected in
// ConnectSignals.
void cIPCtlrQuickSetupOptionsForm::MixCancelSwitchPressed() { ShowStoredMix(); }

// Follows a change of the stored mix wherever it was made. A choice not yet applied is replaced:
// with one aux selected and another newly stored, the picker moves to the stored one.
void cIPCtlrQuickSetupOptionsForm::DefaultMixChangedSlot(sChannelStripKey MixKey)
{
    if (MixKey.mType == eNoChannelStrip && MixKey.mNumber == 0)
        MixKey = sChannelStripKey(eMainChannelStrip, 0);
    mMixSelect->SetSelectedChannelStripKey(MixKey);
    UpdateMixPanelSwitches();
}

void cIPCtlrQuickSetupOptionsForm::SelectedMixChannelTypeChanged(eChannelStripType MixChannelType)
{
    mMixSelect->DisableChannelNumberBox(MixChannelType == eMainChannelStrip);
}

// One PAFL number serves both keys, so both lists are read and the component shows if either is
// set to PAFL.
void cIPCtlrQuickSetupOptionsForm::CheckForPAFLSelection()
{
    const auto selected = [this](cListSelectionWidget* list) {
        const int index = list->CurrentIndex();
        // A list without a current row gives -1, which counts as unused instead of indexing
        // outside mFunctions.
        return index >= 0 && index < mFunctions.size() ? mFunctions[index] : eSoftFunctionUnused;
    };
    if (selected(mUpperList) == eSoftFunctionPAFL || selected(mLowerList) == eSoftFunctionPAFL) {
        mUi->mPAFLNumberComponent->show();
        // The manager counts from 0 and the editor from 1, so a stored 3 is shown as 4. If this
        // brings back a change signal, PAFLNumberChanged turns 4 into 3 again and the stored
        // number is unchanged.
        if (mPAFLDriver && mManager)
            mPAFLDriver->PostContinuousControllerValue(UWORD(mManager->GetPAFLNumber() + 1));
    } else {
        mUi->mPAFLNumberComponent->hide();
    }
}

void cIPCtlrQuickSetupOptionsForm::UpperKeyFunctionChanged()
{
    // Done before the range check, so the PAFL component is updated even when no function can be
    // stored.
    CheckForPAFLSelection();
    const int index = mUpperList->CurrentIndex();
    // The row is turned into a function through this side's own list, and the side is passed along
    // with it.
    if (mManager && index >= 0 && index < mFunctions.size())
        mManager->SetDefaultUpperSoftKeyFunction(mFunctions[index], mMixRackSide);
}

void cIPCtlrQuickSetupOptionsForm::LowerKeyFunctionChanged()
{
    CheckForPAFLSelection();
    const int index = mLowerList->CurrentIndex();
    // As for the upper key, a row outside mFunctions stores nothing.
    if (mManager && index >= 0 && index < mFunctions.size())
        mManager->SetDefaultLowerSoftKeyFunction(mFunctions[index], mMixRackSide);
}

void cIPCtlrQuickSetupOptionsForm::PAFLNumberChanged()
{
    if (!mPAFLDriver || !mManager)
        return;
    const UWORD value = mPAFLDriver->GetValueInterpreter()->GetCurrentValue();
    // Turns the shown 1 to 10 into 0 to 9. A 0 stays 0, since subtracting from it would wrap to
    // 255 in a UBYTE.
    mManager->SetPAFLNumber(UBYTE(value > 0 ? value - 1 : 0));
}

void cIPCtlrQuickSetupOptionsForm::CCShiftFunctionChanged()
{
    // A row of -1 means no selection and must not be cast to the enum.
    if (mManager && mShiftList->CurrentIndex() >= 0)
        mManager->SetDefaultCCShiftFunction(eIPControllerCCShiftFunction(mShiftList->CurrentIndex()));
}

void cIPCtlrQuickSetupOptionsForm::SelectedUnitChanged()
{
    if (!mManager)
        return;
    switch (mManager->GetModel()) {
    case eIPControllerLumo6:
        // Undoes both effects of the other model: the hidden component and the list that CreateUI
        // may have disabled.
        mUi->mCCLabeledComponent->show();
        mShiftList->setEnabled(true);
        break;
    case eIPControllerLumo8:
        mUi->mCCLabeledComponent->hide();
        break;
    default:
        QZ_ERROR("Invalid Manager type");
        break;
    }
}

// Validity is tested separately because an invalid selection blocks closing even when it matches
// the stored key.
bool cIPCtlrQuickSetupOptionsForm::CanClose() { return !IsMixPanelDirty() && mMixSelect->IsSelectionValid(); }

bool cIPCtlrQuickSetupOptionsForm::CheckClose()
{
    if (mClosingConfirmed || CanClose()) {
        // The confirmation is good for one close; the next attempt is checked afresh.
        mClosingConfirmed = false;
        return true;
    }
    (mMixSelect->IsSelectionValid() ? mUnsavedPopup : mInvalidPopup)->Display();
    // Refuses for now. The popup's answer arrives later in ActionPopupResult, which asks for the
    // close again.
    return false;
}

void cIPCtlrQuickSetupOptionsForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // Any result not matched below, such as Cancel, changes nothing and leaves the form open.
    if (source == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE_ACTION) {
        MixApplySwitchPressed();
        // Set before the signal, because a directly connected receiver may call CheckClose while
        // the emit is still running.
        mClosingConfirmed = true;
        emit RequestClose();
    } else if ((source == mUnsavedPopup || source == mInvalidPopup) && result == MESSAGE_RESULT_NEGATIVE_ACTION) {
        // Puts the stored mix back first, so a discarded choice is not still there if the form is
        // shown again.
        ShowStoredMix();
        mClosingConfirmed = true;
        emit RequestClose();
    }
}

// Drops a confirmation that no CheckClose used up, so that it cannot let a later close through
// unasked.
void cIPCtlrQuickSetupOptionsForm::HasBeenClosed() { mClosingConfirmed = false; }
