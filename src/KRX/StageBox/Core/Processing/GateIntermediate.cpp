/*
 * Holds a copy of a gate's six parameters and links them by network messages to one or two gates.
 * The constructor sets up the links. After that, an incoming message updates the copy and is
 * passed on to the linked objects, and an object that links later is sent the copied value. The
 * copies start at zero and false until the first message arrives.
 */
#include "KRX/StageBox/Core/Processing/GateIntermediate.h"

#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace {
// The order in which the gate's parameters are linked.
constexpr UWORD kLinkOrder[6] = {M_GATE_THRESHOLD, M_GATE_DEPTH, M_GATE_ATTACK,
                                 M_GATE_RELEASE, M_GATE_HOLD, M_GATE_ENABLE};
} // namespace

cGateIntermediate::cGateIntermediate(const char* name, const char* gate, const char* secondGate)
    : cNetObject(name, kNumberOfParameters, false, false), mThreshold(0), mAttack(0), mHold(0), mDepth(0),
      mRelease(0), mEnable(false)
{
    CreateAssignments(gate, secondGate);
}

cGateIntermediate::~cGateIntermediate()
{
    Unregister();
}

void cGateIntermediate::CreateAssignments(const char* gate, const char* secondGate)
{
    // Here the first gate is the source and this object the destination; the loop for the second
    // gate has them the other way round.
    for (UWORD method : kLinkOrder)
        CreateAssignmentsUtility(gate, method, mObjectName, method, true, 0, 1);
    // A null second gate means a mono input, which gets six links instead of twelve.
    if (!secondGate)
        return;
    for (UWORD method : kLinkOrder)
        CreateAssignmentsUtility(mObjectName, method, secondGate, method, false, 0, 0);
}

void cGateIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_GATE_THRESHOLD:
    case M_GATE_ATTACK:
    case M_GATE_HOLD:
    case M_GATE_DEPTH:
    case M_GATE_RELEASE: {
        // A message that fails the length check is neither stored nor passed on.
        if (!message.RequireLength(2, mObjectName))
            return;
        const UWORD value = message.GetDataBufferUWORD(0);
        switch (message.mMethod) {
        case M_GATE_THRESHOLD: mThreshold = value; break;
        case M_GATE_ATTACK: mAttack = value; break;
        case M_GATE_HOLD: mHold = value; break;
        case M_GATE_DEPTH: mDepth = value; break;
        // Only M_GATE_RELEASE can get here, because the outer cases admit just five methods. A
        // method added to the outer list needs its own case here, or its value would land in
        // mRelease.
        default: mRelease = value; break;
        }
        // Passed on after the copy is stored, so an object linking from now on gets the same
        // value.
        InformOtherObjects(message);
        break;
    }
    case M_GATE_ENABLE:
        if (!message.RequireLength(1, mObjectName))
            return;
        mEnable = UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cGateIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    // The threshold is signed but travels as its raw 16 bits: -9216 is held as 0xDC00.
    UWORD value = 0;
    switch (sourceMethod) {
    case M_GATE_THRESHOLD: value = mThreshold; break;
    case M_GATE_ATTACK: value = mAttack; break;
    case M_GATE_HOLD: value = mHold; break;
    case M_GATE_DEPTH: value = mDepth; break;
    case M_GATE_RELEASE: value = mRelease; break;
    // Enable has a one-byte payload, so it is sent from here; the other five share the two-byte
    // path below.
    case M_GATE_ENABLE:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(mEnable), 0);
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        SendSystemMessage();
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}
