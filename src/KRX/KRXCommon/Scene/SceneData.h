#pragma once
// The body of a scene: status records {UWORD length L, object name, zero,
// status bytes} one after another, in a buffer of fixed capacity owned from
// birth so that copies never reallocate.
#include "Common/Qt/QZTypes.h"

#include <memory>

class cQZNetMessage;
class QIODevice;

// One record of a body, as found in place.
struct sSceneRecord
{
    ULONG mOffset = 0;      // of the length word
    UWORD mLength = 0;      // L: the bytes after the length word
    const char* mName = nullptr;
    size_t mNameLength = 0;
    const UBYTE* mStatus = nullptr;
    UWORD mStatusLength = 0;
    ULONG NextOffset() const { return mOffset + 2 + mLength; }
};

class cSceneData
{
public:
    static constexpr ULONG kCapacity = 300000;
    // The longest body a scene manager builds.
    static constexpr ULONG kMaxBodyLength = 299999;
    static constexpr ULONG kPieceSize = 35000;
    static constexpr UWORD kLengthMessageSize = 4;
    static constexpr size_t kMaxObjectNameLength = 63;
    static constexpr UBYTE kFileVersion = 1;
    static constexpr UBYTE kFileSentinel = 73;

    cSceneData();
    cSceneData(const cSceneData& other);
    cSceneData& operator=(const cSceneData& other);
    virtual ~cSceneData();

    void Reset() { mLength = 0; }
    void Copy(const cSceneData& other);
    ULONG GetLength() const { return mLength; }
    // False (nothing changed) for a length past the capacity.
    bool SetLength(ULONG length);
    UBYTE* GetData() { return mData.get(); }
    const UBYTE* GetData() const { return mData.get(); }

    // The 4-byte message that announces the body length.
    void CreateLengthMessage(cQZNetMessage& message) const;
    // The next piece from position (at most 35,000 bytes); position advances.
    void CreateQZNetMessage(cQZNetMessage& message, ULONG& position) const;
    // Appends one piece at position and advances it. A piece that would pass
    // the body length is refused (false, logged) and nothing is written.
    bool UnpackQZNetMessage(const cQZNetMessage& message, ULONG& position);

    // The record at offset; false when the bytes there are no whole record.
    bool RecordAt(ULONG offset, sSceneRecord& record) const;
    // The first record named name at or after offset.
    bool FindRecord(const char* name, sSceneRecord& record, ULONG from = 0) const;
    // Removes every record of that name; returns how many went.
    int RemoveRecords(const char* name);
    // Keeps only the records of that name, in order.
    void KeepOnlyRecords(const char* name);
    // Removes the index-th record of that name; false when there is none.
    bool RemoveNthRecord(const char* name, int index);
    int CountRecords(const char* name) const;

    enum eAppendResult { eAppended, eTooLongForRecord, eBodyFull, eBadName };
    // Appends a record when the body stays within maxBodyLength.
    eAppendResult AppendRecord(const char* name, const UBYTE* status, ULONG statusLength,
                               ULONG maxBodyLength = kMaxBodyLength);

private:
    void RemoveRange(ULONG offset, ULONG count);

    ULONG mLength;
    std::unique_ptr<UBYTE[]> mData;
};

// The file form: version 1, the length as 4 bytes, the body, sentinel 73.
QIODevice& operator<<(QIODevice& device, const cSceneData& data);
// Reads the file form; a wrong version, a length past the capacity, a short
// file or a wrong sentinel are logged and leave the body empty.
QIODevice& operator>>(QIODevice& device, cSceneData& data);
