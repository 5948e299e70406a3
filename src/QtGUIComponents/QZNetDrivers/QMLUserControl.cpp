/*
 * Keeps two flags, attached and shown as attached, and signals their real changes. Requests go out
 * to the manager or as signals and leave the flags alone; the flags move when the Connected,
 * Disconnected and DisplayAs slots are called. The look can therefore differ from the attachment
 * until the next such call.
 */
#include "QtGUIComponents/QZNetDrivers/QMLUserControl.h"

cQMLUserControl::cQMLUserControl(cExternalControllerManagerBase* manager, QObject* parent)
    : QObject(parent), mControlConnected(false), mDisplayedAsConnected(false), mExternalControlSuspended(false),
      mDontToggleConnection(false), mExternalRequestsEnabled(false), mManager(manager)
{
}

cQMLUserControl::~cQMLUserControl() { emit AboutToBeDeleted(); }

void cQMLUserControl::ConnectedToExternalControl()
{
    // A repeated confirmation ends here, so ConnectionChanged fires once per attachment.
    if (mControlConnected)
        return;
    mControlConnected = true;
    // The look may already be on through DisplayAsConnectedToExternalControl. It is settled before
    // ConnectionChanged goes out, so listeners of that signal find both flags up to date.
    if (!mDisplayedAsConnected) {
        mDisplayedAsConnected = true;
        emit displayAsConnectedChanged(true);
    }
    emit ConnectionChanged(true);
}

void cQMLUserControl::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    if (mDisplayedAsConnected) {
        mDisplayedAsConnected = false;
        emit displayAsConnectedChanged(false);
    }
    emit ConnectionChanged(false);
}

void cQMLUserControl::DisplayAsConnectedToExternalControl()
{
    if (!mDisplayedAsConnected) {
        mDisplayedAsConnected = true;
        emit displayAsConnectedChanged(true);
    }
}

void cQMLUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (mDisplayedAsConnected) {
        mDisplayedAsConnected = false;
        emit displayAsConnectedChanged(false);
    }
}

void cQMLUserControl::PublicToggleConnection()
{
    // With mDontToggleConnection set, an attached control ignores the toggle, while a detached one
    // may still ask to attach.
    if (mExternalRequestsEnabled && !mExternalControlSuspended && !(mControlConnected && mDontToggleConnection))
        emit ToggleConnection();
}

void cQMLUserControl::PublicRequestConnection()
{
    if (mExternalRequestsEnabled && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cQMLUserControl::PublicRequestDisconnection()
{
    // Suspension is not checked here, so a suspended control can still ask to be released.
    if (mExternalRequestsEnabled)
        emit DisconnectionRequested();
}

void cQMLUserControl::RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                                   cExternalControllerManagerBase::eControlType ControlType)
{
    if (!mManager)
        return;
    if (mControlConnected)
        mManager->DisconnectThisWidget(this);
    else
        mManager->ConnectWidget(this, ObjectName, ValueParameter, RangeParameter, ControlType);
}
