#pragma once
// Where the interface hears that an expander's connection or cards changed:
// the application object announces every change here after it has rebuilt
// what depends on it, so that widgets below the application can follow
// without knowing it. GUI thread.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cCorvexStatusManager;

class cCorvexStatusSignals : public QObject
{
    Q_OBJECT
public:
    static cCorvexStatusSignals* Instance();

    void Announce(cCorvexStatusManager* manager, UBYTE device) { emit CorvexDeviceStatusChangedSignal(manager, device); }

signals:
    void CorvexDeviceStatusChangedSignal(cCorvexStatusManager* Manager, UBYTE Device);

private:
    cCorvexStatusSignals() = default;
};
