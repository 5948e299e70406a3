#pragma once
// What the connection's synchronisation steps use of the running editor: the
// touch screen's channel selection, the show manager client (the
// reconfiguration show), the touch screen's busy client, the scene managers'
// remote partners and queues, and the show-complete report. The default
// instance reaches the application object and the interface holder; tests
// give their own.
#include <QString>

#include <string>

class cShowManagerClient;
class cSystemBusyStatusClient;

class cRemoteConnectionSystem
{
public:
    virtual ~cRemoteConnectionSystem() = default;

    // The process's instance, reading the application object.
    static cRemoteConnectionSystem& Default();

    // Sends the touch screen's channel selection of strip type 0, channel 0.
    virtual void ClearChannelSelection();
    // Null before the interface holder has made it.
    virtual cShowManagerClient* GetShowManagerClient() const;
    virtual cSystemBusyStatusClient* GetBusyStatusClient() const;

    // Gives the mix rack's scene manager its remote partner and, when the
    // surface paths are not empty, the surface's scene manager and scene
    // manager intermediate theirs; each manager queues all its scenes.
    // False, with nothing changed, while one of those scene managers is still
    // storing or recalling (it would refuse the partner and sync nothing).
    virtual bool SetRemoteSceneManagers(const std::string& stageBoxManagerPath,
                                        const std::string& surfaceManagerPath,
                                        const std::string& surfaceIntermediatePath, bool localIsMaster);
    virtual void ClearRemoteSceneManagers();
    // Scenes still queued for synchronisation: the mix rack's and, when
    // `surfaceToo`, the surface's.
    virtual int GetScenesRemainingToSync(bool surfaceToo) const;

    // The surface's show file manager reports the show `name` complete, or
    // failed when `complete` is false.
    virtual void SendShowComplete(const QString& name, bool complete);
    // The show the mix rack last recalled.
    virtual QString GetLastRecalledShowName() const;
};
