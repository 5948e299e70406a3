#pragma once

// How many of the pages under a range of memory are resident, and how many
// pages the range covers (whole pages, rounded outwards): {0, 0} when the
// system cannot tell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

inline std::pair<size_t, size_t> ResidentPagesIn(const void* begin, const void* end)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t low = reinterpret_cast<uintptr_t>(begin) & ~(page - 1);
    const uintptr_t high = (reinterpret_cast<uintptr_t>(end) + page - 1) & ~(page - 1);
    if (high <= low)
        return {0, 0};
    std::vector<unsigned char> resident((high - low) / page);
    if (mincore(reinterpret_cast<void*>(low), high - low, resident.data()) != 0)
        return {0, 0};
    return {size_t(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; })),
            resident.size()};
}
