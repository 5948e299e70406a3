#pragma once
// The PAFL page of the surface setup screen: which PAFL bus this surface
// listens to, how selection follows PAFL, the bus's additive and AFL modes,
// its PFL trim and delay, the external input talked into it (through the
// shared input source picker) and how much of each main mix feeds its left
// and right. Every control is bound to the engine or surface object that
// keeps the value; the page keeps none.
//
// A new PAFL number takes effect two seconds after the last change of its
// field, so stepping through numbers does not relink at every step.
//
// The mains columns are kept across mixer configuration changes: a change
// relabels, shows or hides the columns and relinks their fields, and builds
// widgets only for columns never needed before (or all of them again when the
// 5.1 look, with its narrower columns and smaller value font, comes or goes).
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

#include <memory>

class QFrame;
class QHBoxLayout;
class QTimer;
class cAudioReceivePoint;
class cDelayUnitsForm;
class cImageWidget;
class cInputSourcePicker;
class cLabeledComponent;
class cListSelectionWidget;
class cMeterWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cPAFLForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mPaflNumberLabel = nullptr;
    cImageWidget* mPaflNumberLabelCross = nullptr;
    cTextDisplay* mMixFollowsMixPAFLLabel = nullptr;
    cSwitchWidget* mMixFollowsMixPAFLSwitch = nullptr;
    cTextDisplay* mMixFollowsInputPAFLLabel = nullptr;
    cSwitchWidget* mMixFollowsInputPAFLSwitch = nullptr;
    cTextDisplay* mSelFollowsPAFLLabel = nullptr;
    cSwitchWidget* mSelFollowsPAFLSwitch = nullptr;
    cTextDisplay* mAdditiveModeLabel = nullptr;
    cSwitchWidget* mAdditiveModeSwitch = nullptr;
    cStyledPanel* mAFLPanel = nullptr;
    cTextDisplay* mOutputAFLLabel = nullptr;
    cSwitchWidget* mOutputAFLSwitch = nullptr;
    cTextDisplay* mInputAFLLabel = nullptr;
    cSwitchWidget* mInputAFLSwitch = nullptr;

    cStyledPanel* mTrimDelayPanel = nullptr;
    cLabeledComponent* mDelay = nullptr;
    cLabeledComponent* mTrim = nullptr;

    cStyledPanel* mExtIpToPAFLPanel = nullptr;
    cTextDisplay* mExtIpToPAFLLabel = nullptr;
    cSwitchWidget* mExtIpToPAFLSwitch = nullptr;
    cStyledPanel* mExtIpSourcePanel = nullptr;
    cListSelectionWidget* mExtIpSourceSelect = nullptr;
    QFrame* mExtIpSocketFrame = nullptr;
    cTextDisplay* mExtIpSocketLabel = nullptr;
    cValueWidget* mExtIpSocket = nullptr;
    cTextDisplay* mExtIpSocketDescription = nullptr;
    cSwitchWidget* mExtIpApplyButton = nullptr;
    cSwitchWidget* mExtIpCancelButton = nullptr;

    cStyledPanel* mExtIpPreampPanel = nullptr;
    cSwitchWidget* mExtIp48VSwitch = nullptr;
    cValueWidget* mExtIpGainValue = nullptr;
    cSwitchWidget* mExtIpPadSwitch = nullptr;
    cValueWidget* mExtIpTrimValue = nullptr;
    cSwitchWidget* mExtIpSceneSafeSwitch = nullptr;
    cMeterWidget* mExtIpMeter = nullptr;

    cStyledPanel* mMainsToPAFLPanel = nullptr;
    cTextDisplay* mMainsToPAFLLeftLabel = nullptr;
    cTextDisplay* mMainsToPAFLRightLabel = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* mMainsToPAFLHolder = nullptr;
};

class cPAFLForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 510;
    static constexpr int kApplyDelayMs = 2000;
    static constexpr int kMainsSlots = 6;

    explicit cPAFLForm(QWidget* parent);
    ~cPAFLForm() override;

    // What tests read.
    const Ui_cPAFLForm& GetUi() const { return *mUi; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool AreDynamicLinksMade() const { return mLinksMade; }
    QTimer* GetApplyTimer() const { return mApplyTimer; }
    cValueWidget* GetPAFLNumberField() const { return mPAFLNumberField; }
    cUserControlDriverWrapper* GetPAFLNumberDriver() const { return mPAFLNumberDriver; }
    cUserControlDriverWrapper* GetDelayDriver() const { return mDelayDriver; }
    cInputSourcePicker* GetPicker() const { return mPicker; }
    QWidget* GetMainsContainer() const { return mMainsContainer; }
    cUserControlDriverWrapper* GetMainsDriver(int slot) const { return mMainsDrivers[slot]; }
    cPermissionBlockingWidget* GetBlock() const { return mBlock; }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }

    void CreateDynamicPAFLAssignments(UBYTE remove);
    void UpdatePAFLNumberCross();
    void UpdateExtIpRecievePoint();
    void ShowExtIpTrim(bool show);

public slots:
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);
    void PAFLMixNumberChanged();
    void PAFLNumberApplyTimeout();

private:
    void CreateSettingsPanel();
    void CreateTrimDelayPanel();
    void CreateExtIpToPAFLPanel();
    void CreateMainToPAFLPanel();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    int FieldNumber() const;
    void RebuildMainsContainer(bool surround);
    void AddMainsColumn(const QString& name);

    // One main mix channel's widgets: its name and its left and right fields
    // with their drivers.
    struct sMainsColumn {
        cTextDisplay* mName = nullptr;
        cValueWidget* mFields[2] = {};
        cUserControlDriverWrapper* mDrivers[2] = {};
    };

    std::unique_ptr<Ui_cPAFLForm> mUi;
    UBYTE mPAFLNumber = 0;
    bool mLinksMade = false;
    QTimer* mApplyTimer = nullptr;
    cInputSourcePicker* mPicker = nullptr;
    cValueWidget* mPAFLNumberField = nullptr;
    cUserControlDriverWrapper* mPAFLNumberDriver = nullptr;
    cSwitchControlDriverWrapper* mMixFollowsMixDriver = nullptr;
    cSwitchControlDriverWrapper* mMixFollowsInputDriver = nullptr;
    cSwitchControlDriverWrapper* mSelFollowsDriver = nullptr;
    cSwitchControlDriverWrapper* mAdditiveModeDriver = nullptr;
    cSwitchControlDriverWrapper* mOutputAFLDriver = nullptr;
    cSwitchControlDriverWrapper* mInputAFLDriver = nullptr;
    cSwitchControlDriverWrapper* mExtIpToPAFLDriver = nullptr;
    cValueWidget* mTrimField = nullptr;
    cValueWidget* mDelayField = nullptr;
    cUserControlDriverWrapper* mTrimDriver = nullptr;
    cUserControlDriverWrapper* mDelayDriver = nullptr;
    QWidget* mMainsContainer = nullptr;
    QHBoxLayout* mMainsRows[3] = {}; // names, left fields, right fields
    bool mMainsSurround = false;     // the look the container's columns were built with
    QList<sMainsColumn> mMainsColumns;
    cUserControlDriverWrapper* mMainsDrivers[2 * kMainsSlots] = {};
    cPermissionBlockingWidget* mBlock = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;
    std::unique_ptr<cQZCCFormat> mNumberFormat, mTrimFormat, mMainsFormat;
};
