/*
 * Creates the project's two picture factories behind global pointers and takes them down again.
 */
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"

#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

void InitGraphicsGlobals()
{
    gProjectGraphicsFactory = new cProjectGraphicsFactory();
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory();
}

void UnInitGraphicsGlobals()
{
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    // Taken out under the cache's lock: the QML picture thread may be painting.
    cGraphicsFactory::DeleteInstance();
    // The exchange leaves null in place and hands back the old implementation, so it is deleted
    // when the cache can no longer reach it.
    delete cGraphicsFactory::ExchangeImplementation(nullptr);
}
