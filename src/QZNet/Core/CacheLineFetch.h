#pragma once
// Asks the processor for the cache line holding `address`, for reading, so
// that a load of it later finds it fetched. It never faults, whatever the
// address. An asm statement rather than __builtin_prefetch: the compiler may
// drop a builtin prefetch whose loop it finds has no other effect, and does
// so in the loops that walk ahead of a delivery.
inline void FetchCacheLine(const void* address)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}
