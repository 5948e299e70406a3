#pragma once
// The mix rack's mixers that hold which channel belongs to which DCA (inputs,
// mixes, FX returns and FX sends), sized to the highest assignment parameter
// any of them has for the 32 entries, the 24 DCAs and the 8 mute groups. Every parameter a link asks for reads "not a member" until
// the test makes the channel one.
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "support/ProbeNetObject.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class cDCAMixerStandIn : public cProbeNetObject
{
public:
    cDCAMixerStandIn(const char* name, UWORD parameters) : cProbeNetObject(name, parameters) {}

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (mValued.insert(sourceMethod).second)
            SetParameter(sourceMethod, {0}, false);
        cProbeNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
    // Sets a membership and tells the linked switches.
    void SetMember(UWORD method, bool member)
    {
        mValued.insert(method);
        SetParameter(method, {UBYTE(member ? 1 : 0)}, true);
    }

private:
    std::set<UWORD> mValued;
};

class cDCAMixersStandIn
{
public:
    cDCAMixersStandIn()
    {
        Make("Input Mixer", 0xDA00);
        Make("Mix Mixer", 0x9D00);
        Make("FX Return Mixer", 0x3800);
        Make("FX Send Mixer", 0x0600);
    }
    // Null where the engine under test has its own mixer of that name.
    cDCAMixerStandIn* Find(const std::string& name) const
    {
        for (const auto& mixer : mMixers)
            if (name == mixer->GetObjectName())
                return mixer.get();
        return nullptr;
    }

private:
    void Make(const char* name, UWORD parameters)
    {
        if (!gRegistryRouter->FindObjectByName(name))
            mMixers.push_back(std::make_unique<cDCAMixerStandIn>(name, parameters));
    }

    std::vector<std::unique_ptr<cDCAMixerStandIn>> mMixers;
};
