// A thread's heap readied for a burst of allocations: opened past what it
// was asked for, so that the allocations that follow open nothing more, and
// nothing kept allocated.
#include "support/HeapRoom.h"

#include "Common/Qt/ThreadHeapReserve.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

} // namespace

TEST(ThreadHeapReserveTest, OpensTheThreadsHeapSoThatItsNextAllocationsOpenNothing)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator gives threads no heaps of their own to open";
#else
    std::string skipped;
    std::size_t before = 0, reserved = 0, afterBlocks = 0, asked = 0;
    std::size_t inUseBefore = 0, inUseAfter = 0;
    // A thread of its own: its heap is not the main one.
    std::thread([&] {
        void* probe = std::calloc(1, 256);
        before = OpenHeapRoomAfter(probe);
        if (before == 0 || before > 32 * kMegabyte) {
            skipped = "this thread's heap cannot be read or is open already";
            std::free(probe);
            return;
        }
        // More than is open now, whatever the thread was given.
        asked = before + 8 * kMegabyte;
        inUseBefore = mallinfo2().uordblks;
        ThreadHeapReserve::Reserve(asked);
        inUseAfter = mallinfo2().uordblks;
        reserved = OpenHeapRoomAfter(probe);
        // A burst of small objects, as the dispatch thread makes.
        std::vector<void*> blocks;
        blocks.reserve(4 * kMegabyte / 256);
        for (std::size_t made = 0; made < 4 * kMegabyte; made += 256)
            blocks.push_back(std::malloc(256));
        afterBlocks = OpenHeapRoomAfter(probe);
        for (void* block : blocks)
            std::free(block);
        std::free(probe);
    }).join();
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
    EXPECT_GE(reserved, before + 4 * kMegabyte)
        << "asked for " << asked << " bytes, " << before << " open before, " << reserved << " after";
    EXPECT_EQ(afterBlocks, reserved) << "the allocations after the reserve had to open more of the heap";
    EXPECT_EQ(inUseAfter, inUseBefore) << "the reserve kept memory allocated";
#endif
}
