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
    cGraphicsFactory::DeleteInstance();
    delete gProjectGraphicsFactory;
    gProjectGraphicsFactory = nullptr;
}
