/*
 * Each class only supplies constructor arguments; parsing, file handling and sending come from the
 * template and its base. Both write into the same folder, so their file names must stay different.
 */
#pragma once
// The two scene safes areas of a show: the mix rack's, sought under the
// mix-rack path prefix, and the surface's.
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorerBase.h"

class cStageBoxSceneSafesArchiverRestorer : public cTypedSceneSafesArchiverRestorer<cStageBoxSceneSafesOrRecallFilter>
{
public:
    // The prefix is joined on without a separator, so it must bring its own. An empty prefix seeks
    // the plain name.
    explicit cStageBoxSceneSafesArchiverRestorer(const QString& rackPrefix)
        : cTypedSceneSafesArchiverRestorer<cStageBoxSceneSafesOrRecallFilter>(
              "StageBox Scene Safe Archiver Restorer", rackPrefix + QLatin1String("Scene safe manager"),
              "StageBoxSceneSafes.dat", "Invalid StageBox Global Scene Safes Version: %d")
    {
    }
};

class cSurfaceSceneSafesArchiverRestorer : public cTypedSceneSafesArchiverRestorer<cSurfaceSceneSafesOrRecallFilter>
{
public:
    // Takes no prefix, since the surface's manager is not sought under the rack's path.
    cSurfaceSceneSafesArchiverRestorer()
        : cTypedSceneSafesArchiverRestorer<cSurfaceSceneSafesOrRecallFilter>(
              "Surface Scene Safe Archiver Restorer", QLatin1String("Surface Scene Safe Manager"),
              "SurfaceSceneSafes.dat", "Invalid Surface Global Scene Safes Version: %d")
    {
    }
};
