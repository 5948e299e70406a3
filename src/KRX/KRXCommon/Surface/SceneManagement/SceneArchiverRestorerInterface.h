#pragma once
// What the scene archiver hears of the scene transfers it asks the surface
// scene intermediary for: a fetched or set scene per scene manager, and the
// failures of either.
class cSceneArchiverRestorerInterface
{
public:
    virtual void StageBoxSceneReceived() = 0;
    virtual void SurfaceSceneReceived() = 0;
    virtual void GetScenesFailed() = 0;
    virtual void StageBoxSceneSet() = 0;
    virtual void SurfaceSceneSet() = 0;
    virtual void SetScenesFailed() = 0;

protected:
    ~cSceneArchiverRestorerInterface() = default;
};
