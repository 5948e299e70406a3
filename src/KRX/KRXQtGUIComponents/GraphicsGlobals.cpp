#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"

#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

void InitGraphicsGlobals()
{
    gProjectGraphicsFactory = new cProjectGraphicsFactory();
}

void UnInitGraphicsGlobals()
{
    cGraphicsFactory::DeleteInstance();
    delete gProjectGraphicsFactory;
    gProjectGraphicsFactory = nullptr;
}
