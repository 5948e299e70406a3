#pragma once
// The popup panel that gives one fader or rotary of a remote controller its
// function and channels on one layer. It works as the key panel does (same
// popups, placement, validity and closing rules); its function list follows
// the model and the controller, and Apply reports the changed setting.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupFormBase.h"

#include <QList>

#include <memory>

class Ui_cIPCtlrContinuousControllerAdvancedSetupForm : public Ui_cIPCtlrAdvancedSetupFormBase
{
public:
    void setupUi(QWidget* form);
};

class cIPCtlrContinuousControllerAdvancedSetupForm : public cIPCtlrAdvancedSetupFormBase
{
    Q_OBJECT
public:
    cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* owner, bool mixRackSide, QWidget* parent);
    ~cIPCtlrContinuousControllerAdvancedSetupForm() override;

    void ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex);
    void Display() override;

    QString GetSelectedCCLabelString() const;
    void SetUIFromSetting(const cIPCtlrContinuousControllerSetting* setting);
    // Never null; with no entry selected, the unused setting.
    cIPCtlrContinuousControllerSetting* BuildNewSettingFromUI() const;
    void UpdateIsDirtyState() override;
    void UpdateApplyCancelEnabled() override;
    void ResetAllForms();
    void SelectFunctionInList(eIPCtlrContinuousControllerFunction function);
    void Apply() override;

    const Ui_cIPCtlrContinuousControllerAdvancedSetupForm& GetUi() const { return *mUi; }
    const QList<eIPCtlrContinuousControllerFunction>& GetFunctions() const { return mFunctions; }
    bool IsRestorable() const { return mRestorable; }

signals:
    void SettingChanged(UBYTE LayerIndex, UWORD CCIndex);

public slots:
    void SelectedUnitChangedSlot();
    void FunctionComboSelectionChanged(int Index) override;
    void CloseButtonPressed() override;

private:
    const Ui_cIPCtlrAdvancedSetupFormBase& PanelUi() const override { return *mUi; }
    void ReloadStored() override;
    void CreateUI();
    void ConnectSignals();
    void ConnectAllFormStateChanges();
    eIPCtlrContinuousControllerFunction CurrentFunction() const;
    void StoreAndReport();

    Ui_cIPCtlrContinuousControllerAdvancedSetupForm* mUi;
    eIPControllerManagerType mModel = eIPControllerLumo6;
    QList<eIPCtlrContinuousControllerFunction> mFunctions;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mBlank;
    UWORD mController = 0;
    bool mRestorable = true;
};
