#pragma once
// Leads the user through the calibration of the surface's motor faders: five
// reference positions in turn, each confirmed with Next and taken by the
// surface's calibration manager, whose answer moves the page on.
#include "KRX/KRXCommon/Surface/FaderCalibrationPoint.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cFaderCalibrationClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class Ui_cCalibrateForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mFaderPanel = nullptr;
    cTextDisplay* mFaderLabel = nullptr;
    cSwitchWidget* mFaderNextButton = nullptr;
    cSwitchWidget* mFaderStartButton = nullptr;
};

class cCalibrateForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cCalibrateForm(QWidget* parent);
    ~cCalibrateForm() override;

    void AboutToHideForm() override;
    void ExitCalibration();

    Ui_cCalibrateForm* GetUI() const { return mUI; }
    int GetStep() const { return mStep; }
    cFaderCalibrationClient* GetClient() const { return mClient; }

public slots:
    void FaderCalibrationPressed();
    void CalibrateFaderPosition();
    void NextFaderPosition(eFaderCalibrationPoint Point);

private:
    Ui_cCalibrateForm* mUI;
    int mStep = 0;
    cFaderCalibrationClient* mClient = nullptr;
};
