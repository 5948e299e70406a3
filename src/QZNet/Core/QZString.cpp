/*
 * Appending finds the end of the existing text and hands the remaining room to the copy, which
 * does the truncating.
 */
#include "QZNet/Core/QZString.h"

#include <cstring>

UINT strlcpy(char* destination, const char* source, UINT size)
{
    const size_t length = strlen(source);
    if (size > 0) {
        // With size 4, "abcdef" is cut to "abc" and 6 is returned.
        const size_t copy = length < size - 1 ? length : size - 1;
        memcpy(destination, source, copy);
        destination[copy] = '\0';
    }
    return static_cast<UINT>(length);
}

UINT strlcat(char* destination, const char* source, UINT size)
{
    size_t existing = 0;
    while (existing < size && destination[existing] != '\0')
        ++existing;
    // No NUL within size: the destination is left unchanged.
    if (existing == size)
        return static_cast<UINT>(size + strlen(source));
    return static_cast<UINT>(existing + strlcpy(destination + existing, source, static_cast<UINT>(size - existing)));
}
