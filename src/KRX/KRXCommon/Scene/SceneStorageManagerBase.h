#pragma once
// The scene store as the scene managers see it: one scene per number.
#include "Common/Qt/QZTypes.h"

class cScene;
class cSceneHeader;

class cSceneStorageManagerBase
{
public:
    virtual ~cSceneStorageManagerBase() = default;
    // True when the scene is safely on disk (or needs no file).
    virtual bool SaveScene(UWORD scene, cScene& data) = 0;
    // True if a file for the number exists; a missing file resets the scene.
    virtual bool LoadScene(UWORD scene, cScene& data) = 0;
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader& header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
