/*
 * Turns received bytes into messages and util payloads, and outgoing ones into frames.
 * MessageReceived runs a small state machine whose state lives in members, so a frame may stop at
 * any byte and continue with the next chunk. Headers and end bytes go through the two Consume
 * methods one at a time, while data is copied in blocks. On the sending side the Package methods
 * check the size, grow a reusable buffer and let the Write methods fill it. PostReceivedMessage
 * stands apart and passes decoded messages to the registry router.
 */
#include "QZNet/Core/ConnectionBase.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstring>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase()
{
    delete[] mUtilBuffer;
    delete[] mFrameBuffer;
    delete[] mUtilFrameBuffer;
}

// The index moves on only when a byte was used. After a damaged frame the same byte is read again
// in the hunting state, so a start byte found where an end byte was due still opens the next
// frame.
void cConnectionBase::MessageReceived(const UBYTE* bytes, ULONG count)
{
    if (!bytes)
        return;
    ULONG i = 0;
    while (i < count) {
        const UBYTE byte = bytes[i];
        switch (mReceivingMessageType) {
        case 0:
            if (byte == kMessageStart) {
                mReceivingMessageType = 1;
                mReceivedCount = 0;
            } else if (byte == kUtilStart) {
                mReceivingMessageType = 2;
                mReceivedCount = 0;
            }
            // Bytes that start no frame are skipped without a report.
            ++i;
            break;
        case 1:
            // The data of a frame is copied in one piece.
            if (mReceivedCount >= 10 && mReceivedCount < 10UL + mMessageLength) {
                // Takes what the chunk offers or what the frame still needs, whichever is less.
                // With 300 data bytes due and 100 left in the chunk, it copies 100 now and 200
                // from later chunks.
                const ULONG n = std::min<ULONG>(count - i, 10UL + mMessageLength - mReceivedCount);
                memcpy(mMessage.GetDataBuffer() + (mReceivedCount - 10), bytes + i, n);
                mReceivedCount += n;
                i += n;
            } else if (ConsumeMessageByte(byte)) {
                ++i;
            }
            break;
        default:
            if (mReceivedCount >= 2 && mReceivedCount < 2UL + mUtilLength) {
                const ULONG n = std::min<ULONG>(count - i, 2UL + mUtilLength - mReceivedCount);
                memcpy(mUtilBuffer + (mReceivedCount - 2), bytes + i, n);
                mReceivedCount += n;
                i += n;
            } else if (ConsumeUtilByte(byte)) {
                ++i;
            }
            break;
        }
    }
}

// The position after the start byte decides what a byte means: 0 to 7 are the four header words, 8
// and 9 the length, then the data, then the end byte. A length of 01 02 is 258, so the end byte is
// expected at position 268.
bool cConnectionBase::ConsumeMessageByte(UBYTE byte)
{
    const ULONG k = mReceivedCount;
    if (k < 8) {
        UWORD* field = k < 2 ? &mMessage.mConnectionId
                     : k < 4 ? &mMessage.mDestination
                     : k < 6 ? &mMessage.mSource
                             : &mMessage.mMethod;
        // Even positions hold the high byte. Assigning it also clears what the previous frame left
        // in the reused message.
        if ((k & 1) == 0)
            *field = UWORD(byte) << 8;
        else
            *field = UWORD(*field | byte);
    } else if (k == 8) {
        mMessageLength = UWORD(byte) << 8;
    } else if (k == 9) {
        mMessageLength = UWORD(mMessageLength | byte);
        // The length must be set before any data arrives, since the data is written straight into
        // the message's buffer.
        mMessage.SetLength(mMessageLength);
    } else if (k < 10UL + mMessageLength) {
        mMessage.GetDataBuffer()[k - 10] = byte;
    } else {
        // The state is reset before the handler runs, so IsHunting is already true inside it, and
        // the next byte starts afresh whether or not the frame was good.
        mReceivingMessageType = 0;
        mReceivedCount = 0;
        if (byte != kMessageEnd) {
            QZ_ERROR("ERROR - Invalid QZNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                     mConnectionId);
            return false;
        }
        QZNetMessageReceived(mMessage);
        return true;
    }
    ++mReceivedCount;
    return true;
}

bool cConnectionBase::ConsumeUtilByte(UBYTE byte)
{
    const ULONG k = mReceivedCount;
    if (k == 0) {
        mUtilLength = UWORD(byte) << 8;
    } else if (k == 1) {
        mUtilLength = UWORD(mUtilLength | byte);
        // The buffer only grows, and is shared by successive payloads, so a receiver must copy
        // what it wants to keep.
        if (!mUtilBuffer || mUtilLength > mUtilCapacity) {
            delete[] mUtilBuffer;
            // One byte at least, so that an empty payload still has a valid pointer.
            mUtilCapacity = mUtilLength;
            mUtilBuffer = new UBYTE[mUtilLength ? mUtilLength : 1];
        }
    } else if (k < 2UL + mUtilLength) {
        mUtilBuffer[k - 2] = byte;
    } else {
        mReceivingMessageType = 0;
        mReceivedCount = 0;
        if (byte != kUtilEnd) {
            QZ_ERROR("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d",
                     mConnectionId);
            return false;
        }
        CheckDisconnectMessage(mUtilBuffer, mUtilLength);
        return true;
    }
    ++mReceivedCount;
    return true;
}

// With two data bytes, the data lands at out[11] and out[12] and the end byte at out[13], 14 bytes
// in all.
void cConnectionBase::WriteMessageFrame(const cQZNetMessage& message, UBYTE* out)
{
    const UWORD n = message.GetLength();
    out[0] = kMessageStart;
    out[1] = UBYTE(message.mConnectionId >> 8);
    out[2] = UBYTE(message.mConnectionId);
    out[3] = UBYTE(message.mDestination >> 8);
    out[4] = UBYTE(message.mDestination);
    out[5] = UBYTE(message.mSource >> 8);
    out[6] = UBYTE(message.mSource);
    out[7] = UBYTE(message.mMethod >> 8);
    out[8] = UBYTE(message.mMethod);
    out[9] = UBYTE(n >> 8);
    out[10] = UBYTE(n);
    // An empty message may have no buffer to copy from.
    if (n)
        memcpy(out + 11, message.GetDataBuffer(), n);
    out[11 + n] = kMessageEnd;
}

void cConnectionBase::WriteUtilFrame(const UBYTE* bytes, UWORD length, UBYTE* out)
{
    out[0] = kUtilStart;
    out[1] = UBYTE(length >> 8);
    out[2] = UBYTE(length);
    if (length)
        memcpy(out + 3, bytes, length);
    out[3 + length] = kUtilEnd;
}

// The result stays in mFrameBuffer until the next call, which overwrites it and may move it, so
// fetch the pointer again after each call.
UWORD cConnectionBase::PackageMessage(const cQZNetMessage& message)
{
    const UWORD n = message.GetLength();
    // Checked before the sum is narrowed: 65,523 data bytes give a frame of 65,535, and one more
    // would wrap to 0.
    if (n > kMaxPackedDataLength) {
        QZ_ERROR("Message of %u data bytes is too long for a frame, mConnectionId = %d", unsigned(n),
                 mConnectionId);
        return 0;
    }
    const UWORD frameLength = UWORD(n + kMessageFrameOverhead);
    if (mFrameCapacity < frameLength) {
        delete[] mFrameBuffer;
        mFrameBuffer = new UBYTE[frameLength];
        mFrameCapacity = frameLength;
    }
    WriteMessageFrame(message, mFrameBuffer);
    return frameLength;
}

UWORD cConnectionBase::PackageUtilMessage(const UBYTE* bytes, UWORD length)
{
    // The limit here is 65,531 payload bytes. The second buffer leaves a packed message frame
    // untouched.
    if (length > 0xFFFF - kUtilFrameOverhead) {
        QZ_ERROR("Util payload of %u bytes is too long for a frame, mConnectionId = %d", unsigned(length),
                 mConnectionId);
        return 0;
    }
    const UWORD frameLength = UWORD(length + kUtilFrameOverhead);
    if (mUtilFrameCapacity < frameLength) {
        delete[] mUtilFrameBuffer;
        mUtilFrameBuffer = new UBYTE[frameLength];
        mUtilFrameCapacity = frameLength;
    }
    WriteUtilFrame(bytes, length, mUtilFrameBuffer);
    return frameLength;
}

bool cConnectionBase::PostReceivedMessage(cQZNetMessage& message, UWORD id)
{
    message.mConnectionId = id;
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) {
        // A link request too short to hold the connection id is dropped, yet the result is true,
        // so the caller keeps the connection open.
        if (!message.RequireLength(2, "Network Connection"))
            return true;
        message.SetDataBufferUWORD(id, 0);
    }
    // Without a router the message goes nowhere, and this too counts as accepted.
    return !gRegistryRouter || gRegistryRouter->PostReceivedMessage(message);
}
