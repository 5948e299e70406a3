#pragma once
// A scene: its header and its body, and the recall filter that the rack and
// surface scenes add and write between the two in the scene file.
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Scene/SceneHeader.h"

class QIODevice;

class cScene
{
public:
    static constexpr UBYTE kFileVersion = 1;

    cScene() = default;
    virtual ~cScene() = default;

    virtual void Reset();
    virtual void StoreRecallFilters(QIODevice& device) const = 0;
    // False when the filter block could not be read; the filter is then unchanged.
    virtual bool RestoreRecallFilters(QIODevice& device) = 0;

    cSceneHeader mHeader;
    cSceneData mData;

protected:
    cScene(const cScene&) = default;
    cScene& operator=(const cScene&) = default;
};

// The scene file: version 1, header, filter block, body.
QIODevice& operator<<(QIODevice& device, const cScene& scene);
// Reads a scene file; anything that cannot be read whole is logged and
// leaves the scene reset.
bool ReadScene(QIODevice& device, cScene& scene);
QIODevice& operator>>(QIODevice& device, cScene& scene);
