/*
 * Links the connection count of a unit's identification object to this object's single parameter,
 * keeps the last value in an atomic and signals each report, even an unchanged one.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"

#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

cNetworkConnectionCounter::cNetworkConnectionCounter(cDiscoveryObjectBase* Discovery, const char* Name,
                                                     QObject* Parent)
    : QObject(Parent), cNetObject(Name, 1, false, false)
{
    char identity[sParameterLinkingCommand::kPathSize];
    // The prefix goes directly before the object name with no separator added. Discovery must not
    // be null and is used only during construction.
    snprintf(identity, sizeof(identity), "%s%s", Discovery->GetHostPrefix(), Discovery->GetIdentityObjectName());
    CreateAssignmentsUtility(identity, kIdentityConnections, GetObjectName(), PARAMETER_BASE, false, 0, 1);
}

cNetworkConnectionCounter::~cNetworkConnectionCounter()
{
    Unregister();
}

void cNetworkConnectionCounter::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const UBYTE count = message.GetDataBufferUBYTE(0);
    // Stored before the signal, so a directly connected slot that calls GetNumberOfConnections
    // reads the new count.
    mNumberOfConnections.store(count, std::memory_order_relaxed);
    emit NumberOfConnectionsChanged(count);
}
