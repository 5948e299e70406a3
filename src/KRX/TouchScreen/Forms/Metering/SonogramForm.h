#pragma once
// A two-part sonogram with its level range: three preset sensitivities (Low,
// Med, High) or a Custom range set with two gain controls and confirmed with
// Apply; the signal generator's frequency control, shown only for the types
// that have a frequency; and a key that clears the sonogram's history. The
// gain controls show the range 18 dB above the sonogram's levels.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cDualSonogramWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cSonogramForm : public cFormBase
{
    Q_OBJECT
public:
    enum eSensitivity : UBYTE { SENSITIVITY_CUSTOM = 0, SENSITIVITY_LOW = 1, SENSITIVITY_MED = 2, SENSITIVITY_HIGH = 3 };
    // The controls show the sonogram's levels this much higher (18 dB).
    static constexpr GAIN kControlOffset = 4608;
    static constexpr GAIN kMinimumSeparation = 2560;  // 10 dB
    static constexpr UWORD kHighestGainMin = 0x8800;  // +8 dB
    static constexpr UWORD kLowestGainMax = 0x4200;   // -62 dB
    static constexpr UWORD kLowestGainMin = 0x3800;   // -72 dB
    static constexpr UWORD kHighestGainMax = 0x9200;  // +18 dB

    explicit cSonogramForm(QWidget* parent);
    ~cSonogramForm() override;

    void SetSensitivityButtonsToState();
    void ResetTextFields();
    void ResetSonogram(short bottom, short top, bool clear);

    UBYTE GetSensitivityState() const { return mSensitivityState; }
    // Test seam: any value, as a damaged caller could set it.
    void SetSensitivityState(UBYTE state) { mSensitivityState = state; }
    short GetSonogramBottom() const { return mSonogramBottom; }
    short GetSonogramTop() const { return mSonogramTop; }
    cDualSonogramWidget* GetSonogram() const { return mSonogram; }
    cValueWidget* GetGainMinField() const { return mGainMinField; }
    cValueWidget* GetGainMaxField() const { return mGainMaxField; }
    cUserControlDriverWrapper* GetGainMinDriver() const { return mGainMinDriver; }
    cUserControlDriverWrapper* GetGainMaxDriver() const { return mGainMaxDriver; }
    cSwitchWidget* GetButton(eSensitivity state) const;
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetResetHistoryButton() const { return mResetHistoryButton; }
    cLabeledComponent* GetGainMinControl() const { return mGainMinControl; }
    cLabeledComponent* GetGainMaxControl() const { return mGainMaxControl; }
    cLabeledComponent* GetFrequencyControl() const { return mFrequencyControl; }
    cListSelectionWidget* GetSignalTypeList() const { return mSignalTypeList; }

public slots:
    void ApplyPressed();
    void CancelPressed();
    void LowPressed();
    void MedPressed();
    void HighPressed();
    void CustomPressed();
    void ResetPressed();
    void MaxGainChanged();
    void MinGainChanged();
    void SignalTypeComboChanged(int NewIndex);

private:
    void BuildWidgets();
    void LinkSignalGenerator();
    UWORD GainMinWord() const;
    UWORD GainMaxWord() const;
    void EnableApplyAndCancel(bool enable);

    cDualSonogramWidget* mSonogram = nullptr;
    cValueWidget* mGainMinField = nullptr;
    cValueWidget* mGainMaxField = nullptr;
    cLabeledComponent* mGainMinControl = nullptr;
    cLabeledComponent* mGainMaxControl = nullptr;
    cUserControlDriverWrapper* mGainMinDriver = nullptr;
    cUserControlDriverWrapper* mGainMaxDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cTextDisplay* mSensitivityCaption = nullptr;
    cSwitchWidget* mCustomButton = nullptr;
    cSwitchWidget* mLowButton = nullptr;
    cSwitchWidget* mMedButton = nullptr;
    cSwitchWidget* mHighButton = nullptr;
    UBYTE mSensitivityState = SENSITIVITY_MED;
    cLabeledComponent* mFrequencyControl = nullptr;
    cListSelectionWidget* mSignalTypeList = nullptr;
    cListboxControlDriverWrapper* mSignalTypeDriver = nullptr;
    cUserControlDriverWrapper* mFrequencyDriver = nullptr;
    cSwitchWidget* mResetHistoryButton = nullptr;
    short mSonogramBottom = 0;
    short mSonogramTop = 0;
};
