#pragma once
// The common part of the mixer and input configuration connections: one net
// object that links one parameter of the local mix rack's identity to the
// unit's identity, both ways, and is told by the local identity whenever that
// configuration is set. The first report (or, with the local side master, the
// linking itself) completes the initial synchronisation; every later report is
// a change the connection manager answers by re-making the dependent links.
#include "QZNet/Core/NetObject.h"

#include <QObject>

#include <atomic>
#include <string>

class cConfigurationRemoteConnection : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // The parameter this object is told on.
    static constexpr UWORD kReportParameter = 0x1000;
    // Paths of its link commands: the net object name limit on the destination.
    static constexpr size_t kMaxSourcePath = 127;
    static constexpr size_t kMaxDestinationPath = 63;

    ~cConfigurationRemoteConnection() override;

    // Stores both and queues the links.
    void SetRemoteHost(const std::string& RemoteHost, bool LocalIsMaster);
    void EntrypointMessage(cQZNetMessage& message) override;

    bool IsInitialSyncDone() const { return mInitialSyncDone.load(); }
    UWORD GetIdentityParameter() const { return mIdentityParameter; }
    const std::string& GetRemoteHost() const { return mRemoteHost; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

protected:
    cConfigurationRemoteConnection(const char* name, UWORD identityParameter);

    void CreateAssignments();
    // The identity's report of its configuration.
    void ConfigurationReceived();

    virtual void EmitInitialSynchronised() = 0;
    virtual void EmitChanged() = 0;

private:
    void QueueLink(const std::string& source, const std::string& destination, UWORD destinationParameter,
                   UBYTE sync, bool bidirectional);

    const UWORD mIdentityParameter;
    std::string mRemoteHost;
    bool mLocalIsMaster = false;
    // Set on the GUI thread when the local side is master, else on the dispatch thread.
    std::atomic<bool> mInitialSyncDone{false};
};
