#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterProjectArt()
{
    Q_INIT_RESOURCE(ProjectArt);
}

void InitProjectResources()
{
    static std::once_flag registered;
    std::call_once(registered, RegisterProjectArt);
}
