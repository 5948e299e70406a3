#pragma once
// Which FX unit a tap-tempo key acts on: every unit at once (Global) or one
// unit and its left or right side. Holds the option values only; the soft-key
// page writes them in and reads them back.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cLabeledComponent;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cFXUnitSelectForm
{
public:
    void setupUi(QWidget* form);

    cSwitchWidget* mGlobalButton = nullptr;
    cSwitchWidget* mLocalButton = nullptr;
    cLabeledComponent* mFXUnitComponent = nullptr;
    cTextDisplay* mFXUnitLabel = nullptr;
    cValueWidget* mFXUnitEdit = nullptr;
    cSwitchWidget* mLeftButton = nullptr;
    cSwitchWidget* mRightButton = nullptr;
};

class cFXUnitSelectForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UWORD kLastUnit = 15;

    cFXUnitSelectForm(QString prefix, QWidget* parent);
    ~cFXUnitSelectForm() override;

    void Reset();
    void SetGlobalMode(bool global);
    bool GetGlobalMode() const;
    void SetSelectedFXUnit(UWORD unit);
    UWORD GetSelectedFXUnit() const { return mSelectedFXUnit; }
    void SetLeftSide(bool left);
    bool GetLeftSide() const;

    Ui_cFXUnitSelectForm* GetUI() const { return mUI; }
    cUserControlDriverWrapper* GetFXUnitDriver() const { return mFXUnitDriver; }

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(UBYTE Index);
    void FXUnitChanged();
    void SideChanged(UBYTE Index);

private:
    void CreateUI();
    void CreateDrivers(QString prefix);
    void ConnectSignalSlots();

    Ui_cFXUnitSelectForm* mUI;
    UWORD mSelectedFXUnit = 0;
    cUserControlDriverWrapper* mFXUnitDriver = nullptr;
    cRadioButtonContainer* mSideGroup = nullptr;
    cRadioButtonContainer* mModeGroup = nullptr;
};
