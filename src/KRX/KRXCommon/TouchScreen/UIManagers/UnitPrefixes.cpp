/*
 * Looks up the current discovery object on each call and returns its host prefix, or an empty text
 * when there is none, so a missing unit does not give callers a null pointer.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

const char* UnitPrefixes::StageBox()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}

const char* UnitPrefixes::Surface()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}
