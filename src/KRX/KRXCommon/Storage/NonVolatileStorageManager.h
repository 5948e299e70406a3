#pragma once
// The battery-backed memory of a unit, imitated by a fixed-size file mapped
// into memory read-write and shared with the file. Objects that keep state take
// consecutive blocks of it while they are built and write every change straight
// into their block; the file follows the mapping.
//
// Each owner brackets its fields with a head and a tail guard word (see
// StorageGuards.h) and checks them with AreSentinelsCorrect: a block whose
// guards do not hold is zeroed and its owner loads its defaults.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"

#include <QString>

#include <memory>
#include <vector>

class QFile;

class cNonVolatileStorageManager
{
public:
    static constexpr ULONG kAudioCoreSRAMSize = 0x100000;
    static constexpr ULONG kSurfaceSRAMSize = 0x80000;

    // Opens (or creates) the file, makes it at least `size` bytes long and maps
    // its first `size` bytes. `clear` zeroes the image; a new or grown file is
    // always zeroed. `align` starts every allocation on a multiple of 8.
    cNonVolatileStorageManager(const QString& path, ULONG size, bool clear, bool align);
    virtual ~cNonVolatileStorageManager();

    // Hands out the next `size` bytes. Never fails: when there is no image, or
    // the request runs past its end, the error is logged and the caller gets
    // zeroed memory of its own that is not kept.
    void* AllocateBBSRAM(ULONG size);

    template <typename T>
    T* Allocate() { return static_cast<T*>(AllocateBBSRAM(sizeof(T))); }

    // True when both guard words hold their values. Otherwise zeroes the head
    // word, the fields and any gaps up to (not including) the tail word, and
    // returns false. The name is not used.
    bool AreSentinelsCorrect(UWORD* head, UWORD headValue, UWORD* tail, UWORD tailValue,
                             const char* name = nullptr);
    bool AreSentinelsCorrect(UWORD* head, UWORD* tail, const sStorageGuardPair& pair)
    {
        return AreSentinelsCorrect(head, pair.mHead, tail, pair.mTail);
    }
    // Writes an owner's guard pair once it has loaded its defaults.
    static void WriteSentinels(UWORD* head, UWORD* tail, const sStorageGuardPair& pair)
    {
        *head = pair.mHead;
        *tail = pair.mTail;
    }

    // Zeroes the whole image.
    void Reset();

    // The allocation position. The audio core saves it before it builds the
    // mix side and sets it back to rebuild the same blocks; a set position is
    // not checked.
    UBYTE* GetNextFreeAddress() const { return mNextFreeAddress; }
    void SetNextFreeAddress(UBYTE* address) { mNextFreeAddress = address; }

    UBYTE* GetStartAddress() const { return mStartAddress; }
    ULONG GetSizeOfSRAM() const { return mSizeOfSRAM; }
    bool HasImage() const { return mStartAddress != nullptr; }

private:
    void* FallbackBlock(ULONG size);
    bool InImage(const void* address) const;

    ULONG mSizeOfSRAM;
    UBYTE* mStartAddress = nullptr;
    UBYTE* mNextFreeAddress = nullptr;
    std::unique_ptr<QFile> mFile;
    bool mAlign;
    // Memory handed out when the image cannot serve a request; lives as long
    // as the manager, like the image itself.
    std::vector<std::unique_ptr<UBYTE[]>> mFallbackBlocks;

    cNonVolatileStorageManager(const cNonVolatileStorageManager&) = delete;
    cNonVolatileStorageManager& operator=(const cNonVolatileStorageManager&) = delete;
};
