#pragma once
// What the show file manager needs of the surface root, which owns it.
class cCueListShowInterface;
class cSceneArchiveIntermediateInterface;
class cShowRecallSceneInterface;

class cShowSurfaceInterface
{
public:
    virtual ~cShowSurfaceInterface() = default;
    // The surface's scene manager intermediate; none while the surface has none.
    virtual cShowRecallSceneInterface* GetSceneManagerIntermediate() = 0;
    // The same intermediary as the scenes and the cue lists of a show reach it;
    // none leaves those areas out of the show.
    virtual cSceneArchiveIntermediateInterface* GetSceneArchiveIntermediate() { return nullptr; }
    virtual cCueListShowInterface* GetCueLists() { return nullptr; }
};
