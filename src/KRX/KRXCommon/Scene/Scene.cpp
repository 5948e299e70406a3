/*
 * Turns a whole scene into one byte stream and back. The writer and ReadScene must handle the
 * parts in the same order, and the filter block comes from the subclass through its two virtual
 * methods.
 */
#include "KRX/KRXCommon/Scene/Scene.h"

#include "Common/Qt/DebugTrace.h"

#include <QIODevice>

// Clears what this class holds; a subclass with a recall filter has to override this to clear that
// too.
void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}

QIODevice& operator<<(QIODevice& device, const cScene& scene)
{
    const char version = static_cast<char>(cScene::kFileVersion);
    device.write(&version, 1);
    device << scene.mHeader;
    scene.StoreRecallFilters(device);
    device << scene.mData;
    return device;
}

bool ReadScene(QIODevice& device, cScene& scene)
{
    char version = 0;
    if (device.read(&version, 1) != 1 || static_cast<UBYTE>(version) != cScene::kFileVersion) {
        QZ_ERROR("Invalid Scene Version: %d", static_cast<UBYTE>(version));
        scene.Reset();
        return false;
    }
    // A header, filter block or body that cannot be read whole leaves nothing
    // half-loaded behind.
    if (!ReadSceneHeader(device, scene.mHeader) || !scene.RestoreRecallFilters(device)) {
        scene.Reset();
        return false;
    }
    device >> scene.mData;
    return true;
}

QIODevice& operator>>(QIODevice& device, cScene& scene)
{
    // The result is dropped here; a caller that needs it uses ReadScene.
    ReadScene(device, scene);
    return device;
}
