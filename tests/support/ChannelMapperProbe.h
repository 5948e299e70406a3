#pragma once
// A "Channel Mapper" stand-in for the soft-key tests: it answers the links of
// the assignment helpers with every FX send and return short, except the one
// return the test makes long.
#include "support/ProbeNetObject.h"

#include <memory>

inline std::unique_ptr<cProbeNetObject> MakeChannelMapperProbe(const char* name = "Channel Mapper",
                                                               UWORD parameters = 0x200, int longReturn = -1)
{
    auto mapper = std::make_unique<cProbeNetObject>(name, parameters);
    for (int i = 0; i < 16; ++i) {
        mapper->SetParameter(static_cast<UWORD>(0x10A0 + i), {UBYTE(i == longReturn ? 0 : 1)}, false);
        mapper->SetParameter(static_cast<UWORD>(0x10B0 + i), {1}, false);
    }
    return mapper;
}
