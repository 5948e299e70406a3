#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"

#include "QtGUIComponents/QZNetDrivers/OverlayLayerHost.h"

namespace {
// GUI thread only, like every user of the dialogs.
cGlobalLayerHost* gProcessingDialogHost = nullptr;
cGlobalLayerHost* gSecondDialogHost = nullptr;

// The widgets below this layer (the frame-rate overlay) reach the global
// layer through an interface of their own; without this hand-over none of
// them ever found a dialog to show on.
class cDialogOverlayLayerHost : public cOverlayLayerHost
{
public:
    void PublicAddToGlobalLayer(QWidget* widget, const QRect& geometry, int layer, bool blocking) override
    {
        if (cGlobalLayerHost* host = Current())
            host->PublicAddToGlobalLayer({widget, geometry, layer, blocking});
    }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override
    {
        if (cGlobalLayerHost* host = Current())
            host->PublicRemoveFromGlobalLayer(widget);
    }
    static cGlobalLayerHost* Current() { return gSecondDialogHost ? gSecondDialogHost : gProcessingDialogHost; }
};

cDialogOverlayLayerHost gOverlayLayerHost;

// Published while some dialog is registered, and only then.
void PublishOverlayLayerHost()
{
    cOverlayLayerHost::SetInstance(cDialogOverlayLayerHost::Current() ? &gOverlayLayerHost : nullptr);
}
} // namespace

cGlobalLayerHost::~cGlobalLayerHost()
{
    if (gProcessingDialogHost == this)
        gProcessingDialogHost = nullptr;
    if (gSecondDialogHost == this)
        gSecondDialogHost = nullptr;
    PublishOverlayLayerHost();
}

void cGlobalLayerHost::RegisterProcessingDialog(cGlobalLayerHost* host)
{
    gProcessingDialogHost = host;
    PublishOverlayLayerHost();
}

void cGlobalLayerHost::RegisterSecondDialog(cGlobalLayerHost* host)
{
    gSecondDialogHost = host;
    PublishOverlayLayerHost();
}

cGlobalLayerHost* cGlobalLayerHost::Find(eTouchScreenType type)
{
    return type == eTouchScreenProcessing ? gProcessingDialogHost : gSecondDialogHost;
}
