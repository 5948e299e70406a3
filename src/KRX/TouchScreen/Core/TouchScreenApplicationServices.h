#pragma once
// What the touch-screen forms need of the process-wide application object,
// which lives in the editor above them: its touch-screen dialog (to shut down
// or restart), its USB drive, its state text and its target surface. The
// application registers itself once built and clears the registration as it
// goes; forms find none before and after. GUI thread.
#include <QString>
#include <QStringList>

class cUSBHotPlugFileManager;
class cUserInterfaceDialog;

class cTouchScreenApplicationServices
{
public:
    virtual ~cTouchScreenApplicationServices() = default;

    virtual cUserInterfaceDialog* GetTouchScreenDialog() const = 0;
    virtual cUSBHotPlugFileManager* GetTouchScreenUSBHotPlugFileManager() const = 0;
    virtual QString GetTouchScreenApplicationStateDescription() const = 0;
    virtual QByteArray GetTouchScreenTargetSurfaceHostName() const = 0;
    // Stores the target surface and asks for a shut-down with restart.
    virtual void SetTouchScreenTargetSurfaceHostName(const char* hostName) = 0;
    // The host addresses of the unit the editor is connected to (its mix rack
    // and its surface), so that lists of other units can leave it out; none
    // while unconnected.
    virtual QStringList GetTouchScreenRemoteConnectedHostAddresses() const { return {}; }

    static void Register(cTouchScreenApplicationServices* services);
    // Null while no application is registered.
    static cTouchScreenApplicationServices* Instance();
    // The registered application's dialog, or null.
    static cUserInterfaceDialog* Dialog();
};
