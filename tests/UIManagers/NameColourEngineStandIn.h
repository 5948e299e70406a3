#pragma once
// Stand-ins for the engine's name and colour managers that the interface's
// name and colour manager links to: one probe per engine object (the wedge and
// the IEM share the monitor's), each answering the link's request for the
// current value with a name and a colour of its own, and recording what the
// interface sends it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "support/ProbeNetObject.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cNameColourEngineStandIn
{
public:
    using tKind = cUINameColourManager::sKind;

    // Every name answers `name` and every colour `colour` until set otherwise.
    explicit cNameColourEngineStandIn(const char* rackPrefix = "", const char* surfacePrefix = "",
                                      const char* name = "NoName", UBYTE colour = 0)
    {
        for (const tKind& kind : cUINameColourManager::kKinds) {
            const std::string path = std::string(kind.mOnSurface ? surfacePrefix : rackPrefix) + kind.mEngineObject;
            if (!mProbes.count(path)) {
                const UWORD parameters = kind.mType == eMonoWedgeChannelStrip ? 4 : UWORD(2 * kind.mCount);
                mProbes[path] = std::make_unique<cProbeNetObject>(path.c_str(), parameters);
            }
            mByType[kind.mType] = mProbes[path].get();
            for (int n = 0; n < kind.mCount; ++n) {
                const sChannelStripKey key(kind.mType, UBYTE(n));
                SetName(key, name, false);
                SetColour(key, colour, false);
            }
        }
    }

    cProbeNetObject* For(eChannelStripType type) const { return mByType.at(type); }
    static const tKind& Kind(eChannelStripType type) { return *cUINameColourManager::KindOf(type); }
    static UWORD EngineNameMethod(sChannelStripKey key)
    {
        return UWORD(Kind(key.mType).mEngineFirstNameMethod + key.mNumber);
    }
    static UWORD EngineColourMethod(sChannelStripKey key)
    {
        return UWORD(Kind(key.mType).mEngineFirstColourMethod + key.mNumber);
    }

    // The engine's value of a name: 9 bytes, the text cut to 8 and zero-filled;
    // with inform, the subscribers (the interface) are told now.
    void SetName(sChannelStripKey key, const char* name, bool inform)
    {
        std::vector<UBYTE> bytes(9, 0);
        std::memcpy(bytes.data(), name, std::min<size_t>(std::strlen(name), 8));
        For(key.mType)->SetParameter(EngineNameMethod(key), bytes, inform);
    }
    void SetColour(sChannelStripKey key, UBYTE colour, bool inform)
    {
        For(key.mType)->SetParameter(EngineColourMethod(key), {colour}, inform);
    }

    // The names the interface sent for a key, in order, as sent (all 9 bytes).
    std::vector<std::vector<UBYTE>> NamesSent(sChannelStripKey key) const
    {
        return For(key.mType)->DataReceivedWithMethod(EngineNameMethod(key));
    }
    std::vector<std::vector<UBYTE>> ColoursSent(sChannelStripKey key) const
    {
        return For(key.mType)->DataReceivedWithMethod(EngineColourMethod(key));
    }
    // Parameter messages received by every stand-in.
    size_t ParameterMessagesReceived() const
    {
        size_t count = 0;
        for (const auto& probe : mProbes)
            count += Params(probe.second.get()).size();
        return count;
    }
    void ClearReceived()
    {
        for (auto& probe : mProbes)
            probe.second->ClearReceived();
    }

private:
    std::map<std::string, std::unique_ptr<cProbeNetObject>> mProbes;
    std::map<int, cProbeNetObject*> mByType;
};
