#pragma once
// The mix rack's audio sync page: the clock the rack's audio runs on, whether
// it is locked, and the rate of the word clock output of the rack's and the
// surface's BNC sockets.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

#include <memory>

class cLEDWidget;
class cLEDWidgetDriver;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQtSignalSlotListBoxDriver;
class cStyledPanel;
struct sLEDImages;

class Ui_cAudioSyncForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mClockSourceSelect = nullptr;
    cLabeledComponent* mSyncLockIcon = nullptr;
    cLabeledComponent* mWordClockOutSelect = nullptr;
};

class cAudioSyncForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 844;
    static constexpr int kHeight = 524;

    explicit cAudioSyncForm(QWidget* parent);
    ~cAudioSyncForm() override;

    // The clock sources offered, in row order.
    static QList<UBYTE> OfferedClockSources();

    const Ui_cAudioSyncForm& GetUi() const { return *mUi; }
    cListSelectionWidget* GetClockSourceList() const { return mClockSourceList; }
    cListSelectionWidget* GetWordClockList() const { return mWordClockList; }
    cQtSignalSlotListBoxDriver* GetClockSourceDriver() const { return mClockSourceDriver.get(); }
    cLEDWidget* GetLockLED() const { return mLockLED; }

public slots:
    void ListIndexChanged();
    void ClockSourceChanged();

private:
    void CreateUI();
    void CreateAssignments();

    std::unique_ptr<Ui_cAudioSyncForm> mUi;
    cListSelectionWidget* mClockSourceList = nullptr;
    cListSelectionWidget* mWordClockList = nullptr;
    cListboxControlDriverWrapper* mClockSourceListDriver = nullptr;
    cListboxControlDriverWrapper* mWordClockDriver = nullptr;
    std::unique_ptr<cQtSignalSlotListBoxDriver> mClockSourceDriver;
    cLEDWidget* mLockLED = nullptr;
    cLEDWidgetDriver* mLockDriver = nullptr;
    std::unique_ptr<sLEDImages> mLockImages;
    cPermissionBlockingWidget* mBlock = nullptr;
};
