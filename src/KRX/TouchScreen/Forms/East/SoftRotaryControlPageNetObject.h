#pragma once
// "East Page %d %s": receives and sends one soft-rotary page of the surface's
// soft rotaries control manager, linked both ways to the manager's parameter
// for that page and screen. A page arrives whole on 4096 and is handed to the
// owner; a page to send waits for the next tick and goes only when it differs
// from the one stored.
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "QZNet/Core/NetObject.h"

#include <mutex>

class iSoftRotaryControlPageNetObjectParent
{
public:
    virtual void PageUpdated(UWORD parameter) = 0;

protected:
    ~iSoftRotaryControlPageNetObjectParent() = default;
};

class cSoftRotaryControlPageNetObject : public cNetObject
{
public:
    static constexpr UWORD M_PAGE = 0x1000;

    cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent, const char* name);
    ~cSoftRotaryControlPageNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    // Links (manager, parameter) with this object's page, both ways, asking
    // for the current page at once.
    void CreateAssignments(const char* manager, UWORD parameter, UBYTE remove);
    void SendSoftPage(const sSoftPage& page);
    sSoftPage GetStoredPage() const;
    UWORD GetLinkedParameter() const { return mLinkedParameter; }

private:
    void StorePage(const cQZNetMessage& message);

    iSoftRotaryControlPageNetObjectParent* mParent;
    // Shared by the dispatch thread's messages and ticks and the GUI
    // thread's sends and reads.
    mutable std::mutex mLock;
    sSoftPage mStored;
    sSoftPage mPending;
    bool mPendingFlag = false;
    UWORD mLinkedParameter = 0;
};
