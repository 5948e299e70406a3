#pragma once
// The surface patch mirror's test surroundings: expander states, a stand-in
// for the rack's "Channel Mapper" holding every linked table, and patch
// tables built entry by entry.
#include "support/ProbeNetObject.h"

#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"

#include <map>
#include <memory>
#include <vector>

class cPatchTestExpanders : public cPatchExpanderStatus
{
public:
    bool IsDeviceConnected(UBYTE device) const override { return device < 2 && mConnected[device]; }
    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override
    {
        return device < 2 && card < 4 && mAnalogue[device][card];
    }
    bool IsDigitalInputCard(UBYTE device, UBYTE card) const override
    {
        return device < 2 && card < 4 && mDigital[device][card];
    }
    bool mConnected[2] = {};
    bool mAnalogue[2][4] = {};
    bool mDigital[2][4] = {};
};

// A whole table on the wire: every entry no source but those given.
inline std::vector<UBYTE> PatchTable(int entries, const std::map<int, sAudioSource>& sources = {})
{
    std::vector<UBYTE> bytes;
    for (int i = 0; i < entries; ++i) {
        auto found = sources.find(i);
        const sAudioSource source = found == sources.end() ? sAudioSource() : found->second;
        bytes.push_back(UBYTE(source.meType));
        bytes.push_back(UBYTE(source.mNumber >> 8));
        bytes.push_back(UBYTE(source.mNumber & 0xFF));
    }
    return bytes;
}

// The rack's parameters the mirror links to, with the size of each table.
struct sRackPatchParameter {
    UWORD mParameter;
    int mEntries;
};
const sRackPatchParameter kRackPatchParameters[] = {
    {0x1000, 128}, {0x1001, 32}, {0x1002, 128}, {0x1003, 128}, {0x1007, 512}, {0x1008, 32},
    {0x1009, 32},  {0x100A, 40}, {0x100B, 64},  {0x100C, 32},  {0x100D, 64},  {0x100E, 32},
    {0x100F, 6},   {0x1010, 64}, {0x1011, 32},  {0x1012, 64},  {0x1013, 32},  {0x1014, 64},
    {0x1015, 32},  {0x1016, 6},  {0x1017, 64},  {0x1018, 32},
};

// The rack's channel mapper: every linked table starts unpatched, so the
// synchronising links deliver tables identical to the mirror's start.
inline void ClearRackPatch(cProbeNetObject& rack)
{
    for (const auto& p : kRackPatchParameters)
        rack.SetParameter(p.mParameter, PatchTable(p.mEntries), false);
}

inline std::unique_ptr<cProbeNetObject> MakeRackChannelMapper()
{
    auto rack = std::make_unique<cProbeNetObject>("Channel Mapper", 0x20);
    ClearRackPatch(*rack);
    return rack;
}
