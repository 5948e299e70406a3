#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"

namespace {
// GUI thread only, like every user of the dialogs.
cGlobalLayerHost* gProcessingDialogHost = nullptr;
cGlobalLayerHost* gSecondDialogHost = nullptr;
} // namespace

cGlobalLayerHost::~cGlobalLayerHost()
{
    if (gProcessingDialogHost == this)
        gProcessingDialogHost = nullptr;
    if (gSecondDialogHost == this)
        gSecondDialogHost = nullptr;
}

void cGlobalLayerHost::RegisterProcessingDialog(cGlobalLayerHost* host) { gProcessingDialogHost = host; }

void cGlobalLayerHost::RegisterSecondDialog(cGlobalLayerHost* host) { gSecondDialogHost = host; }

cGlobalLayerHost* cGlobalLayerHost::Find(eTouchScreenType type)
{
    return type == eTouchScreenProcessing ? gProcessingDialogHost : gSecondDialogHost;
}
