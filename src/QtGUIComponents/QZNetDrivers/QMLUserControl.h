#pragma once
// Base of the back ends that QML controls get as their `driver` when they may
// also take over the external controller beside the touch screen: holds the
// attachment state and its look, and asks the external controller manager to
// attach or detach. The manager confirms through the two Connected/
// Disconnected slots once it has made or removed the links.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"

#include <QObject>

class cQMLUserControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displayAsConnected READ IsDisplayedAsConnected NOTIFY displayAsConnectedChanged)
public:
    cQMLUserControl(cExternalControllerManagerBase* manager, QObject* parent);
    ~cQMLUserControl() override;

    bool IsControlConnected() const { return mControlConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayedAsConnected; }
    void SignalDeletion() { emit AboutToBeDeleted(); }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void displayAsConnectedChanged(bool);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                      cExternalControllerManagerBase::eControlType ControlType);

protected:
    cExternalControllerManagerBase* GetManager() const { return mManager; }

private:
    bool mControlConnected;
    bool mDisplayedAsConnected;
    // No part of the system sets these three: the public requests stay silent.
    bool mExternalControlSuspended;
    bool mDontToggleConnection;
    bool mExternalRequestsEnabled;
    cExternalControllerManagerBase* mManager;
};
