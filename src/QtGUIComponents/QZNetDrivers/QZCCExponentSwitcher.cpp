/*
 * Turns a switch state received over the network into one of two exponents for an interpreter.
 * Link sets up the assignment; EntrypointMessage then takes each new state and hands the matching
 * exponent to SetExponent, which queues it for the interpreter.
 */
#include "QtGUIComponents/QZNetDrivers/QZCCExponentSwitcher.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"

cQZCCExponentSwitcher::cQZCCExponentSwitcher(const char* name, cQZCCValueInterpreterQObject* interpreter, double off,
                                             double on, QObject* parent)
    : QObject(parent), cNetObject(name, 2, false, false), mInterpreter(interpreter), mState(0), mOff(off), mOn(on)
{
    // Matches the initial mState of 0: a first message with state 0 is dropped as unchanged and
    // would not set the off exponent.
    if (mInterpreter)
        mInterpreter->SetExponent(off);
}

cQZCCExponentSwitcher::~cQZCCExponentSwitcher()
{
    // Done in this body, while the members that EntrypointMessage uses still exist.
    Unregister();
}

void cQZCCExponentSwitcher::Link(const char* path, UWORD parameter, UBYTE remove)
{
    CreateAssignmentsUtility(path, parameter, mObjectName, kStateParameter, false, remove, 1);
}

void cQZCCExponentSwitcher::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kStateParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A peer's empty message carries no state: refused, the exponent stays.
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state == mState)
        return;
    mState = state;
    if (mInterpreter)
        mInterpreter->SetExponent(state != 0 ? mOn : mOff);
}
