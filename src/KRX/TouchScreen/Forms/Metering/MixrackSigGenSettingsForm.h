#pragma once
// The mix-rack setup page of the rack's signal generator: a frame around the
// shared signal generator panel, hosted under the prefix "MixrackSigGen" and
// blocked for users without the "Audio Settings" permission.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPermissionBlockingWidget;
class cSigGenSettingsForm;
class cStyledPanel;

class Ui_cMixrackSigGenSettingsForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mSignalSettingsPanel = nullptr;
    cStyledPanel* mSubPanel = nullptr;
};

class cMixrackSigGenSettingsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kPrefix = "MixrackSigGen";

    explicit cMixrackSigGenSettingsForm(QWidget* parent);
    ~cMixrackSigGenSettingsForm() override;

    cSigGenSettingsForm* GetSigGenSettingsForm() const { return mSigGenSettingsForm; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }

private:
    void CreateUI();

    cSigGenSettingsForm* mSigGenSettingsForm = nullptr;
    Ui_cMixrackSigGenSettingsForm* mUI;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
};
