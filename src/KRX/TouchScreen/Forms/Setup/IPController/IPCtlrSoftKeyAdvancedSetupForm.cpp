/*
 * Turns one stored soft key setting into a filled-in panel, and turns the panel back into a
 * setting. A key press resets the sub-forms and loads the stored copy. The chosen function decides
 * which frames are shown and which channel selectors must hold a valid choice. While the user
 * edits, a trial setting is built from the controls and compared with the stored one, which yields
 * the dirty flag behind Apply and Cancel. The sub-forms' change signals are cut while code fills
 * them, so loading does not count as editing. Building and loading mirror each other, so a
 * function added to one needs its counterpart in the other.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/TouchScreen/IPCtlrUIUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/MuteGroupSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneNextPreviousGoForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubForms.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrPopupPanel.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <memory>

namespace IPCtlrSoftKeyAdvancedSetupFormLocal {
// The position in this list is also the row in the function list on screen, so a row number means
// something only together with the list of its own side. Row 2 is Sel here but PAFL in the mix
// rack list.
const QList<eSoftFunction> kSurfaceFunctions = {
    eSoftFunctionUnused,        eSoftFunctionMute,        eSoftFunctionSel,           eSoftFunctionMix,
    eSoftFunctionPAFL,          eSoftFunctionPAFLClear,   eSoftFunctionSceneRecall,   eSoftFunctionSceneGo,
    eSoftFunctionTapTempo,      eSoftFunctionCustomMIDI,  eSoftFunctionTalkbackAssign, eSoftFunctionMuteGroup,
    eSoftFunctionLevelUp,       eSoftFunctionLevelDown,   eSoftFunctionSendLevelUp,   eSoftFunctionSendLevelDown,
    eSoftFunctionLayerChange,   eSoftFunctionLCDView};
// The surface list without Sel, Mix and SceneGo. A stored setting with one of those functions
// finds no row on this side.
const QList<eSoftFunction> kMixRackFunctions = {
    eSoftFunctionUnused,      eSoftFunctionMute,         eSoftFunctionPAFL,          eSoftFunctionPAFLClear,
    eSoftFunctionSceneRecall, eSoftFunctionTapTempo,     eSoftFunctionCustomMIDI,    eSoftFunctionTalkbackAssign,
    eSoftFunctionMuteGroup,   eSoftFunctionLevelUp,      eSoftFunctionLevelDown,     eSoftFunctionSendLevelUp,
    eSoftFunctionSendLevelDown, eSoftFunctionLayerChange, eSoftFunctionLCDView};

// The order matters: kPAFL uses the front of this array, so the wedge and the IEM must stay the
// last two entries. A type added here also needs the counts 14 and 12 looked at, as they are
// written by hand.
const eChannelStripType kChannelTypes[] = {
    eDCAChannelStrip,          eInputChannelStrip,      eMonoGroupChannelStrip,    eStereoGroupChannelStrip,
    eMonoAuxChannelStrip,      eStereoAuxChannelStrip,  eMainChannelStrip,         eMonoMatrixChannelStrip,
    eStereoMatrixChannelStrip, eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eFXReturnChannelStrip,
    eMonoWedgeChannelStrip,    eStereoIEMChannelStrip};
// The PAFL list is the channel list without the wedge and the IEM.
const sChannelTypes kChannel{kChannelTypes, 14};
// Same array, but cut after the first 12 entries, which ends it at the FX return.
const sChannelTypes kPAFL{kChannelTypes, 12};
const eChannelStripType kTalkbackTypes[] = {eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                            eStereoAuxChannelStrip, eMainChannelStrip,        eMonoMatrixChannelStrip,
                                            eStereoMatrixChannelStrip};
// What may feed an aux or an FX send. ReceiveChannelTypeChanged offers either this list or the
// matrix one below, depending on the type of the receiving channel.
const eChannelStripType kSendToAuxTypes[] = {eInputChannelStrip, eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                             eFXReturnChannelStrip};
const eChannelStripType kSendToMatrixTypes[] = {eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                                eMonoAuxChannelStrip, eStereoAuxChannelStrip, eMainChannelStrip};
// Takes the count from the array itself, so the lists passed through here can grow without a
// second edit; kTalkbackTypes, for instance, gives 7.
template <size_t N> sChannelTypes Types(const eChannelStripType (&types)[N]) { return sChannelTypes{types, UWORD(N)}; }

// Upper gain of each level and send level setting built here, with 0 as the lower one. Both are
// fixed in this form, so a stored setting with other limits is rebuilt with these.
constexpr UWORD kMaximumGain = 0x8A00;
constexpr UBYTE kMIDILength = 15;

} // namespace IPCtlrSoftKeyAdvancedSetupFormLocal

void Ui_cIPCtlrSoftKeyAdvancedSetupForm::setupUi(QWidget* form)
{
    // The panel comes first, as the frames and switches are placed on it. Several frames occupy
    // the same spot, such as the two channel select frames at 34, 125, which works because no
    // function asks for both at once.
    SetUpPanel(form, "cIPCtlrSoftKeyAdvancedSetupForm", 500, 50, 57);
    mChannelSelectFrame = CreateFrame("mChannelSelectFrame", 34, 125, 478, 65);
    mChannelSelectWithMutesFrame = CreateFrame("mChannelSelectWithMutesFrame", 34, 125, 478, 65);
    mSendChannelSelectFrame = CreateFrame("mSendChannelSelectFrame", 34, 122, 478, 65);
    mReceiveChannelSelectFrame = CreateFrame("mReceiveChannelSelectFrame", 34, 205, 478, 65);
    mInvertLEDFrame = CreateFrame("mInvertLEDFrame", 209, 235, 101, 40);
    mPAFLChannelSelectFrame = CreateFrame("mPAFLChannelSelectFrame", 69, 210, 250, 70);
    mFXUnitSelectFrame = CreateFrame("mFXUnitSelectFrame", 83, 140, 350, 165);
    mSceneSelectFrame = CreateFrame("mSceneSelectFrame", 133, 137, 251, 58);
    mCustomMIDIFrame = CreateFrame("mCustomMIDIFrame", 83, 136, 351, 147);
    mSceneNextPrevGoFrame = CreateFrame("mSceneNextPrevGoFrame", 83, 137, 351, 58);
    mMuteGroupSelectFrame = CreateFrame("mMuteGroupSelectFrame", 199, 137, 121, 85);
    mLayerSelectFrame = CreateFrame("mLayerSelectFrame", 189, 172, 140, 120);
    mSelMixPAFLComboFrame = CreateFrame("mSelMixPAFLComboFrame", 134, 295, 250, 135);
    mMinMaxGainFrame = CreateFrame("mMinMaxGainFrame", 219, 288, 80, 291);
    CreateSwitches(452);
}

cIPCtlrSoftKeyAdvancedSetupForm::cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* owner, bool mixRackSide, QWidget* parent)
    : cIPCtlrAdvancedSetupFormBase(owner, mixRackSide, parent), mUi(new Ui_cIPCtlrSoftKeyAdvancedSetupForm)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormLocal;
    // Must be set before CreateUI, which fills the function list from it.
    mFunctions = mixRackSide ? kMixRackFunctions : kSurfaceFunctions;
    CreateUI();
    // Scaling comes after CreateUI so that the sub-forms already exist when the children are
    // scaled.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignals();
    // Starts on layer 0, key 0, the same key mKey begins with. The manager hands out a copy that
    // is this form's to delete, hence the unique_ptr; a null copy leaves the form as CreateUI made
    // it.
    if (mManager) {
        std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(0, 0));
        if (stored)
            SetUIFromSoftkeySetting(stored.get());
    }
}

cIPCtlrSoftKeyAdvancedSetupForm::~cIPCtlrSoftKeyAdvancedSetupForm() { delete mUi; }

void cIPCtlrSoftKeyAdvancedSetupForm::CreateUI()
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormLocal;
    // The frames must exist before the sub-forms, which take them as parents.
    mUi->setupUi(this);
    CreateFunctionList();
    // Rows are added in the order of mFunctions and shown by one UpdateList at the end. This keeps
    // row and index equal, which FunctionComboSelectionChanged and BuildNewSoftkeySettingFromUI
    // rely on.
    for (eSoftFunction function : mFunctions)
        mFunctionList->AddItemLater(cProjectUIUtility::GetSoftkeyFunctionName(function), true);
    mFunctionList->UpdateList();
    // Row 0 is Unused on both sides.
    mFunctionList->SetCurrentIndex(0);
    InitFunctionControls("IPCtlr Surface UI Switch Function Select Adv Form",
                         "IPCtlr StageBox UI Switch Function Select Adv Form");
    const QString prefix = GetNamePrefix();
    mChannelSelect = new cChannelSelectForm(mOwner, prefix + "AdvForm Chan", mUi->mChannelSelectFrame);
    AddFrame(mUi->mChannelSelectFrame);
    mChannelWithMuteGroups =
        new cChannelSelectWithMuteGroupsForm(mOwner, prefix + "AdvForm Chan w MGrp ", mUi->mChannelSelectWithMutesFrame);
    AddFrame(mUi->mChannelSelectWithMutesFrame);
    mInvertLED = new cInvertLEDForm(mUi->mInvertLEDFrame);
    AddFrame(mUi->mInvertLEDFrame);
    mPAFL = new cPAFLChannelSelectForm(prefix + "AdvForm PAFL Chan", mUi->mPAFLChannelSelectFrame);
    AddFrame(mUi->mPAFLChannelSelectFrame);
    mSendSelect = new cChannelSelectForm(mOwner, prefix + "AdvForm Send", mUi->mSendChannelSelectFrame);
    AddFrame(mUi->mSendChannelSelectFrame);
    CreateReceivePicker(prefix + "AdvForm Receive");
    AddFrame(mUi->mReceiveChannelSelectFrame);
    mFXUnit = new cFXUnitSelectForm(prefix + "AdvForm FX Unit", mUi->mFXUnitSelectFrame);
    AddFrame(mUi->mFXUnitSelectFrame);
    mScene = new cPatchSelectForm(prefix + "AdvForm Scene", mOwner, mUi->mSceneSelectFrame);
    AddFrame(mUi->mSceneSelectFrame);
    mCustomMIDI = new cCustomMIDISoftkeyForm(mOwner, mUi->mCustomMIDIFrame);
    AddFrame(mUi->mCustomMIDIFrame);
    mSceneNextPrevGo = new cSceneNextPreviousGoForm(mOwner, mUi->mSceneNextPrevGoFrame);
    AddFrame(mUi->mSceneNextPrevGoFrame);
    mMuteGroupSelect = new cMuteGroupSelectForm(prefix + "AdvForm MuteGroup", mUi->mMuteGroupSelectFrame);
    AddFrame(mUi->mMuteGroupSelectFrame);
    mLayerSelect = new cLayerSelectSubForm(mOwner, mMixRackSide, mUi->mLayerSelectFrame);
    AddFrame(mUi->mLayerSelectFrame);
    // Comes after the last AddFrame, so that the whole set of option frames is known when none of
    // them is asked for.
    ShowHideFrames({});
}

void cIPCtlrSoftKeyAdvancedSetupForm::ConnectSignals()
{
    // The four selectors with a channel choice. The cast gives the list a single pointer type.
    ConnectPanelSignals(
        {mChannelSelect, static_cast<cChannelSelectForm*>(mChannelWithMuteGroups), mSendSelect, mReceiveSelect});
    // The receiving channel decides which types may send to it, so a change there rebuilds the
    // type list of the send selector.
    connect(mReceiveSelect, &cChannelSelectForm::SelectedTypeChanged, this,
            &cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged);
    ConnectAllFormStateChanges();
}

QList<QWidget*> cIPCtlrSoftKeyAdvancedSetupForm::SubForms() const
{
    // Sub-forms whose edits can change the setting to be built. One left out here would be edited
    // without the dirty state following.
    return {mChannelSelect, mChannelWithMuteGroups, mInvertLED, mPAFL,           mSendSelect,      mReceiveSelect,
            mFXUnit,        mScene,                 mCustomMIDI, mSceneNextPrevGo, mMuteGroupSelect, mLayerSelect};
}

void cIPCtlrSoftKeyAdvancedSetupForm::ConnectAllFormStateChanges()
{
    // Qt calls a slot once per connection, so connecting twice would report each edit twice.
    // Dropping the old connections first lets this be called at any time.
    DisconnectAllFormStateChanges();
    // The forms are held as plain QWidget pointers, so the signal is looked up by name at run
    // time. A sub-form without a FormControlsChanged() signal still compiles; Qt only prints a
    // warning and the connection is missing.
    for (QWidget* form : SubForms())
        mFormConnections << connect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

QString cIPCtlrSoftKeyAdvancedSetupForm::GetSelectedSwitchLabelString() const
{
    QString title = LayerTitle();
    // Number of strips, which fixes the key numbering; -1 stands for no manager or another model,
    // and then only the layer title is returned.
    const int strips = !mManager ? -1 : mManager->GetModel() == eIPControllerLumo6 ? 6
                                    : mManager->GetModel() == eIPControllerLumo8  ? 8
                                                                                  : -1;
    if (strips < 0) {
        QZ_ERROR("Invalid manager type");
        return title;
    }
    // Keys are numbered upper strip, lower strip, six layer keys, then the view key. With 6 strips
    // these are 0 to 5, 6 to 11, 12 to 17 and 18. The same number can name different keys: 14 is
    // Layer Key 3 with 6 strips (14 - 12 + 1) but Lower Strip Key 7 with 8 strips (14 - 8 + 1).
    const int key = mKey;
    if (key < strips)
        return title + tr("Upper Strip Key ") + QString::number(key + 1);
    if (key < 2 * strips)
        return title + tr("Lower Strip Key ") + QString::number(key - strips + 1);
    if (key < 2 * strips + 6)
        return title + tr("Layer Key ") + QString::number(key - 2 * strips + 1);
    return title + tr("View Key");
}

void cIPCtlrSoftKeyAdvancedSetupForm::SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex)
{
    // Layer and key are set first because both the title and ReloadStored read them. The reset
    // comes before the load, so that fields the stored setting says nothing about do not keep
    // values from the previous key.
    mLayer = layerIndex;
    mKey = keyIndex;
    ShowTitle(GetSelectedSwitchLabelString());
    ResetAllForms();
    ReloadStored();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ResetAllForms()
{
    // Without this each Reset could report an edit and have the half-cleared form compared with
    // the stored setting. The connections are made again once the last form is reset.
    DisconnectAllFormStateChanges();
    mChannelSelect->Reset();
    mChannelWithMuteGroups->Reset();
    mInvertLED->Reset();
    mPAFL->Reset();
    mSendSelect->Reset();
    mReceiveSelect->Reset();
    mFXUnit->Reset();
    mScene->Reset();
    mCustomMIDI->Reset();
    mSceneNextPrevGo->Reset();
    mMuteGroupSelect->Reset();
    mLayerSelect->Reset();
    ConnectAllFormStateChanges();
}

void cIPCtlrSoftKeyAdvancedSetupForm::SelectFunctionInList(eSoftFunction function)
{
    // Some functions share an entry with a variant: On is Mute with an inverted LED, MuteGroupOn
    // is the same for mute groups, and SceneSelect is the next or previous mode of SceneGo.
    // BuildNewSoftkeySettingFromUI splits them again from the state of the sub-forms.
    if (function == eSoftFunctionMuteGroupOn)
        function = eSoftFunctionMuteGroup;
    else if (function == eSoftFunctionSceneSelect)
        function = eSoftFunctionSceneGo;
    else if (function == eSoftFunctionOn)
        function = eSoftFunctionMute;
    // A function that this side does not list gives -1, and then both the list and the frames stay
    // as they were.
    const int index = mFunctions.indexOf(function);
    if (index >= 0) {
        mFunctionList->SetCurrentIndex(index);
        // A list reports only a change of index: the frames follow the entry every time.
        FunctionComboSelectionChanged(index);
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    // Filling the controls is not an edit, so the change signals stay off until the end of the
    // method.
    DisconnectAllFormStateChanges();
    const eSoftFunction function = setting->GetFunction();
    // Goes before the values: choosing the function sets the channel types of the selectors, and a
    // channel can then be selected among them.
    SelectFunctionInList(function);
    // A setting whose channels are not visible is presented as Unused. Only the display changes;
    // the stored setting stays until Apply.
    if (!cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(setting)) {
        SelectFunctionInList(eSoftFunctionUnused);
    } else if (!SettingForms().ShowSetting(setting)) {
        // ShowSetting has had its turn, so this switch covers just what it reports as not shown. A
        // setting whose class does not fit its function fails the dynamic_cast and leaves the
        // selectors untouched.
        auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(setting);
        switch (function) {
        case eSoftFunctionLevelUp:
        case eSoftFunctionLevelDown:
            if (channel)
                mChannelSelect->SetSelectedChannelStripKey(channel->GetChannel());
            break;
        case eSoftFunctionSendLevelUp:
        case eSoftFunctionSendLevelDown:
            if (auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting)) {
                // Receive goes before send, because its type change replaces the send selector's
                // types. For a mono aux feeding a matrix, the matrix must be set first: the list
                // for aux destinations holds no mono aux to select.
                mReceiveSelect->SetSelectedChannelStripKey(send->GetDestination());
                mSendSelect->SetSelectedChannelStripKey(send->GetChannel());
            }
            break;
        case eSoftFunctionLayerChange:
            if (auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(setting))
                mLayerSelect->SetSelectedLayerIndex(layer->GetLayer());
            break;
        // These carry no option to load, so choosing the entry was enough.
        case eSoftFunctionUnused:
        case eSoftFunctionSelMixPAFL:
        case eSoftFunctionSelMixPAFLScene:
        case eSoftFunctionLCDView:
            break;
        default:
            QZ_ERROR("Unknown Softkey function: %d", int(function));
            break;
        }
    }
    // Called by hand because the signals are off. Selecting the function already triggered one
    // comparison, but with the values not yet loaded; this one sees the finished form.
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

// The send, receive and layer selectors are not part of this set, which is why
// SetUIFromSoftkeySetting loads those itself.
cSoftkeySubForms cIPCtlrSoftKeyAdvancedSetupForm::SettingForms() const
{
    // In the order of the fields.
    return {mChannelSelect, mChannelWithMuteGroups, mInvertLED,      mPAFL,           mFXUnit,
            mScene,         mCustomMIDI,            mSceneNextPrevGo, mMuteGroupSelect};
}

void cIPCtlrSoftKeyAdvancedSetupForm::FunctionComboSelectionChanged(int Index)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormLocal;
    // Holds the channel selectors whose choice counts for validity. It is emptied first, so a
    // function without a channel is not held back by a selector left over from the previous one.
    mValidating.clear();
    // An index outside the list, such as -1 for no selection, is treated as Unused.
    const eSoftFunction function = Index >= 0 && Index < mFunctions.size() ? mFunctions[Index] : eSoftFunctionUnused;
    const QString title = tr("Channel Type");
    QList<QWidget*> frames;
    const Ui_cIPCtlrSoftKeyAdvancedSetupForm& ui = *mUi;
    switch (function) {
    // Mute and MuteGroup are the two functions that offer the LED inversion.
    case eSoftFunctionMute:
        mChannelSelect->SetChannelTypes(kChannel, title);
        frames = {ui.mChannelSelectFrame, ui.mInvertLEDFrame};
        mValidating = {mChannelSelect};
        break;
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        mChannelSelect->SetChannelTypes(kChannel, title);
        frames = {ui.mChannelSelectFrame};
        mValidating = {mChannelSelect};
        break;
    // Same selector as for Mute but with fewer types: inputs, DCAs, FX sends, FX returns, wedges
    // and IEMs are left out.
    case eSoftFunctionTalkbackAssign:
        mChannelSelect->SetChannelTypes(Types(kTalkbackTypes), title);
        frames = {ui.mChannelSelectFrame};
        mValidating = {mChannelSelect};
        break;
    case eSoftFunctionPAFL:
        mChannelWithMuteGroups->SetChannelTypes(kPAFL, title);
        frames = {ui.mChannelSelectWithMutesFrame, ui.mPAFLChannelSelectFrame};
        mValidating = {mChannelWithMuteGroups};
        break;
    // No types are set here; the send selector gets its types from ReceiveChannelTypeChanged. Both
    // ends must be valid.
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        frames = {ui.mSendChannelSelectFrame, ui.mReceiveChannelSelectFrame};
        mValidating = {mSendSelect, mReceiveSelect};
        break;
    case eSoftFunctionTapTempo:
        frames = {ui.mFXUnitSelectFrame};
        break;
    case eSoftFunctionSceneRecall:
        frames = {ui.mSceneSelectFrame};
        break;
    case eSoftFunctionCustomMIDI:
        frames = {ui.mCustomMIDIFrame};
        break;
    case eSoftFunctionPAFLClear:
        frames = {ui.mPAFLChannelSelectFrame};
        break;
    case eSoftFunctionSceneGo:
        frames = {ui.mSceneNextPrevGoFrame};
        break;
    case eSoftFunctionLayerChange:
        frames = {ui.mLayerSelectFrame};
        break;
    case eSoftFunctionMuteGroup:
        frames = {ui.mMuteGroupSelectFrame, ui.mInvertLEDFrame};
        break;
    // No options: no frame is asked for and no selector is checked.
    case eSoftFunctionUnused:
    case eSoftFunctionLCDView:
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSceneSelect:
    case eSoftFunctionSelMixPAFLScene:
    case eSoftFunctionMuteGroupOn:
        break;
    default:
        QZ_ERROR("Unknown function type");
        break;
    }
    // Validity and dirty state come last, since they depend on the selectors and types chosen
    // above.
    ShowHideFrames(frames);
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormLocal;
    // Read before the types are replaced, as the selector may lose its choice with the old list.
    const sChannelStripKey remembered = mSendSelect->GetSelectedChannelStripKey();
    // A range test on the enum, so it depends on the order of eChannelStripType: whatever lies
    // between the mono aux and the stereo FX send counts as an aux or FX destination. The matrix
    // types reach the second branch only while the enum keeps them outside that range.
    if (Type >= eMonoAuxChannelStrip && Type <= eStereoFXSendChannelStrip)
        mSendSelect->SetChannelTypes(Types(kSendToAuxTypes), tr("Send Channel Type"));
    else if (Type == eMonoMatrixChannelStrip || Type == eStereoMatrixChannelStrip)
        mSendSelect->SetChannelTypes(Types(kSendToMatrixTypes), tr("Send Channel Type"));
    else
        QZ_ERROR("Invalid receive channel type %d", int(Type));
    // Keeps the sender where the new list allows it. Going from an aux to a matrix, a mono group
    // is in both lists and is selected again, while an input is only in the first and is not.
    if (mSendSelect->HasChannelStripType(remembered.mType))
        mSendSelect->SetSelectedChannelStripKey(remembered);
}

void cIPCtlrSoftKeyAdvancedSetupForm::UpdateApplyCancelEnabled()
{
    // Apply needs a change that is also valid. Cancel needs just the change, so an invalid choice
    // can still be dropped.
    mUi->mApplySwitch->setEnabled(mDirty && mValid);
    mUi->mCancelSwitch->setEnabled(mDirty);
}

void cIPCtlrSoftKeyAdvancedSetupForm::UpdateIsDirtyState()
{
    // Without a displayed form and a linked manager there is nothing meaningful to compare with,
    // so the flag and the switches keep their state.
    if (!mDisplayed || !mManager || !mManager->IsLinked())
        return;
    // Dirty means that what Apply would store differs from what is stored, so changing a control
    // and changing it back leaves the form unchanged again. If either setting is null, mDirty
    // keeps its last value.
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(mLayer, mKey));
    if (built && stored)
        mDirty = !(*built == *stored);
    UpdateApplyCancelEnabled();
}

cSoftSetting* cIPCtlrSoftKeyAdvancedSetupForm::BuildNewSoftkeySettingFromUI() const
{
    using namespace IPCtlrSoftKeyAdvancedSetupFormLocal;
    // Reads the row the same way as FunctionComboSelectionChanged, so that the setting built
    // belongs to the frames on show.
    const int index = mFunctionList->CurrentIndex();
    const eSoftFunction function = index >= 0 && index < mFunctions.size() ? mFunctions[index] : eSoftFunctionUnused;
    const bool inverted = mInvertLED->GetLEDInvertState();
    switch (function) {
    case eSoftFunctionUnused:
        return new cUnusedSoftSetting(eRGBLEDOff);
    case eSoftFunctionMute:
        // The inversion is stored as another function and colour, not as a flag: inverted gives On
        // with green, otherwise Mute with red.
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionOn : eSoftFunctionMute,
                                            mChannelSelect->GetSelectedChannelStripKey(),
                                            inverted ? eRGBLEDGreen : eRGBLEDRed);
    case eSoftFunctionSel:
        return new cChannelBasedSoftSetting(function, mChannelSelect->GetSelectedChannelStripKey(), eRGBLEDGreen);
    case eSoftFunctionMix:
    case eSoftFunctionTalkbackAssign:
        return new cChannelBasedSoftSetting(function, mChannelSelect->GetSelectedChannelStripKey(), eRGBLEDBlue);
    case eSoftFunctionPAFL:
        // The channel comes from the selector with mute groups, not from mChannelSelect as in the
        // cases above.
        return new cPAFLSoftSetting(mChannelWithMuteGroups->GetSelectedChannelStripKey(), eRGBLEDYellow,
                                    mPAFL->GetSelectedPAFLNumber(), mPAFL->GetFollowSurfacePAFL());
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        return new cLevelSoftSetting(function, mChannelSelect->GetSelectedChannelStripKey(), 0, kMaximumGain,
                                     eRGBLEDGreen);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        return new cSendLevelSoftSetting(function, mSendSelect->GetSelectedChannelStripKey(),
                                         mReceiveSelect->GetSelectedChannelStripKey(), 0, kMaximumGain, eRGBLEDGreen);
    case eSoftFunctionTapTempo:
        return new cTapTempoSoftSetting(mFXUnit->GetGlobalMode(), UBYTE(mFXUnit->GetSelectedFXUnit()),
                                        mFXUnit->GetLeftSide(), eRGBLEDYellow);
    case eSoftFunctionSceneRecall:
        // The form counts scenes from 1 and the setting from 0: scene 5 on screen is stored as 4.
        return new cSceneRecallSoftSetting(UWORD(mScene->GetSelectedPatch() - 1), eRGBLEDGreen);
    case eSoftFunctionCustomMIDI: {
        QList<UBYTE> press;
        QList<UBYTE> release;
        // The getters fill the lists through references, with the same length given for press and
        // release.
        mCustomMIDI->GetPressMIDIString(press, kMIDILength);
        mCustomMIDI->GetReleaseMIDIString(release, kMIDILength);
        return new cCustomMIDISoftSetting(cSoftkeySubForms::Bytes(press), cSoftkeySubForms::Bytes(release), eRGBLEDWhite);
    }
    case eSoftFunctionPAFLClear:
        return new cPAFLClearSoftSetting(mPAFL->GetSelectedPAFLNumber(), mPAFL->GetFollowSurfacePAFL(), eRGBLEDYellow);
    case eSoftFunctionSceneGo:
        // One entry on screen yields two kinds of setting: Go, with its option to move on, or a
        // scene select for next and previous.
        switch (mSceneNextPrevGo->GetMode()) {
        case eSceneGo:
            return new cSceneGoSoftSetting(mSceneNextPrevGo->GetAndNext(), eRGBLEDGreen);
        case eSceneNext:
            return new cSceneSelectSoftSetting(eSceneSelectNext, eRGBLEDGreen);
        case eScenePrevious:
            return new cSceneSelectSoftSetting(eSceneSelectPrevious, eRGBLEDGreen);
        }
        // Reached only if the mode is none of the three above, since each of those returns.
        QZ_ERROR("Unknown Scene function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    case eSoftFunctionLayerChange:
        return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, mLayerSelect->GetSelectedLayerIndex(),
                                           eRGBLEDGreen);
    case eSoftFunctionLCDView:
        return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDWhite);
    case eSoftFunctionMuteGroup:
        // Same scheme as for Mute, with the mute group as the channel.
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionMuteGroupOn : eSoftFunctionMuteGroup,
                                            mMuteGroupSelect->GetSelectedChannelStripKey(),
                                            inverted ? eRGBLEDGreen : eRGBLEDRed);
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        // Neither list offers these two. Callers must still expect null, as UpdateIsDirtyState and
        // StoreSetting do.
        return nullptr;
    default:
        QZ_ERROR("Unknown Softkey function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
}

void cIPCtlrSoftKeyAdvancedSetupForm::StoreSetting(const cSoftSetting* setting)
{
    // One setting serves both the switch and its LED, so the two are set together for the same
    // layer and key. The pointer remains the caller's; Apply deletes the object as it returns.
    if (mManager && setting) {
        mManager->SetSoftSwitchSetting(mLayer, mKey, setting);
        mManager->SetSoftLEDSetting(mLayer, mKey, setting);
    }
    // Cleared before the switches are updated, so that Apply and Cancel both end up disabled.
    mDirty = false;
    UpdateApplyCancelEnabled();
}

void cIPCtlrSoftKeyAdvancedSetupForm::Apply()
{
    // Closes directly rather than through CloseButtonPressed, as the edits have just been handed
    // over and there is nothing to ask.
    std::unique_ptr<cSoftSetting> built(BuildNewSoftkeySettingFromUI());
    StoreSetting(built.get());
    Close();
}

void cIPCtlrSoftKeyAdvancedSetupForm::ReloadStored()
{
    // With no manager, or no stored setting for this key, the form keeps what it shows; after a
    // key press that is the reset state.
    if (!mManager)
        return;
    std::unique_ptr<cSoftSetting> stored(mManager->GetSoftSwitchSettingCopy(mLayer, mKey));
    if (stored)
        SetUIFromSoftkeySetting(stored.get());
}

void cIPCtlrSoftKeyAdvancedSetupForm::CloseButtonPressed()
{
    // With no edits the form closes at once. Otherwise it stays open and a popup comes up: the
    // unsaved one if the choice could be applied, the invalid one if it could not.
    if (mDirty)
        (mValid ? mUnsavedPopup : mInvalidPopup)->Display();
    else
        Close();
}
