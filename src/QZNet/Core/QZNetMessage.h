#pragma once
// The message of the object network: four 16-bit header fields and a data block
// whose multi-byte values are big-endian and may sit at any offset.
#include "Common/Qt/QZTypes.h"

#include <cstdint>
#include <cstring>

class cQZNetMessage
{
public:
    // Data of this many bytes or fewer is held in the message itself: most
    // messages carry a few words, and a copy kept or made on the stack then
    // costs no allocation of its own.
    static constexpr UWORD kInlineCapacity = 16;

    cQZNetMessage();
    explicit cQZNetMessage(UWORD length);
    // A message on a buffer it does not own, of `capacity` bytes, that must
    // outlive it: the pool's messages share one block. Growing past the
    // capacity gives the message a buffer of its own.
    cQZNetMessage(UBYTE* borrowedBuffer, UWORD capacity);
    cQZNetMessage(const cQZNetMessage& other);
    // Inline: the router copies every post into a pooled message with it.
    cQZNetMessage& operator=(const cQZNetMessage& other)
    {
        if (this == &other)
            return *this;
        CopyHeader(other);
        SetLength(other.mDataLength);
        if (mDataLength)
            memcpy(mData, other.mData, mDataLength);
        return *this;
    }
    // A move takes a heap buffer over and leaves the source empty, so that a
    // vector of kept messages grows without copying every one; data held in
    // the source itself is copied, and that source left empty too; a
    // borrowed buffer is copied, since its block need not outlive the new
    // message.
    cQZNetMessage(cQZNetMessage&& other) noexcept;
    cQZNetMessage& operator=(cQZNetMessage&& other) noexcept;
    ~cQZNetMessage();

    // Sets the data length; growing past the capacity replaces the buffer and
    // drops its contents. The buffer never shrinks.
    void SetLength(UWORD length)
    {
        if (length > mCapacity)
            Regrow(length);
        mDataLength = length;
    }
    UWORD GetLength() const { return mDataLength; }
    UWORD GetCapacity() const { return mCapacity; }
    UBYTE* GetDataBuffer() { return mData; }
    const UBYTE* GetDataBuffer() const { return mData; }

    // Sets the data length and copies the bytes in.
    void SetData(const void* bytes, UWORD length);

    // The fixed-size accessors sit on every handler's path, so they are inline.
    // Like the byte buffer they read, they trust the offset: callers check the
    // length first (RequireLength).
    UBYTE GetDataBufferUBYTE(int offset) const { return mData[offset]; }
    SBYTE GetDataBufferSBYTE(int offset) const { return static_cast<SBYTE>(mData[offset]); }
    UWORD GetDataBufferUWORD(int offset) const
    {
        return static_cast<UWORD>((mData[offset] << 8) | mData[offset + 1]);
    }
    SWORD GetDataBufferSWORD(int offset) const
    {
        return static_cast<SWORD>(GetDataBufferUWORD(offset));
    }
    ULONG GetDataBufferULONG(int offset) const
    {
        return (ULONG(mData[offset]) << 24) | (ULONG(mData[offset + 1]) << 16) |
               (ULONG(mData[offset + 2]) << 8) | ULONG(mData[offset + 3]);
    }
    SLONG GetDataBufferSLONG(int offset) const
    {
        return static_cast<SLONG>(GetDataBufferULONG(offset));
    }
    const char* GetDataBufferString(int offset) const
    {
        return reinterpret_cast<const char*>(mData + offset);
    }

    void SetDataBufferUBYTE(UBYTE value, int offset) { mData[offset] = value; }
    void SetDataBufferSBYTE(SBYTE value, int offset) { mData[offset] = static_cast<UBYTE>(value); }
    // The multi-byte writes store the field whole: the compiler reads it back
    // with one load, and a load spanning two separate byte stores would stall
    // on the store buffer when a handler reads what was just written.
    void SetDataBufferUWORD(UWORD value, int offset)
    {
        const UWORD bigEndian = ToBigEndian16(value);
        std::memcpy(mData + offset, &bigEndian, sizeof bigEndian);
    }
    void SetDataBufferSWORD(SWORD value, int offset)
    {
        SetDataBufferUWORD(static_cast<UWORD>(value), offset);
    }
    void SetDataBufferULONG(ULONG value, int offset)
    {
        const uint32_t bigEndian = ToBigEndian32(static_cast<uint32_t>(value));
        std::memcpy(mData + offset, &bigEndian, sizeof bigEndian);
    }
    void SetDataBufferSLONG(SLONG value, int offset)
    {
        SetDataBufferULONG(static_cast<ULONG>(value), offset);
    }
    void SetDataBufferString(const char* text, int offset);

    // True when the data holds at least `needed` bytes. Otherwise logs an error
    // naming the receiver and the method and returns false: handlers call this
    // before they read a field of a message that came from elsewhere.
    bool RequireLength(UWORD needed, const char* receiver) const
    {
        return mDataLength >= needed || ReportTooShort(needed, receiver);
    }

    // True when a NUL ends a text starting at offset within the data length.
    bool HasStringAt(int offset) const;

private:
    static UWORD ToBigEndian16(UWORD value)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        return value;
#else
        return static_cast<UWORD>((value << 8) | (value >> 8));
#endif
    }
    static uint32_t ToBigEndian32(uint32_t value)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        return value;
#else
        return (value << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
#endif
    }

    // The cold half of RequireLength: logs the error and returns false.
    bool ReportTooShort(UWORD needed, const char* receiver) const;
    // The cold half of SetLength: a new buffer of exactly `length` bytes.
    void Regrow(UWORD length);
    // Storage for `length` bytes of the message's own: in place when it fits.
    UBYTE* OwnBuffer(UWORD length) { return length <= kInlineCapacity ? mInline : new UBYTE[length]; }
    bool HasHeapBuffer() const { return mOwnsData && mData && mData != mInline; }

    // Deletes the buffer unless it is borrowed or in place.
    void FreeData();
    void CopyHeader(const cQZNetMessage& other) noexcept
    {
        mConnectionId = other.mConnectionId;
        mDestination = other.mDestination;
        mSource = other.mSource;
        mMethod = other.mMethod;
    }
    // Takes over the other's owned buffer, leaving it empty: a buffer in
    // place is copied whole, a heap buffer handed over.
    void TakeBuffer(cQZNetMessage& other) noexcept;
    // Copies the data of a message on a borrowed buffer.
    void CopyBorrowed(const cQZNetMessage& other) noexcept;

    UWORD mDataLength;
    UWORD mCapacity;
    // False while mData is a borrowed buffer.
    bool mOwnsData = true;
    UBYTE* mData;

public:
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;

private:
    UBYTE mInline[kInlineCapacity];
};
