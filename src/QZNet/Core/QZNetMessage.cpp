/*
 * Manages the storage behind a network message: bytes held in the message itself, a heap block of
 * its own, or a borrowed buffer. Copies and moves choose among these by length and ownership, and
 * FreeData deletes heap blocks alone. mData, mCapacity and mOwnsData describe one buffer and must
 * change together.
 */
#include "QZNet/Core/QZNetMessage.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>
#include <new>

const char* QZNetFrameworkMethodName(UWORD method)
{
    static const char* const names[] = {
        "M_INVALID_MESSAGE", "M_REG_TICK", "M_REPLY_OK", "M_REPLY_FAIL", "M_REG_FIND_OBJECT",
        "M_TEST_PRINT_REGISTRY", "M_OBJECT_ADD_TO_INFORM_LIST", "M_OBJECT_REMOVE_FROM_INFORM_LIST",
        "M_OBJECT_ADD_TO_DELETE_LIST", "M_OBJECT_DELETED", "M_ALL_SET_CURRENT_STORE",
        "M_ALL_GET_CURRENT_STORE", "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE",
        "M_OBJECT_REMOVE_FROM_DELETE_LIST", "M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED",
        "M_ALL_UPDATE_CURRENT_STORE", "M_REG_TOCK", "M_TEST_PRINT_MESS_POOLS"};
    // The method number is the index, so the order of the names is fixed: 16 gives "M_REG_TOCK",
    // and 18 or above gives null.
    return method < sizeof(names) / sizeof(names[0]) ? names[method] : nullptr;
}

cQZNetMessage::cQZNetMessage()
    : mDataLength(0), mCapacity(0), mData(nullptr),
      mConnectionId(0xFFFF), mDestination(0xFFFF), mSource(0), mMethod(0)
{
}

cQZNetMessage::cQZNetMessage(UWORD length)
    : mDataLength(length), mCapacity(length), mData(length ? OwnBuffer(length) : nullptr),
      mConnectionId(0xFFFF), mDestination(0xFFFF), mSource(0), mMethod(0)
{
}

cQZNetMessage::cQZNetMessage(UBYTE* borrowedBuffer, UWORD capacity)
    : mDataLength(capacity), mCapacity(capacity), mOwnsData(false), mData(borrowedBuffer),
      mConnectionId(0xFFFF), mDestination(0xFFFF), mSource(0), mMethod(0)
{
}

// Capacity follows the other's length, not its capacity: a message with room for 100 bytes that
// holds 4 is copied into the in-place buffer with capacity 4.
cQZNetMessage::cQZNetMessage(const cQZNetMessage& other)
    : mDataLength(other.mDataLength), mCapacity(other.mDataLength),
      mData(other.mDataLength ? OwnBuffer(other.mDataLength) : nullptr),
      mConnectionId(other.mConnectionId), mDestination(other.mDestination),
      mSource(other.mSource), mMethod(other.mMethod)
{
    if (mDataLength)
        memcpy(mData, other.mData, mDataLength);
}

cQZNetMessage::cQZNetMessage(cQZNetMessage&& other) noexcept
    : mDataLength(0), mCapacity(0), mData(nullptr), mConnectionId(other.mConnectionId),
      mDestination(other.mDestination), mSource(other.mSource), mMethod(other.mMethod)
{
    if (other.mOwnsData)
        TakeBuffer(other);
    else
        CopyBorrowed(other);
}

cQZNetMessage& cQZNetMessage::operator=(cQZNetMessage&& other) noexcept
{
    if (this == &other)
        return *this;
    CopyHeader(other);
    if (!other.mOwnsData) {
        CopyBorrowed(other);
        return *this;
    }
    // Frees this message's own heap block before the pointer is replaced. A borrowed buffer is let
    // go without being deleted, and the message owns its data from then on.
    FreeData();
    TakeBuffer(other);
    return *this;
}

void cQZNetMessage::TakeBuffer(cQZNetMessage& other) noexcept
{
    // Data in place lives inside the other message, so its address cannot be handed over; the
    // bytes are copied and mData points at this message's own array.
    if (other.mData == other.mInline) {
        memcpy(mInline, other.mInline, other.mCapacity);
        mData = mInline;
    } else {
        mData = other.mData;
    }
    mDataLength = other.mDataLength;
    mCapacity = other.mCapacity;
    mOwnsData = true;
    // Without this reset both destructors would delete the same heap block. The source's header
    // fields keep their values.
    other.mData = nullptr;
    other.mDataLength = 0;
    other.mCapacity = 0;
}

void cQZNetMessage::CopyBorrowed(const cQZNetMessage& other) noexcept
{
    // As a copy would: the buffer is kept when big enough, else replaced by
    // one of exactly the length.
    if (mCapacity < other.mDataLength) {
        // Moves are noexcept, so a failed allocation must not throw. The message then ends up with
        // length 0 and keeps its previous buffer and capacity. With capacity 16 and 40 bytes to
        // copy, a heap block of exactly 40 is made.
        UBYTE* grown =
            other.mDataLength <= kInlineCapacity ? mInline : new (std::nothrow) UBYTE[other.mDataLength];
        if (!grown) {
            QZ_ERROR("Message move: no memory for %d bytes", int(other.mDataLength));
            mDataLength = 0;
            return;
        }
        FreeData();
        mData = grown;
        mOwnsData = true;
        mCapacity = other.mDataLength;
    }
    mDataLength = other.mDataLength;
    if (mDataLength)
        memcpy(mData, other.mData, mDataLength);
}

cQZNetMessage::~cQZNetMessage() { FreeData(); }

void cQZNetMessage::FreeData()
{
    if (HasHeapBuffer())
        delete[] mData;
}

void cQZNetMessage::Regrow(UWORD length)
{
    FreeData();
    mData = OwnBuffer(length);
    mOwnsData = true;
    mCapacity = length;
}

void cQZNetMessage::SetData(const void* bytes, UWORD length)
{
    // The bytes must not lie in this message's own buffer, since growing frees it before the copy.
    SetLength(length);
    if (length)
        memcpy(mData, bytes, length);
}

void cQZNetMessage::SetDataBufferString(const char* text, int offset)
{
    // Writes the text and its NUL without changing or checking the length, so the caller sizes the
    // message first: "abc" at offset 4 needs 8 bytes.
    memcpy(mData + offset, text, strlen(text) + 1);
}

bool cQZNetMessage::ReportTooShort(UWORD needed, const char* receiver) const
{
    QZ_ERROR("Message too short: \"%s\" Method: %d, Length: %d, Needed: %d, Source: %d, ConnId: %d",
             receiver ? receiver : "", mMethod, mDataLength, needed, mSource, mConnectionId);
    return false;
}

bool cQZNetMessage::HasStringAt(int offset) const
{
    // An offset equal to the length is refused too, so the search below has at least one byte.
    // With length 8 and offset 4 it covers bytes 4 to 7 and never reads past the data.
    if (offset < 0 || offset >= mDataLength)
        return false;
    return memchr(mData + offset, 0, mDataLength - offset) != nullptr;
}
