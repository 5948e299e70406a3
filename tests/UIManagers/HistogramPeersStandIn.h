#pragma once
// Stand-ins for what the histogram manager links its 320 drivers to when no
// mix rack runs in the process: the local metering repeater and the rack's
// compressors and gates, each bypass answering the links' requests for its
// current value.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "support/ProbeNetObject.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

class cHistogramPeersStandIn
{
public:
    // The repeater also carries the selected channel's compressor meters.
    static constexpr int kLastSelectedChannelMeter = 6485;

    cHistogramPeersStandIn()
        : mRepeater("Metering Repeater", UWORD(std::max(int(cMeteringUtility::GetParamPoint(eMeterType(18), 63)),
                                                         kLastSelectedChannelMeter) - 0x1000 + 1))
    {
        char name[64];
        for (int n = 1; n <= 128; ++n) {
            snprintf(name, sizeof(name), "Compressor, Input Channel %02d", n);
            Add(name, 0x1007);
            snprintf(name, sizeof(name), "Gate, Input Channel %02d - Intermediate", n);
            Add(name, 0x1005);
        }
        for (int n = 1; n <= 64; ++n) {
            snprintf(name, sizeof(name), "Compressor, Mix Channel %02d - Intermediate", n);
            Add(name, 0x1007);
        }
    }

    cProbeNetObject mRepeater;
    std::vector<std::unique_ptr<cProbeNetObject>> mBypasses;

private:
    void Add(const char* name, UWORD bypass)
    {
        mBypasses.push_back(std::make_unique<cProbeNetObject>(name, UWORD(bypass - 0x1000 + 1)));
        mBypasses.back()->SetParameter(bypass, {0}, false);
    }
};
