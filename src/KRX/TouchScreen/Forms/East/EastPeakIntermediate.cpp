/*
 * Routes incoming messages by method, runs levels through a threshold with a hold counter and
 * announces the state when it flips. Levels reach ProcessPeak, which keeps mHold and mPeak, and
 * SendState broadcasts the result; an object that links later gets the present state from
 * UpdateNewObject.
 */
#include "KRX/TouchScreen/Forms/East/EastPeakIntermediate.h"

#include "QZNet/Core/QZNetMessage.h"
#include "Common/Qt/DebugTrace.h"

#include <algorithm>

cEastPeakIntermediate::cEastPeakIntermediate(const char* name) : cNetObject(name, 3, false, false) {}

cEastPeakIntermediate::~cEastPeakIntermediate()
{
    Unregister();
}

void cEastPeakIntermediate::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_LEVEL:
        if (message.RequireLength(2, GetObjectName()))
            ProcessPeak(message.GetDataBufferSWORD(0));
        return;
    case M_RIGHT_LEVEL:
        if (message.RequireLength(2, GetObjectName()))
            mRightLevel = message.GetDataBufferSWORD(0);
        return;
    case M_STATE:
        if (message.RequireLength(1, GetObjectName())) {
            mPeak = message.GetDataBufferUBYTE(0) != 0;
            // Passed on to everyone but the sender.
            InformOtherObjects(message);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cEastPeakIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod != M_STATE) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    const UBYTE state = mPeak ? 1 : 0;
    SendBytes(connectionId, handle, destinationMethod, &state, 1);
}

void cEastPeakIntermediate::ProcessPeak(SWORD level)
{
    // The right level is whatever was stored last, so it counts when the next left level arrives
    // and causes no change by itself.
    if (mStereo.load(std::memory_order_relaxed))
        level = std::max(level, mRightLevel);
    if (level >= kThreshold) {
        // A running hold is restarted without a message: after a level of -767, 18 lower ones
        // leave mHold at 1 and the 19th switches the state off.
        const bool wasHeld = mHold != 0;
        mHold = kHoldLevels;
        if (wasHeld)
            return;
        mPeak = true;
        SendState();
        return;
    }
    if (mHold == 0)
        return;
    if (--mHold == 0) {
        mPeak = false;
        SendState();
    }
}

void cEastPeakIntermediate::SendState()
{
    const UBYTE state = mPeak ? 1 : 0;
    InformBytes(M_STATE, &state, 1);
}
