/*
 * Shows or hides a user control through its thread-safe requests, and on hiding also has an
 * attached control released by the external controller manager.
 */
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(
    cExternalControllerManagerBase* manager, QObject* parent)
    : QObject(parent), mInitialised(false), mExternalControllerManager(manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl* control, bool visible)
{
    if (visible) {
        control->ThreadSafeShow();
        return;
    }
    control->ThreadSafeHide();
    // The call is found by name at run time and runs later in the manager's thread, so the name
    // and the QObject* argument must match an invokable method there. Without a manager the
    // control is just hidden.
    if (mExternalControllerManager && control->IsControlConnected())
        QMetaObject::invokeMethod(mExternalControllerManager, "DisconnectWidget", Qt::QueuedConnection,
                                  Q_ARG(QObject*, control));
}

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent), mUserControl(nullptr)
{
}

void cUserControlVisibilityManager::SetState(UBYTE state)
{
    // A state that arrives while no control is set is dropped, not remembered. Any non-zero value
    // shows the control.
    if (mUserControl)
        SetControlVisibilty(mUserControl, state != 0);
}
