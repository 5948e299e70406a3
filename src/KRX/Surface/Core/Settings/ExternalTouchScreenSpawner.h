#pragma once
// What starts the external screen's touch-screen program once its viewport
// offset has been stored; the surface root does it.
class cExternalTouchScreenSpawner
{
public:
    virtual ~cExternalTouchScreenSpawner() = default;
    virtual void SpawnExternalTouchScreenApp(bool restart) = 0;
};
