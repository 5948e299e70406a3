#pragma once
// The full screen shown after a failed connection: what went wrong, the
// target, state and firmware of the surface and of the mix rack, and what can
// be done without a connection (choose another mix rack, network settings,
// firmware, diagnostics, power down, restart). Built afresh for every report;
// what it shows is read once, at construction.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Application/ApplicationStates.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cNetworkConnectionCounter;
class cPopupMessage;
class cStageBoxDiscoveryObjectBase;
class cSurfaceDiscoveryObjectBase;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;
class cUINetworkSettingsManager;
class cUnconnectedSubForm;

class cUnconnectedRootForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kSurfaceCounterName = "Surface UI Unit Name Manager";
    static constexpr const char* kMixRackCounterName = "MixRack UI Unit Name Manager";

    // What a failure report shows: the title and each unit's "State:" line,
    // and whether the unit can still be reached.
    struct sFailureView {
        QString mTitle;
        QString mSurfaceState;
        bool mSurfaceReachable;
        QString mMixRackState;
        bool mMixRackReachable;
    };
    // A unit without a discovery object is "Not Connected" and unreachable,
    // whatever the sub type says.
    static sFailureView DescribeFailure(int subType, const cSurfaceDiscoveryObjectBase* surface,
                                        const cStageBoxDiscoveryObjectBase* mixRack);
    // The text of a unit's boot hardware failure code; 15 and unknown codes
    // are logged.
    static QString GetErrorString(ULONG hardwareFailure);

    cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes subType, QWidget* parent);
    ~cUnconnectedRootForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    eTouchScreenConnectionFailedSubTypes GetSubType() const { return mSubType; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cTextDisplay* GetVersionLine() const { return mVersionLine; }
    // Target, state and firmware values: surface rows 0 to 2, mix rack 3 to 5.
    cTextDisplay* GetValue(int row) const { return row >= 0 && row < 6 ? mValues[row] : nullptr; }
    cSwitchWidget* GetChooseSurfaceButton() const { return mChooseSurfaceButton; }
    cSwitchWidget* GetChooseMixRackButton() const { return mChooseMixRackButton; }
    cSwitchWidget* GetNetworkSettingsButton() const { return mNetworkSettingsButton; }
    cSwitchWidget* GetFirmwareButton() const { return mFirmwareButton; }
    cSwitchWidget* GetChangeUserButton() const { return mChangeUserButton; }
    cSwitchWidget* GetDiagnosticsButton() const { return mDiagnosticsButton; }
    cSwitchWidget* GetHelpButton() const { return mHelpButton; }
    cSwitchWidget* GetPowerDownButton() const { return mPowerDownButton; }
    cSwitchWidget* GetRestartButton() const { return mRestartButton; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }
    cUnconnectedSubForm* GetSelectSurfaceSubForm() const { return mSelectSurfaceSubForm; }
    cUnconnectedSubForm* GetSelectMixRackSubForm() const { return mSelectMixRackSubForm; }
    cUnconnectedSubForm* GetNetworkSettingsSubForm() const { return mNetworkSettingsSubForm; }
    cUnconnectedSubForm* GetFirmwareSubForm() const { return mFirmwareSubForm; }
    cUnconnectedSubForm* GetDiagnosticsSubForm() const { return mDiagnosticsSubForm; }
    bool HasSurfaceNetworkObjects() const { return mSurfaceCounter && mSurfaceNetworkManager; }
    bool HasMixRackNetworkObjects() const { return mMixRackCounter && mMixRackNetworkManager; }

public slots:
    void ChooseSurfacePressed();
    void ChooseMixRackPressed();
    void NetworkSettingsPressed();
    void FirmwareVersionsPressed();
    void ChangeUserPressed() {}
    void EventLogsPressed();
    void HelpPressed() {}
    void ShutDownPressed();
    void RestartPressed();

private:
    void CreateUI();
    cSwitchWidget* MakeButton(QWidget* panel, const char* label, int x, int y);
    // Wraps the content made on the first press; every press shows it.
    void OpenSubForm(cUnconnectedSubForm*& subForm, cFormBase* (*make)(), const QString& title);
    void DisablePowerButtons();

    eTouchScreenConnectionFailedSubTypes mSubType;
    cUIFirmwareVersions* mFirmwareVersions = nullptr;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mVersionLine = nullptr;
    cTextDisplay* mValues[6] = {};
    cSwitchWidget* mChooseSurfaceButton = nullptr;
    cSwitchWidget* mChooseMixRackButton = nullptr;
    cSwitchWidget* mNetworkSettingsButton = nullptr;
    cSwitchWidget* mFirmwareButton = nullptr;
    cSwitchWidget* mChangeUserButton = nullptr;
    cSwitchWidget* mDiagnosticsButton = nullptr;
    cSwitchWidget* mHelpButton = nullptr;
    cSwitchWidget* mPowerDownButton = nullptr;
    bool mPowerDownPending = false;
    cSwitchWidget* mRestartButton = nullptr;
    bool mRestartPending = false;
    cUnconnectedSubForm* mSelectSurfaceSubForm = nullptr;
    cUnconnectedSubForm* mSelectMixRackSubForm = nullptr;
    cUnconnectedSubForm* mNetworkSettingsSubForm = nullptr;
    cUnconnectedSubForm* mFirmwareSubForm = nullptr;
    cUnconnectedSubForm* mDiagnosticsSubForm = nullptr;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mRestartPopup = nullptr;
    cNetworkConnectionCounter* mMixRackCounter = nullptr;
    cNetworkConnectionCounter* mSurfaceCounter = nullptr;
    cUINetworkSettingsManager* mMixRackNetworkManager = nullptr;
    cUINetworkSettingsManager* mSurfaceNetworkManager = nullptr;
};
