#include "Common/Qt/ThreadHeapReserve.h"

#include <cstdlib>
#include <vector>

namespace ThreadHeapReserve {

void Reserve(std::size_t bytes)
{
    // (The address sanitizer brings an allocator of its own.)
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Each block comes from the end of the thread's heap and opens it by one
    // step. Freed in the order taken, they join into one free block at the
    // end, which the library then hands back to the system in one go (its
    // pages released, the room left open).
    std::vector<void*> blocks;
    blocks.reserve((bytes + kStepBytes - 1) / kStepBytes);
    for (std::size_t taken = 0; taken < bytes; taken += kStepBytes) {
        void* block = std::malloc(kStepBytes);
        if (!block)
            break;
        blocks.push_back(block);
    }
    for (void* block : blocks)
        std::free(block);
#else
    (void)bytes;
#endif
}

} // namespace ThreadHeapReserve
