/*
 * Takes the linked parameter's messages, keeps the latest byte in an atomic and calls the
 * subclass's EmitValueChanged() when it differs. Other methods go on to the base class.
 */
#include "KRX/KRXQtGUIComponents/ModelTypeWatcher.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"

cModelTypeWatcher::cModelTypeWatcher(const char* name, UBYTE startValue, QObject* parent)
    : QObject(parent), cNetObject(name, 1, false, false), mValue(startValue)
{
    setObjectName(name);
}

cModelTypeWatcher::~cModelTypeWatcher() { Unregister(); }

void cModelTypeWatcher::Link(const char* source, UWORD sourceParameter, UBYTE remove, UBYTE sync)
{
    CreateAssignmentsUtility(source, sourceParameter, GetObjectName(), kValueMethod, false, remove, sync);
}

void cModelTypeWatcher::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kValueMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // A repeat is dropped: with a start value of 3, a first message of 3 emits nothing, and 4
    // emits once.
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(value, std::memory_order_relaxed);
    EmitValueChanged();
}
