#pragma once
// The pairing of the mix rack's 128 inputs: each of the 64 pairs of adjacent
// inputs is two mono channels or one stereo channel. The page edits a copy of
// the rack's pairing and sends it as a whole once confirmed; a pairing that
// arrives from elsewhere over pending edits asks whether to keep them.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class QGridLayout;
class QHBoxLayout;
class cConfigApplyServices;
class cFlickableScrollArea;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cSystemBusyStatusClient;
class cTextDisplay;

class Ui_cStereoConfigForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mPanel = nullptr;
    cFlickableScrollArea* mChannelsScrollArea = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
};

class cStereoConfigForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kPairs = sIPStereoConfigurationData::kNumberOfPairs;
    static constexpr int kColumns = 8;

    // The program's page, with the touch screen's busy client (may be null).
    cStereoConfigForm(QWidget* parent, cSystemBusyStatusClient* busy);
    // With other apply services (not owned).
    cStereoConfigForm(QWidget* parent, cConfigApplyServices* services);
    ~cStereoConfigForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    const Ui_cStereoConfigForm* GetUi() const { return mUi; }
    const QList<cSwitchWidget*>& GetPairSwitches() const { return mSwitches; }
    const QList<cTextDisplay*>& GetPairLabels() const { return mLabels; }
    QWidget* GetContent() const { return mContent; }
    QGridLayout* GetGrid() const { return mGrid; }
    const sInputConfigurationSettings& GetEditedPairing() const { return mEdited; }
    bool AreChangesPending() const { return mChangesPending; }
    bool IsApplyDeferred() const { return mDeferredApply; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* GetChangedPopup() const { return mChangedPopup; }

public slots:
    void StateChanged(UBYTE NewState);
    void InputConfigurationChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void SystemBusyNotification(bool SystemBusy);
    int GetGlobalX();
    int GetGlobalY();
    int GetSwitchGlobalX(int Switch);
    int GetSwitchGlobalY(int Switch);

private:
    void Build();
    void CreateUI();
    void InitialiseComponents();
    void ConnectUISwitches();
    void UpdateButtons();
    void ActionConfigChange();

    Ui_cStereoConfigForm* mUi;
    cConfigApplyServices* mServices;
    QWidget* mContent = nullptr;
    QGridLayout* mGrid = nullptr;
    QList<cSwitchWidget*> mSwitches;
    QList<cTextDisplay*> mLabels;
    sInputConfigurationSettings mEdited;
    bool mChangesPending = false;
    bool mDeferredApply = false;
    cPopupMessage* mConfirmationPopup = nullptr;
    cPopupMessage* mChangedPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocking = nullptr;
};
