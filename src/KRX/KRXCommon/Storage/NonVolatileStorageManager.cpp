#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include "Common/Qt/DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

cNonVolatileStorageManager::cNonVolatileStorageManager(const QString& path, ULONG size, bool clear, bool align)
    : mSizeOfSRAM(size), mAlign(align)
{
    QDir().mkpath(QFileInfo(path).absolutePath());

    mFile = std::make_unique<QFile>(path);
    if (!mFile->open(QIODevice::ReadWrite)) {
        QZ_ERROR("Could not create SRAM File: %s\n%s", qPrintable(mFile->errorString()), qPrintable(path));
        return;
    }
    mFile->flush();
    if (mFile->size() == 0 || mFile->size() < static_cast<qint64>(mSizeOfSRAM)) {
        // A new or short image: grow it and start from zero, since whatever a
        // short file held cannot be trusted as a layout.
        const bool resized = mFile->resize(mSizeOfSRAM);
        mFile->close();
        if (!resized || !mFile->open(QIODevice::ReadWrite)) {
            QZ_ERROR("Could not re-open file %s", qPrintable(mFile->fileName()));
            return;
        }
        clear = true;
    }
    if (mSizeOfSRAM == 0) {
        QZ_ERROR("SRAM Mapping Failed");
        return;
    }
    UBYTE* mapping = mFile->map(0, mSizeOfSRAM);
    if (!mapping) {
        QZ_ERROR("SRAM Mapping Failed");
        return;
    }
    mStartAddress = mapping;
    mNextFreeAddress = mapping;
    if (clear)
        std::memset(mStartAddress, 0, mSizeOfSRAM);
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    if (!mFile)
        return;
    if (mFile->isOpen()) {
        if (!mFile->flush())
            QZ_ERROR("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", static_cast<int>(mFile->error()),
                     qPrintable(mFile->errorString()), qPrintable(mFile->fileName()));
        // QFile::flush only empties Qt's buffer; the dirty pages of the mapping
        // are handed to the file by unmapping, which close() does.
        if (mStartAddress)
            mFile->unmap(mStartAddress);
        mFile->close();
    }
    mFile.reset();
}

void* cNonVolatileStorageManager::FallbackBlock(ULONG size)
{
    std::unique_ptr<UBYTE[]> block(new UBYTE[size ? size : 1]());
    void* address = block.get();
    mFallbackBlocks.push_back(std::move(block));
    return address;
}

bool cNonVolatileStorageManager::InImage(const void* address) const
{
    const UBYTE* p = static_cast<const UBYTE*>(address);
    return mStartAddress && p >= mStartAddress && p < mStartAddress + mSizeOfSRAM;
}

void* cNonVolatileStorageManager::AllocateBBSRAM(ULONG size)
{
    if (!mStartAddress) {
        // No image (the file could not be made or mapped, already logged).
        return FallbackBlock(size);
    }
    uintptr_t p = reinterpret_cast<uintptr_t>(mNextFreeAddress);
    if (mAlign && (p % 8) != 0)
        p += 8 - (p % 8);
    UBYTE* block = reinterpret_cast<UBYTE*>(p);
    mNextFreeAddress = block + size;

    const uintptr_t start = reinterpret_cast<uintptr_t>(mStartAddress);
    const uintptr_t end = start + mSizeOfSRAM;
    if (p < start || p > end || size > end - p) {
        QZ_ERROR("Alloccation out of range. Size = %d", static_cast<int>(size));
        QZ_ERROR("mNextFreeAddress = %X, mStartAddress = %X, mSizeOfSRAM = %X",
                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(mNextFreeAddress)), static_cast<unsigned>(start),
                 static_cast<unsigned>(mSizeOfSRAM));
        return FallbackBlock(size);
    }
    return block;
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(UWORD* head, UWORD headValue, UWORD* tail, UWORD tailValue,
                                                     const char* /*name*/)
{
    if (*head == headValue && *tail == tailValue)
        return true;

    UBYTE* from = reinterpret_cast<UBYTE*>(head);
    UBYTE* to = reinterpret_cast<UBYTE*>(tail);
    UBYTE* limit = mStartAddress ? mStartAddress + mSizeOfSRAM : nullptr;
    if (InImage(from) && to >= from && (InImage(to) || to >= limit)) {
        // The tail may lie past the image when the block ran off its end:
        // never clear beyond the mapping.
        std::memset(from, 0, static_cast<size_t>((to < limit ? to : limit) - from));
    } else {
        // Memory of its own (not kept): the fields were handed out zeroed and
        // need not lie next to the head word.
        *head = 0;
    }
    return false;
}

void cNonVolatileStorageManager::Reset()
{
    if (mSizeOfSRAM == 0 || !mStartAddress)
        return;
    std::memset(mStartAddress, 0, mSizeOfSRAM);
}
