#pragma once
// The simulator page of the remote controllers of one side: a working
// on-screen Lumo6 or Lumo8 linked, parameter by parameter, to the net
// objects that serve the selected controller slot. A new selection removes
// the old slot's links before the new ones are made; each group of links is
// queued only once the system builder has made those before it, which the
// page waits for on the builder's idle report, never blocking the GUI.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QString>

#include <functional>

class cBuilderIdleWait;
class cIPCtlrMainBackgroundForm;
class cIPCtlrSimWidget;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;

class Ui_cIPCtlrSimulatorForm
{
public:
    void setupUi(QWidget* form);

    QWidget* mBackgroundFrame = nullptr;
};

class cIPCtlrSimulatorForm : public cFormBase
{
    Q_OBJECT
public:
    // One model's links to the controller manager.
    struct sLinkTable {
        UWORD mKeys = 0, mLEDs = 0, mEncoders = 0, mScreens = 0;
        UWORD mFirstKey = 0, mFirstLED = 0, mFirstEncoderValue = 0, mFirstEncoderRange = 0;
    };
    static constexpr UWORD kFirstScreenParameter = 0x1000;
    static constexpr UWORD kScreenParameters = 13;

    cIPCtlrSimulatorForm(bool mixRackSide, QWidget* parent);
    ~cIPCtlrSimulatorForm() override;

    static sLinkTable LinkTable(eIPControllerManagerType type);
    QString GetLCDScreenManagerPath(eIPControllerManagerType type, UBYTE slot, UBYTE screen) const;
    QString GetSoftControlManagerPath(eIPControllerManagerType type, UBYTE slot) const;

    const Ui_cIPCtlrSimulatorForm& GetUi() const { return *mUi; }
    cIPCtlrSimWidget* GetSimulator(eIPControllerManagerType type) const;
    cIPCtlrSimWidget* GetCurrentSimulator() const { return mCurrent; }
    cIPCtlrMainBackgroundForm* GetBackground() const { return mBackground; }
    QString GetPrefix() const { return mPrefix; }
    // Link groups still waiting for the builder.
    int GetPendingLinkGroups() const { return mPending.size(); }
    cBuilderIdleWait* GetIdleWait() const { return mIdleWait; }

public slots:
    void SelectedUnitChangedSlot();

private:
    void CreateUI();
    void ConnectSignals();
    void Init();
    void LinkToLCDScreenManagers(UBYTE remove);
    void LinkToSoftControlManager(UBYTE remove);
    // A selection the links are made for.
    struct sTarget {
        eIPControllerManagerType mType;
        UBYTE mSlot;
        cIPCtlrSimWidget* mSimulator;
        sLinkTable mLinks;
    };
    sTarget Current() const;
    void LinkScreens(const sTarget& target, UBYTE remove);
    void LinkControls(const sTarget& target, UBYTE remove);
    // Queues a group of links to be made once the builder is idle.
    void QueueGroup(std::function<void()> group);
    void RunNextGroup();
    static void AddLink(const QString& source, UWORD sourceParameter, const QString& destination,
                        UWORD destinationParameter, UBYTE remove, bool twoWay);
    QString UnitPrefix() const;

    Ui_cIPCtlrSimulatorForm* mUi;
    const bool mMixRackSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cIPCtlrStatusManager* mStatusManager = nullptr;
    QString mPrefix;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    cIPCtlrSimWidget* mSimulators[2] = {};
    cIPCtlrSimWidget* mCurrent = nullptr;
    eIPControllerManagerType mSelectedType = eIPControllerLumo6;
    UBYTE mSelectedSlot = 0;
    sLinkTable mLinks;
    cBuilderIdleWait* mIdleWait = nullptr;
    QList<std::function<void()>> mPending;
};
