#pragma once
// The store methods that every processing block answers the same way: 11 replies
// with the status block, 10 applies one, 14 applies one unless the block's
// recall filter is set, 12 loads the defaults.
#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"

namespace StoreMethods {

// Handles only 11 (reply with the status block) and 10 (apply one), for the
// objects that leave defaults and scene recalls to the base handling.
template <class tBlock>
bool RouteStatus(tBlock& block, cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_GET_CURRENT_STORE:
        block.GetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE:
        block.SetStatus(message);
        return true;
    default:
        return false;
    }
}

// Handles 11, 10 and 14 (a scene recall, skipped while the block's recall
// filter is set), for the objects that have no defaults to copy.
template <class tBlock>
bool RouteRecall(tBlock& block, cQZNetMessage& message, bool recallFilter)
{
    if (RouteStatus(block, message))
        return true;
    if (message.mMethod != M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        return false;
    if (!recallFilter)
        block.SetStatus(message);
    return true;
}

// Handles a store method on `block`; false for any other method, which the
// caller passes on.
template <class tBlock>
bool Route(tBlock& block, cQZNetMessage& message, bool recallFilter)
{
    if (RouteRecall(block, message, recallFilter))
        return true;
    switch (message.mMethod) {
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        block.LoadDefaults();
        return true;
    default:
        return false;
    }
}

// The store methods of the objects that recall scenes over records of their
// own: 10 applies a block ignoring the safes, 14 honouring them, 11 replies
// with the block of the live records and 15 merges one into a copy.
template <class tObject, class tRecords>
bool RouteScene(tObject& object, tRecords* records, cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        object.SetStatus(records, message, false, true);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        object.SetStatus(records, message, false, false);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        object.GetStatus(records, message);
        return true;
    case M_ALL_UPDATE_CURRENT_STORE:
        object.UpdateStatus(message);
        return true;
    default:
        return false;
    }
}

// The checks before a status block is read: its version byte (a mismatch is
// logged with the object's own words) and then its whole length. True when
// the block may be applied.
inline bool AcceptStatus(const cQZNetMessage& message, UBYTE version, UWORD length, const char* receiver,
                         const char* mismatch = "Mismatched version numbers")
{
    if (!message.RequireLength(1, receiver))
        return false;
    if (message.GetDataBufferUBYTE(0) != version) {
        QZ_ERROR("%s", mismatch);
        return false;
    }
    return message.RequireLength(length, receiver);
}

} // namespace StoreMethods
