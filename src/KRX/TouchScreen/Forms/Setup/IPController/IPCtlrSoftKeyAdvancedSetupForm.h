#pragma once
// The popup panel that gives one key of a remote controller its function on
// one layer: the function, what it acts on (channel, send and receive, mute
// group, FX unit, scene, layer, MIDI) and, for the mutes, an inverted LED.
// The form stores nothing: Apply hands a new setting to the side's UI
// manager, which keeps and sends it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupFormBase.h"

#include <QList>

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

class Ui_cIPCtlrSoftKeyAdvancedSetupForm : public Ui_cIPCtlrAdvancedSetupFormBase
{
public:
    void setupUi(QWidget* form);

    QWidget* mChannelSelectWithMutesFrame = nullptr;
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
};

class cIPCtlrSoftKeyAdvancedSetupForm : public cIPCtlrAdvancedSetupFormBase
{
    Q_OBJECT
public:
    cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* owner, bool mixRackSide, QWidget* parent);
    ~cIPCtlrSoftKeyAdvancedSetupForm() override;

    void SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex);

    QString GetSelectedSwitchLabelString() const;
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    // A new setting the caller owns; null for the functions that build none.
    cSoftSetting* BuildNewSoftkeySettingFromUI() const;
    void UpdateIsDirtyState() override;
    void UpdateApplyCancelEnabled() override;
    void ResetAllForms();
    void SelectFunctionInList(eSoftFunction function);
    void Apply() override;

    const Ui_cIPCtlrSoftKeyAdvancedSetupForm& GetUi() const { return *mUi; }
    const QList<eSoftFunction>& GetFunctions() const { return mFunctions; }
    cInvertLEDForm* GetInvertLED() const { return mInvertLED; }
    cMuteGroupSelectForm* GetMuteGroupSelect() const { return mMuteGroupSelect; }
    cLayerSelectSubForm* GetLayerSelect() const { return mLayerSelect; }

public slots:
    void FunctionComboSelectionChanged(int Index) override;
    void CloseButtonPressed() override;
    void ReceiveChannelTypeChanged(eChannelStripType Type);

private:
    const Ui_cIPCtlrAdvancedSetupFormBase& PanelUi() const override { return *mUi; }
    void ReloadStored() override;
    void CreateUI();
    void ConnectSignals();
    void ConnectAllFormStateChanges();
    void StoreSetting(const cSoftSetting* setting);
    QList<QWidget*> SubForms() const;
    // The option forms a stored key is shown in.
    cSoftkeySubForms SettingForms() const;
    void AddFrame(QWidget* frame) { mAllFrames.append(frame); }

    Ui_cIPCtlrSoftKeyAdvancedSetupForm* mUi;
    QList<eSoftFunction> mFunctions;
    UWORD mKey = 0;
    cChannelSelectWithMuteGroupsForm* mChannelWithMuteGroups = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFL = nullptr;
    cFXUnitSelectForm* mFXUnit = nullptr;
    cPatchSelectForm* mScene = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneNextPreviousGoForm* mSceneNextPrevGo = nullptr;
    cMuteGroupSelectForm* mMuteGroupSelect = nullptr;
    cLayerSelectSubForm* mLayerSelect = nullptr;
};
