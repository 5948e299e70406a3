#pragma once
// The touch-screen dialog's global layer, as the widgets below the shell reach
// it: the dialog registers itself here when it exists.
#include <QRect>

class QWidget;

class cOverlayLayerHost
{
public:
    virtual ~cOverlayLayerHost() = default;

    virtual void PublicAddToGlobalLayer(QWidget* widget, const QRect& geometry, int layer, bool blocking) = 0;
    virtual void PublicRemoveFromGlobalLayer(QWidget* widget) = 0;

    // The registered dialog, or null. GUI thread only.
    static cOverlayLayerHost* Instance();
    static void SetInstance(cOverlayLayerHost* host);
};
