#include "QZNet/Core/QZNetMessagePool.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

#include <mutex>

namespace {
// Blocks of pools that went while some of their messages were still on
// loan: those messages may still use their buffers, so the blocks stay until
// the program ends (never destroyed: a pool may go during the exit).
std::mutex sOrphanedBlocksLock;
std::vector<std::unique_ptr<UBYTE[]>>* const sOrphanedBlocks = new std::vector<std::unique_ptr<UBYTE[]>>;
} // namespace

cQZNetMessPoolBase::~cQZNetMessPoolBase() = default;

cStaticQZNetMessPool::cStaticQZNetMessPool(UINT messageSize, UINT initialCount, UINT maximumCount,
                                           UWORD growthDivisor)
    : mMessageSize(messageSize), mInitialCount(initialCount), mMaximumCount(maximumCount),
      mGrowthDivisor(growthDivisor ? growthDivisor : 1)
{
    if (mMaximumCount)
        mGrowthStep = (mMaximumCount > mInitialCount ? mMaximumCount - mInitialCount : 0) / mGrowthDivisor;
    else
        mGrowthStep = mInitialCount;
    if (mGrowthStep == 0)
        mGrowthStep = 1;
    CreateNewMessages(mInitialCount);
}

cStaticQZNetMessPool::~cStaticQZNetMessPool()
{
    // Messages on loan are not ours to delete.
    for (cQZNetMessage* message : mFreeList)
        delete message;
    if (mOnLoan > 0 && !mBlocks.empty()) {
        std::lock_guard<std::mutex> guard(sOrphanedBlocksLock);
        for (auto& block : mBlocks)
            sOrphanedBlocks->push_back(std::move(block));
    }
}

cQZNetMessage* cStaticQZNetMessPool::GetAfterGrowing()
{
    if (mMaximumCount && mCreated >= mMaximumCount) {
        QZ_ERROR("Mess Pools Full");
        return nullptr;
    }
    UINT step = mGrowthStep;
    if (mMaximumCount && mCreated + step > mMaximumCount)
        step = mMaximumCount - mCreated;
    CreateNewMessages(step);
    cQZNetMessage* message = mFreeList.back();
    mFreeList.pop_back();
    ++mOnLoan;
    return message;
}

void cStaticQZNetMessPool::CreateNewMessages(UINT count)
{
    mFreeList.reserve(mFreeList.size() + count);
    // One block for the batch's buffers, left uninitialised: a buffer per
    // message had the heap write a header beside each, which made every page
    // of the batch resident (6.8 MB for the router's 25,000) though few are
    // ever used at once.
    const UWORD size = static_cast<UWORD>(mMessageSize);
    UBYTE* block = nullptr;
    if (size && count) {
        mBlocks.emplace_back(new UBYTE[size_t(size) * count]);
        block = mBlocks.back().get();
    }
    for (UINT i = 0; i < count; ++i) {
        cQZNetMessage* message = block ? new cQZNetMessage(block + size_t(size) * i, size) : new cQZNetMessage(UWORD(0));
        message->SetLength(0);
        mFreeList.push_back(message);
    }
    mCreated += count;
}

cDynamicQZNetMessPool::cDynamicQZNetMessPool(UINT byteCap) : mByteCap(byteCap) {}

cDynamicQZNetMessPool::~cDynamicQZNetMessPool() = default;

cQZNetMessage* cDynamicQZNetMessPool::GetQZNetMessage(UWORD length)
{
    if (mByteCap && mBytesOnLoan >= mByteCap) {
        QZ_ERROR("Heap Memory Cap Reached");
        return nullptr;
    }
    mBytesOnLoan += length;
    return new cQZNetMessage(length);
}

void cDynamicQZNetMessPool::ReturnQZNetMessage(cQZNetMessage* message)
{
    const UINT length = message->GetLength();
    mBytesOnLoan = mBytesOnLoan >= length ? mBytesOnLoan - length : 0;
    delete message;
}

cQZNetMessagePool::cQZNetMessagePool()
    : mStatic(kSmallMessageSize, 25000, 0, 10), mDynamic(0)
{
}

cQZNetMessagePool::~cQZNetMessagePool() = default;
