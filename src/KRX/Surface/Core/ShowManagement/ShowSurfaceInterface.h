#pragma once
// What the show file manager needs of the surface root, which owns it.
class cShowRecallSceneInterface;

class cShowSurfaceInterface
{
public:
    virtual ~cShowSurfaceInterface() = default;
    // The surface's scene manager intermediate; none while the surface has none.
    virtual cShowRecallSceneInterface* GetSceneManagerIntermediate() = 0;
    // A show recall has finished, whether every area came back or some were
    // given up: what the surface put off during the recall is applied now.
    virtual void ShowRecallEnded() {}
};
