#include "QZNet/Core/QZNetMessagePool.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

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
}

cQZNetMessage* cStaticQZNetMessPool::GetQZNetMessage()
{
    if (mFreeList.empty()) {
        if (mMaximumCount && mCreated >= mMaximumCount) {
            QZ_ERROR("Mess Pools Full");
            return nullptr;
        }
        UINT step = mGrowthStep;
        if (mMaximumCount && mCreated + step > mMaximumCount)
            step = mMaximumCount - mCreated;
        CreateNewMessages(step);
    }
    cQZNetMessage* message = mFreeList.back();
    mFreeList.pop_back();
    return message;
}

void cStaticQZNetMessPool::ReturnQZNetMessage(cQZNetMessage* message)
{
    mFreeList.push_back(message);
}

void cStaticQZNetMessPool::CreateNewMessages(UINT count)
{
    mFreeList.reserve(mFreeList.size() + count);
    for (UINT i = 0; i < count; ++i) {
        cQZNetMessage* message = new cQZNetMessage(static_cast<UWORD>(mMessageSize));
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

cQZNetMessage* cQZNetMessagePool::GetQZNetMessage(UWORD length)
{
    if (length > kSmallMessageSize)
        return mDynamic.GetQZNetMessage(length);
    return mStatic.GetQZNetMessage();
}

void cQZNetMessagePool::ReturnQZNetMessage(cQZNetMessage* message)
{
    if (message->GetLength() > kSmallMessageSize)
        mDynamic.ReturnQZNetMessage(message);
    else
        mStatic.ReturnQZNetMessage(message);
}
