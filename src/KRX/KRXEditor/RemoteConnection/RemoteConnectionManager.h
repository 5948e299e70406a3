#pragma once
// The editor's link to real consoles. Made once per process by the launcher
// and kept across restarts. In this form it has no connection of its own: it
// tells the system builder what to do when a connection ends, follows the
// network connection of each pass, and carries the signals through which the
// rest of the editor learns of connection changes.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ConnectionTerminatedBehaviourDelegate.h"

#include <QObject>

#include <memory>
#include <string>

class cRemoteParameterLinkManager;

class cRemoteConnectionManager : public QObject, public cConnectionTerminatedBehaviourDelegate
{
    Q_OBJECT
public:
    explicit cRemoteConnectionManager(QObject* parent = nullptr);
    ~cRemoteConnectionManager() override;

    // No remote unit is linked: the builder searches again for what it misses.
    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

    // Follows the lost and dropped connections of the pass's network connection.
    void ConnectNetworkConnectionSignals();
    // Forgets the objects of a connection; at the end of the program's last pass.
    void ClearupConnectionObjects();

    // The unit's configuration changed while connected: the links that depend on
    // it are taken down (from the old configuration) and made again. A change
    // reported before any linking is ignored.
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    cRemoteParameterLinkManager* GetParameterLinkManager() const { return mParameterLinkManager.get(); }

    bool IsConnected() const { return false; }
    int GetNetworkConnectionsFollowed() const { return mNetworkConnectionsFollowed; }
    int GetClearups() const { return mClearups; }

signals:
    void RemoteConnectionStateChanging();
    void ApplicationRestartedSignal();
    void StageBoxConnectionCompleteSignal();
    void SurfaceConnectionCompleteSignal();
    void StageBoxDisconnected();
    void SurfaceDisconnected();

private:
    std::unique_ptr<cRemoteParameterLinkManager> mParameterLinkManager;
    int mNetworkConnectionsFollowed = 0;
    int mClearups = 0;
};
