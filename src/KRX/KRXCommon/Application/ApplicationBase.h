#pragma once
// The base of the process-wide application object. It owns the machinery that
// makes the object network run inside the process: the tick thread, the
// dispatch (syscall) thread and the "Event Log Server". Each is created and
// started only when the application asks, once the rack and surface roots have
// queued their links, and removed in a fixed order when it goes.
#include "Common/Qt/QZTypes.h"
#include "QZNet/QT/ActionTickDriver.h"

#include <QObject>

class cCorvexStatusManager;
class cEventLogServer;
class cSurface;
class cSyscallThread;
class cUnixSignalManager;

class cApplicationBase : public QObject, public cActionTickParent
{
    Q_OBJECT
public:
    static constexpr const char* kEventLogServerName = "Event Log Server";

    cApplicationBase();
    ~cApplicationBase() override;

    // The process's application object while one exists, for the screens
    // below the editor that hand it to their QML; null otherwise.
    static cApplicationBase* Current();

    virtual void CorvexDeviceStatusChanging(cCorvexStatusManager* manager, UBYTE device);
    virtual void CorvexDeviceStatusChanged(cCorvexStatusManager* manager, UBYTE device);
    // The surface root of this process; none in the base.
    virtual cSurface* GetSurface();
    virtual void StageboxConnectionCancelRequested();

    void CreateEventLogServer();
    // The server must exist.
    void LinkEventLogServerToClient(const char* client);
    void CreateSyscallThread();
    void StartSyscall();
    void QuitSyscallAndWait();
    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();
    void DeleteSyscallThread();
    void DeleteEventLogServer();

    cActionTickDriver* GetActionTickDriver() const { return mActionTickDriver; }
    cSyscallThread* GetSyscallThread() const { return mSyscallThread; }
    cEventLogServer* GetEventLogServer() const { return mEventLogServer; }
    cUnixSignalManager* GetUnixSignalManager() const { return mUnixSignalManager; }

private:
    cActionTickDriver* mActionTickDriver;
    cSyscallThread* mSyscallThread;
    cEventLogServer* mEventLogServer;
    cUnixSignalManager* mUnixSignalManager;
};
