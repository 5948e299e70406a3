/*
 * Records incoming messages and plays a small parameter store, so a test can act as either end of
 * a link. EntrypointMessage logs a message first, then either passes it to the base or treats it
 * as a parameter write. That write and SetParameter fill the same map, from which UpdateNewObject
 * answers a new link. Tests read the log back whole or filtered by method.
 */
#include "support/ProbeNetObject.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

std::atomic<bool> cProbeNetObject::sRecording{true};
std::atomic<long> cProbeNetObject::sRecordedCount{0};

cProbeNetObject::cProbeNetObject(const char* name, UWORD numberOfParameters, bool forwardFramework, bool scanned)
    : cNetObject(name, numberOfParameters, scanned, false), mForwardFramework(forwardFramework)
{
}

cProbeNetObject::~cProbeNetObject()
{
    // Done here, while the object is still a probe: once this body ends, virtual calls no longer
    // reach the overrides above.
    Unregister();
}

void cProbeNetObject::EntrypointMessage(cQZNetMessage& message)
{
    // Only the log depends on this switch: forwarding, storing and informing go on with recording
    // off.
    if (sRecording.load(std::memory_order_relaxed)) {
        // Most probes that hear anything hear fewer than this in a stage:
        // one block for them, not a copy of the list at every doubling.
        if (mReceived.capacity() == 0)
            mReceived.reserve(kFirstReceivedRoom);
        mReceived.push_back(message);
        sRecordedCount.fetch_add(1, std::memory_order_relaxed);
    }
    const UWORD m = message.mMethod;
    const bool framework = m == M_OBJECT_ADD_TO_INFORM_LIST || m == M_OBJECT_REMOVE_FROM_INFORM_LIST ||
                           m == M_OBJECT_ADD_TO_DELETE_LIST || m == M_OBJECT_DELETED ||
                           m == M_OBJECT_REMOVE_FROM_DELETE_LIST;
    if (framework && mForwardFramework) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The first test keeps the subtraction from wrapping below zero. With 3 parameters, methods
    // 4096 to 4098 are stored and passed on, and 4099 is not; with the default of 0 none is.
    if (m >= PARAMETER_BASE && UWORD(m - PARAMETER_BASE) < mNumberOfParameters) {
        mValues[m] = Bytes(message);
        InformOtherObjects(message);
    }
}

void cProbeNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A parameter that was never given a value is left to the base; one set to an empty value is
    // still found and answered with no data.
    auto it = mValues.find(sourceMethod);
    if (it == mValues.end()) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetData(it->second.data(), static_cast<UWORD>(it->second.size()));
    SendSystemMessage();
}

void cProbeNetObject::Send(UWORD connectionId, UWORD destination, UWORD method, const std::vector<UBYTE>& data)
{
    cQZNetMessage message;
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = mHandle;
    message.mMethod = method;
    message.SetData(data.data(), static_cast<UWORD>(data.size()));
    SyscallSendMessage(message);
}

void cProbeNetObject::SetParameter(UWORD method, const std::vector<UBYTE>& value, bool inform)
{
    // Stored before anyone is informed, and without a check against the number of parameters, so a
    // test can prepare an answer for any method.
    mValues[method] = value;
    if (!inform)
        return;
    cQZNetMessage message;
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = mHandle;
    message.mMethod = method;
    message.SetData(value.data(), static_cast<UWORD>(value.size()));
    InformOtherObjects(message);
}

std::vector<cQZNetMessage> cProbeNetObject::ReceivedWithMethod(UWORD method) const
{
    std::vector<cQZNetMessage> out;
    for (const cQZNetMessage& message : mReceived)
        if (message.mMethod == method)
            out.push_back(message);
    return out;
}

std::vector<std::vector<UBYTE>> cProbeNetObject::DataReceivedWithMethod(UWORD method) const
{
    std::vector<std::vector<UBYTE>> out;
    for (const cQZNetMessage& message : mReceived)
        if (message.mMethod == method)
            out.push_back(Bytes(message));
    return out;
}

std::vector<UBYTE> cProbeNetObject::Bytes(const cQZNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    return std::vector<UBYTE>(data, data + message.GetLength());
}

std::vector<cQZNetMessage> Params(const cProbeNetObject* probe)
{
    std::vector<cQZNetMessage> out;
    for (const cQZNetMessage& message : probe->Received())
        if (message.mMethod >= PARAMETER_BASE)
            out.push_back(message);
    return out;
}

std::vector<UBYTE> Word(UWORD value)
{
    // 0x1234 becomes {0x12, 0x34}.
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}
