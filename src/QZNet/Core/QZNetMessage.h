#pragma once
// The message of the object network: four 16-bit header fields and a data block
// whose multi-byte values are big-endian and may sit at any offset.
#include "Common/Qt/QZTypes.h"

class cQZNetMessage
{
public:
    cQZNetMessage();
    explicit cQZNetMessage(UWORD length);
    cQZNetMessage(const cQZNetMessage& other);
    cQZNetMessage& operator=(const cQZNetMessage& other);
    ~cQZNetMessage();

    // Sets the data length; growing past the capacity replaces the buffer and
    // drops its contents. The buffer never shrinks.
    void SetLength(UWORD length);
    UWORD GetLength() const { return mDataLength; }
    UWORD GetCapacity() const { return mCapacity; }
    UBYTE* GetDataBuffer() { return mData; }
    const UBYTE* GetDataBuffer() const { return mData; }

    // Sets the data length and copies the bytes in.
    void SetData(const void* bytes, UWORD length);

    UBYTE GetDataBufferUBYTE(int offset) const;
    SBYTE GetDataBufferSBYTE(int offset) const;
    UWORD GetDataBufferUWORD(int offset) const;
    SWORD GetDataBufferSWORD(int offset) const;
    ULONG GetDataBufferULONG(int offset) const;
    SLONG GetDataBufferSLONG(int offset) const;
    const char* GetDataBufferString(int offset) const;

    void SetDataBufferUBYTE(UBYTE value, int offset);
    void SetDataBufferSBYTE(SBYTE value, int offset);
    void SetDataBufferUWORD(UWORD value, int offset);
    void SetDataBufferSWORD(SWORD value, int offset);
    void SetDataBufferULONG(ULONG value, int offset);
    void SetDataBufferSLONG(SLONG value, int offset);
    void SetDataBufferString(const char* text, int offset);

    // True when the data holds at least `needed` bytes. Otherwise logs an error
    // naming the receiver and the method and returns false: handlers call this
    // before they read a field of a message that came from elsewhere.
    bool RequireLength(UWORD needed, const char* receiver) const;

    // True when a NUL ends a text starting at offset within the data length.
    bool HasStringAt(int offset) const;

private:
    UWORD mDataLength;
    UWORD mCapacity;
    UBYTE* mData;

public:
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
};
