/*
 * Composes, once at construction, the net object name that GetExternalControlNetObjectName hands
 * out: the surface's host prefix, or no prefix without a surface object, followed by a rotary name
 * chosen by application type.
 */
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

#include <cstdio>

cExternalControllerManager::cExternalControllerManager(eAppType appType)
{
    // An external screen or an unknown type leaves the name as this empty string, never null.
    mExternalControlName[0] = '\0';
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const char* prefix = surface ? surface->GetHostPrefix() : "";
    switch (appType) {
    case eAppTypeProcessing:
        snprintf(mExternalControlName, sizeof(mExternalControlName), "%sControl Surface Processing TFT Rotary",
                 prefix);
        break;
    case eAppTypeSettings:
    case eAppTypeUnified:
    case eAppTypeEditor:
        snprintf(mExternalControlName, sizeof(mExternalControlName), "%sControl Surface Settings TFT Rotary", prefix);
        break;
    case eAppTypeExternalScreen: break;
    default: QZ_ERROR("Unknown touch screen app type"); break;
    }
}
