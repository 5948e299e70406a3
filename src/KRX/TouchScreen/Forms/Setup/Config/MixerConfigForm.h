#pragma once
// The division of the mix rack's 64 mix channels among groups, FX sends,
// auxes, matrices and PAFL buses, the main mix mode and whether the main L and
// R share one strip. The page edits a private copy of the rack's current
// configuration and applies it as a whole: the system is marked busy, the
// current settings are stored, the copy is sent, and once the interface has
// taken the new configuration over the stored settings are recalled into it.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QtGlobal>

#include <functional>

class QHBoxLayout;
class QSpacerItem;
class QTimer;
class QVBoxLayout;
class QWidget;
class cConfigApplyServices;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cRadioButtonContainer;
class cStyledPanel;
class cSwitchWidget;
class cSystemBusyStatusClient;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cMixerConfigForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSetConfigPanel = nullptr;
    cTextDisplay* mMonoLabel = nullptr;
    cTextDisplay* mStereoLabel = nullptr;
    cTextDisplay* mGroupLabel = nullptr;
    cTextDisplay* mFXLabel = nullptr;
    cTextDisplay* mAuxLabel = nullptr;
    cTextDisplay* mMatrixLabel = nullptr;
    cTextDisplay* mPAFLLabel = nullptr;
    cTextDisplay* mMainLabel = nullptr;
    cValueWidget* mGroupMonoValue = nullptr;
    cValueWidget* mGroupStereoValue = nullptr;
    cValueWidget* mFXMonoValue = nullptr;
    cValueWidget* mFXStereoValue = nullptr;
    cValueWidget* mAuxMonoValue = nullptr;
    cValueWidget* mAuxStereoValue = nullptr;
    cValueWidget* mMatrixMonoValue = nullptr;
    cValueWidget* mMatrixStereoValue = nullptr;
    cValueWidget* mPAFLStereoValue = nullptr;
    cListSelectionWidget* mMainsSelect = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    cTextDisplay* mMainChannelStripsLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cSwitchWidget* mLRChannelsGanged = nullptr;
    cSwitchWidget* mLRChannelsIndividual = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cStyledPanel* mDisplayConfigPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTextDisplay* mMixesRemainingLabel = nullptr;
    cTextDisplay* mMixesRemainingField = nullptr;
    cImageWidget* mMixesRemainingImage = nullptr;
    cTextDisplay* mFXRemainingLabel = nullptr;
    cTextDisplay* mFXRemainingField = nullptr;
    cImageWidget* mFXRemainingImage = nullptr;
};

class cMixerConfigForm : public cFormBase
{
    Q_OBJECT
public:
    enum eField { GROUP_MONO, GROUP_STEREO, FX_MONO, FX_STEREO, AUX_MONO, AUX_STEREO, MATRIX_MONO, MATRIX_STEREO,
                  PAFL, NUMBER_OF_FIELDS };
    enum eTaskState { TASK_IDLE = 0, TASK_STORING = 1, TASK_SENDING = 2, TASK_WAITING_FOR_CONFIGURATION = 3,
                      TASK_RECALLING = 4, TASK_WAITING_FOR_RECALL = 5, TASK_FINISHING = 6 };
    struct sFieldRow {
        const char* mName;
        UWORD mMinimum;
        UWORD mMaximum;
        bool mMono;
    };
    static const sFieldRow kFieldRows[NUMBER_OF_FIELDS];
    // A wait for an answer of the apply task longer than this gives up.
    static constexpr qint64 kTaskTimeoutMs = 30000;
    using tClock = std::function<qint64()>;

    // The program's page: the touch screen's busy client (may be null) and the
    // UI manager holder's scene client.
    cMixerConfigForm(QWidget* parent, cSystemBusyStatusClient* busy);
    // With other apply services (not owned).
    cMixerConfigForm(QWidget* parent, cConfigApplyServices* services);
    ~cMixerConfigForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // Milliseconds of a monotonic clock; the task's time-out reads it.
    void SetClock(tClock clock) { mClock = std::move(clock); }

    const Ui_cMixerConfigForm* GetUi() const { return mUi; }
    cUserControlDriverWrapper* GetFieldDriver(eField field) const { return mFieldDrivers[field]; }
    cValueWidget* GetFieldWidget(eField field) const;
    cListboxControlDriverWrapper* GetMainsDriver() const { return mMainsDriver; }
    cRadioButtonContainer* GetStripsContainer() const { return mStripsContainer; }
    cPopupMessage* GetConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* GetWaitPopup() const { return mWaitPopup; }
    const sMixerConfigurationSettings& GetEditedConfiguration() const { return mEdited; }
    bool IsApplyPossible() const { return mApplyPossible; }
    bool AreChangesPending() const { return mChangesPending; }
    bool IsApplyDeferred() const { return mDeferredApply; }
    int GetTaskState() const { return mTaskState; }
    const QTimer* GetTaskTimer() const { return mTaskTimer; }

    // The mix channels a configuration occupies, counted in full.
    static int MixChannelsUsed(const sMixerConfigurationSettings& settings);
    static int FXUnitsUsed(const sMixerConfigurationSettings& settings);

public slots:
    void FieldChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void MixerConfigurationChanged();
    void SystemBusyNotification(bool SystemBusy);
    // Gives up an apply whose answer has not come within the bound.
    void CheckTaskTimeout();

private:
    void Build();
    void CreateUI();
    void InitialiseComponents();
    void ValidateConfiguration();
    void SetMainsSelectSelectedItem(eMainMixMode mode);
    eMainMixMode GetMainsSelectSelectedItem();
    void SetNumberOfRemainingMixes(cTextDisplay* display, int count, QWidget* image);
    void DoMixerConfigTask();
    void EnterTaskState(eTaskState state);
    UWORD FieldValue(eField field) const;
    void SetApplyEnabled(bool enabled);

    Ui_cMixerConfigForm* mUi;
    cConfigApplyServices* mServices;
    cUserControlDriverWrapper* mFieldDrivers[NUMBER_OF_FIELDS] = {};
    cListboxControlDriverWrapper* mMainsDriver = nullptr;
    cRadioButtonContainer* mStripsContainer = nullptr;
    sMixerConfigurationSettings mEdited;
    bool mApplyPossible = false;
    bool mChangesPending = false;
    bool mDeferredApply = false;
    eTaskState mTaskState = TASK_IDLE;
    cPopupMessage* mConfirmationPopup = nullptr;
    cPopupMessage* mWaitPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocking = nullptr;
    QTimer* mTaskTimer = nullptr;
    tClock mClock;
    qint64 mTaskWaitStart = 0;
};
