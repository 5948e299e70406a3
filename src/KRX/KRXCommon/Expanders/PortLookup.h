#pragma once
// The getters of the input and output drivers hand out one of the objects they
// own by number; a number past the end is a caller's mistake, logged in the
// words every such driver uses.
#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/QZTypes.h"

#include <cstdio>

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

// Creates objects 0 to N-1, named by `format` with the number counted from 1.
template <typename tObject, size_t tCount, typename tMake>
void CreateNumbered(tObject* (&objects)[tCount], const char* format, tMake make)
{
    for (size_t i = 0; i < tCount; ++i) {
        char name[64];
        snprintf(name, sizeof(name), format, int(i + 1));
        objects[i] = make(UBYTE(i), name);
    }
}

// Deletes the objects in number order.
template <typename tObject, size_t tCount>
void DeleteAll(tObject* (&objects)[tCount])
{
    for (tObject*& object : objects) {
        delete object;
        object = nullptr;
    }
}

} // namespace PortLookup
