/*
 * Checks the storage that keeps owners' state in a file-backed memory image between runs. Blocks
 * are handed out one after another with no names or index, so an owner finds its old data only by
 * asking for the same sizes in the same order on every start. Guard words at both ends of a block
 * tell whether the data there is its own; if not, the block is cleared and the owner loads
 * defaults. The tests close and reopen the manager to act as a restart, and also cover damaged,
 * moved, oversized and unavailable images.
 */
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include "support/QZTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace {

// An owner as every stateful class builds one: head guard, fields, tail guard.
struct sOwner
{
    UWORD* mHead;
    SLONG* mLevel;
    UBYTE* mName; // 16 bytes
    UWORD* mTail;
    bool mLoadedDefaults;

    // With 8-byte alignment an owner takes 8 + 8 + 16 + 8 = 40 bytes, so a second one starts at
    // offset 40 and a third at 80. The order of the allocations is the storage layout; changing it
    // makes saved data unreadable.
    sOwner(cNonVolatileStorageManager& storage, const sStorageGuardPair& pair, SLONG defaultLevel)
    {
        mHead = storage.Allocate<UWORD>();
        mLevel = storage.Allocate<SLONG>();
        mName = static_cast<UBYTE*>(storage.AllocateBBSRAM(16));
        mTail = storage.Allocate<UWORD>();
        // A failed check has already zeroed the head and fields, so defaults must be written after
        // it, not before.
        mLoadedDefaults = !storage.AreSentinelsCorrect(mHead, mTail, pair);
        if (mLoadedDefaults) {
            *mLevel = defaultLevel;
            std::memcpy(mName, "default", 8);
            // Written after the fields, so the guards mark the block as good only once it is
            // filled.
            cNonVolatileStorageManager::WriteSentinels(mHead, mTail, pair);
        }
    }
};

class cNonVolatileStorageTest : public cTraceTest
{
protected:
    QString ImagePath() const { return cFileLocations::AudioCoreSRAMFilePath(); }
    static constexpr ULONG kSize = 4096;

    // The pointers an owner holds lead into this manager's memory, so owners must not be used once
    // it is destroyed.
    std::unique_ptr<cNonVolatileStorageManager> Open(bool clear = false, ULONG size = kSize)
    {
        return std::make_unique<cNonVolatileStorageManager>(ImagePath(), size, clear, true);
    }

    QByteArray FileBytes() const
    {
        QFile file(ImagePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

} // namespace

TEST_F(cNonVolatileStorageTest, FirstStartCreatesZeroedImageAndSecondStartKeepsEveryValue)
{
    ASSERT_FALSE(QFileInfo::exists(ImagePath()));
    {
        auto storage = Open();
        EXPECT_TRUE(storage->HasImage());
        sOwner gate(*storage, StorageGuards::kGate, 10);
        sOwner compressor(*storage, StorageGuards::kCompressor, 20);
        EXPECT_TRUE(gate.mLoadedDefaults);
        EXPECT_TRUE(compressor.mLoadedDefaults);
        *gate.mLevel = 111;
        *compressor.mLevel = -222;
        // Five bytes include the closing zero, which hides the rest of the longer "default" text.
        std::memcpy(compressor.mName, "kick", 5);
    }
    // The manager is gone: the file holds what was written into the mapping.
    const QByteArray bytes = FileBytes();
    ASSERT_EQ(bytes.size(), static_cast<int>(kSize));
    UWORD head = 0;
    std::memcpy(&head, bytes.constData(), 2);
    EXPECT_EQ(head, StorageGuards::kGate.mHead);
    EXPECT_TRUE(QFileInfo(QFileInfo(ImagePath()).absolutePath()).fileName() == "SRAM");

    auto storage = Open();
    sOwner gate(*storage, StorageGuards::kGate, 10);
    sOwner compressor(*storage, StorageGuards::kCompressor, 20);
    EXPECT_FALSE(gate.mLoadedDefaults);
    EXPECT_FALSE(compressor.mLoadedDefaults);
    EXPECT_EQ(*gate.mLevel, 111);
    EXPECT_EQ(*compressor.mLevel, -222);
    EXPECT_STREQ(reinterpret_cast<const char*>(compressor.mName), "kick");
}

TEST_F(cNonVolatileStorageTest, DamagedBlockFallsBackAloneAndOtherBlocksKeepTheirState)
{
    ptrdiff_t secondHeadOffset = 0;
    {
        auto storage = Open();
        sOwner first(*storage, StorageGuards::kGate, 1);
        sOwner second(*storage, StorageGuards::kCompressor, 2);
        sOwner third(*storage, StorageGuards::kDelay, 3);
        *first.mLevel = 100;
        *second.mLevel = 200;
        *third.mLevel = 300;
        // Saved as an offset because the address means nothing after the manager is gone.
        secondHeadOffset = reinterpret_cast<UBYTE*>(second.mHead) - storage->GetStartAddress();
    }
    {
        QFile file(ImagePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Only the second block's head guard is overwritten. Its level of 200 is intact in the
        // file but is given up, since the fields cannot be trusted without both guards.
        file.seek(secondHeadOffset);
        file.write("\x12\x34", 2);
    }
    auto storage = Open();
    sOwner first(*storage, StorageGuards::kGate, 1);
    sOwner second(*storage, StorageGuards::kCompressor, 2);
    sOwner third(*storage, StorageGuards::kDelay, 3);
    EXPECT_EQ(*first.mLevel, 100);
    EXPECT_TRUE(second.mLoadedDefaults);
    EXPECT_EQ(*second.mLevel, 2);
    EXPECT_EQ(*third.mLevel, 300);
}

TEST_F(cNonVolatileStorageTest, BlockThatMovedFallsBackWhileEarlierBlocksKeepState)
{
    {
        auto storage = Open();
        sOwner first(*storage, StorageGuards::kGate, 1);
        sOwner second(*storage, StorageGuards::kCompressor, 2);
        *first.mLevel = 100;
        *second.mLevel = 200;
    }
    auto storage = Open();
    sOwner first(*storage, StorageGuards::kGate, 1);
    // The second owner moves from offset 40 to 48. Its head is now read where its old level, 200,
    // was stored, and its tail at 80, where nothing was written.
    storage->AllocateBBSRAM(8); // a field added to an earlier owner moves every later block
    sOwner second(*storage, StorageGuards::kCompressor, 2);
    EXPECT_EQ(*first.mLevel, 100);
    EXPECT_TRUE(second.mLoadedDefaults);
    EXPECT_EQ(*second.mLevel, 2);
}

TEST_F(cNonVolatileStorageTest, AlignedAllocationsStartOnMultiplesOfEight)
{
    auto storage = Open();
    UBYTE* a = static_cast<UBYTE*>(storage->AllocateBBSRAM(2));
    UBYTE* b = static_cast<UBYTE*>(storage->AllocateBBSRAM(2));
    EXPECT_EQ(a, storage->GetStartAddress());
    EXPECT_EQ(b - a, 8);
    // A 4-byte field ends half way to the next multiple of 8; so does one of 12.
    UBYTE* c4 = static_cast<UBYTE*>(storage->AllocateBBSRAM(4));
    // Sizes are rounded up to 8: the 4-byte block at 16 puts this one at 24, and its 12 bytes
    // count as 16, so the next starts at 40.
    UBYTE* after4 = static_cast<UBYTE*>(storage->AllocateBBSRAM(12));
    UBYTE* after12 = static_cast<UBYTE*>(storage->AllocateBBSRAM(1));
    EXPECT_EQ(c4 - a, 16);
    EXPECT_EQ(after4 - c4, 8);
    EXPECT_EQ(after12 - after4, 16);

    // With alignment off, blocks follow each other directly, so the same requests give a different
    // layout and an image must be reopened with the same setting.
    cNonVolatileStorageManager packed(cFileLocations::SurfaceSRAMFilePath(), 64, false, false);
    UBYTE* c = static_cast<UBYTE*>(packed.AllocateBBSRAM(2));
    UBYTE* d = static_cast<UBYTE*>(packed.AllocateBBSRAM(2));
    EXPECT_EQ(d - c, 2);
    EXPECT_EQ(QFileInfo(cFileLocations::SurfaceSRAMFilePath()).size(), 64);
}

TEST_F(cNonVolatileStorageTest, FailedGuardCheckClearsHeadAndFieldsButNotTail)
{
    auto storage = Open();
    UWORD* head = storage->Allocate<UWORD>();
    ULONG* field = storage->Allocate<ULONG>();
    UWORD* tail = storage->Allocate<UWORD>();
    UWORD* next = storage->Allocate<UWORD>();
    *head = 1;
    *field = 0xDEADBEEF;
    *tail = 0x4242;
    *next = 0x7777;
    // Only the head is wrong. Clearing runs from the head up to the tail without touching it, so
    // the block after this one is not harmed.
    EXPECT_FALSE(storage->AreSentinelsCorrect(head, 5, tail, 0x4242));
    EXPECT_EQ(*head, 0);
    EXPECT_EQ(*field, 0u);
    EXPECT_EQ(*tail, 0x4242);
    EXPECT_EQ(*next, 0x7777);

    *head = 5;
    EXPECT_TRUE(storage->AreSentinelsCorrect(head, 5, tail, 0x4242));
}

TEST_F(cNonVolatileStorageTest, LongFileKeepsItsLengthShortFileIsGrownAndZeroed)
{
    // QFile does not create folders, so the path must exist before a file can be planted there.
    QDir().mkpath(QFileInfo(ImagePath()).absolutePath());
    {
        QFile file(ImagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file longer than asked for is used as it is, neither cut nor cleared.
        file.write(QByteArray(kSize + 100, '\x55'));
    }
    {
        auto storage = Open();
        EXPECT_EQ(storage->GetStartAddress()[0], 0x55); // kept, not cleared
    }
    EXPECT_EQ(QFileInfo(ImagePath()).size(), static_cast<qint64>(kSize + 100));

    {
        QFile file(ImagePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(10, '\x55'));
    }
    {
        auto storage = Open();
        // Growing a short file zeroes all of it, including the ten bytes it already had.
        EXPECT_EQ(QFileInfo(ImagePath()).size(), static_cast<qint64>(kSize));
        for (ULONG i = 0; i < kSize; ++i)
            ASSERT_EQ(storage->GetStartAddress()[i], 0) << "byte " << i;
    }
}

TEST_F(cNonVolatileStorageTest, ClearFlagZeroesAnExistingImage)
{
    {
        auto storage = Open();
        sOwner owner(*storage, StorageGuards::kGate, 1);
        *owner.mLevel = 99;
    }
    auto storage = Open(true);
    sOwner owner(*storage, StorageGuards::kGate, 1);
    EXPECT_TRUE(owner.mLoadedDefaults);
    EXPECT_EQ(*owner.mLevel, 1);
}

// Blocks that fill the image to its last byte are inside it: no error, and
// they are kept.
TEST_F(cNonVolatileStorageTest, AllocationEndingOnTheLastByteIsInsideTheImage)
{
    {
        auto storage = Open(false, 32);
        // 20 bytes round up to 24, so the next 8 end exactly at 32.
        UBYTE* first = static_cast<UBYTE*>(storage->AllocateBBSRAM(20));
        UBYTE* last = static_cast<UBYTE*>(storage->AllocateBBSRAM(8));
        EXPECT_EQ(first, storage->GetStartAddress());
        EXPECT_EQ(last, storage->GetStartAddress() + 24);
        EXPECT_EQ(storage->GetNextFreeAddress(), storage->GetStartAddress() + 32);
        std::memset(last, 0x5A, 8);
    }
    EXPECT_EQ(FileBytes().right(8), QByteArray(8, 0x5A));
}

TEST_F(cNonVolatileStorageTest, AllocationPastTheEndIsLoggedAndStillWritable)
{
    ExpectError("Alloccation out of range. Size = 64");
    AllowError("Alloccation out of range. Size = 2");
    AllowError("mNextFreeAddress = ");
    auto storage = Open(false, 32);
    // The second line reports the position after the request (24 + 64 bytes on).
    const uintptr_t start = reinterpret_cast<uintptr_t>(storage->GetStartAddress());
    // Built after opening because the start address differs from run to run. The size is in hex,
    // so 20 stands for 32.
    ExpectError(QString::asprintf("mNextFreeAddress = %X, mStartAddress = %X, mSizeOfSRAM = 20",
                                  static_cast<unsigned>(start + 88), static_cast<unsigned>(start))
                    .toStdString());
    UBYTE* inside = static_cast<UBYTE*>(storage->AllocateBBSRAM(24));
    EXPECT_EQ(inside, storage->GetStartAddress());
    // Only 8 bytes are left in the image, so this block comes from other memory. The position
    // still advances by the full 64, to 88, which puts the later requests outside as well.
    UBYTE* outside = static_cast<UBYTE*>(storage->AllocateBBSRAM(64));
    EXPECT_EQ(storage->GetNextFreeAddress(), storage->GetStartAddress() + 88);
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(outside < storage->GetStartAddress() || outside >= storage->GetStartAddress() + 32);
    std::memset(outside, 0xAB, 64); // must be writable memory of the size asked for
    // An owner whose block lies outside the image still works (and is not kept).
    UWORD* head = storage->Allocate<UWORD>();
    UWORD* tail = storage->Allocate<UWORD>();
    *head = 3;
    EXPECT_FALSE(storage->AreSentinelsCorrect(head, 1, tail, 2));
    EXPECT_EQ(*head, 0);
    // Guards work the same way on memory outside the image, so an owner needs no special case; its
    // values just do not last past this run.
    cNonVolatileStorageManager::WriteSentinels(head, tail, {1, 2});
    EXPECT_TRUE(storage->AreSentinelsCorrect(head, 1, tail, 2));
}

TEST_F(cNonVolatileStorageTest, FileThatCannotBeCreatedIsLoggedAndOwnersStillGetMemory)
{
    ExpectError("Could not create SRAM File");
    // A plain file where the folder should be: neither the folder nor the file can be made.
    const QString blocker = TempPath() + "/blocker";
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    cNonVolatileStorageManager storage(blocker + "/SRAM/Audio Core SRAM", kSize, false, true);
    // HasImage is how a caller learns that nothing will be kept, since allocation still succeeds.
    EXPECT_FALSE(storage.HasImage());
    sOwner owner(storage, StorageGuards::kGate, 7);
    EXPECT_TRUE(owner.mLoadedDefaults);
    EXPECT_EQ(*owner.mLevel, 7);
    // The head matches here, which shows that a wrong tail alone is enough to fail the check.
    EXPECT_FALSE(storage.AreSentinelsCorrect(owner.mHead, StorageGuards::kGate.mHead, owner.mTail, 1));
}

TEST_F(cNonVolatileStorageTest, ResetZeroesTheWholeImage)
{
    auto storage = Open();
    std::memset(storage->GetStartAddress(), 0x11, kSize);
    // The image is cleared in place, and its start address can still be used afterwards.
    storage->Reset();
    for (ULONG i = 0; i < kSize; ++i)
        ASSERT_EQ(storage->GetStartAddress()[i], 0);
}

TEST_F(cNonVolatileStorageTest, RebuildFromSavedPositionTakesTheSameBlocks)
{
    auto storage = Open();
    sOwner first(*storage, StorageGuards::kMixer, 1);
    UBYTE* saved = storage->GetNextFreeAddress();
    sOwner rebuilt(*storage, StorageGuards::kMixMixer, 2);
    *rebuilt.mLevel = 55;
    UBYTE* after = storage->GetNextFreeAddress();
    // Going back to the saved position lets an owner be rebuilt during a run on its own block.
    // Without it the new owner would take the next 40 bytes and start from defaults.
    storage->SetNextFreeAddress(saved);
    sOwner again(*storage, StorageGuards::kMixMixer, 2);
    EXPECT_EQ(again.mLevel, rebuilt.mLevel);
    // The guards written by the first build are still there, so the level stays 55 and the default
    // of 2 is not used.
    EXPECT_FALSE(again.mLoadedDefaults);
    EXPECT_EQ(*again.mLevel, 55);
    EXPECT_EQ(storage->GetNextFreeAddress(), after);
}
