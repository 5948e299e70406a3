#pragma once
// The store methods that every processing block answers the same way: 11 replies
// with the status block, 10 applies one, 14 applies one unless the block's
// recall filter is set, 12 loads the defaults.
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"

namespace StoreMethods {

// Handles a store method on `block`; false for any other method, which the
// caller passes on.
template <class tBlock>
bool Route(tBlock& block, cQZNetMessage& message, bool recallFilter)
{
    switch (message.mMethod) {
    case M_ALL_GET_CURRENT_STORE:
        block.GetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE:
        block.SetStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!recallFilter)
            block.SetStatus(message);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        block.LoadDefaults();
        return true;
    default:
        return false;
    }
}

} // namespace StoreMethods
