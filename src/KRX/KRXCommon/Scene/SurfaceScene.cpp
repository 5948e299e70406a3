/*
 * Carries the surface filter through the scene's reset, store and restore, returning the filter's
 * read result.
 */
#include "KRX/KRXCommon/Scene/SurfaceScene.h"

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mFilter.Reset();
}

void cSurfaceScene::StoreRecallFilters(QIODevice& device) const
{
    mFilter.Write(device);
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device)
{
    return mFilter.Read(device);
}
