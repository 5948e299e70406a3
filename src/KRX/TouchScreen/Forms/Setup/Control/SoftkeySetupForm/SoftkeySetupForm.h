#pragma once
// The soft-key page: the list of the surface's soft keys, one of 17
// functions for the selected key and, below it, the option forms that
// function needs. The page edits a working copy beside the setting the soft
// control manager holds: Apply (only while the copy differs and every channel
// in use exists) hands it over, Cancel reloads the held one, and the page
// does not leave a changed key without asking.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

#include <QList>

class cChannelSelectForm;
class cSoftkeySubForms;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cKRXListboxWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMinMaxGainForm;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPatchSelectForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneNextPreviousGoForm;
class cSelMixPAFLComboForm;
class cSoftSetting;
class cStyledPanel;
class cSwitchWidget;
class cUISoftControlManager;
class QVBoxLayout;

class Ui_cSoftkeySetupForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSetupPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    QWidget* mSelMixPAFLComboFrame = nullptr;
    QWidget* mMinMaxGainFrame = nullptr;
    QWidget* mFXUnitSelectFrame = nullptr;
    QWidget* mCustomMIDIFrame = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    QWidget* mSceneSelectFrame = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    QWidget* mInvertLEDFrame = nullptr;
    QWidget* mSceneNextPrevGoFrame = nullptr;
    QWidget* mPAFLChannelSelectFrame = nullptr;
    QWidget* mMuteGroupSelectFrame = nullptr;
    QWidget* mChannelSelectWithMutesFrame = nullptr;
    cStyledPanel* mSoftKeyPanel = nullptr;
    QVBoxLayout* mSoftKeyLayout = nullptr;
    cKRXListboxWidget* mSoftkeyListbox = nullptr;
};

class cSoftkeySetupForm : public cFormBase, public cRadioButtonChangeListener
{
    Q_OBJECT
public:
    static constexpr int kFunctionCount = 17;
    static constexpr UBYTE kMIDIStringLimit = 15;

    explicit cSoftkeySetupForm(QWidget* parent);
    ~cSoftkeySetupForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    bool CanChangeRadioButton() override;

    // The caller owns the new setting.
    cSoftSetting* BuildNewSoftkeySettingFromUI();
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    void SelectFunctionInList(eSoftFunction function);
    void ShowHideFrames(const QList<QWidget*>& frames);
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void UpdateHelpTags(eSoftFunction function);
    void ResetAllForms();
    void ResetForm();
    void InitialiseUI();
    void ApplyUISoftkeySetting();

    // The function of a drop-down index; eSoftFunction(-1) for none.
    static eSoftFunction FunctionAt(int index);

    Ui_cSoftkeySetupForm* GetUI() const { return mUI; }
    cListSelectionWidget* GetFunctionSelect() const { return mFunctionSelect; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }
    const QList<QWidget*>& GetAllFrames() const { return mAllFrames; }
    bool IsDirty() const { return mDirty != 0; }
    bool IsValid() const { return mValid != 0; }
    UWORD GetCurrentSoftkey() const { return mCurrentSoftkey; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cChannelSelectWithMuteGroupsForm* GetChannelWithMuteGroupsSelect() const { return mChannelWithMuteGroups; }
    cInvertLEDForm* GetInvertLEDForm() const { return mInvertLED; }
    cPAFLChannelSelectForm* GetPAFLForm() const { return mPAFL; }
    cSelMixPAFLComboForm* GetComboForm() const { return mCombo; }
    cMinMaxGainForm* GetGainForm() const { return mGain; }
    cFXUnitSelectForm* GetFXUnitForm() const { return mFXUnit; }
    cPatchSelectForm* GetPatchForm() const { return mPatch; }
    cCustomMIDISoftkeyForm* GetCustomMIDIForm() const { return mCustomMIDI; }
    cSceneNextPreviousGoForm* GetSceneModeForm() const { return mSceneMode; }
    cMuteGroupSelectForm* GetMuteGroupForm() const { return mMuteGroup; }

public slots:
    void FunctionSelectionChanged(int Index);
    void SoftKeySelectionChanged();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void FormControlsChanged();
    void ChannelSelectionValidityChanged();
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD LEDIndex);

private:
    // The option forms a stored key is shown in.
    cSoftkeySubForms SettingForms() const;
    void CreateUI();
    void ConnectSignalSlots();
    void CreateChannelSelectFrame();
    void CreateChannelSelectWithMuteGroupsFrame();
    void CreateInvertLEDFrame();
    void CreatePAFLChannelSelectFrame();
    void CreateSelMixPAFLComboSelectFrame();
    void CreateGainFrame();
    void CreateReceiveChannelSelectFrame();
    void CreateFXUnitSelectFrame();
    void CreateSceneSelectFrame();
    void CreateCustomMIDIFrame();
    void CreateSceneNextPreviousGoFrame();
    void CreateMuteGroupSelectFrame();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    // The form fills its frame, which joins the list of all frames.
    void AddFrame(QWidget* frame, QWidget* form);
    void ChangeToSelectedKey();
    void SelectRowQuietly(int row);
    static cUISoftControlManager* Manager();

    Ui_cSoftkeySetupForm* mUI;
    cListSelectionWidget* mFunctionSelect = nullptr;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mPickersInUse;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelWithMuteGroups = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFL = nullptr;
    cSelMixPAFLComboForm* mCombo = nullptr;
    cMinMaxGainForm* mGain = nullptr;
    cFXUnitSelectForm* mFXUnit = nullptr;
    cPatchSelectForm* mPatch = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneNextPreviousGoForm* mSceneMode = nullptr;
    cMuteGroupSelectForm* mMuteGroup = nullptr;
    UBYTE mDirty = 0;
    UBYTE mValid = 0;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    UWORD mCurrentSoftkey = 0;
};
