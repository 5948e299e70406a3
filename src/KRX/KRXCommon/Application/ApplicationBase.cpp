/*
 * Holds the process's service objects as raw pointers and registers the application object for
 * Current(). The signal manager is made in the constructor; the others stay null until their
 * Create call, which does nothing if the object exists. Start and quit calls pass over a missing
 * object silently, while linking the event log logs an error.
 */
#include "KRX/KRXCommon/Application/ApplicationBase.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/UnixSignalManager.h"
#include "KRX/KRXCommon/EventLog/EventLogServer.h"
#include "QZNet/QT/SyscallThread.h"

namespace ApplicationBaseLocal {
cApplicationBase* sCurrent = nullptr;
} // namespace ApplicationBaseLocal

cApplicationBase* cApplicationBase::Current() { return ApplicationBaseLocal::sCurrent; }

cApplicationBase::cApplicationBase()
    : QObject(nullptr),
      mActionTickDriver(nullptr),
      mSyscallThread(nullptr),
      mEventLogServer(nullptr),
      mUnixSignalManager(new cUnixSignalManager(nullptr))
{
    // The object constructed last is the one Current() returns.
    ApplicationBaseLocal::sCurrent = this;
}

cApplicationBase::~cApplicationBase()
{
    // Cleared only while it still points here, so destroying an older object leaves a newer one
    // registered.
    if (ApplicationBaseLocal::sCurrent == this)
        ApplicationBaseLocal::sCurrent = nullptr;
    // Ticks stop first so that nothing is posted to a dispatch thread that is
    // going; the event-log server goes last of all, after the signal relay.
    DeleteActionTickDriver();
    DeleteSyscallThread();
    delete mUnixSignalManager;
    mUnixSignalManager = nullptr;
    DeleteEventLogServer();
}

void cApplicationBase::CorvexDeviceStatusChanging(cCorvexStatusManager*, UBYTE) {}

void cApplicationBase::CorvexDeviceStatusChanged(cCorvexStatusManager*, UBYTE) {}

cSurface* cApplicationBase::GetSurface() { return nullptr; }

void cApplicationBase::StageboxConnectionCancelRequested() {}

void cApplicationBase::CreateEventLogServer()
{
    if (mEventLogServer)
        return;
    mEventLogServer = new cEventLogServer(kEventLogServerName);
}

void cApplicationBase::LinkEventLogServerToClient(const char* client)
{
    if (!mEventLogServer) {
        // A null client is printed as an empty string, because %s must not be given a null
        // pointer.
        QZ_ERROR("No event log server to link to %s", client ? client : "");
        return;
    }
    mEventLogServer->LinkToClient(client);
}

void cApplicationBase::CreateSyscallThread()
{
    if (!mSyscallThread)
        mSyscallThread = new cSyscallThread();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread)
        mSyscallThread->StartSyscall();
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
}

void cApplicationBase::CreateActionTickDriver()
{
    // The driver is given a pointer to this object, so it must be gone before the object is; the
    // destructor deletes it first.
    if (!mActionTickDriver)
        mActionTickDriver = new cActionTickDriver(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver)
        mActionTickDriver->StartTimer();
}

void cApplicationBase::DeleteActionTickDriver()
{
    // Deleting null does nothing, so this may run before any Create or twice. The reset to null
    // keeps the destructor from deleting again and lets a later Create make a new driver; the two
    // deletes below work alike.
    delete mActionTickDriver;
    mActionTickDriver = nullptr;
}

void cApplicationBase::DeleteSyscallThread()
{
    delete mSyscallThread;
    mSyscallThread = nullptr;
}

void cApplicationBase::DeleteEventLogServer()
{
    delete mEventLogServer;
    mEventLogServer = nullptr;
}
