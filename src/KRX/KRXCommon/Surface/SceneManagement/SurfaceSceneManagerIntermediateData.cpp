/*
 * Binds the shared typed proxy to the surface target and to the unit word its error logs use.
 */
#include "KRX/KRXCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent,
                                                                           const char* objectName,
                                                                           const char* unitPrefix,
                                                                           const char* sceneManagerName)
    : cTypedSceneManagerIntermediateData(parent, eSceneDataTargetSurface, objectName, unitPrefix, sceneManagerName,
                                         "Surface")
{
}

// Unregisters here, while the received scene and filter held by the base still exist.
cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData() { Unregister(); }
