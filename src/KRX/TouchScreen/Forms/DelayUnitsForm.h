#pragma once
// The delay units popup of a delay or PAFL page's setup menu: the units in
// which delays are shown and, for distances, the air temperature. It edits the
// rack's shared "Delay Settings" through its controls' links and tells its
// owner what was chosen.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <memory>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cQZCCFormat;
class cUserControlDriverWrapper;
class cValueWidget;

class cDelayUnitsForm : public cFormBase
{
    Q_OBJECT
public:
    enum eDelayUnitsChannelType { eInputDelayUnits = 0, eMixDelayUnits = 1, ePAFLDelayUnits = 2 };
    static constexpr UWORD kInputUnitsParameter = 4096;
    static constexpr UWORD kMixUnitsParameter = 4098;
    static constexpr UWORD kPAFLUnitsParameter = 4100;
    static constexpr UWORD kTemperatureParameter = 4102;
    static constexpr UWORD kLowestTemperature = 0x6C00;
    static constexpr UWORD kHighestTemperature = 0xA800;

    cDelayUnitsForm(eDelayUnitsChannelType type, QWidget* parent);
    ~cDelayUnitsForm() override;

    // Degrees Celsius of a carried temperature: (value - 0x8000) / 256.
    static float TemperatureOf(UWORD value);

    cListSelectionWidget* GetInputUnitsList() const { return mInputUnits; }
    cListSelectionWidget* GetSecondUnitsList() const { return mSecondUnits; }
    cValueWidget* GetTemperatureBox() const { return mTemperature; }
    cLabeledComponent* GetInputUnitsComponent() const { return mInputUnitsCombo; }
    cLabeledComponent* GetSecondUnitsComponent() const { return mMixUnitsCombo; }
    cUserControlDriverWrapper* GetTemperatureDriver() const { return mTemperatureDriver; }

signals:
    void DelayUnitsChanged(UBYTE Index);
    void TemperatureChanged(float Temperature);

public slots:
    void DelayUnitsComboChanged(int ComboIndex);
    void TemperatureFieldChanged();

private:
    const char* VariantName() const;
    cListSelectionWidget* CreateUnitsList(QWidget* parent, const char* driverFormat,
                                          cListboxControlDriverWrapper** driver);
    void CreateUI(eDelayUnitsChannelType type);
    void CreateAssignments(eDelayUnitsChannelType type);

    eDelayUnitsChannelType mType;
    cLabeledComponent* mInputUnitsCombo = nullptr;
    cLabeledComponent* mMixUnitsCombo = nullptr;
    cLabeledComponent* mTemperatureTextField = nullptr;
    cListSelectionWidget* mInputUnits = nullptr;
    cListSelectionWidget* mSecondUnits = nullptr;
    cValueWidget* mTemperature = nullptr;
    cListboxControlDriverWrapper* mInputUnitsDriver = nullptr;
    cListboxControlDriverWrapper* mSecondUnitsDriver = nullptr;
    cUserControlDriverWrapper* mTemperatureDriver = nullptr;
    std::unique_ptr<cQZCCFormat> mTemperatureFormat;
};
