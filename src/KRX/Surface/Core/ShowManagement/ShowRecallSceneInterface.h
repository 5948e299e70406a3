#pragma once
// What the show file manager needs of the surface's scene manager
// intermediate: to be told, at the start of every show recall, that the
// scenes are about to be replaced.
class cShowRecallSceneInterface
{
public:
    virtual ~cShowRecallSceneInterface() = default;
    virtual void ShowRecalled() = 0;
};
