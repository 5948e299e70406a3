/*
 * Links two parameters of the rack's metering object to the same numbers on this object, then
 * stores each incoming value and signals it. The constructor sets defaults and queues both links;
 * from then on EntrypointMessage() picks the location from the method number and passes the type
 * to SetMeteringSourceType(). The stored values are atomics, so a getter on another thread needs
 * no lock.
 */
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, 2, false, false)
{
    // Qt needs both types registered by name to copy them into a queued signal.
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    setObjectName(name);
    mSourceTypes[METER_LOCATION_INPUT].store(eMeterInputPostDelay, std::memory_order_relaxed);
    mSourceTypes[METER_LOCATION_MIX].store(eMeterType(15), std::memory_order_relaxed);
    // The links ask for the current values: the rack keeps its points over a
    // restart, and a mirror that only heard of changes would name its
    // defaults until the next one.
    LinkToMeteringSourcesGlobal(kInputSourceParameter, kInputSourceParameter, 0, 1);
    LinkToMeteringSourcesGlobal(kMixSourceParameter, kMixSourceParameter, 0, 1);
}

// Unregisters while the members still exist, since messages for this object come in on another
// thread.
cMeteringSourcesSlaveQObject::~cMeteringSourcesSlaveQObject() { Unregister(); }

QByteArray cMeteringSourcesSlaveQObject::EngineObjectName() const
{
    // The prefix is looked up on each call, so a link is made to the rack known at that moment.
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    const char* prefix = rack ? rack->GetHostPrefix() : "";
    return QByteArray(prefix) + kEngineObjectName;
}

void cMeteringSourcesSlaveQObject::LinkToMeteringSourcesGlobal(UWORD sourceParameter, UWORD ownParameter,
                                                               UBYTE flags, UBYTE sync)
{
    const QByteArray source = EngineObjectName();
    CreateAssignmentsUtility(source.constData(), sourceParameter, GetObjectName(), ownParameter, false, flags, sync);
}

void cMeteringSourcesSlaveQObject::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != kInputSourceParameter && method != kMixSourceParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The type is the first payload byte, so a message without one is dropped before the read.
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const auto location = method == kInputSourceParameter ? METER_LOCATION_INPUT : METER_LOCATION_MIX;
    SetMeteringSourceType(eMeterType(message.GetDataBufferUBYTE(0)), location);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(eMeterType type, eMeterLocation location)
{
    // The location indexes a two-element array; anything but 0 or 1 is ignored.
    if (location < 0 || location >= NUMBER_OF_METER_LOCATIONS)
        return;
    // Stored before the signal, so a slot that calls the getter sees the new type. The signal goes
    // out even when the type is unchanged.
    mSourceTypes[location].store(type, std::memory_order_relaxed);
    emit MeteringSourceTypeChanged(type, location);
}

eMeterType cMeteringSourcesSlaveQObject::GetMeteringSourceType(eMeterLocation location) const
{
    if (location < 0 || location >= NUMBER_OF_METER_LOCATIONS)
        return eMeterNone;
    return mSourceTypes[location].load(std::memory_order_relaxed);
}
