#pragma once
// Stand-ins for the net objects of the rack and surface that the sockets'
// switches link to (expander status and link objects, output polarities,
// preamps), made only where the engine under test has none. Every parameter
// holds 0, so a synchronised link reads a value.
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "support/ProbeNetObject.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

class cSocketEnginePeersStandIn
{
public:
    cSocketEnginePeersStandIn()
    {
        Make("Stagebox Corvex Status Manager", 26);
        Make("Stagebox Corvex NetObject", 20);
        Make("Surface Corvex Status Manager", 26);
        Make("Surface Output Socket Polarity", 46);
        Make("Output Socket Polarity", 96);
        char name[64];
        for (int i = 1; i <= 64; ++i) {
            std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", i);
            MakePreamp(name);
        }
        for (int i = 1; i <= 64; ++i) {
            std::snprintf(name, sizeof(name), "StageBox Corvex Analogue Input, Number %02d", i);
            MakePreamp(name);
        }
        for (int i = 1; i <= 8; ++i) {
            std::snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", i);
            MakePreamp(name);
        }
    }

    // The stand-in of that name; null where a real object was there first.
    cProbeNetObject* Find(const std::string& name) const
    {
        auto it = mStandIns.find(name);
        return it == mStandIns.end() ? nullptr : it->second.get();
    }

private:
    // A preamp as the engine has it: 0x1001 gain (a word, 27 dB), 0x1002
    // 48V and 0x1003 pad.
    void MakePreamp(const char* name)
    {
        Make(name, 4);
        if (cProbeNetObject* preamp = Find(name))
            preamp->SetParameter(0x1001, {0x9B, 0x00}, false);
    }
    void Make(const char* name, UWORD parameters)
    {
        if (gRegistryRouter->FindObjectByName(name))
            return;
        auto standIn = std::make_unique<cProbeNetObject>(name, parameters);
        for (UWORD p = 0; p < parameters; ++p)
            standIn->SetParameter(UWORD(4096 + p), {0}, false);
        mStandIns[name] = std::move(standIn);
    }

    std::map<std::string, std::unique_ptr<cProbeNetObject>> mStandIns;
};
