#pragma once
// The popup panel that gives one key of a remote controller its function on
// one layer: the function, what it acts on (channel, send and receive, mute
// group, FX unit, scene, layer, MIDI) and, for the mutes, an inverted LED.
// The form stores nothing: Apply hands a new setting to the side's UI
// manager, which keeps and sends it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QRect>
#include <QWidget>

class cChannelSelectForm;
class cSoftkeySubForms;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cInvertLEDForm;
class cLabeledComponent;
class cLayerSelectSubForm;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPatchSelectForm;
class cPopupMessage;
class cSceneNextPreviousGoForm;
class cSoftSetting;
class cStyledPanel;
class cSwitchWidget;

class Ui_cIPCtlrSoftKeyAdvancedSetupForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mChannelSelectWithMutesFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    QWidget* mInvertLEDFrame = nullptr;
    QWidget* mPAFLChannelSelectFrame = nullptr;
    QWidget* mFXUnitSelectFrame = nullptr;
    QWidget* mSceneSelectFrame = nullptr;
    QWidget* mCustomMIDIFrame = nullptr;
    QWidget* mSceneNextPrevGoFrame = nullptr;
    QWidget* mMuteGroupSelectFrame = nullptr;
    QWidget* mLayerSelectFrame = nullptr;
    QWidget* mSelMixPAFLComboFrame = nullptr;
    QWidget* mMinMaxGainFrame = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};

class cIPCtlrSoftKeyAdvancedSetupForm : public QWidget
{
    Q_OBJECT
public:
    cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* owner, bool mixRackSide, QWidget* parent);
    ~cIPCtlrSoftKeyAdvancedSetupForm() override;

    void SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex);
    void Display();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);

    QString GetSelectedSwitchLabelString() const;
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    // A new setting the caller owns; null for the functions that build none.
    cSoftSetting* BuildNewSoftkeySettingFromUI() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void ResetAllForms();
    void ShowHideFrames(const QList<QWidget*>& frames);
    QString GetNamePrefix() const;
    void SelectFunctionInList(eSoftFunction function);
    void Apply();
    void Cancel();
    void Close();

    const Ui_cIPCtlrSoftKeyAdvancedSetupForm& GetUi() const { return *mUi; }
    const QList<eSoftFunction>& GetFunctions() const { return mFunctions; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cInvertLEDForm* GetInvertLED() const { return mInvertLED; }
    cMuteGroupSelectForm* GetMuteGroupSelect() const { return mMuteGroupSelect; }
    cLayerSelectSubForm* GetLayerSelect() const { return mLayerSelect; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }
    bool IsDirty() const { return mDirty; }
    bool IsValid() const { return mValid; }
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetDisplayRect() const { return mDisplayRect; }

public slots:
    void FunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void ExternalCloseRequest(QPoint Pos);
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    // The form's popups report here.
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { ActionPopupResult(Source, Result); }

private:
    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    void StoreSetting(const cSoftSetting* setting);
    void ReloadStored();
    QList<QWidget*> SubForms() const;
    // The option forms a stored key is shown in.
    cSoftkeySubForms SettingForms() const;
    void AddFrame(QWidget* frame) { mAllFrames.append(frame); }

    Ui_cIPCtlrSoftKeyAdvancedSetupForm* mUi;
    cFormBase* mOwner;
    bool mMixRackSide;
    cIPCtlrUIManager* mManager = nullptr;
    QList<eSoftFunction> mFunctions;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionListDriver = nullptr;
    UBYTE mLayer = 0;
    UWORD mKey = 0;
    QRect mDisplayRect;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mValidating;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelWithMuteGroups = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFL = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    cFXUnitSelectForm* mFXUnit = nullptr;
    cPatchSelectForm* mScene = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneNextPreviousGoForm* mSceneNextPrevGo = nullptr;
    cMuteGroupSelectForm* mMuteGroupSelect = nullptr;
    cLayerSelectSubForm* mLayerSelect = nullptr;
    QList<QMetaObject::Connection> mFormConnections;
    bool mDirty = false;
    bool mValid = false;
    bool mDisplayed = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
};
