/*
 * Keeps a scene body as records packed back to back and moves it to and from net messages and
 * files. Searching, counting and removing all walk the body through RecordAt, which checks each
 * record before it is used. mLength marks the end of the body; bytes past it in the buffer mean
 * nothing. For a transfer the length is set first, and the pieces then follow at a position that
 * the caller carries from call to call. An sSceneRecord points into the buffer, so its pointers
 * are out of date once records are removed.
 */
#include "KRX/KRXCommon/Scene/SceneData.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QIODevice>
#include <cstring>

cSceneData::cSceneData() : mLength(0), mData(new UBYTE[kCapacity]) {}

cSceneData::cSceneData(const cSceneData& other) : mLength(0), mData(new UBYTE[kCapacity])
{
    Copy(other);
}

cSceneData& cSceneData::operator=(const cSceneData& other)
{
    Copy(other);
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Copy(const cSceneData& other)
{
    // Source and target would be the same memory, which memcpy does not allow.
    if (&other == this)
        return;
    mLength = other.mLength;
    // Fits without a check, because every body has the same capacity and no length goes past it.
    std::memcpy(mData.get(), other.mData.get(), mLength);
}

// Growing the length does not clear the added bytes. A receiver sets the announced length with
// this before it unpacks the first piece.
bool cSceneData::SetLength(ULONG length)
{
    if (length > kCapacity)
        return false;
    mLength = length;
    return true;
}

void cSceneData::CreateLengthMessage(cQZNetMessage& message) const
{
    message.SetLength(kLengthMessageSize);
    message.SetDataBufferULONG(mLength, 0);
}

void cSceneData::CreateQZNetMessage(cQZNetMessage& message, ULONG& position) const
{
    // The comparison keeps the unsigned subtraction from wrapping once position is at the end. A
    // body of 80,000 bytes goes out as 35,000, 35,000 and 10,000, and a further call gives an
    // empty piece.
    const ULONG remaining = position < mLength ? mLength - position : 0;
    const ULONG size = remaining < kPieceSize ? remaining : kPieceSize;
    message.SetData(mData.get() + position, static_cast<UWORD>(size));
    position += size;
}

bool cSceneData::UnpackQZNetMessage(const cQZNetMessage& message, ULONG& position)
{
    const ULONG size = message.GetLength();
    // Compared by subtraction so that no sum can overflow. At position 70,000 of 80,000 a piece of
    // 10,000 fits and one of 10,001 is refused.
    if (position > mLength || size > mLength - position) {
        QZ_ERROR("Scene data piece past the announced length: position %u, piece %u, length %u", position, size,
                 mLength);
        return false;
    }
    std::memcpy(mData.get() + position, message.GetDataBuffer(), size);
    position += size;
    return true;
}

bool cSceneData::RecordAt(ULONG offset, sSceneRecord& record) const
{
    // The second test catches an offset so large that adding 2 wraps round to a small number.
    if (offset + 2 > mLength || offset + 2 < offset)
        return false;
    // The length word is stored high byte first: 0x01 0x02 means 258.
    const UWORD length = static_cast<UWORD>((mData[offset] << 8) | mData[offset + 1]);
    if (length == 0 || offset + 2 + length > mLength)
        return false;
    const char* name = reinterpret_cast<const char*>(mData.get() + offset + 2);
    // The name's zero must lie inside the record. This is what lets callers use strcmp on mName
    // without running past the record.
    const void* zero = std::memchr(name, 0, length);
    if (!zero)
        return false;
    record.mOffset = offset;
    record.mLength = length;
    record.mName = name;
    record.mNameLength = static_cast<size_t>(static_cast<const char*>(zero) - name);
    record.mStatus = mData.get() + offset + 2 + record.mNameLength + 1;
    // With a length of 10 and a four-letter name, the status starts 7 bytes after the offset and
    // is 10 - 4 - 1 = 5 bytes long. It may be empty.
    record.mStatusLength = static_cast<UWORD>(length - record.mNameLength - 1);
    return true;
}

bool cSceneData::FindRecord(const char* name, sSceneRecord& record, ULONG from) const
{
    ULONG offset = from;
    // The walk ends at the end of the body or at the first bytes that form no whole record, so
    // nothing behind such bytes is found. When the result is false, record may still hold the last
    // one visited.
    while (RecordAt(offset, record)) {
        if (std::strcmp(record.mName, name) == 0)
            return true;
        offset = record.NextOffset();
    }
    return false;
}

// Closes the gap by moving the tail down; the ranges can overlap, hence memmove. The range must
// lie within the body, or the tail length would wrap. Callers pass ranges that RecordAt has
// checked.
void cSceneData::RemoveRange(ULONG offset, ULONG count)
{
    std::memmove(mData.get() + offset, mData.get() + offset + count, mLength - offset - count);
    mLength -= count;
}

int cSceneData::RemoveRecords(const char* name)
{
    int removed = 0;
    sSceneRecord record;
    ULONG offset = 0;
    while (FindRecord(name, record, offset)) {
        // After the removal the next record sits at this same offset, so the search goes on from
        // here and not from NextOffset.
        offset = record.mOffset;
        // The record's length does not count its own length word, so 2 is added.
        RemoveRange(record.mOffset, record.mLength + 2UL);
        ++removed;
    }
    return removed;
}

void cSceneData::KeepOnlyRecords(const char* name)
{
    sSceneRecord record;
    ULONG offset = 0;
    while (RecordAt(offset, record)) {
        if (std::strcmp(record.mName, name) == 0)
            offset = record.NextOffset();
        else
            RemoveRange(record.mOffset, record.mLength + 2UL);
    }
    // Bytes that form no whole record cannot be kept as a record.
    mLength = offset;
}

// The index counts from 0 among the records of this name; others are passed over without counting.
bool cSceneData::RemoveNthRecord(const char* name, int index)
{
    sSceneRecord record;
    ULONG offset = 0;
    int seen = 0;
    while (FindRecord(name, record, offset)) {
        if (seen == index) {
            RemoveRange(record.mOffset, record.mLength + 2UL);
            return true;
        }
        ++seen;
        offset = record.NextOffset();
    }
    return false;
}

int cSceneData::CountRecords(const char* name) const
{
    int count = 0;
    sSceneRecord record;
    ULONG offset = 0;
    while (FindRecord(name, record, offset)) {
        ++count;
        offset = record.NextOffset();
    }
    return count;
}

// All checks come before the first write, so any result other than eAppended leaves the body
// unchanged.
cSceneData::eAppendResult cSceneData::AppendRecord(const char* name, const UBYTE* status, ULONG statusLength,
                                                   ULONG maxBodyLength)
{
    const size_t nameLength = std::strlen(name);
    if (nameLength == 0 || nameLength > kMaxObjectNameLength)
        return eBadName;
    // Counts the name, its zero and the status. A four-letter name with 5 status bytes gives 10,
    // and the record takes 12 bytes in the body.
    const ULONG recordLength = static_cast<ULONG>(nameLength) + 1 + statusLength;
    // The length word has 16 bits, so 65,535 is the largest length it can hold.
    if (recordLength > 0xFFFF)
        return eTooLongForRecord;
    // A caller may lower the limit but cannot raise it past the buffer.
    if (maxBodyLength > kCapacity)
        maxBodyLength = kCapacity;
    if (mLength + recordLength + 2 > maxBodyLength)
        return eBodyFull;
    UBYTE* out = mData.get() + mLength;
    out[0] = static_cast<UBYTE>(recordLength >> 8);
    out[1] = static_cast<UBYTE>(recordLength & 0xFF);
    std::memcpy(out + 2, name, nameLength + 1);
    // With no status bytes the pointer may be null, and memcpy must not be given one.
    if (statusLength)
        std::memcpy(out + 3 + nameLength, status, statusLength);
    mLength += recordLength + 2;
    return eAppended;
}

QIODevice& operator<<(QIODevice& device, const cSceneData& data)
{
    const ULONG length = data.GetLength();
    // The length goes out high byte first: 300,000 is written as 00 04 93 E0.
    const char head[5] = {static_cast<char>(cSceneData::kFileVersion), static_cast<char>(length >> 24),
                          static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                          static_cast<char>(length)};
    device.write(head, 5);
    device.write(reinterpret_cast<const char*>(data.GetData()), length);
    const char sentinel = static_cast<char>(cSceneData::kFileSentinel);
    device.write(&sentinel, 1);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneData& data)
{
    char version = 0;
    if (device.read(&version, 1) != 1 || static_cast<UBYTE>(version) != cSceneData::kFileVersion) {
        QZ_ERROR("Invalid Scene Data Version: %d", static_cast<UBYTE>(version));
        data.Reset();
        return device;
    }
    UBYTE lengthBytes[4] = {};
    if (device.read(reinterpret_cast<char*>(lengthBytes), 4) != 4) {
        QZ_ERROR("Invalid Scene SentinelData: %d, Bytes: %d", -1, 0);
        data.Reset();
        return device;
    }
    const ULONG length = (ULONG(lengthBytes[0]) << 24) | (ULONG(lengthBytes[1]) << 16) |
                         (ULONG(lengthBytes[2]) << 8) | ULONG(lengthBytes[3]);
    // Must come before the read below, which goes straight into the fixed buffer.
    if (length > cSceneData::kCapacity) {
        QZ_ERROR("Scene exceeds maximum size, Size: %u", length);
        data.Reset();
        return device;
    }
    // This overwrites the old body in place, so a failure from here on has to empty it; the old
    // contents cannot be kept.
    const qint64 got = device.read(reinterpret_cast<char*>(data.GetData()), length);
    char sentinel = 0;
    // The sentinel is read after a complete body only; a short body or a missing sentinel is
    // logged as -1.
    const bool haveSentinel = got == static_cast<qint64>(length) && device.read(&sentinel, 1) == 1;
    if (!haveSentinel || static_cast<UBYTE>(sentinel) != cSceneData::kFileSentinel) {
        QZ_ERROR("Invalid Scene SentinelData: %d, Bytes: %u", haveSentinel ? static_cast<UBYTE>(sentinel) : -1,
                 length);
        data.Reset();
        return device;
    }
    // Set last, so the new bytes count as a body once the sentinel has matched. The length was
    // checked above, so this call cannot refuse it.
    data.SetLength(length);
    return device;
}
