/*
 * Fills the panel for one controller from its stored setting and builds a new setting from what
 * the user picks. A press on a controller fixes the layer and index, rebuilds the function list
 * and loads the stored copy; the chosen function then decides which channel pickers show and must
 * be valid. Changes lead to a fresh comparison of the built setting with the stored one, which
 * drives the Apply and Cancel switches. The function must be selected before channel keys are set,
 * because the selection gives the pickers their channel types. A null manager is tolerated
 * throughout.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace IPCtlrContinuousControllerAdvancedSetupFormLocal {
using tFunction = eIPCtlrContinuousControllerFunction;
// The order matters: rows of the function list follow it, and kRotaryFunctions takes its first
// seven entries by position.
const QList<tFunction> kFaderFunctions = {eIPCtlrCCUnused,        eIPCtlrCCInputLevel,     eIPCtlrCCMixLevel,
                                          eIPCtlrCCDCALevel,      eIPCtlrCCAuxSendLevel,   eIPCtlrCCFXSendLevel,
                                          eIPCtlrCCMatrixSendLevel, eIPCtlrCCPan,          eIPCtlrCCAuxSendPan,
                                          eIPCtlrCCFXSendPan,     eIPCtlrCCMatrixSendPan};
// Entries 0 to 6, from unused to the matrix send level, so no pan function. A new level function
// must go in before eIPCtlrCCPan and the 7 must grow with it.
const QList<tFunction> kRotaryFunctions = kFaderFunctions.mid(0, 7);
const QList<tFunction> kShiftFunctions = {eIPCtlrCCUnused, eIPCtlrCCPan, eIPCtlrCCAuxSendPan, eIPCtlrCCFXSendPan,
                                          eIPCtlrCCMatrixSendPan};
// Indexes 0 to 5 are the plain rotaries; from 6 on an index means a rotary with Shift held.
constexpr int kLumo6Rotaries = 6;

const eChannelStripType kInputLevel[] = {eInputChannelStrip, eFXReturnChannelStrip};
const eChannelStripType kMixLevel[] = {eMonoGroupChannelStrip,    eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                       eStereoAuxChannelStrip,    eMonoFXSendChannelStrip,  eStereoFXSendChannelStrip,
                                       eMonoMatrixChannelStrip,   eStereoMatrixChannelStrip, eMainChannelStrip,
                                       eMonoWedgeChannelStrip,    eStereoIEMChannelStrip};
const eChannelStripType kSendToAux[] = {eInputChannelStrip, eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                        eFXReturnChannelStrip};
const eChannelStripType kSendToMatrix[] = {eMainChannelStrip, eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                           eMonoAuxChannelStrip, eStereoAuxChannelStrip};
const eChannelStripType kPan[] = {eInputChannelStrip, eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                  eFXReturnChannelStrip};
// In this table and the next two the stereo type must stay at index 1, because the send pan
// functions pick it by that index.
const eChannelStripType kAuxes[] = {eMonoAuxChannelStrip, eStereoAuxChannelStrip};
const eChannelStripType kFXSends[] = {eMonoFXSendChannelStrip, eStereoFXSendChannelStrip};
const eChannelStripType kMatrices[] = {eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};
// The result points into the array given and copies nothing, so the array must outlive its use;
// the tables above last for the whole run.
template <size_t N> sChannelTypes Types(const eChannelStripType (&types)[N]) { return sChannelTypes{types, UWORD(N)}; }
// Wraps a single type as a list of one. It keeps the address of its argument, so pass a table
// element and not a temporary.
sChannelTypes One(const eChannelStripType& type) { return sChannelTypes{&type, 1}; }
} // namespace IPCtlrContinuousControllerAdvancedSetupFormLocal

// The single channel picker and the send picker share the same rectangle, since a function uses
// one or the other; the receive picker sits 80 units lower, below the send picker.
void Ui_cIPCtlrContinuousControllerAdvancedSetupForm::setupUi(QWidget* form)
{
    SetUpPanel(form, "cIPCtlrContinuousControllerAdvancedSetupForm", 380, 70, 55);
    mChannelSelectFrame = CreateFrame("mChannelSelectFrame", 34, 150, 478, 65);
    mSendChannelSelectFrame = CreateFrame("mSendChannelSelectFrame", 34, 150, 478, 65);
    mReceiveChannelSelectFrame = CreateFrame("mReceiveChannelSelectFrame", 34, 230, 478, 65);
    CreateSwitches(340);
}

// Without a manager mModel keeps its Lumo6 default. mBlank is a default setting kept only to
// recognise a stored setting that is unused.
cIPCtlrContinuousControllerAdvancedSetupForm::cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* owner,
                                                                                           bool mixRackSide,
                                                                                           QWidget* parent)
    : cIPCtlrAdvancedSetupFormBase(owner, mixRackSide, parent), mUi(new Ui_cIPCtlrContinuousControllerAdvancedSetupForm),
      mBlank(std::make_unique<cIPCtlrContinuousControllerSetting>())
{
    if (mManager)
        mModel = mManager->GetModel();
    CreateUI();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignals();
}

cIPCtlrContinuousControllerAdvancedSetupForm::~cIPCtlrContinuousControllerAdvancedSetupForm() { delete mUi; }

// setupUi has to run first, as the pickers are created inside its frames. The frames start with
// none requested, until a function is chosen.
void cIPCtlrContinuousControllerAdvancedSetupForm::CreateUI()
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormLocal;
    mUi->setupUi(this);
    CreateFunctionList();
    InitFunctionControls("IPCtlr Surface UI CC Function Select Adv Form", "IPCtlr StageBox UI CC Function Select Adv Form");
    const QString prefix = GetNamePrefix();
    mChannelSelect = new cChannelSelectForm(mOwner, prefix + "CCAdvForm Chan", mUi->mChannelSelectFrame);
    mSendSelect = new cChannelSelectForm(mOwner, prefix + "CCAdvForm Send", mUi->mSendChannelSelectFrame);
    CreateReceivePicker(prefix + "CCAdvForm Receive");
    mAllFrames = {mUi->mChannelSelectFrame, mUi->mSendChannelSelectFrame, mUi->mReceiveChannelSelectFrame};
    ShowHideFrames({});
}

void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectSignals()
{
    using tForm = cIPCtlrContinuousControllerAdvancedSetupForm;
    ConnectPanelSignals({mChannelSelect, mSendSelect, mReceiveSelect});
    if (mManager)
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &tForm::SelectedUnitChangedSlot);
    ConnectAllFormStateChanges();
}

// Old connections are dropped first, so a repeated call cannot make one change arrive twice.
// SetUIFromSetting and ResetAllForms rely on this call to end their silent section.
void cIPCtlrContinuousControllerAdvancedSetupForm::ConnectAllFormStateChanges()
{
    DisconnectAllFormStateChanges();
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        mFormConnections << connect(picker, &cChannelSelectForm::FormControlsChanged, this,
                                    &cIPCtlrContinuousControllerAdvancedSetupForm::FormControlsChanged);
}

// Only the model is taken over here; the function list is rebuilt for it at the next
// ContinuousControllerWidgetPressed.
void cIPCtlrContinuousControllerAdvancedSetupForm::SelectedUnitChangedSlot()
{
    if (mManager)
        mModel = mManager->GetModel();
}

// Numbers are shown from one. On a Lumo8 index 0 gives "Fader 1"; on a Lumo6 index 5 gives "Rotary
// 6" and index 6 gives "Rotary (Shift) 1", as 6 - 5 = 1. For another model the layer title alone
// is returned.
QString cIPCtlrContinuousControllerAdvancedSetupForm::GetSelectedCCLabelString() const
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormLocal;
    const QString title = LayerTitle();
    const eIPControllerManagerType model = mManager ? mManager->GetModel() : eIPControllerManagerType(2);
    if (model == eIPControllerLumo8)
        return title + tr("Fader ") + QString::number(int(mController) + 1);
    if (model == eIPControllerLumo6) {
        if (mController < kLumo6Rotaries)
            return title + tr("Rotary ") + QString::number(int(mController) + 1);
        return title + tr("Rotary ") + tr("(Shift) ") + QString::number(int(mController) - 5);
    }
    QZ_ERROR("Invalid manager type");
    return title;
}

// Layer and index are stored before anything else because the title and ReloadStored both read
// them. With an unknown model the function list stays empty, so CurrentFunction reports unused and
// no stored setting is loaded.
void cIPCtlrContinuousControllerAdvancedSetupForm::ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex)
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormLocal;
    mLayer = layerIndex;
    mController = ccIndex;
    ShowTitle(GetSelectedCCLabelString());
    {
        // Emptying the list is no choice of function.
        const QSignalBlocker block(mFunctionList);
        mFunctionList->RemoveAllItems();
    }
    mFunctions.clear();
    if (mModel == eIPControllerLumo8)
        mFunctions = kFaderFunctions;
    else if (mModel == eIPControllerLumo6)
        mFunctions = ccIndex < kLumo6Rotaries ? kRotaryFunctions : kShiftFunctions;
    else {
        QZ_ERROR("Invalid Manager type");
        return;
    }
    {
        // Filling the list is no choice either. Row i must name mFunctions[i], since
        // CurrentFunction turns the row back into a function by that index.
        const QSignalBlocker block(mFunctionList);
        for (tFunction function : mFunctions)
            mFunctionList->AddItemLater(cIPCtlrUIUtility::GetContinuousControllerFunctionName(function), true);
        mFunctionList->UpdateList();
    }
    // Comes last because it looks up the stored function in the list just filled.
    ReloadStored();
}

// Finds the row by function, as the same function has different rows: eIPCtlrCCPan is row 7 for a
// fader but row 1 for a shifted rotary. If the list lacks it, as for pan on a plain rotary, the
// list and pickers stay as they are.
void cIPCtlrContinuousControllerAdvancedSetupForm::SelectFunctionInList(eIPCtlrContinuousControllerFunction function)
{
    const int index = mFunctions.indexOf(function);
    if (index < 0)
        return;
    mFunctionList->SetCurrentIndex(index);
    // Called directly so that the pickers are set up even when the row was already current and the
    // list has no change to report.
    FunctionComboSelectionChanged(index);
}

eIPCtlrContinuousControllerFunction cIPCtlrContinuousControllerAdvancedSetupForm::CurrentFunction() const
{
    // With no entry selected (a stored function the list does not offer) the
    // controller reads as unused: nothing past the list is ever read.
    const int index = mFunctionList->CurrentIndex();
    return index >= 0 && index < mFunctions.size() ? mFunctions[index] : eIPCtlrCCUnused;
}

// Loads a setting into the controls without reacting to each picker on the way: the pickers are
// disconnected first, and the comparison runs once at the end. A setting whose channels are not
// visible is shown as unused.
void cIPCtlrContinuousControllerAdvancedSetupForm::SetUIFromSetting(const cIPCtlrContinuousControllerSetting* setting)
{
    DisconnectAllFormStateChanges();
    const eIPCtlrContinuousControllerFunction function = setting->GetFunction();
    // Must precede the picker calls below, since it sets the channel types in which the stored
    // keys are then selected.
    SelectFunctionInList(function);
    if (!cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(setting)) {
        SelectFunctionInList(eIPCtlrCCUnused);
    } else {
        switch (function) {
        case eIPCtlrCCAuxSendLevel:
        case eIPCtlrCCFXSendLevel:
        case eIPCtlrCCMatrixSendLevel:
        case eIPCtlrCCAuxSendPan:
        case eIPCtlrCCFXSendPan:
        case eIPCtlrCCMatrixSendPan:
            // For sends the channel strip key is the sending side and the receive key the
            // destination, in the same order BuildNewSettingFromUI uses.
            mSendSelect->SetSelectedChannelStripKey(setting->GetChannelStripKey());
            mReceiveSelect->SetSelectedChannelStripKey(setting->GetReceiveChannelStripKey());
            break;
        case eIPCtlrCCInputLevel:
        case eIPCtlrCCMixLevel:
        case eIPCtlrCCDCALevel:
        case eIPCtlrCCPan:
        case eIPCtlrCCGain:
            mChannelSelect->SetSelectedChannelStripKey(setting->GetChannelStripKey());
            break;
        case eIPCtlrCCUnused:
            break;
        default:
            QZ_ERROR("Unknown CC function: %d", int(function));
            break;
        }
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

// Sets up the pickers for the current function. The row is read again through CurrentFunction
// instead of from Index, so a direct call and a list signal act alike. For unused, both the frames
// and mValidating stay empty.
void cIPCtlrContinuousControllerAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    using namespace IPCtlrContinuousControllerAdvancedSetupFormLocal;
    Q_UNUSED(Index);
    mValidating.clear();
    const QString title = tr("Channel Type");
    const eIPCtlrContinuousControllerFunction function = CurrentFunction();
    const Ui_cIPCtlrContinuousControllerAdvancedSetupForm& ui = *mUi;
    QList<QWidget*> frames;
    // Frames and mValidating are set together, so the pickers shown are the ones whose selection
    // counts for validity.
    auto channel = [&](const sChannelTypes& types) {
        mChannelSelect->SetChannelTypes(types, title);
        frames = {ui.mChannelSelectFrame};
        mValidating = {mChannelSelect};
    };
    auto sendReceive = [&](const sChannelTypes& send, const sChannelTypes& receive) {
        mSendSelect->SetChannelTypes(send, title);
        mReceiveSelect->SetChannelTypes(receive, title);
        frames = {ui.mSendChannelSelectFrame, ui.mReceiveChannelSelectFrame};
        mValidating = {mSendSelect, mReceiveSelect};
    };
    switch (function) {
    case eIPCtlrCCUnused:
        break;
    case eIPCtlrCCInputLevel:
        channel(Types(kInputLevel));
        break;
    case eIPCtlrCCMixLevel:
        channel(Types(kMixLevel));
        break;
    case eIPCtlrCCDCALevel:
        mChannelSelect->SetChannelType(eDCAChannelStrip, title, true);
        frames = {ui.mChannelSelectFrame};
        mValidating = {mChannelSelect};
        break;
    case eIPCtlrCCAuxSendLevel:
        // The sources are the same for aux and FX sends; only the destinations differ. Matrix
        // sends have their own sources, which include the main and the auxes but no inputs.
        sendReceive(Types(kSendToAux), Types(kAuxes));
        break;
    case eIPCtlrCCFXSendLevel:
        sendReceive(Types(kSendToAux), Types(kFXSends));
        break;
    case eIPCtlrCCMatrixSendLevel:
        sendReceive(Types(kSendToMatrix), Types(kMatrices));
        break;
    case eIPCtlrCCPan:
        channel(Types(kPan));
        break;
    case eIPCtlrCCAuxSendPan:
        // Send pans offer only the stereo destination, index 1 of the pair, while send levels
        // offer mono and stereo.
        sendReceive(Types(kSendToAux), One(kAuxes[1]));
        break;
    case eIPCtlrCCFXSendPan:
        sendReceive(Types(kSendToAux), One(kFXSends[1]));
        break;
    case eIPCtlrCCMatrixSendPan:
        sendReceive(Types(kSendToMatrix), One(kMatrices[1]));
        break;
    case eIPCtlrCCGain:
        mChannelSelect->SetChannelType(eInputChannelStrip, title, true);
        frames = {ui.mChannelSelectFrame};
        mValidating = {mChannelSelect};
        break;
    default:
        QZ_ERROR("Unknown Function type");
        break;
    }
    ShowHideFrames(frames);
    // Validity goes before the comparison because UpdateIsDirtyState ends in
    // UpdateApplyCancelEnabled, which reads mValid.
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

// The pickers are silent while they are emptied, so no half-reset state is compared with the
// stored setting. No comparison follows here; the caller has to load or compare afterwards.
void cIPCtlrContinuousControllerAdvancedSetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    for (cChannelSelectForm* picker : {mChannelSelect, mSendSelect, mReceiveSelect})
        picker->Reset();
    ConnectAllFormStateChanges();
}

// Apply needs a change that is valid; Cancel needs a change and a stored setting that can be shown
// again. If the stored channels are no longer visible, the panel shows unused instead: it differs
// from the stored setting, mRestorable is false and Cancel stays off. A stored blank setting
// always counts as restorable.
void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    // The manager hands out a copy that the caller must delete, hence the unique_ptr here and at
    // the other calls.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager ? mManager->GetSoftContinuousControllerSettingCopy(mLayer, mController) : nullptr);
    if (stored && mDirty)
        mRestorable = cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(stored.get()) || *stored == *mBlank;
    else
        mRestorable = !mDirty;
    mUi->mApplySwitch->setEnabled(mDirty && mValid);
    mUi->mCancelSwitch->setEnabled(mDirty && mRestorable);
}

// Does nothing until the panel is displayed and the manager linked, so mDirty keeps its last value
// while a setting is loaded into a hidden panel. If no stored copy is returned, mDirty also stays,
// but the switches are still refreshed.
void cIPCtlrContinuousControllerAdvancedSetupForm::UpdateIsDirtyState()
{
    if (!mDisplayed || !mManager || !mManager->IsLinked())
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(BuildNewSettingFromUI());
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager->GetSoftContinuousControllerSettingCopy(mLayer, mController));
    if (stored)
        mDirty = *built != *stored;
    UpdateApplyCancelEnabled();
}

// Returns a new object that the caller owns. The function fixes the limits: level, pan and gain
// each have their own pair, and the final flag is true for the level functions only. Functions
// with a single channel pass an empty receive key. Pickers are read without a validity check; that
// is left to the Apply switch.
cIPCtlrContinuousControllerSetting* cIPCtlrContinuousControllerAdvancedSetupForm::BuildNewSettingFromUI() const
{
    using C = cIPCtlrContinuousControllerSetting;
    const eIPCtlrContinuousControllerFunction function = CurrentFunction();
    const sChannelStripKey none;
    switch (function) {
    case eIPCtlrCCUnused:
        return new C();
    case eIPCtlrCCInputLevel:
    case eIPCtlrCCMixLevel:
    case eIPCtlrCCDCALevel:
        return new C(function, mChannelSelect->GetSelectedChannelStripKey(), none, C::kLevelLowLimit,
                     C::kLevelHighLimit, true);
    case eIPCtlrCCAuxSendLevel:
    case eIPCtlrCCFXSendLevel:
    case eIPCtlrCCMatrixSendLevel:
        return new C(function, mSendSelect->GetSelectedChannelStripKey(), mReceiveSelect->GetSelectedChannelStripKey(),
                     C::kLevelLowLimit, C::kLevelHighLimit, true);
    case eIPCtlrCCPan:
        return new C(function, mChannelSelect->GetSelectedChannelStripKey(), none, C::kPanLowLimit, C::kPanHighLimit,
                     false);
    case eIPCtlrCCAuxSendPan:
    case eIPCtlrCCFXSendPan:
    case eIPCtlrCCMatrixSendPan:
        return new C(function, mSendSelect->GetSelectedChannelStripKey(), mReceiveSelect->GetSelectedChannelStripKey(),
                     C::kPanLowLimit, C::kPanHighLimit, false);
    case eIPCtlrCCGain:
        return new C(function, mChannelSelect->GetSelectedChannelStripKey(), none, C::kGainLowLimit,
                     C::kGainHighLimit, false);
    }
    QZ_ERROR("Unknown CC function: %d", int(function));
    return new C();
}

// Stores first and emits last, so a receiver of SettingChanged finds the new setting in the
// manager. mDirty is cleared by hand before the switches are refreshed, which turns both off.
void cIPCtlrContinuousControllerAdvancedSetupForm::StoreAndReport()
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> built(BuildNewSettingFromUI());
    if (mManager)
        mManager->SetContinuousControllerSetting(mLayer, mController, built.get());
    mDirty = false;
    UpdateApplyCancelEnabled();
    emit SettingChanged(mLayer, mController);
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Apply()
{
    StoreAndReport();
    Close();
}

// Leaves the controls untouched when there is no manager or no stored copy.
void cIPCtlrContinuousControllerAdvancedSetupForm::ReloadStored()
{
    if (!mManager)
        return;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> stored(
        mManager->GetSoftContinuousControllerSettingCopy(mLayer, mController));
    if (stored)
        SetUIFromSetting(stored.get());
}

void cIPCtlrContinuousControllerAdvancedSetupForm::CloseButtonPressed()
{
    // An unchanged panel closes at once. A change that is invalid but can be undone gets the
    // invalid popup; any other change, including an invalid one that cannot be undone, gets the
    // unsaved popup.
    if (mDirty)
        (!mValid && mRestorable ? mInvalidPopup : mUnsavedPopup)->Display();
    else
        Close();
}

void cIPCtlrContinuousControllerAdvancedSetupForm::Display()
{
    cIPCtlrAdvancedSetupFormBase::Display();
    // Repeated here because the setting may have been loaded before the panel was displayed, when
    // the comparison returns early.
    UpdateIsDirtyState();
}
