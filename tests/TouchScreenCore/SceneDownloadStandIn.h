#pragma once
// What a rack's scene manager stand-in answers to a scene download: header,
// recall filter, data length and the data in chunks; and the embedded recall
// records a scene's data holds.
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace SceneDownloadStandIn {
using tBytes = std::vector<UBYTE>;

inline void Reply(cProbeNetObject& manager, const cQZNetMessage& request, const tBytes& data, size_t chunk = 35000)
{
    auto reply = [&](const tBytes& bytes) { manager.Send(request.mConnectionId, request.mSource, M_REPLY_OK, bytes); };
    reply(tBytes(328, 0));
    reply(tBytes(3302, 0));
    const ULONG n = ULONG(data.size());
    reply({UBYTE(n >> 24), UBYTE(n >> 16), UBYTE(n >> 8), UBYTE(n)});
    for (size_t at = 0; at < data.size(); at += chunk)
        reply(tBytes(data.begin() + long(at), data.begin() + long(std::min(data.size(), at + chunk))));
}

// One "Embedded Scene Recall" record: version, target scene, delay, unit name.
inline tBytes Recall(const std::string& unit, UWORD scene, UWORD delay = 0x80, UBYTE version = 1)
{
    tBytes body;
    const std::string name = "Embedded Scene Recall";
    body.insert(body.end(), name.begin(), name.end());
    body.push_back(0);
    body.insert(body.end(), {version, UBYTE(scene >> 8), UBYTE(scene), UBYTE(delay >> 8), UBYTE(delay)});
    body.insert(body.end(), unit.begin(), unit.end());
    body.push_back(0);
    tBytes record{UBYTE(body.size() >> 8), UBYTE(body.size())};
    record.insert(record.end(), body.begin(), body.end());
    return record;
}
} // namespace SceneDownloadStandIn
