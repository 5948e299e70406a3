/*
 * Joins the rack's recall filter to the scene's reset, store and restore, passing on failures.
 */
#include "KRX/KRXCommon/Scene/StageBoxScene.h"

void cStageBoxScene::Reset()
{
    cScene::Reset();
    mFilter.Reset();
}

void cStageBoxScene::StoreRecallFilters(QIODevice& device) const
{
    mFilter.Write(device);
}

bool cStageBoxScene::RestoreRecallFilters(QIODevice& device)
{
    return mFilter.Read(device);
}
