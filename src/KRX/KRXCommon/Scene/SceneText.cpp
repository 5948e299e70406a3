/*
 * Trims scene texts to a byte limit, stopping at a terminator when reading raw bytes.
 */
#include "KRX/KRXCommon/Scene/SceneText.h"

#include <cstring>

namespace SceneText {

std::string Cut(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // text[end] is the first byte dropped: for 61 C3 A9 cut to 2, A9 is a continuation, so end
    // becomes 1.
    size_t end = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string Read(const char* bytes, size_t available, size_t maxBytes)
{
    const size_t limit = available < maxBytes ? available : maxBytes;
    const void* zero = std::memchr(bytes, 0, limit);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : limit;
    return Cut(std::string(bytes, length), maxBytes);
}

} // namespace SceneText
