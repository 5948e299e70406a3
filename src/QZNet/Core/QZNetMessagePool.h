#pragma once
// Pools of ready-made messages for the router's local queue. Small messages
// (256 bytes or less) come from a stack of pre-built buffers; larger ones are
// allocated one by one.
#include "Common/Qt/QZTypes.h"

#include <vector>

class cQZNetMessage;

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

    cQZNetMessage* GetQZNetMessage();
    void ReturnQZNetMessage(cQZNetMessage* message) override;
    void CreateNewMessages(UINT count);

    UINT GetCreatedCount() const { return mCreated; }
    UINT GetFreeCount() const { return static_cast<UINT>(mFreeList.size()); }
    UINT GetGrowthStep() const { return mGrowthStep; }

private:
    UINT mMessageSize;
    UINT mInitialCount;
    UINT mMaximumCount;
    UWORD mGrowthDivisor;
    UINT mGrowthStep;
    UINT mCreated = 0;
    std::vector<cQZNetMessage*> mFreeList;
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

    cQZNetMessage* GetQZNetMessage(UWORD length);
    void ReturnQZNetMessage(cQZNetMessage* message);

    cStaticQZNetMessPool& StaticPool() { return mStatic; }
    cDynamicQZNetMessPool& DynamicPool() { return mDynamic; }

private:
    cStaticQZNetMessPool mStatic;
    cDynamicQZNetMessPool mDynamic;
};
