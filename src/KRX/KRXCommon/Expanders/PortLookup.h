#pragma once
// The getters of the input and output drivers hand out one of the objects they
// own by number; a number past the end is a caller's mistake, logged in the
// words every such driver uses.
#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/QZTypes.h"

namespace PortLookup {

template <typename tObject, size_t tCount>
tObject* Get(tObject* const (&objects)[tCount], UBYTE number)
{
    if (number >= tCount) {
        QZ_ERROR("Invalid Port Number %d", int(number));
        return nullptr;
    }
    return objects[number];
}

} // namespace PortLookup
