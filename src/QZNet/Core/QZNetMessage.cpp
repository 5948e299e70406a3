#include "QZNet/Core/QZNetMessage.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

const char* QZNetFrameworkMethodName(UWORD method)
{
    static const char* const names[] = {
        "M_INVALID_MESSAGE", "M_REG_TICK", "M_REPLY_OK", "M_REPLY_FAIL", "M_REG_FIND_OBJECT",
        "M_TEST_PRINT_REGISTRY", "M_OBJECT_ADD_TO_INFORM_LIST", "M_OBJECT_REMOVE_FROM_INFORM_LIST",
        "M_OBJECT_ADD_TO_DELETE_LIST", "M_OBJECT_DELETED", "M_ALL_SET_CURRENT_STORE",
        "M_ALL_GET_CURRENT_STORE", "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE",
        "M_OBJECT_REMOVE_FROM_DELETE_LIST", "M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED",
        "M_ALL_UPDATE_CURRENT_STORE", "M_REG_TOCK", "M_TEST_PRINT_MESS_POOLS"};
    return method < sizeof(names) / sizeof(names[0]) ? names[method] : nullptr;
}

cQZNetMessage::cQZNetMessage()
    : mDataLength(0), mCapacity(0), mData(nullptr),
      mConnectionId(0xFFFF), mDestination(0xFFFF), mSource(0), mMethod(0)
{
}

cQZNetMessage::cQZNetMessage(UWORD length)
    : mDataLength(length), mCapacity(length), mData(length ? new UBYTE[length] : nullptr),
      mConnectionId(0xFFFF), mDestination(0xFFFF), mSource(0), mMethod(0)
{
}

cQZNetMessage::cQZNetMessage(const cQZNetMessage& other)
    : mDataLength(other.mDataLength), mCapacity(other.mDataLength),
      mData(other.mDataLength ? new UBYTE[other.mDataLength] : nullptr),
      mConnectionId(other.mConnectionId), mDestination(other.mDestination),
      mSource(other.mSource), mMethod(other.mMethod)
{
    if (mDataLength)
        memcpy(mData, other.mData, mDataLength);
}

cQZNetMessage& cQZNetMessage::operator=(const cQZNetMessage& other)
{
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    if (mCapacity < other.mDataLength) {
        delete[] mData;
        mData = new UBYTE[other.mDataLength];
        mCapacity = other.mDataLength;
    }
    mDataLength = other.mDataLength;
    if (mDataLength)
        memcpy(mData, other.mData, mDataLength);
    return *this;
}

cQZNetMessage::~cQZNetMessage()
{
    delete[] mData;
}

void cQZNetMessage::SetLength(UWORD length)
{
    if (length > mCapacity) {
        delete[] mData;
        mData = new UBYTE[length];
        mCapacity = length;
    }
    mDataLength = length;
}

void cQZNetMessage::SetData(const void* bytes, UWORD length)
{
    SetLength(length);
    if (length)
        memcpy(mData, bytes, length);
}

UBYTE cQZNetMessage::GetDataBufferUBYTE(int offset) const { return mData[offset]; }
SBYTE cQZNetMessage::GetDataBufferSBYTE(int offset) const { return static_cast<SBYTE>(mData[offset]); }

UWORD cQZNetMessage::GetDataBufferUWORD(int offset) const
{
    return static_cast<UWORD>((mData[offset] << 8) | mData[offset + 1]);
}

SWORD cQZNetMessage::GetDataBufferSWORD(int offset) const
{
    return static_cast<SWORD>(GetDataBufferUWORD(offset));
}

ULONG cQZNetMessage::GetDataBufferULONG(int offset) const
{
    return (ULONG(mData[offset]) << 24) | (ULONG(mData[offset + 1]) << 16) |
           (ULONG(mData[offset + 2]) << 8) | ULONG(mData[offset + 3]);
}

SLONG cQZNetMessage::GetDataBufferSLONG(int offset) const
{
    return static_cast<SLONG>(GetDataBufferULONG(offset));
}

const char* cQZNetMessage::GetDataBufferString(int offset) const
{
    return reinterpret_cast<const char*>(mData + offset);
}

void cQZNetMessage::SetDataBufferUBYTE(UBYTE value, int offset) { mData[offset] = value; }
void cQZNetMessage::SetDataBufferSBYTE(SBYTE value, int offset) { mData[offset] = static_cast<UBYTE>(value); }

void cQZNetMessage::SetDataBufferUWORD(UWORD value, int offset)
{
    mData[offset] = static_cast<UBYTE>(value >> 8);
    mData[offset + 1] = static_cast<UBYTE>(value);
}

void cQZNetMessage::SetDataBufferSWORD(SWORD value, int offset)
{
    SetDataBufferUWORD(static_cast<UWORD>(value), offset);
}

void cQZNetMessage::SetDataBufferULONG(ULONG value, int offset)
{
    mData[offset] = static_cast<UBYTE>(value >> 24);
    mData[offset + 1] = static_cast<UBYTE>(value >> 16);
    mData[offset + 2] = static_cast<UBYTE>(value >> 8);
    mData[offset + 3] = static_cast<UBYTE>(value);
}

void cQZNetMessage::SetDataBufferSLONG(SLONG value, int offset)
{
    SetDataBufferULONG(static_cast<ULONG>(value), offset);
}

void cQZNetMessage::SetDataBufferString(const char* text, int offset)
{
    memcpy(mData + offset, text, strlen(text) + 1);
}

bool cQZNetMessage::RequireLength(UWORD needed, const char* receiver) const
{
    if (mDataLength >= needed)
        return true;
    QZ_ERROR("Message too short: \"%s\" Method: %d, Length: %d, Needed: %d, Source: %d, ConnId: %d",
             receiver ? receiver : "", mMethod, mDataLength, needed, mSource, mConnectionId);
    return false;
}

bool cQZNetMessage::HasStringAt(int offset) const
{
    if (offset < 0 || offset >= mDataLength)
        return false;
    return memchr(mData + offset, 0, mDataLength - offset) != nullptr;
}
