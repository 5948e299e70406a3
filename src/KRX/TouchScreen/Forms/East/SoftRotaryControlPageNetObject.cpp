/*
 * Mirrors one soft-rotary page between the network and its owner. An incoming page is stored and
 * announced to the owner at once; an outgoing one is parked, and ActionTick later stores and sends
 * it without calling the owner. One mutex guards both pages and is released before the owner is
 * called or a message goes out.
 */
#include "KRX/TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"

cSoftRotaryControlPageNetObject::cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent,
                                                                 const char* name)
    : cNetObject(name, 1, true, false), mParent(parent)
{
    // A page to send only ever comes through SendSoftPage, which marks.
    TickOnlyWhenMarked();
}

cSoftRotaryControlPageNetObject::~cSoftRotaryControlPageNetObject()
{
    Unregister();
}

void cSoftRotaryControlPageNetObject::CreateAssignments(const char* manager, UWORD parameter, UBYTE remove)
{
    // Set before linking, because the link asks for the current page and the reply makes StorePage
    // hand this number to the owner.
    mLinkedParameter = parameter;
    CreateAssignmentsUtility(manager, parameter, GetObjectName(), M_PAGE, true, remove, 1);
}

void cSoftRotaryControlPageNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_PAGE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A short page would be read past its end: refused, logged.
    if (!message.RequireLength(sSoftPage::kMessageSize, GetObjectName()))
        return;
    StorePage(message);
}

void cSoftRotaryControlPageNetObject::StorePage(const cQZNetMessage& message)
{
    UWORD position = 0;
    sSoftPage page;
    page.mUpper = sSoftControlBlock::Unpack(message, position);
    page.mLower = sSoftControlBlock::Unpack(message, position);
    {
        std::lock_guard<std::mutex> lock(mLock);
        mStored = page;
    }
    // Called with the lock released: an owner that answers with GetStoredPage would otherwise
    // block on the same non-recursive mutex.
    if (mParent)
        mParent->PageUpdated(mLinkedParameter);
}

void cSoftRotaryControlPageNetObject::SendSoftPage(const sSoftPage& page)
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        // A second send before the tick replaces the first, so only the latest page goes out.
        mPending = page;
        mPendingFlag = true;
    }
    MarkForTick();
}

sSoftPage cSoftRotaryControlPageNetObject::GetStoredPage() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mStored;
}

void cSoftRotaryControlPageNetObject::ActionTick()
{
    sSoftPage page;
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (!mPendingFlag)
            return;
        // Cleared before the comparison, so a page equal to the stored one is dropped and not
        // tried again on the next tick.
        mPendingFlag = false;
        if (mPending == mStored)
            return;
        mStored = mPending;
        page = mStored;
    }
    cQZNetMessage message(sSoftPage::kMessageSize);
    message.SetLength(sSoftPage::kMessageSize);
    UWORD position = 0;
    page.mUpper.Pack(message, position);
    page.mLower.Pack(message, position);
    message.mMethod = M_PAGE;
    message.mSource = GetHandle();
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    InformOtherObjects(message);
}
