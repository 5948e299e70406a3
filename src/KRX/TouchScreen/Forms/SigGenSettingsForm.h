#pragma once
// The controls of the mix rack's signal generator: signal type, level,
// frequency (only for the types that have one), mute, and a meter of the
// generator's output. Every control is linked by name to the rack's "Signal
// Generator Manager", the meter to the local "Metering Repeater"; the panel
// keeps no values of its own. Each page that embeds it gives its own name
// prefix, so two embeddings have their own controls and move together.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cSigGenSettingsForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mSignalTypeCombo = nullptr;
    cMeterWidget* mOutputMeter = nullptr;
    cLabeledComponent* mMuteButton = nullptr;
    cLabeledComponent* mLevelTextField = nullptr;
    cLabeledComponent* mFrequencyTextField = nullptr;
};

class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kManagerName = "Signal Generator Manager";
    static constexpr UWORD kSignalTypeParameter = 4096;
    static constexpr UWORD kFrequencyParameter = 4097;
    static constexpr UWORD kLevelParameter = 4098;
    static constexpr UWORD kMuteParameter = 4099;
    static constexpr UWORD kFrequencyLowest = 10699;  // 20 Hz
    static constexpr UWORD kFrequencyHighest = 56622; // 20 kHz
    static constexpr UWORD kLevelLowest = 0x3800;     // -72 dB
    static constexpr UWORD kLevelHighest = 0x9200;    // +18 dB
    // The longest prefix whose control names still fit a net object's name.
    static constexpr int kLongestPrefix = 36;

    explicit cSigGenSettingsForm(QWidget* parent);
    ~cSigGenSettingsForm() override;

    // Makes, names and links the controls; once, right after construction. A
    // prefix too long for the names is refused (logged) and nothing is made.
    void Init(QString prefix, cFormBase* owner);
    void CreateAssignments();

    cListSelectionWidget* GetSignalTypeList() const { return mSignalTypeList; }
    cValueWidget* GetLevelField() const { return mLevelField; }
    cValueWidget* GetFrequencyField() const { return mFrequencyField; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cListboxControlDriverWrapper* GetSignalTypeDriver() const { return mSignalTypeDriver; }
    cUserControlDriverWrapper* GetLevelDriver() const { return mLevelDriver; }
    cUserControlDriverWrapper* GetFrequencyDriver() const { return mFrequencyDriver; }
    cSwitchControlDriverWrapper* GetMuteDriver() const { return mMuteDriver; }
    cMeterWidgetDriverWrapper* GetMeterDriver() const { return mMeterDriver; }
    cLabeledComponent* GetFrequencyControl() const { return mUI->mFrequencyTextField; }
    cMeterWidget* GetMeter() const { return mUI->mOutputMeter; }

public slots:
    void SignalTypeComboChanged(int NewIndex);

private:
    Ui_cSigGenSettingsForm* mUI;
    cListSelectionWidget* mSignalTypeList = nullptr;
    cValueWidget* mLevelField = nullptr;
    cValueWidget* mFrequencyField = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cListboxControlDriverWrapper* mSignalTypeDriver = nullptr;
    cUserControlDriverWrapper* mLevelDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cMeterWidgetDriverWrapper* mMeterDriver = nullptr;
};
