#pragma once
// The utility strip of a simulated controller: the dimmer key (no LED), the
// view key with its LED and the six layer keys with theirs. The drivers are
// owned and go with the back end.
#include <QList>
#include <QObject>

class cIPCtlrSimWidget;
class cQtSignalSlotSwitchDriver;

class cIPCtlrSimUtilityStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* dimmerSwitchDriver READ DimmerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewSwitchDriver READ ViewSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewLEDDriver READ ViewLEDDriver CONSTANT)
    Q_PROPERTY(QList<QObject*> layerSwitchDrivers READ LayerSwitchDrivers CONSTANT)
    Q_PROPERTY(QList<QObject*> layerLEDDrivers READ LayerLEDDrivers CONSTANT)
public:
    static constexpr int kLayerKeys = 6;

    cIPCtlrSimUtilityStripBackend(cIPCtlrSimWidget* sim, QObject* parent);
    ~cIPCtlrSimUtilityStripBackend() override;

    QObject* DimmerSwitchDriver() const;
    QObject* ViewSwitchDriver() const;
    QObject* ViewLEDDriver() const;
    QList<QObject*> LayerSwitchDrivers() const { return mLayerSwitches; }
    QList<QObject*> LayerLEDDrivers() const { return mLayerLEDs; }
    cQtSignalSlotSwitchDriver* GetDimmerSwitch() const { return mDimmerSwitch; }
    cQtSignalSlotSwitchDriver* GetViewSwitch() const { return mViewSwitch; }

private:
    cQtSignalSlotSwitchDriver* mDimmerSwitch;
    cQtSignalSlotSwitchDriver* mViewSwitch;
    cQtSignalSlotSwitchDriver* mViewLED;
    QList<QObject*> mLayerSwitches;
    QList<QObject*> mLayerLEDs;
};
