#pragma once
// The device page of the network remote controllers of one side (the mix
// rack's or the surface's): the sixteen Lumo6 and sixteen Lumo8 slots in two
// tabbed lists with their state, and the buttons that fill a slot from the
// units found or an address, empty it, and name or configure its connected
// unit. The chosen slot is handed to the side's UI manager, which every other
// remote-controller page of the side follows.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QByteArray>

class cIPCtlrAvailableUnitsForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrManagerSlotListboxItem;
class cIPCtlrNetworkForm;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cIPCtlrUINetworkSettingsManager;
class cIPCtlrUnitNameForm;
class cIPCtlrUnitNameNetObject;
class cKRXListboxWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;

class Ui_cIPCtlrSelectForm
{
public:
    void setupUi(QWidget* form);

    QWidget* mBackgroundFrame = nullptr;
    QWidget* mMainFrame = nullptr;
    cTabWidget* mUnitsTabWidget = nullptr;
    cStyledPanel* mUnitSettingsPanel = nullptr;
    cSwitchWidget* mNameSwitch = nullptr;
    cSwitchWidget* mNetworkSettingsSwitch = nullptr;
    cSwitchWidget* mAssignUnitSwitch = nullptr;
    cSwitchWidget* mRemoveUnitSwitch = nullptr;
};

class cIPCtlrSelectForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kSlots = 16;

    cIPCtlrSelectForm(bool mixRackSide, QWidget* parent);
    ~cIPCtlrSelectForm() override;

    const Ui_cIPCtlrSelectForm& GetUi() const { return *mUi; }
    cKRXListboxWidget* GetList(eIPControllerManagerType type) const;
    cIPCtlrManagerSlotListboxItem* GetRow(eIPControllerManagerType type, int slot) const;
    cIPCtlrAvailableUnitsForm* GetAvailableUnitsForm(eIPControllerManagerType type) const;
    cIPCtlrNetworkForm* GetNetworkForm() const { return mNetworkForm; }
    cIPCtlrUnitNameForm* GetUnitNameForm() const { return mUnitNameForm; }
    cIPCtlrUINetworkSettingsManager* GetNetworkSettingsManager() const { return mNetworkSettingsManager; }
    cIPCtlrUnitNameNetObject* GetUnitNameNetObject() const { return mUnitNameNetObject; }
    cIPCtlrMainBackgroundForm* GetBackground() const { return mBackground; }
    cListboxControlDriverWrapper* GetListDriver(eIPControllerManagerType type) const;
    QByteArray GetHolderPath() const { return mHolderPath; }

signals:
    void UpdateNetworkSettingsForm(eIPControllerManagerType Type, UBYTE Index);
    void UpdateUnitNameForm(eIPControllerManagerType Type, UBYTE Index);

public slots:
    void UpdateAvailableLumo6Units();
    void UpdateAvailableLumo8Units();
    void Lumo6ListboxSelectedItemChanged();
    void Lumo8ListboxSelectedItemChanged();
    void AssignUnitSwitchPressed();
    void NetworkSettingsSwitchPressed();
    void UnitNameSwitchPressed();
    void RemoveUnitSwitchPressed();
    void TabChanged(UBYTE Tab);
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);
    void SelectedUnitChangedSlot();

private:
    void CreateUI();
    void UpdateSwitches();
    void UpdateUnitPanel();
    void ConnectSignals();
    void InitListElements();
    // The current type of the UI manager when it is a model; false otherwise.
    bool CurrentType(eIPControllerManagerType& type) const;
    int SelectedRow(eIPControllerManagerType type) const;
    // The selected row of the current type when its unit is connected.
    cIPCtlrManagerSlotListboxItem* ConnectedSelectedRow(eIPControllerManagerType& type) const;

    Ui_cIPCtlrSelectForm* mUi;
    const bool mMixRackSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    QByteArray mHolderPath;
    cIPCtlrAvailableUnitsForm* mAvailableUnitsForms[2] = {};
    cIPCtlrUINetworkSettingsManager* mNetworkSettingsManager = nullptr;
    cIPCtlrUnitNameNetObject* mUnitNameNetObject = nullptr;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    cKRXListboxWidget* mLists[2] = {};
    cListboxControlDriverWrapper* mListDrivers[2] = {};
    cTabGroup* mTabGroup = nullptr;
    cIPCtlrNetworkForm* mNetworkForm = nullptr;
    cIPCtlrUnitNameForm* mUnitNameForm = nullptr;
};
