#pragma once
// The "Global Scene Safes" page of the scenes screen: the items that no scene
// recall changes, held by the mix rack's and the surface's safe managers and
// edited here through the table model's local mirrors. The other-safes keys
// drive their own switch drivers, linked to the mirrors' parameters.
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesFormBase.h"

class cGlobalSceneSafesTableModel;
class cSwitchControlDriverWrapper;

class cGlobalSceneSafesForm : public cSceneSafesFormBase
{
    Q_OBJECT
public:
    explicit cGlobalSceneSafesForm(QWidget* parent);

    void CreateUI();
    void CreateOtherSafesPanelConnections() override;
    // 0x1000 + bank for banks 0 to 2; 0 (logged) for any other.
    static UWORD GetSceneSafeNetObjectParameterForBank(int bank);

    cGlobalSceneSafesTableModel* GetGlobalModel() const { return mGlobalModel; }
    const QList<cSwitchControlDriverWrapper*>& GetSwitchDrivers() const { return mSwitchDrivers; }

private:
    using cSceneSafesFormBase::CreateUI;

    cGlobalSceneSafesTableModel* mGlobalModel;
    const char* mStageBoxMirrorName;
    const char* mSurfaceMirrorName;
    QList<cSwitchControlDriverWrapper*> mSwitchDrivers;
};
