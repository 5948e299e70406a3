#pragma once
// What a restart must leave as it was: every parameter of every object read
// the way a peer reads it (a link with sync, which sends the value at once),
// seeded changes sent near the values read, and two readings compared byte
// for byte.
#include "support/ProbeNetObject.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

// One parameter of one object, by the object's name: handles change at a restart.
struct sRestartParameterKey
{
    std::string mObject;
    UWORD mMethod;
    bool operator<(const sRestartParameterKey& other) const
    {
        return mObject != other.mObject ? mObject < other.mObject : mMethod < other.mMethod;
    }
};
using tRestartSnapshot = std::map<sRestartParameterKey, std::vector<UBYTE>>;
using tRestartKeyFilter = std::function<bool(const sRestartParameterKey&)>;

namespace RestartSnapshot {

inline void Link(cProbeNetObject& reader, UWORD handle, UWORD method, UWORD request)
{
    const UWORD own = reader.GetHandle();
    reader.Send(0, handle, request,
                {0, 0, UBYTE(own >> 8), UBYTE(own & 0xFF), UBYTE(method >> 8), UBYTE(method & 0xFF),
                 UBYTE(method >> 8), UBYTE(method & 0xFF), 0, 1});
}

// Links a reader to every parameter of every object but the tests' probes
// with sync, records the values sent and takes the links away again. Objects
// refuse a sync on their commands and on what they only pass on, with a
// logged error the caller allows: what they answer is enough.
inline tRestartSnapshot ReadEveryParameter(const std::function<void()>& pump)
{
    cProbeNetObject reader("Restart Snapshot Reader", 0);
    std::map<UWORD, std::string> names;
    for (UWORD handle = 1; handle <= cRegistryRouter::kHandleCount; ++handle) {
        cNetObject* object = gRegistryRouter->GetObject(handle);
        if (!object || dynamic_cast<cProbeNetObject*>(object))
            continue;
        names[handle] = object->GetObjectName();
        for (UWORD index = 0; index < object->GetNumberOfParameters(); ++index)
            Link(reader, handle, UWORD(PARAMETER_BASE + index), M_OBJECT_ADD_TO_INFORM_LIST);
        pump();
    }
    tRestartSnapshot snapshot;
    for (const cQZNetMessage& message : reader.Received()) {
        if (message.mMethod < PARAMETER_BASE)
            continue;
        auto name = names.find(message.mSource);
        if (name != names.end())
            snapshot[{name->second, message.mMethod}] = cProbeNetObject::Bytes(message);
    }
    for (const auto& entry : names) {
        cNetObject* object = gRegistryRouter->GetObject(entry.first);
        for (UWORD index = 0; object && index < object->GetNumberOfParameters(); ++index)
            Link(reader, entry.first, UWORD(PARAMETER_BASE + index), M_OBJECT_REMOVE_FROM_INFORM_LIST);
        pump();
    }
    return snapshot;
}

// Another value near the one read that a surface could send as well: a
// switch turned over, a choice a step back toward the first, a level or a
// position a few steps toward the middle of its range, one byte of a block
// (past its leading bypass and type) a step toward its middle.
inline std::vector<UBYTE> NearbyValue(std::vector<UBYTE> value, std::mt19937& random)
{
    if (value.size() == 1) {
        value[0] = value[0] <= 1 ? UBYTE(value[0] ^ 1) : UBYTE(value[0] - 1);
    } else if (value.size() == 2) {
        const UWORD word = UWORD(value[0] << 8 | value[1]);
        // Level codes 0 and 1 both mean off: a level at off moves further.
        const int step = int((word == 0 ? 2 : 1) + random() % 4);
        const UWORD moved = UWORD(word < 0x8000 ? word + step : word - step);
        value = {UBYTE(moved >> 8), UBYTE(moved & 0xFF)};
    } else if (value.size() > 2) {
        UBYTE& byte = value[2 + random() % (value.size() - 2)];
        byte = UBYTE(byte < 0x80 ? byte + 1 : byte - 1);
    }
    return value;
}

// Sends `count` seeded changes near the values read, each to an object that
// still exists and not left out. Half of the changes pick an object first, so
// that the few parameters of the many small objects are changed as well as
// the thousands of the big ones.
inline void SendChanges(const tRestartSnapshot& values, int count, std::mt19937& random,
                        const tRestartKeyFilter& leftOut, const std::function<void()>& pump)
{
    const std::vector<std::pair<sRestartParameterKey, std::vector<UBYTE>>> all(values.begin(), values.end());
    if (all.empty())
        return;
    std::vector<size_t> objectStarts;
    for (size_t i = 0; i < all.size(); ++i)
        if (i == 0 || all[i].first.mObject != all[i - 1].first.mObject)
            objectStarts.push_back(i);
    objectStarts.push_back(all.size());
    cProbeNetObject sender("Restart Change Sender", 0);
    for (int change = 0; change < count; ++change) {
        size_t index = random() % all.size();
        if (change % 2) {
            const size_t object = random() % (objectStarts.size() - 1);
            index = objectStarts[object] + random() % (objectStarts[object + 1] - objectStarts[object]);
        }
        const auto& picked = all[index];
        cNetObject* object = gRegistryRouter->FindObjectByName(picked.first.mObject.c_str());
        if (!object || leftOut(picked.first))
            continue;
        sender.Send(0, object->GetHandle(), picked.first.mMethod, NearbyValue(picked.second, random));
        pump();
    }
}

// Every value read before the restart reads the same after it, but what
// lives in memory only.
inline void ExpectSame(const tRestartSnapshot& before, const tRestartSnapshot& after,
                       const tRestartKeyFilter& inMemoryOnly)
{
    const auto hex = [](const std::vector<UBYTE>& bytes) {
        std::string text;
        char pair[4];
        for (UBYTE x : bytes) {
            std::snprintf(pair, sizeof pair, "%02X", x);
            text += pair;
        }
        return text;
    };
    for (const auto& entry : before) {
        if (inMemoryOnly(entry.first))
            continue;
        auto it = after.find(entry.first);
        if (it == after.end())
            ADD_FAILURE() << "gone: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
        else if (it->second != entry.second)
            ADD_FAILURE() << "changed: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod
                          << " " << hex(entry.second) << " -> " << hex(it->second);
    }
    for (const auto& entry : after)
        if (!inMemoryOnly(entry.first) && !before.count(entry.first))
            ADD_FAILURE() << "new: \"" << entry.first.mObject << "\" 0x" << std::hex << entry.first.mMethod;
}

} // namespace RestartSnapshot
