#pragma once
// The mix engine's sixteen FX managers as the touch screen's FX units and
// effect screens link to them: each answers its program type (the empty
// rack), program name and every slot's value and range.
#include "support/ProbeNetObject.h"

#include <cstdio>
#include <memory>
#include <vector>

class cFXManagersStandIn
{
public:
    static constexpr int kUnits = 16;
    // Program type and name, 48 slot values and 48 slot ranges, then the
    // insert's wet/dry balance, wet and dry levels.
    static constexpr UWORD kParameters = 0x65;
    static constexpr UWORD kSlots = 48;

    cFXManagersStandIn()
    {
        char name[64];
        for (int unit = 0; unit < kUnits; ++unit) {
            std::snprintf(name, sizeof(name), "FX Manager %02d", unit + 1);
            mManagers.push_back(std::make_unique<cProbeNetObject>(name, kParameters));
            mManagers.back()->SetParameter(0x1000, {0, 0}, false);
            mManagers.back()->SetParameter(0x1001, {'N', 'o', 'n', 'e', 0}, false);
            for (UWORD slot = 0; slot < kSlots; ++slot) {
                mManagers.back()->SetParameter(UWORD(0x1002 + slot), {0x80, 0x00}, false);
                mManagers.back()->SetParameter(UWORD(0x1032 + slot), {0x80, 0x00, 0x82, 0x00, 0}, false);
            }
        }
    }
    cProbeNetObject* Manager(int unit) const { return mManagers[size_t(unit)].get(); }

private:
    std::vector<std::unique_ptr<cProbeNetObject>> mManagers;
};
