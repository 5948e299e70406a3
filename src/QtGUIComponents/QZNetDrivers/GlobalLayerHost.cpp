#include "QtGUIComponents/QZNetDrivers/GlobalLayerHost.h"

namespace {
cGlobalLayerHost* gGlobalLayerHostInstance = nullptr;
}

cGlobalLayerHost* cGlobalLayerHost::Instance()
{
    return gGlobalLayerHostInstance;
}

void cGlobalLayerHost::SetInstance(cGlobalLayerHost* host)
{
    gGlobalLayerHostInstance = host;
}
