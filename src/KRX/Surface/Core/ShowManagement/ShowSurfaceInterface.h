#pragma once
// What the show file manager needs of the surface root, which owns it.
class cShowRecallSceneInterface;

class cShowSurfaceInterface
{
public:
    virtual ~cShowSurfaceInterface() = default;
    // The surface's scene manager intermediate; none while the surface has none.
    virtual cShowRecallSceneInterface* GetSceneManagerIntermediate() = 0;
};
