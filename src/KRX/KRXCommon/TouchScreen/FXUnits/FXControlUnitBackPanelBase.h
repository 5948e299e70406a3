#pragma once
// The back panel of one FX unit: where the user patches the unit's two inputs
// as unassigned, as the insert of one channel (mono, stereo or dual mono) or
// fed from a mix with the return on the unit's FX return. The panel holds a
// proposal in its controls and changes nothing until Apply; after every edit
// it compares the proposal with the unit's present patch to enable Apply and
// Cancel, show its two warning crosses and the hint. For a mix-fed unit it
// also shows where the unit's outputs go and can unassign them all.
//
// Abstract: a subclass supplies the three backgrounds and the text styles of
// the unit's effect type (SetFxUnitBackPaneStyle). GUI thread only.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QImage>
#include <QString>

class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cColouredWidget;
class cFXUnit;
class cImageWidget;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPopupMessage;
class cScrollArea;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINameColourManager;
class cUserControlDataRepresenter;
class cValueWidget;
struct sRepresentedData;

class cFXControlUnitBackPanelBase : public cFormBase, public cNameChangeListener
{
    Q_OBJECT
public:
    enum ePatchingType { ePatchUnassigned = 0, ePatchInsert = 1, ePatchMixReturn = 2 };

    cFXControlUnitBackPanelBase(cFormBase* parent, cFXUnit* unit);
    ~cFXControlUnitBackPanelBase() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void NameChanged(sChannelStripKey key, QString name) override;
    // A hook no panel uses.
    virtual void BackPanelHook() {}
    // The images and styles of the unit's current effect type.
    virtual void SetFxUnitBackPaneStyle() = 0;

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    // The background painted now, by I/O kind and patching type.
    QImage GetCurrentBackground() const;

    // For the screens' tests and the external controllers' views.
    cListSelectionWidget* GetPatchingTypeList() const { return mPatchingTypeList; }
    cListSelectionWidget* GetSystemFXChannelTypeList() const { return mSystemFXChannelTypeList; }
    cListSelectionWidget* GetInsertFXChannelTypeList() const { return mInsertFXChannelTypeList; }
    cValueWidget* GetSystemFXChannelNumber() const { return mSystemFXChannelNumber; }
    cValueWidget* GetInsertFXChannelNumber() const { return mInsertFXChannelNumber; }
    cValueWidget* GetDualMonoLeftNumber() const { return mInsertFXDualMonoLeftChannelNumber; }
    cValueWidget* GetDualMonoRightNumber() const { return mInsertFXDualMonoRightChannelNumber; }
    cUserControlDataRepresenter* GetSystemFXNumberRepresenter() const { return mSystemFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetInsertFXNumberRepresenter() const { return mInsertFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetDualMonoLeftRepresenter() const { return mDualMonoLeftRepresenter; }
    cUserControlDataRepresenter* GetDualMonoRightRepresenter() const { return mDualMonoRightRepresenter; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetDualMonoSwitch() const { return mDualMonoSwitch; }
    cSwitchWidget* GetViewOutputsSwitch() const { return mViewOutputsSwitch; }
    cSwitchWidget* GetUnassignButton() const { return mUnassignButton; }
    cImageWidget* GetCrossA() const { return mCrossA; }
    cImageWidget* GetCrossB() const { return mCrossB; }
    cTextDisplay* GetHint() const { return mHint; }
    cTextDisplay* GetPatchFromLabel() const { return mPatchFromLabel; }
    cTextDisplay* GetReceivePointName() const { return mReceivePointName; }
    cTextDisplay* GetSystemFXInputDescription() const { return mSystemFXInputDescription; }
    cTextDisplay* GetInsertFXLeftDescription() const { return mInsertFXLeftDescription; }
    cTextDisplay* GetInsertFXRightDescription() const { return mInsertFXRightDescription; }
    cTextDisplay* GetOutputText(int output) const { return output == 0 ? mOutput1Text : mOutput2Text; }
    cColouredWidget* GetOutputsPanel() const { return mOutputsPanel; }
    cPopupMessage* GetUnassignPopup() const { return mUnassignPopup; }

    sAudioSource GetSelectedInsertFXAudioSource(bool dualMono, bool left) const;
    sAudioSource GetSelectedSystemFXAudioSource() const;

public slots:
    void LayoutControls();
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int Index);
    void SystemFXChannelTypeChanged(int Index);
    void SystemFXChannelNumberChanged(UWORD SelectedData);
    void InsertFXChannelTypeChanged(int Index);
    void InsertFXChannelNumberChanged(UWORD SelectedData);
    void DualMonoStateChangedSignal(UBYTE NewState);
    void InsertFXDualMonoLeftChannelNumberChanged(UWORD SelectedData);
    void InsertFXDualMonoRightChannelNumberChanged(UWORD SelectedData);
    void ApplyPressed();
    void CancelPressed();
    void ViewOutputsStateChangedSignal(UBYTE NewState);
    void UnassignOutputsPressed();
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;

    // Set by the subclass.
    QImage mSystemFXBackground;
    QImage mInsertFXBackground;
    QImage mExpandedIOBackground;
    cTextDisplay* mReceivePointName = nullptr;
    cTextDisplay* mPatchFromLabel = nullptr;
    cTextDisplay* mSystemFXChannelNumberLabel = nullptr;
    cTextDisplay* mSystemFXInputDescription = nullptr;
    cTextDisplay* mInsertFXChannelNumberLabel = nullptr;
    cTextDisplay* mInsertFXLeftDescription = nullptr;
    cTextDisplay* mInsertFXRightDescription = nullptr;

private:
    // Sets the updating guard for the life of the scope unless it is set already.
    class cGuard;

    void CreateControls();
    void HideInsertFXControls();
    void ShowInsertFXControls();
    void HideSystemFXControls();
    void ShowSystemFXControls();
    // The number controls and Dual Mono by the selected insert type.
    void ShowInsertFXNumberControls();
    void UpdateInsertFXControls(sAudioSource left);
    void UpdateSystemFXControls(sAudioSource left);
    void CheckDirtyStatus();
    void CheckDirtyExpandedIO() {}
    void CheckDirtyUnassigned();
    void CheckDirtyInsert();
    void CheckDirtySystemFX();
    void UpdateChannelStripKeys(sChannelStripKey systemKey, sChannelStripKey leftKey, sChannelStripKey rightKey);
    bool SetInsertFXInputLeftDescription();
    bool SetInsertFXInputRightDescription();
    bool SetSystemFXInputDescription(sAudioSource source);
    void PopulateSystemFXChannelTypeList();
    void ApplyNewInsertFXSendAndReturn();
    void ApplyNewSystemFX();
    // The sources of the unit's inputs 1 and 2 (none when unpatched).
    sAudioSource ReceivedSource(int input) const;
    // Exactly one of the two treated as stereo, or a stereo pair out of step.
    bool IsPresentPatchInconsistent() const;
    bool InsertAllowsDualMono() const;
    QString ChannelName(sChannelStripKey key) const;
    void Place(QWidget* widget, int x, int y, int width, int height);

    cFXUnit* mFXUnit;
    cListSelectionWidget* mPatchingTypeList = nullptr;
    cListboxControlDriverWrapper* mPatchingTypeListDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mCrossA = nullptr;
    cImageWidget* mCrossB = nullptr;
    cListSelectionWidget* mSystemFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mSystemFXChannelTypeListDriver = nullptr;
    cValueWidget* mSystemFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mSystemFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mViewOutputsSwitch = nullptr;
    cSwitchWidget* mUnassignButton = nullptr;
    cPopupMessage* mUnassignPopup = nullptr;
    cTextDisplay* mHint = nullptr;
    cColouredWidget* mOutputsPanel = nullptr;
    cStyledPanel* mOutputsStyledPanel = nullptr;
    cScrollArea* mOutputsScrollArea = nullptr;
    QWidget* mOutputsContent = nullptr;
    cTextDisplay* mOutputTargetsLabel = nullptr;
    cTextDisplay* mOutput1Label = nullptr;
    cTextDisplay* mOutput2Label = nullptr;
    cTextDisplay* mOutput1Text = nullptr;
    cTextDisplay* mOutput2Text = nullptr;
    cListSelectionWidget* mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mInsertFXChannelTypeListDriver = nullptr;
    cValueWidget* mInsertFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mDualMonoSwitch = nullptr;
    cValueWidget* mInsertFXDualMonoLeftChannelNumber = nullptr;
    cUserControlDataRepresenter* mDualMonoLeftRepresenter = nullptr;
    cValueWidget* mInsertFXDualMonoRightChannelNumber = nullptr;
    cUserControlDataRepresenter* mDualMonoRightRepresenter = nullptr;
    sChannelStripKey mSystemFXKey;
    sChannelStripKey mInsertLeftKey;
    sChannelStripKey mInsertRightKey;
    bool mUpdating = false;
    cAudioSendReceivePointManager* mSendReceivePointManager = nullptr;
    cUINameColourManager* mNameColourManager = nullptr;
};
