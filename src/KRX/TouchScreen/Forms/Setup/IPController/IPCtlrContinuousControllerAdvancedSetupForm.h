#pragma once
// The popup panel that gives one fader or rotary of a remote controller its
// function and channels on one layer. It works as the key panel does (same
// popups, placement, validity and closing rules); its function list follows
// the model and the controller, and Apply reports the changed setting.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>

class cChannelSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class Ui_cIPCtlrContinuousControllerAdvancedSetupForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QWidget* mSendChannelSelectFrame = nullptr;
    QWidget* mReceiveChannelSelectFrame = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};

class cIPCtlrContinuousControllerAdvancedSetupForm : public QWidget
{
    Q_OBJECT
public:
    cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* owner, bool mixRackSide, QWidget* parent);
    ~cIPCtlrContinuousControllerAdvancedSetupForm() override;

    void ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex);
    void Display();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result);

    QString GetSelectedCCLabelString() const;
    void SetUIFromSetting(const cIPCtlrContinuousControllerSetting* setting);
    // Never null; with no entry selected, the unused setting.
    cIPCtlrContinuousControllerSetting* BuildNewSettingFromUI() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void ShowHideFrames(const QList<QWidget*>& frames);
    void ResetAllForms();
    QString GetNamePrefix() const;
    void SelectFunctionInList(eIPCtlrContinuousControllerFunction function);
    void Apply();
    void Cancel();
    void Close();

    const Ui_cIPCtlrContinuousControllerAdvancedSetupForm& GetUi() const { return *mUi; }
    const QList<eIPCtlrContinuousControllerFunction>& GetFunctions() const { return mFunctions; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    cChannelSelectForm* GetSendSelect() const { return mSendSelect; }
    cChannelSelectForm* GetReceiveSelect() const { return mReceiveSelect; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }
    bool IsDirty() const { return mDirty; }
    bool IsValid() const { return mValid; }
    bool IsRestorable() const { return mRestorable; }
    bool IsDisplayed() const { return mDisplayed; }
    QRect GetDisplayRect() const { return mDisplayRect; }

signals:
    void SettingChanged(UBYTE LayerIndex, UWORD CCIndex);

public slots:
    void SelectedUnitChangedSlot();
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    void ExternalCloseRequest(QPoint Pos);
    void FunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { ActionPopupResult(Source, Result); }

private:
    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    eIPCtlrContinuousControllerFunction CurrentFunction() const;
    void StoreAndReport();
    void ReloadStored();

    Ui_cIPCtlrContinuousControllerAdvancedSetupForm* mUi;
    cFormBase* mOwner;
    bool mMixRackSide;
    cIPCtlrUIManager* mManager = nullptr;
    eIPControllerManagerType mModel = eIPControllerLumo6;
    QList<eIPCtlrContinuousControllerFunction> mFunctions;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionListDriver = nullptr;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mBlank;
    UBYTE mLayer = 0;
    UWORD mController = 0;
    QRect mDisplayRect;
    QList<QWidget*> mAllFrames;
    QList<cChannelSelectForm*> mValidating;
    cChannelSelectForm* mChannelSelect = nullptr;
    cChannelSelectForm* mSendSelect = nullptr;
    cChannelSelectForm* mReceiveSelect = nullptr;
    QList<QMetaObject::Connection> mFormConnections;
    bool mDirty = false;
    bool mValid = false;
    bool mRestorable = true;
    bool mDisplayed = false;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
};
