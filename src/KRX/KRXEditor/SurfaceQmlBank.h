#pragma once
// One fader bank of the editor window's surface picture: its strips, and the
// six layer keys and six layer peak LEDs as switch drivers linked to the
// surface's. The layer key that is on is the bank's current layer; a layer
// report of the bank tells every strip the channel it shows, and so does a
// change of the strips' assignments or of the bank's GEQ-on-faders flag,
// which change what a strip shows without a layer report.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXEditor/SurfaceQmlStrip.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QObject>

class cSurfaceQmlBank : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlStrip>* channelStripList READ GetChannelStripList NOTIFY channelStripListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* layerSwitchDrivers READ GetLayerSwitchDrivers NOTIFY layerSwitchDriversChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* peakLEDDrivers READ GetPeakLEDDrivers NOTIFY peakLEDDriversChanged)
public:
    static constexpr int kNumberOfLayers = 6;

    // Makes net objects: GUI thread, with the poll lock held by the caller.
    cSurfaceQmlBank(eBank bank, QObject* parent = nullptr);
    ~cSurfaceQmlBank() override;

    eBank GetBank() const { return mBank; }
    int GetBankNumber() const { return mBankNumber; }
    QQmlObjectListModel<cSurfaceQmlStrip>* GetChannelStripList() const { return mChannelStripList; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* GetLayerSwitchDrivers() const { return mLayerSwitchDrivers; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* GetPeakLEDDrivers() const { return mPeakLEDDrivers; }
    cQtSignalSlotSwitchDriver* GetGEQActiveDriver() const { return mGEQActiveDriver; }

    // The position (0..5) of the first layer key that is on; all bits set
    // when none is.
    unsigned GetCurrentLayerIndex() const;

    // Up goes to the previous layer (the first wraps to the sixth), down to
    // the next (the sixth wraps to the first); nothing while no layer is on.
    Q_INVOKABLE void changeCurrentLayerToNext(bool Up);

public slots:
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    // Gives the strips their channels on the last reported layer again.
    void ShowStripChannelsAgain();

signals:
    void channelStripListChanged();
    void layerSwitchDriversChanged();
    void peakLEDDriversChanged();

private:
    void UpdateChannelStripList();
    void UpdateLayerSwitchDrivers();
    void UpdatePeakLEDDrivers();
    void ShowStripChannels();
    void DeleteChannelStripList();
    static void DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* model);

    const eBank mBank;
    const int mBankNumber;
    QQmlObjectListModel<cSurfaceQmlStrip>* mChannelStripList;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mLayerSwitchDrivers;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mPeakLEDDrivers;
    cQtSignalSlotSwitchDriver* mGEQActiveDriver;
    // The layer last reported; -1 before the first report.
    int mLayer = -1;
};
