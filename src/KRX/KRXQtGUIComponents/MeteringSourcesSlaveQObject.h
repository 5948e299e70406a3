#pragma once
// Mirrors the mix rack's two metering source points (input meters, mix
// meters) and re-publishes every change as a Qt signal. Messages arrive on the
// network's thread; receivers on the GUI thread get the signal queued.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cMeteringSourcesSlaveQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eMeterLocation : qint32 { METER_LOCATION_INPUT = 0, METER_LOCATION_MIX = 1, NUMBER_OF_METER_LOCATIONS = 2 };
    static constexpr UWORD kInputSourceParameter = 4096;
    static constexpr UWORD kMixSourceParameter = 4097;
    static constexpr const char* kEngineObjectName = "Global Metering Sources";

    cMeteringSourcesSlaveQObject(const char* name, QObject* parent);
    ~cMeteringSourcesSlaveQObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void SetMeteringSourceType(eMeterType type, eMeterLocation location);
    eMeterType GetMeteringSourceType(eMeterLocation location) const;
    // sync 1 asks the engine for the parameter's current value once linked.
    void LinkToMeteringSourcesGlobal(UWORD sourceParameter, UWORD ownParameter, UBYTE flags, UBYTE sync = 0);

signals:
    void MeteringSourceTypeChanged(eMeterType NewSourceType,
                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

private:
    QByteArray EngineObjectName() const;

    // Written on the network's thread, read on the GUI thread.
    std::atomic<eMeterType> mSourceTypes[NUMBER_OF_METER_LOCATIONS];
};

Q_DECLARE_METATYPE(eMeterType)
Q_DECLARE_METATYPE(cMeteringSourcesSlaveQObject::eMeterLocation)
