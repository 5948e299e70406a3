#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimResources.h"

#include <QtGlobal>

#include <mutex>

// Outside any namespace, as the resource system requires.
static void InitIPCtlrSimResourcesOnce() { Q_INIT_RESOURCE(IPCtlrSimQml); }

void InitIPCtlrSimResources()
{
    static std::once_flag registered;
    std::call_once(registered, InitIPCtlrSimResourcesOnce);
}
