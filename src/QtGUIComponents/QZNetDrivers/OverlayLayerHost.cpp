#include "QtGUIComponents/QZNetDrivers/OverlayLayerHost.h"

namespace {
cOverlayLayerHost* gGlobalLayerHostInstance = nullptr;
}

cOverlayLayerHost* cOverlayLayerHost::Instance()
{
    return gGlobalLayerHostInstance;
}

void cOverlayLayerHost::SetInstance(cOverlayLayerHost* host)
{
    gGlobalLayerHostInstance = host;
}
