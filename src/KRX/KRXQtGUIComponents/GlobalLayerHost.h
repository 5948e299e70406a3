#pragma once
// The touch-screen dialog as the forms below it see it: the owner of the
// full-screen layered area. The dialog registers itself when it is built, so
// that holders can reach it without knowing the dialog's class.
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

class QWidget;
class cTalkbackAssignmentForm;

class cGlobalLayerHost
{
public:
    virtual ~cGlobalLayerHost();

    virtual void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) = 0;
    virtual void PublicRemoveFromGlobalLayer(QWidget* widget) = 0;
    // The form the surface's talk assign switch brings up; null while the
    // dialog has none.
    virtual cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const { return nullptr; }

    // The processing screen's dialog serves type 0, the second dialog every
    // other type; the editor registers its one dialog as both. Null clears.
    static void RegisterProcessingDialog(cGlobalLayerHost* host);
    static void RegisterSecondDialog(cGlobalLayerHost* host);
    // Null when no dialog serves the type.
    static cGlobalLayerHost* Find(eTouchScreenType type);
};
