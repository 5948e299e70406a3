/*
 * Keeps the latest meter words in atomics and decides when the graph repaints. Store counts
 * messages into rounds, runs down the hold-off that Read also checks, and clears the change mark
 * when it reports a repaint.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXGraphMeters.h"

#include "QZNet/Core/QZNetMessage.h"

cFXGraphMeters::cFXGraphMeters(UBYTE messagesPerRound, UBYTE holdOffRounds)
    : mMessagesPerRound(messagesPerRound), mHoldOff(holdOffRounds)
{
    for (auto& value : mValues)
        value.store(0, std::memory_order_relaxed);
}

bool cFXGraphMeters::Store(const cQZNetMessage& message, UBYTE meter, const char* receiver, int offset)
{
    if (meter >= kMeters || !message.RequireLength(2, receiver))
        return false;
    const SWORD value = SWORD(message.GetDataBufferSWORD(0) + offset);
    if (mValues[meter].exchange(value, std::memory_order_relaxed) != value)
        mChanged = true;
    // Messages are counted, not distinct meters: one meter sent four times also fills a round of
    // four.
    if (++mMessages < mMessagesPerRound)
        return false;
    mMessages = 0;
    const UBYTE holdOff = mHoldOff.load(std::memory_order_relaxed);
    // mChanged is kept through these rounds. With a hold-off of 2, a change in round 1 is reported
    // at the end of round 3.
    if (holdOff != 0) {
        mHoldOff.store(UBYTE(holdOff - 1), std::memory_order_relaxed);
        return false;
    }
    if (!mChanged)
        return false;
    mChanged = false;
    return true;
}

bool cFXGraphMeters::Read(UBYTE meter, SWORD& value) const
{
    if (meter >= kMeters || mHoldOff.load(std::memory_order_relaxed) != 0)
        return false;
    value = mValues[meter].load(std::memory_order_relaxed);
    return true;
}
