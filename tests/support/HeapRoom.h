#pragma once

// How much of a thread's heap is open for use past a block it allocated:
// the bytes from the block to the end of the readable and writable mapping
// that holds it, read from the process's memory map. 0 when the map cannot
// be read, and for a block of the main heap (the program break's), which
// grows and shrinks otherwise.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

inline std::size_t OpenHeapRoomAfter(const void* block)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, name;
        fields >> range >> permissions >> offset >> device >> inode >> name;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos)
            continue;
        const std::uintptr_t low = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t high = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (at < low || at >= high)
            continue;
        if (permissions.compare(0, 2, "rw") != 0 || name == "[heap]")
            return 0;
        return std::size_t(high - at);
    }
    return 0;
}
