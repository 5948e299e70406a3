/*
 * Forwards the switch state written by the network to the visibility manager; with a null manager
 * the writes are dropped.
 */
#include "QtGUIComponents/QZNetDrivers/UserControlVisibilityDriver.h"

#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

cUserControlVisibilityDriver::cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager,
                                                           const char* name)
    : cSwitchBaseDriver(name), mManager(manager)
{
    if (mManager)
        mManager->setObjectName(QString::fromUtf8(name));
}

cUserControlVisibilityDriver::~cUserControlVisibilityDriver()
{
    // Done in this destructor, because by the time the base destructor runs this class's
    // WriteSwitch can no longer be reached.
    DestroyAudioObject();
}

void cUserControlVisibilityDriver::WriteSwitch(UBYTE state)
{
    if (mManager)
        mManager->SetState(state);
}
