/*
 * Runs the page on which a function and its options are assigned to a soft key. A table row for
 * the chosen function decides which option frames are visible, which channel pickers must be valid
 * and which LED colour is used. Stored settings are loaded into the option forms, and the forms
 * are built back into a setting object both to apply it and to compare it with the stored one.
 * That comparison gives mDirty, which with mValid controls the Apply and Cancel buttons. Leaving a
 * key with unapplied edits first asks through a popup, whose answer arrives in ActionPopupResult.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySetupForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/ChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/ChannelSelectWithMuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/MuteGroupSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/CustomMIDISoftkeyForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/InvertLEDForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/MinMaxGainForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SceneNextPreviousGoForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubForms.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <vector>

namespace {

// The option frames, in the order the page makes them.
enum eSoftkeySetupFrame {
    // The value is both the index in mAllFrames and the bit in a row's mFrames. The order must
    // therefore match the AddFrame calls made from CreateUI, where the send frame is added just
    // before the receive frame.
    eSoftkeyFrameChannel,
    eSoftkeyFrameChannelWithMutes,
    eSoftkeyFrameInvertLED,
    eSoftkeyFramePAFL,
    eSoftkeyFrameCombo,
    eSoftkeyFrameGain,
    eSoftkeyFrameSend,
    eSoftkeyFrameReceive,
    eSoftkeyFrameFXUnit,
    eSoftkeyFrameScene,
    eSoftkeyFrameMIDI,
    eSoftkeyFrameSceneMode,
    eSoftkeyFrameMuteGroup,
};

// Which pickers count for a function's validity.
enum eSoftkeySetupPickers { eSoftkeyNoPicker, eSoftkeyChannelA, eSoftkeyChannelB, eSoftkeyMutesA, eSoftkeySendReceive };

// The PAFL frame has index 3, so its bit is 8.
constexpr int SoftkeyBit(eSoftkeySetupFrame frame) { return 1 << frame; }

// One row of the function table. The frames say what is shown, the pickers say whose selection
// must be valid before Apply is enabled, so the two have to be kept in step by hand.
struct sSoftkeySetupFunction
{
    eSoftFunction mFunction;
    eSoftkeySetupPickers mPickers;
    int mFrames;
    eRGBLEDColours mColour;
};

// Row order is the order of the function list, and a list index is used directly as a row index.
// Variants such as eSoftFunctionOn have no row; SelectFunctionInList maps them to one that has. As
// an example of the masks, Sel/Mix PAFL combines bits 0, 3 and 4, which is 25.
const sSoftkeySetupFunction kSoftkeyFunctions[cSoftkeySetupForm::kFunctionCount] = {
    {eSoftFunctionUnused, eSoftkeyNoPicker, 0, eRGBLEDOff},
    {eSoftFunctionMute, eSoftkeyChannelA, SoftkeyBit(eSoftkeyFrameChannel) | SoftkeyBit(eSoftkeyFrameInvertLED),
     eRGBLEDRed},
    {eSoftFunctionSel, eSoftkeyChannelA, SoftkeyBit(eSoftkeyFrameChannel), eRGBLEDGreen},
    {eSoftFunctionMix, eSoftkeyChannelA, SoftkeyBit(eSoftkeyFrameChannel), eRGBLEDBlue},
    {eSoftFunctionPAFL, eSoftkeyMutesA, SoftkeyBit(eSoftkeyFrameChannelWithMutes) | SoftkeyBit(eSoftkeyFramePAFL),
     eRGBLEDYellow},
    {eSoftFunctionPAFLClear, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFramePAFL), eRGBLEDYellow},
    {eSoftFunctionSelMixPAFL, eSoftkeyChannelA,
     SoftkeyBit(eSoftkeyFrameChannel) | SoftkeyBit(eSoftkeyFramePAFL) | SoftkeyBit(eSoftkeyFrameCombo), eRGBLEDYellow},
    {eSoftFunctionSceneRecall, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFrameScene), eRGBLEDGreen},
    {eSoftFunctionSceneGo, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFrameSceneMode), eRGBLEDGreen},
    {eSoftFunctionTapTempo, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFrameFXUnit), eRGBLEDYellow},
    {eSoftFunctionCustomMIDI, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFrameMIDI), eRGBLEDWhite},
    {eSoftFunctionTalkbackAssign, eSoftkeyChannelB, SoftkeyBit(eSoftkeyFrameChannel), eRGBLEDGreen},
    {eSoftFunctionMuteGroup, eSoftkeyNoPicker, SoftkeyBit(eSoftkeyFrameMuteGroup) | SoftkeyBit(eSoftkeyFrameInvertLED),
     eRGBLEDRed},
    {eSoftFunctionLevelUp, eSoftkeyChannelA, SoftkeyBit(eSoftkeyFrameChannel) | SoftkeyBit(eSoftkeyFrameGain),
     eRGBLEDGreen},
    {eSoftFunctionLevelDown, eSoftkeyChannelA, SoftkeyBit(eSoftkeyFrameChannel) | SoftkeyBit(eSoftkeyFrameGain),
     eRGBLEDGreen},
    {eSoftFunctionSendLevelUp, eSoftkeySendReceive,
     SoftkeyBit(eSoftkeyFrameSend) | SoftkeyBit(eSoftkeyFrameReceive) | SoftkeyBit(eSoftkeyFrameGain), eRGBLEDBlue},
    {eSoftFunctionSendLevelDown, eSoftkeySendReceive,
     SoftkeyBit(eSoftkeyFrameSend) | SoftkeyBit(eSoftkeyFrameReceive) | SoftkeyBit(eSoftkeyFrameGain), eRGBLEDBlue},
};

// Null for a function without a row, which includes the -1 that FunctionAt returns for a bad
// index. Callers must test the result.
const sSoftkeySetupFunction* SoftkeyRowOf(eSoftFunction function)
{
    for (const sSoftkeySetupFunction& row : kSoftkeyFunctions)
        if (row.mFunction == function)
            return &row;
    return nullptr;
}

const eChannelStripType kSoftkeyTypesA[] = {
    eDCAChannelStrip,       eInputChannelStrip,      eMonoGroupChannelStrip,  eStereoGroupChannelStrip,
    eMonoAuxChannelStrip,   eStereoAuxChannelStrip,  eMainChannelStrip,       eMonoMatrixChannelStrip,
    eStereoMatrixChannelStrip, eMonoFXSendChannelStrip, eStereoFXSendChannelStrip, eFXReturnChannelStrip};
const eChannelStripType kSoftkeyTypesB[] = {eMonoGroupChannelStrip,  eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                            eStereoAuxChannelStrip,  eMainChannelStrip,        eMonoMatrixChannelStrip,
                                            eStereoMatrixChannelStrip};
// The destinations a send-level key can work on. Which of the two source lists below goes with a
// destination is decided in ReceiveChannelTypeChanged.
const eChannelStripType kSoftkeyTypesR[] = {eMonoAuxChannelStrip,    eStereoAuxChannelStrip,  eMonoFXSendChannelStrip,
                                            eStereoFXSendChannelStrip, eMonoMatrixChannelStrip, eStereoMatrixChannelStrip};
// Sources for aux and FX send destinations.
const eChannelStripType kSoftkeyTypesS1[] = {eInputChannelStrip, eMonoGroupChannelStrip, eStereoGroupChannelStrip,
                                             eFXReturnChannelStrip};
// Sources for matrix destinations. Mono and stereo groups are in both source lists, so such a
// selection can survive a change of destination type.
const eChannelStripType kSoftkeyTypesS2[] = {eMonoGroupChannelStrip, eStereoGroupChannelStrip, eMonoAuxChannelStrip,
                                             eStereoAuxChannelStrip, eMainChannelStrip};

// Taking the array by reference lets the compiler supply N, so the count follows when entries are
// added. A plain pointer would not match this template.
template <size_t N>
sChannelTypes SoftkeyTypes(const eChannelStripType (&types)[N])
{
    return sChannelTypes{types, UWORD(N)};
}

// Climbs the parent chain and starts at the parent, not at the object itself. The result is null
// when no such dialog is among the ancestors.
cUserInterfaceDialog* SoftkeyDialogOf(const QObject* object)
{
    for (QObject* p = object ? object->parent() : nullptr; p; p = p->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p))
            return dialog;
    return nullptr;
}

} // namespace

void Ui_cSoftkeySetupForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSoftkeySetupForm");
    form->resize(788, 468);
    // Names and positions a widget and returns it, so a frame can be created and assigned in one
    // expression.
    auto place = [](QWidget* widget, const char* name, int x, int y, int w, int h) {
        widget->setObjectName(name);
        widget->setGeometry(x, y, w, h);
        return widget;
    };
    mSetupPanel = new cStyledPanel(form);
    place(mSetupPanel, "mSetupPanel", 7, 7, 640, 488);
    QWidget* p = mSetupPanel;
    mFunctionComponent = new cLabeledComponent(p);
    place(mFunctionComponent, "mFunctionComponent", 220, 18, 200, 57);
    // Many of the option frames below share the same area of the panel. They rely on
    // ShowHideFrames to show just those of the selected function.
    mChannelSelectFrame = place(new QWidget(p), "mChannelSelectFrame", 95, 100, 478, 65);
    mReceiveChannelSelectFrame = place(new QWidget(p), "mReceiveChannelSelectFrame", 95, 180, 478, 65);
    mSendChannelSelectFrame = place(new QWidget(p), "mSendChannelSelectFrame", 95, 97, 478, 65);
    mSelMixPAFLComboFrame = place(new QWidget(p), "mSelMixPAFLComboFrame", 195, 270, 250, 135);
    mMinMaxGainFrame = place(new QWidget(p), "mMinMaxGainFrame", 280, 263, 80, 291);
    mFXUnitSelectFrame = place(new QWidget(p), "mFXUnitSelectFrame", 145, 115, 350, 165);
    mCustomMIDIFrame = place(new QWidget(p), "mCustomMIDIFrame", 145, 111, 351, 147);
    mResetButton = new cSwitchWidget(p);
    place(mResetButton, "mResetButton", 328, 433, 100, 30);
    mSceneSelectFrame = place(new QWidget(p), "mSceneSelectFrame", 195, 112, 251, 58);
    mApplyButton = new cSwitchWidget(p);
    place(mApplyButton, "mApplyButton", 212, 433, 100, 30);
    mInvertLEDFrame = place(new QWidget(p), "mInvertLEDFrame", 270, 210, 101, 40);
    mSceneNextPrevGoFrame = place(new QWidget(p), "mSceneNextPrevGoFrame", 145, 112, 351, 58);
    mPAFLChannelSelectFrame = place(new QWidget(p), "mPAFLChannelSelectFrame", 130, 185, 250, 70);
    mMuteGroupSelectFrame = place(new QWidget(p), "mMuteGroupSelectFrame", 260, 112, 121, 85);
    mChannelSelectWithMutesFrame = place(new QWidget(p), "mChannelSelectWithMutesFrame", 95, 100, 478, 65);
    mSoftKeyPanel = new cStyledPanel(form);
    place(mSoftKeyPanel, "mSoftKeyPanel", 653, 7, 110, 486);
    mSoftKeyPanel->setMinimumWidth(110);
    mSoftKeyLayout = new QVBoxLayout(mSoftKeyPanel);
    mSoftKeyLayout->setObjectName("mSoftKeyLayout");
    mSoftKeyLayout->setSpacing(5);
    mSoftKeyLayout->setContentsMargins(5, 5, 5, 5);
    mSoftkeyListbox = new cKRXListboxWidget(mSoftKeyPanel);
    mSoftkeyListbox->setObjectName("mSoftkeyListbox");
    mSoftKeyLayout->addWidget(mSoftkeyListbox);
}

cSoftkeySetupForm::cSoftkeySetupForm(QWidget* parent) : cFormBase(parent), mUI(new Ui_cSoftkeySetupForm)
{
    SetHelpTag("Softkeys");
    CreateUI();
    ConnectSignalSlots();
    // Called by hand to bring the frames in line with the first function. It also compares the
    // form with the stored setting and can leave mDirty set.
    FunctionSelectionChanged(mFunctionSelect->CurrentIndex());
    // Must be cleared before the next call. A set flag would make CanChangeRadioButton display one
    // of the popups, and those are not created until further down.
    mDirty = 0;
    SoftKeySelectionChanged();
    cScreenScaling::ScaleWidgetUIChildren(this);
    mUnsavedPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                      tr("Settings for this softkey have not been applied.\nApply now?"),
                                      POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
    mInvalidPopup = new cPopupMessage(this, tr("Invalid Unsaved Changes"),
                                      tr("Discard changes or Return and continue editing."),
                                      POPUP_BUTTONS_DISCARD_RETURN, MESSAGE_ICON_WARNING, true, true);
}

cSoftkeySetupForm::~cSoftkeySetupForm()
{
    delete mUI;
}

cUISoftControlManager* cSoftkeySetupForm::Manager()
{
    // Null when there is no manager holder. The callers test for that and then leave out loading
    // or storing.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUISoftControlManager() : nullptr;
}

eSoftFunction cSoftkeySetupForm::FunctionAt(int index)
{
    // A list with nothing selected has index -1. The value returned for it belongs to no table
    // row, so the callers end up in their unknown-function paths.
    if (index < 0 || index >= kFunctionCount)
        return eSoftFunction(-1);
    return kSoftkeyFunctions[index].mFunction;
}

void cSoftkeySetupForm::CreateUI()
{
    mUI->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUI->mSetupPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUI->mSoftkeyListbox->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListPopupStyle);
    mPermissionOverlay = new cPermissionBlockingWidget(mUI->mSetupPanel, this, eUP_ControlSetup);

    mFunctionSelect = new cListSelectionWidget(this);
    mFunctionSelect->setObjectName("mFunctionSelect");
    cSoftkeyOptionFormUtility::InitList(mFunctionSelect, this);
    mFunctionSelect->setFixedSize(200, 35);
    mUI->mFunctionComponent->Init(tr("Function"), fonts->mLabelStyle, mFunctionSelect, 2, LABEL_ABOVE);
    // One entry per table row in table order, which is what lets FunctionAt treat the list index
    // as a row index.
    for (const sSoftkeySetupFunction& row : kSoftkeyFunctions)
        mFunctionSelect->AddItemLater(cProjectUIUtility::GetSoftkeyFunctionName(row.mFunction), true);
    mFunctionSelect->UpdateList();
    mFunctionSelect->SetCurrentIndex(0);
    mFunctionDriver = new cListboxControlDriverWrapper(mFunctionSelect->GetUserControl(),
                                                       "SoftkeySetupForm Function Select Driver",
                                                       cSoftkeyOptionFormUtility::Controllers(),
                                                       cListboxControlDriverWrapper::SWITCH_DRIVER);

    mUI->mSoftKeyPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // Labels count from 1 and rows from 0: "Soft 1" is row 0, and the row is the index handed to
    // the soft control manager.
    for (int key = 1; key <= cSurfaceHardwareDiscoveryBase::kNumberOfSoftKeys; ++key)
        mUI->mSoftkeyListbox->AddItemLater(tr("Soft %1", "%1:Softkey number").arg(key));
    mUI->mSoftkeyListbox->UpdateList();
    mUI->mSoftkeyListbox->SetSelectedIndex(0);

    ApplySwitchStyleByName(mUI->mApplyButton, "MOMENTARY_GREEN");
    mUI->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    ApplySwitchStyleByName(mUI->mResetButton, "MOMENTARY_RED");
    mUI->mResetButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));

    // The order of these calls fixes the position of each frame in mAllFrames and must agree with
    // eSoftkeySetupFrame. A call moved or inserted here without the same change there would show
    // the wrong options.
    CreateChannelSelectFrame();
    CreateChannelSelectWithMuteGroupsFrame();
    CreateInvertLEDFrame();
    CreatePAFLChannelSelectFrame();
    CreateSelMixPAFLComboSelectFrame();
    CreateGainFrame();
    CreateReceiveChannelSelectFrame();
    CreateFXUnitSelectFrame();
    CreateSceneSelectFrame();
    CreateCustomMIDIFrame();
    CreateSceneNextPreviousGoFrame();
    CreateMuteGroupSelectFrame();
}

// Puts the option form in the corner of its frame and appends the frame to mAllFrames. The
// position it gets there is its bit number in the function table. Visibility is later switched on
// the frame, and the form inside follows.
void cSoftkeySetupForm::AddFrame(QWidget* frame, QWidget* form)
{
    form->move(0, 0);
    mAllFrames << frame;
}

void cSoftkeySetupForm::CreateChannelSelectFrame()
{
    mChannelSelect = new cChannelSelectForm(this, "SoftkeySetupForm Channel", mUI->mChannelSelectFrame);
    AddFrame(mUI->mChannelSelectFrame, mChannelSelect);
}

void cSoftkeySetupForm::CreateChannelSelectWithMuteGroupsFrame()
{
    mChannelWithMuteGroups = new cChannelSelectWithMuteGroupsForm(this, "SoftKeySetupForm Channel w Mute Grp ",
                                                                  mUI->mChannelSelectWithMutesFrame);
    AddFrame(mUI->mChannelSelectWithMutesFrame, mChannelWithMuteGroups);
}

void cSoftkeySetupForm::CreateInvertLEDFrame()
{
    mInvertLED = new cInvertLEDForm(mUI->mInvertLEDFrame);
    AddFrame(mUI->mInvertLEDFrame, mInvertLED);
}

void cSoftkeySetupForm::CreatePAFLChannelSelectFrame()
{
    mPAFL = new cPAFLChannelSelectForm("SoftkeySetupForm PAFL Channel", mUI->mPAFLChannelSelectFrame);
    AddFrame(mUI->mPAFLChannelSelectFrame, mPAFL);
}

void cSoftkeySetupForm::CreateSelMixPAFLComboSelectFrame()
{
    mCombo = new cSelMixPAFLComboForm(this, "SoftkeySetupForm SelMixPAFL", mUI->mSelMixPAFLComboFrame);
    AddFrame(mUI->mSelMixPAFLComboFrame, mCombo);
}

void cSoftkeySetupForm::CreateGainFrame()
{
    mGain = new cMinMaxGainForm("SoftkeySetupForm Gain", mUI->mMinMaxGainFrame);
    AddFrame(mUI->mMinMaxGainFrame, mGain);
}

void cSoftkeySetupForm::CreateReceiveChannelSelectFrame()
{
    mSendSelect = new cChannelSelectForm(this, "SoftkeySetupForm Send", mUI->mSendChannelSelectFrame);
    AddFrame(mUI->mSendChannelSelectFrame, mSendSelect);
    mReceiveSelect = new cChannelSelectForm(this, "SoftkeySetupForm Receive", mUI->mReceiveChannelSelectFrame);
    // The receive types are fixed, so they are set once here. The send picker gets its types in
    // ReceiveChannelTypeChanged, because they depend on the destination.
    mReceiveSelect->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesR), tr("Receive Channel Type"));
    AddFrame(mUI->mReceiveChannelSelectFrame, mReceiveSelect);
}

void cSoftkeySetupForm::CreateFXUnitSelectFrame()
{
    mFXUnit = new cFXUnitSelectForm("SoftkeySetupForm FX Unit", mUI->mFXUnitSelectFrame);
    AddFrame(mUI->mFXUnitSelectFrame, mFXUnit);
}

void cSoftkeySetupForm::CreateSceneSelectFrame()
{
    mPatch = new cPatchSelectForm("SoftkeySetupForm", this, mUI->mSceneSelectFrame);
    AddFrame(mUI->mSceneSelectFrame, mPatch);
}

void cSoftkeySetupForm::CreateCustomMIDIFrame()
{
    mCustomMIDI = new cCustomMIDISoftkeyForm(this, mUI->mCustomMIDIFrame);
    AddFrame(mUI->mCustomMIDIFrame, mCustomMIDI);
}

void cSoftkeySetupForm::CreateSceneNextPreviousGoFrame()
{
    mSceneMode = new cSceneNextPreviousGoForm(this, mUI->mSceneNextPrevGoFrame);
    AddFrame(mUI->mSceneNextPrevGoFrame, mSceneMode);
}

void cSoftkeySetupForm::CreateMuteGroupSelectFrame()
{
    mMuteGroup = new cMuteGroupSelectForm("SoftkeySetupForm MuteGroup", mUI->mMuteGroupSelectFrame);
    AddFrame(mUI->mMuteGroupSelectFrame, mMuteGroup);
}

void cSoftkeySetupForm::ConnectSignalSlots()
{
    connect(mFunctionSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSoftkeySetupForm::FunctionSelectionChanged);
    connect(mUI->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
            &cSoftkeySetupForm::SoftKeySelectionChanged);
    connect(mUI->mApplyButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ApplyButtonPressed);
    connect(mUI->mResetButton, &cSwitchWidget::Released, this, &cSoftkeySetupForm::ResetButtonPressed);
    connect(mReceiveSelect, &cChannelSelectForm::SelectedTypeChanged, this,
            &cSoftkeySetupForm::ReceiveChannelTypeChanged);
    // The elements of a braced list in a range-for must have one type, hence the cast of the
    // mute-group picker to its base class.
    for (cChannelSelectForm* picker : {mChannelSelect, static_cast<cChannelSelectForm*>(mChannelWithMuteGroups),
                                       mSendSelect, mReceiveSelect})
        connect(picker, &cChannelSelectForm::SelectionValidityChanged, this,
                &cSoftkeySetupForm::ChannelSelectionValidityChanged);
    // The queued connection delays the slot until control is back in the event loop. A change
    // reported while ApplyUISoftkeySetting is still running is thus handled after the apply has
    // finished.
    if (cUISoftControlManager* manager = Manager())
        connect(manager, &cUISoftControlManager::SwitchSettingChanged, this, &cSoftkeySetupForm::SwitchSettingChanged,
                Qt::QueuedConnection);
    ConnectAllFormStateChanges();
}

// Routes the change signal of the option forms to one slot, which recomputes mDirty. A new option
// form has to be added here, or edits in it would not enable Apply.
void cSoftkeySetupForm::ConnectAllFormStateChanges()
{
    connect(mChannelSelect, &cChannelSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mChannelWithMuteGroups, &cChannelSelectForm::FormControlsChanged, this,
            &cSoftkeySetupForm::FormControlsChanged);
    connect(mInvertLED, &cInvertLEDForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mPAFL, &cPAFLChannelSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mCombo, &cSelMixPAFLComboForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mGain, &cMinMaxGainForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mSendSelect, &cChannelSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mReceiveSelect, &cChannelSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mFXUnit, &cFXUnitSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mPatch, &cPatchSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mCustomMIDI, &cCustomMIDISoftkeyForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mSceneMode, &cSceneNextPreviousGoForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
    connect(mMuteGroup, &cMuteGroupSelectForm::FormControlsChanged, this, &cSoftkeySetupForm::FormControlsChanged);
}

void cSoftkeySetupForm::DisconnectAllFormStateChanges()
{
    for (QObject* form : std::initializer_list<QObject*>{mChannelSelect, mChannelWithMuteGroups, mInvertLED, mPAFL,
                                                         mCombo, mGain, mSendSelect, mReceiveSelect, mFXUnit, mPatch,
                                                         mCustomMIDI, mSceneMode, mMuteGroup})
        disconnect(form, SIGNAL(FormControlsChanged()), this, SLOT(FormControlsChanged()));
}

// Prepares the page for the function at this index: it gives the channel picker the types the
// function allows, collects the pickers whose validity counts and shows the frames named in the
// table. Validity is worked out after mPickersInUse is complete, and the dirty state after the
// frames are set. For an unknown index both lists stay empty, so every option frame is hidden.
void cSoftkeySetupForm::FunctionSelectionChanged(int Index)
{
    mPickersInUse.clear();
    const eSoftFunction function = FunctionAt(Index);
    const sSoftkeySetupFunction* row = SoftkeyRowOf(function);
    QList<QWidget*> frames;
    if (!row) {
        QZ_ERROR("Unknown function type");
    } else {
        const QString title = tr("Channel Type");
        switch (row->mPickers) {
        case eSoftkeyChannelA:
            mChannelSelect->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesA), title);
            mPickersInUse << mChannelSelect;
            break;
        case eSoftkeyChannelB:
            mChannelSelect->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesB), title);
            mPickersInUse << mChannelSelect;
            break;
        case eSoftkeyMutesA:
            mChannelWithMuteGroups->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesA), title);
            mPickersInUse << mChannelWithMuteGroups;
            break;
        // These two pickers get no types here: the receive list is fixed and the send list follows
        // the receive type.
        case eSoftkeySendReceive: mPickersInUse << mSendSelect << mReceiveSelect; break;
        case eSoftkeyNoPicker: break;
        }
        // A mask of 25 selects frames 0, 3 and 4, which are the channel, PAFL and combination
        // frames.
        for (int frame = 0; frame < mAllFrames.size(); ++frame)
            if (row->mFrames & (1 << frame))
                frames << mAllFrames[frame];
    }
    ShowHideFrames(frames);
    ChannelSelectionValidityChanged();
    UpdateIsDirtyState();
    UpdateHelpTags(function);
}

void cSoftkeySetupForm::ShowHideFrames(const QList<QWidget*>& frames)
{
    for (QWidget* frame : mAllFrames)
        frame->setVisible(frames.contains(frame));
}

// A function without pickers counts as valid, since the loop has nothing to reject. Otherwise one
// invalid picker is enough to block Apply.
void cSoftkeySetupForm::ChannelSelectionValidityChanged()
{
    bool valid = true;
    for (cChannelSelectForm* picker : mPickersInUse)
        valid = valid && picker->IsSelectionValid();
    mValid = valid ? 1 : 0;
    UpdateApplyCancelEnabled();
}

void cSoftkeySetupForm::UpdateApplyCancelEnabled()
{
    // Apply needs a change and a valid selection. Cancel needs just a change, so an invalid edit
    // can still be undone.
    mUI->mApplyButton->setEnabled(mDirty && mValid);
    mUI->mResetButton->setEnabled(mDirty != 0);
}

// Builds a setting from the controls and compares it with the one stored for the selected row, so
// an edit that is changed back by hand makes the page unmodified again. When nothing is stored, or
// there is no manager, mDirty keeps its former value. The built object belongs to this method and
// is deleted here.
void cSoftkeySetupForm::UpdateIsDirtyState()
{
    cSoftSetting* built = BuildNewSoftkeySettingFromUI();
    cUISoftControlManager* manager = Manager();
    const cSoftSetting* stored =
        manager ? manager->GetSoftSwitchSetting(UWORD(mUI->mSoftkeyListbox->GetSelectedIndex())) : nullptr;
    if (stored)
        mDirty = (*built != *stored) ? 1 : 0;
    delete built;
    UpdateApplyCancelEnabled();
}

// Help that is open belongs to the previous function, so it is hidden first. Mute is the one
// function with a help sub-tag of its own.
void cSoftkeySetupForm::UpdateHelpTags(eSoftFunction function)
{
    if (cUserInterfaceDialog* dialog = SoftkeyDialogOf(this))
        dialog->HideHelp();
    SetHelpSubTag(function == eSoftFunctionMute ? QStringLiteral("Softkeys-Mute") : QString());
}

void cSoftkeySetupForm::FormControlsChanged()
{
    UpdateIsDirtyState();
}

// Returns true at once when there is nothing to lose. Otherwise it displays a popup and refuses;
// the user's answer is dealt with in ActionPopupResult. An invalid selection gets the popup
// without an Apply choice, because it could not be applied.
bool cSoftkeySetupForm::CanChangeRadioButton()
{
    if (!mDirty)
        return true;
    (mValid ? mUnsavedPopup : mInvalidPopup)->Display();
    return false;
}

void cSoftkeySetupForm::SoftKeySelectionChanged()
{
    // On refusal the list already stands on the new row while mCurrentSoftkey still names the key
    // being edited. ActionPopupResult relies on that difference.
    if (!CanChangeRadioButton()) {
        // Detaches the external controller if it is working this list, so it does not go on moving
        // the row while the question is open.
        if (cExternalControllerManagerBase* controllers = cSoftkeyOptionFormUtility::Controllers())
            if (controllers->GetConnectedWidget() == mUI->mSoftkeyListbox)
                controllers->DisconnectThisWidget(mUI->mSoftkeyListbox);
        return;
    }
    ChangeToSelectedKey();
}

void cSoftkeySetupForm::ChangeToSelectedKey()
{
    // From here on Apply writes to the new key.
    mCurrentSoftkey = UWORD(mUI->mSoftkeyListbox->GetSelectedIndex());
    // A setting fills just the forms its function uses. Without the reset, the others would still
    // show values from the previous key.
    ResetAllForms();
    if (cUISoftControlManager* manager = Manager())
        if (const cSoftSetting* stored = manager->GetSoftSwitchSetting(mCurrentSoftkey))
            SetUIFromSoftkeySetting(stored);
}

// Selects a row without running SoftKeySelectionChanged. With unapplied edits that slot would
// display the popup again, right after the user chose to go on editing.
void cSoftkeySetupForm::SelectRowQuietly(int row)
{
    disconnect(mUI->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
               &cSoftkeySetupForm::SoftKeySelectionChanged);
    mUI->mSoftkeyListbox->SetSelectedIndex(row);
    connect(mUI->mSoftkeyListbox, &cListboxWidget::SelectedItemChanged, this,
            &cSoftkeySetupForm::SoftKeySelectionChanged);
}

// Finishes a change of key that CanChangeRadioButton held up. Suppose row 2 is being edited and
// the user selects row 5. Apply stores to 2 and then loads 5, discard loads 5 directly, and no
// action puts the list back on 2 with the edits kept. Results from other popups are ignored.
void cSoftkeySetupForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnsavedPopup && source != mInvalidPopup)
        return;
    switch (result) {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        if (source != mUnsavedPopup)
            return;
        // Stores to mCurrentSoftkey, which is still the old key, and clears mDirty. That lets the
        // next call pass the check and load the newly selected row.
        ApplyButtonPressed();
        SoftKeySelectionChanged();
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        // Clears the mark left by the edits being discarded before the other key is loaded.
        mDirty = 0;
        ChangeToSelectedKey();
        break;
    case MESSAGE_RESULT_NO_ACTION: SelectRowQuietly(mCurrentSoftkey); break;
    default: break;
    }
}

// Selects the list row for a stored function. Four functions are variants that share a row with
// another one, and the option forms carry the difference: eSoftFunctionOn, for instance, is shown
// as Mute with the LED inverted. BuildNewSoftkeySettingFromUI makes the reverse choice. A function
// without a row leaves the list as it is.
void cSoftkeySetupForm::SelectFunctionInList(eSoftFunction function)
{
    switch (function) {
    case eSoftFunctionOn: function = eSoftFunctionMute; break;
    case eSoftFunctionSceneSelect: function = eSoftFunctionSceneGo; break;
    case eSoftFunctionSelMixPAFLScene: function = eSoftFunctionSelMixPAFL; break;
    case eSoftFunctionMuteGroupOn: function = eSoftFunctionMuteGroup; break;
    default: break;
    }
    for (int index = 0; index < kFunctionCount; ++index)
        if (kSoftkeyFunctions[index].mFunction == function) {
            // An index that is current already is not set again, as its frames and channel types
            // are in place.
            if (mFunctionSelect->CurrentIndex() != index)
                mFunctionSelect->SetCurrentIndex(index);
            return;
        }
}

// Loads a stored setting into the page. SettingForms gets the first try, and the switch deals with
// the functions it does not take. A null setting changes nothing. The dirty state is worked out at
// the end, when the form is complete, since a half-filled form would differ from what is stored.
void cSoftkeySetupForm::SetUIFromSoftkeySetting(const cSoftSetting* setting)
{
    if (!setting)
        return;
    DisconnectAllFormStateChanges();
    const eSoftFunction function = setting->GetFunction();
    // Comes before the fields are filled, because FunctionSelectionChanged sets the channel types
    // of the picker in which a key is then selected.
    SelectFunctionInList(function);
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(setting);
    if (!SettingForms().ShowSetting(setting)) {
        switch (function) {
        case eSoftFunctionSelMixPAFL:
        case eSoftFunctionSelMixPAFLScene:
            if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(setting)) {
                mChannelSelect->SetSelectedChannelStripKey(combo->GetChannel());
                mPAFL->SetSelectedPAFLNumber(combo->GetPAFLNumber());
                mPAFL->SetFollowSurfacePAFL(combo->GetFollowSurface());
                mCombo->SetSelectedComboType(combo->GetComboType());
                const UWORD scene = combo->GetSceneNumber();
                // Stored scenes count from 0 and the combination form from 1: stored 0 selects
                // scene 1 and 499 selects scene 500. A larger value, such as the 0xFFFF written
                // for no scene, selects "No Scene".
                mCombo->SetSelectedScene(scene <= 499 ? UWORD(scene + 1) : 0);
            }
            break;
        case eSoftFunctionLevelUp:
        case eSoftFunctionLevelDown:
            if (level) {
                mChannelSelect->SetSelectedChannelStripKey(level->GetChannel());
                mGain->SetMinGain(level->GetMinimumLevel());
                mGain->SetMaxGain(level->GetMaximumLevel());
            }
            break;
        case eSoftFunctionSendLevelUp:
        case eSoftFunctionSendLevelDown:
            if (const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(setting)) {
                // The destination goes first. It can change the receive type, and
                // ReceiveChannelTypeChanged then replaces the types of the send picker. A source
                // set before that could be lost.
                mReceiveSelect->SetSelectedChannelStripKey(send->GetDestination());
                mSendSelect->SetSelectedChannelStripKey(send->GetChannel());
                mGain->SetMinGain(send->GetMinimumLevel());
                mGain->SetMaxGain(send->GetMaximumLevel());
            }
            break;
        case eSoftFunctionUnused: break;
        default: QZ_ERROR("Unknown Softkey function: %d", int(function)); break;
        }
    }
    UpdateIsDirtyState();
    ConnectAllFormStateChanges();
}

cSoftkeySubForms cSoftkeySetupForm::SettingForms() const
{
    // In the order of the fields.
    return {mChannelSelect, mChannelWithMuteGroups, mInvertLED, mPAFL,     mFXUnit,
            mPatch,         mCustomMIDI,            mSceneMode, mMuteGroup};
}

// Creates a new setting from the selected function and the controls that belong to it. The result
// is not null, even for an unknown function, and the caller must delete it. Since the dirty check
// and Apply both use this method, what is compared is also what gets stored.
cSoftSetting* cSoftkeySetupForm::BuildNewSoftkeySettingFromUI()
{
    const eSoftFunction function = FunctionAt(mFunctionSelect->CurrentIndex());
    const sSoftkeySetupFunction* row = SoftkeyRowOf(function);
    if (!row) {
        QZ_ERROR("Unknown Softkey function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    }
    const eRGBLEDColours colour = row->mColour;
    const sChannelStripKey key = mChannelSelect->GetSelectedChannelStripKey();
    const bool inverted = mInvertLED->GetLEDInvertState();
    switch (function) {
    case eSoftFunctionUnused: return new cUnusedSoftSetting(colour);
    case eSoftFunctionMute:
        // The inverted LED is not a separate field of the setting: it is expressed by using the
        // "On" variant of the function. Mute groups below do the same.
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionOn : eSoftFunctionMute, key, colour);
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionTalkbackAssign: return new cChannelBasedSoftSetting(function, key, colour);
    case eSoftFunctionPAFL:
        return new cPAFLSoftSetting(mChannelWithMuteGroups->GetSelectedChannelStripKey(), colour,
                                    mPAFL->GetSelectedPAFLNumber(), mPAFL->GetFollowSurfacePAFL());
    case eSoftFunctionPAFLClear:
        return new cPAFLClearSoftSetting(mPAFL->GetSelectedPAFLNumber(), mPAFL->GetFollowSurfacePAFL(), colour);
    case eSoftFunctionSelMixPAFL: {
        const UWORD selected = mCombo->GetSelectedScene();
        // Turns the form's 1 to 500 back into 0 to 499. kNoScene is outside that range and gives
        // 0xFFFF.
        const UWORD scene = (selected >= 1 && selected <= 500) ? UWORD(selected - 1) : UWORD(0xFFFF);
        return new cPAFLComboSoftSetting(key, mCombo->GetSelectedComboType(), scene, colour,
                                         mPAFL->GetSelectedPAFLNumber(), mPAFL->GetFollowSurfacePAFL());
    }
    // The patch form counts from 1 and the setting from 0, so patch 1 is stored as 0.
    case eSoftFunctionSceneRecall: return new cSceneRecallSoftSetting(UWORD(mPatch->GetSelectedPatch() - 1), colour);
    case eSoftFunctionSceneGo:
        // One list entry gives two kinds of setting: Go has its own class with the auto-increment
        // flag, while Next and Previous are scene-select settings.
        switch (mSceneMode->GetMode()) {
        case eSceneGo: return new cSceneGoSoftSetting(mSceneMode->GetAndNext(), colour);
        case eSceneNext: return new cSceneSelectSoftSetting(eSceneSelectNext, colour);
        case eScenePrevious: return new cSceneSelectSoftSetting(eSceneSelectPrevious, colour);
        }
        // Reached when the mode is none of the three, for example when the mode list has no row
        // selected.
        QZ_ERROR("Unknown Scene function: %d", int(function));
        return new cUnusedSoftSetting(eRGBLEDOff);
    case eSoftFunctionTapTempo:
        return new cTapTempoSoftSetting(mFXUnit->GetGlobalMode(), UBYTE(mFXUnit->GetSelectedFXUnit()),
                                        mFXUnit->GetLeftSide(), colour);
    case eSoftFunctionCustomMIDI: {
        QList<UBYTE> press, release;
        mCustomMIDI->GetPressMIDIString(press, kMIDIStringLimit);
        mCustomMIDI->GetReleaseMIDIString(release, kMIDIStringLimit);
        return new cCustomMIDISoftSetting(cSoftkeySubForms::Bytes(press), cSoftkeySubForms::Bytes(release), colour);
    }
    case eSoftFunctionMuteGroup:
        return new cChannelBasedSoftSetting(inverted ? eSoftFunctionMuteGroupOn : eSoftFunctionMuteGroup,
                                            mMuteGroup->GetSelectedChannelStripKey(), colour);
    case eSoftFunctionLevelUp:
    case eSoftFunctionLevelDown:
        return new cLevelSoftSetting(function, key, mGain->GetMinGain(), mGain->GetMaxGain(), colour);
    case eSoftFunctionSendLevelUp:
    case eSoftFunctionSendLevelDown:
        return new cSendLevelSoftSetting(function, mSendSelect->GetSelectedChannelStripKey(),
                                         mReceiveSelect->GetSelectedChannelStripKey(), mGain->GetMinGain(),
                                         mGain->GetMaxGain(), colour);
    default: break;
    }
    QZ_ERROR("Unknown Softkey function: %d", int(function));
    return new cUnusedSoftSetting(eRGBLEDOff);
}

// Offers the source types that fit the new destination type and keeps the source if it is still
// possible. For example, a mono group stays selected when the destination goes from an aux to a
// matrix, but an input channel does not, because inputs are missing from the matrix list.
void cSoftkeySetupForm::ReceiveChannelTypeChanged(eChannelStripType Type)
{
    // Read before the types are replaced, since the selection may not survive that.
    const sChannelStripKey remembered = mSendSelect->GetSelectedChannelStripKey();
    const QString title = tr("Send Channel Type");
    switch (Type) {
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip: mSendSelect->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesS1), title); break;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip: mSendSelect->SetChannelTypes(SoftkeyTypes(kSoftkeyTypesS2), title); break;
    // An unexpected type leaves the send picker as it was.
    default: QZ_ERROR("Invalid receive channel type %d", int(Type)); return;
    }
    if (mSendSelect->HasChannelStripType(remembered.mType))
        mSendSelect->SetSelectedChannelStripKey(remembered);
}

// Stores the edits and marks the page unmodified. With mDirty at 0 both buttons end up disabled,
// so the validity flag need not be consulted.
void cSoftkeySetupForm::ApplyButtonPressed()
{
    ApplyUISoftkeySetting();
    mDirty = 0;
    mUI->mApplyButton->setEnabled(false);
    mUI->mResetButton->setEnabled(mDirty != 0);
}

// Writes the same setting for the switch and for its LED. The target is mCurrentSoftkey and not
// the selected row, because on Apply from the popup the list is already on another key. The
// setting stays owned here and is deleted once both calls have returned.
void cSoftkeySetupForm::ApplyUISoftkeySetting()
{
    cSoftSetting* setting = BuildNewSoftkeySettingFromUI();
    if (cUISoftControlManager* manager = Manager()) {
        manager->SetSoftSwitchSetting(mCurrentSoftkey, setting, nullptr);
        manager->SetSoftLEDSetting(mCurrentSoftkey, setting, nullptr);
    }
    delete setting;
}

void cSoftkeySetupForm::ResetButtonPressed()
{
    ResetForm();
}

// Brings back the setting stored for the selected row, which undoes the edits in the forms that
// this setting fills. If nothing is stored, SetUIFromSoftkeySetting gets null and returns without
// a change.
void cSoftkeySetupForm::ResetForm()
{
    if (cUISoftControlManager* manager = Manager())
        SetUIFromSoftkeySetting(manager->GetSoftSwitchSetting(UWORD(mUI->mSoftkeyListbox->GetSelectedIndex())));
}

// Reloads the page when the key on display was changed in the manager; changes to other keys do
// not concern it. The reload asks no question, so edits not yet applied to this key are replaced
// by the stored setting.
void cSoftkeySetupForm::SwitchSettingChanged(UWORD SwitchIndex)
{
    if (int(SwitchIndex) != mUI->mSoftkeyListbox->GetSelectedIndex())
        return;
    ResetAllForms();
    if (cUISoftControlManager* manager = Manager())
        SetUIFromSoftkeySetting(manager->GetSoftSwitchSetting(SwitchIndex));
}

void cSoftkeySetupForm::LEDSettingChanged(UWORD LEDIndex)
{
    // Switch and LED of a key share one index, as ApplyUISoftkeySetting also assumes, so the same
    // reload serves both.
    SwitchSettingChanged(LEDIndex);
}

// Puts the option forms back to their defaults but does not touch the function list. The callers
// go on to load a setting, which selects the function.
void cSoftkeySetupForm::ResetAllForms()
{
    DisconnectAllFormStateChanges();
    mChannelSelect->Reset();
    mChannelWithMuteGroups->Reset();
    mInvertLED->Reset();
    mSendSelect->Reset();
    mReceiveSelect->Reset();
    mPAFL->Reset();
    mCombo->Reset();
    mGain->Reset();
    mPatch->Reset();
    mFXUnit->Reset();
    mCustomMIDI->Reset();
    mSceneMode->Reset();
    mMuteGroup->Reset();
    ConnectAllFormStateChanges();
}

// Repeats the last steps of the constructor's set-up, to bring the page back in line with the
// stored settings.
void cSoftkeySetupForm::InitialiseUI()
{
    FunctionSelectionChanged(mFunctionSelect->CurrentIndex());
    // Drops unapplied edits, so that the next call reloads the selected key without displaying a
    // popup.
    mDirty = 0;
    SoftKeySelectionChanged();
}
