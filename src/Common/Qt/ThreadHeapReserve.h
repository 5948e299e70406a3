#pragma once
// Makes the calling thread's heap ready for a burst of small allocations.
//
// The C library gives a new thread a heap of its own: address space set
// aside but not usable yet, which it opens one page at a time as the
// thread's allocations reach the end of what is open (a system call for
// every 4 KB, each changing the process's memory map under its lock). The
// dispatch thread, new in every pass of the launcher, makes some 14 MB of
// small objects while it answers the mix rack's first enquiry and completes
// the surface: about 3,500 such calls on the longest path of the start.
// Opening the room in a few large steps and handing its pages back at once
// leaves the heap usable to that size: the allocations that follow need no
// call there, and nothing stays resident that was not asked for.
#include <cstddef>

namespace ThreadHeapReserve {

// The size of each step: below the size from which the library maps a
// block on its own instead of taking it from the thread's heap.
constexpr std::size_t kStepBytes = 64 * 1024;

// What the dispatch thread readies before its first delivery.
constexpr std::size_t kDispatchThreadBytes = 16 * 1024 * 1024;

// Opens at least `bytes` of the calling thread's heap for use. Nothing is
// kept allocated. Does nothing where the allocator works otherwise (another
// C library, the address sanitizer's).
void Reserve(std::size_t bytes);

} // namespace ThreadHeapReserve
