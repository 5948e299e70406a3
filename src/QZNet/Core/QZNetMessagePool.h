#pragma once
// Pools of ready-made messages for the router's local queue. Small messages
// (256 bytes or less) come from a stack of pre-built buffers; larger ones are
// allocated one by one.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"

#include <memory>
#include <vector>

class cQZNetMessPoolBase
{
public:
    virtual ~cQZNetMessPoolBase();
    virtual void ReturnQZNetMessage(cQZNetMessage* message) = 0;
};

class cStaticQZNetMessPool : public cQZNetMessPoolBase
{
public:
    cStaticQZNetMessPool(UINT messageSize, UINT initialCount, UINT maximumCount, UWORD growthDivisor);
    ~cStaticQZNetMessPool() override;

    // Every routed message takes one and gives it back: the ready case is
    // inline, making more is not.
    cQZNetMessage* GetQZNetMessage()
    {
        if (mFreeList.empty())
            return GetAfterGrowing();
        cQZNetMessage* message = mFreeList.back();
        mFreeList.pop_back();
        ++mOnLoan;
        return message;
    }
    void ReturnQZNetMessage(cQZNetMessage* message) override
    {
        mFreeList.push_back(message);
        --mOnLoan;
    }
    void CreateNewMessages(UINT count);

    UINT GetCreatedCount() const { return mCreated; }
    UINT GetFreeCount() const { return static_cast<UINT>(mFreeList.size()); }
    UINT GetGrowthStep() const { return mGrowthStep; }

private:
    // The empty case of GetQZNetMessage: makes a step more (up to the maximum).
    cQZNetMessage* GetAfterGrowing();

    UINT mMessageSize;
    UINT mInitialCount;
    UINT mMaximumCount;
    UWORD mGrowthDivisor;
    UINT mGrowthStep;
    UINT mCreated = 0;
    // Handed out and not given back yet; may go below zero when a message
    // made elsewhere is given to this pool.
    long long mOnLoan = 0;
    std::vector<cQZNetMessage*> mFreeList;
    // The messages' buffers, one block per batch made. A block is taken from
    // the system untouched, so a page of it is resident only once a message
    // on it is written: with last-in-first-out reuse, the few at the top.
    std::vector<std::unique_ptr<UBYTE[]>> mBlocks;
};

class cDynamicQZNetMessPool : public cQZNetMessPoolBase
{
public:
    explicit cDynamicQZNetMessPool(UINT byteCap);
    ~cDynamicQZNetMessPool() override;

    cQZNetMessage* GetQZNetMessage(UWORD length);
    void ReturnQZNetMessage(cQZNetMessage* message) override;
    UINT GetBytesOnLoan() const { return mBytesOnLoan; }

private:
    UINT mByteCap;
    UINT mBytesOnLoan = 0;
};

class cQZNetMessagePool
{
public:
    static constexpr UINT kSmallMessageSize = 256;

    cQZNetMessagePool();
    virtual ~cQZNetMessagePool();

    cQZNetMessage* GetQZNetMessage(UWORD length)
    {
        return length > kSmallMessageSize ? mDynamic.GetQZNetMessage(length) : mStatic.GetQZNetMessage();
    }
    void ReturnQZNetMessage(cQZNetMessage* message)
    {
        if (message->GetLength() > kSmallMessageSize)
            mDynamic.ReturnQZNetMessage(message);
        else
            mStatic.ReturnQZNetMessage(message);
    }

    cStaticQZNetMessPool& StaticPool() { return mStatic; }
    cDynamicQZNetMessPool& DynamicPool() { return mDynamic; }

private:
    cStaticQZNetMessPool mStatic;
    cDynamicQZNetMessPool mDynamic;
};
