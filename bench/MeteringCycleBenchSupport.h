#pragma once
// One metering cycle as the rack sends it: the raw blocks of "Metering
// Sources" (0x1000 to 0x1016), each of its own length, with levels that wander
// from a seed so ballistics, peaks and meters keep working between cycles.
#include "QZNet/Core/QZNetMessage.h"

#include <vector>

inline int MeteringCycleBlockValues(UWORD method)
{
    if (method <= 0x1008)
        return 128;
    if (method <= 0x1011)
        return 64;
    switch (method) {
    case 0x1012: return 32;
    case 0x1013: return 62;
    case 0x1014: return 128;
    default: return 80;
    }
}

inline std::vector<cQZNetMessage> MeteringBenchCycle(ULONG seed)
{
    std::vector<cQZNetMessage> cycle;
    ULONG x = seed;
    for (UWORD method = 0x1000; method <= 0x1016; ++method) {
        const int values = MeteringCycleBlockValues(method);
        cQZNetMessage block(UWORD(2 * values));
        block.SetLength(UWORD(2 * values));
        block.mMethod = method;
        block.mConnectionId = 0;
        for (int i = 0; i < values; ++i) {
            x = x * 1103515245u + 12345u;
            block.SetDataBufferSWORD(SWORD(-12000 + int((x >> 8) % 12000)), 2 * i);
        }
        cycle.push_back(block);
    }
    return cycle;
}
