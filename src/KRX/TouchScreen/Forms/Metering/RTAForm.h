#pragma once
// The "RTA" meter page: the 31-band analyser with a left and a right meter per
// band, and below it the signal generator's controls, so that a test signal
// can be fed and watched on one page. Its "RTA Options" popup switches the
// marking of the peak band, a surface-wide setting of the surface's "Bank
// Switcher Manager" that every analyser follows.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cLabeledComponent;
class cRTAWidget;
class cSigGenSettingsForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class Ui_cRTAForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cRTAWidget* mRTAWidget = nullptr;
    cStyledPanel* mSigGenSettingsPanel = nullptr;
};

class cRTAForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kPrefix = "MeteringScreen";
    static constexpr UBYTE kBands = 31;
    static constexpr UWORD kShowPeakBandParameter = 0x1008;

    explicit cRTAForm(QWidget* parent);
    ~cRTAForm() override;

    cRTAWidget* GetRTAWidget() const { return mUI->mRTAWidget; }
    cSigGenSettingsForm* GetSigGenSettingsForm() const { return mSigGenSettingsForm; }
    cSwitchWidget* GetShowPeakBandSwitch() const { return mShowPeakBandSwitch; }
    cSwitchControlDriverWrapper* GetShowPeakBandDriver() const { return mShowPeakBandDriver; }
    cStyledPanel* GetSigGenSettingsPanel() const { return mUI->mSigGenSettingsPanel; }

private:
    void CreateSetupMenuPopup();

    cSwitchControlDriverWrapper* mShowPeakBandDriver = nullptr;
    cSwitchWidget* mShowPeakBandSwitch = nullptr;
    cSigGenSettingsForm* mSigGenSettingsForm = nullptr;
    Ui_cRTAForm* mUI;
};
