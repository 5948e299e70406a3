/*
 * Gives the connection's synchronisation steps access to the running editor's scene managers, show
 * manager, busy client and channel selection. Objects are looked up afresh on each call through
 * the application or the interface holder, and a missing one leads to a null, an empty result, a
 * skipped step or a logged error. Linking goes through SetRemoteSceneManagers, progress is read
 * with GetScenesRemainingToSync, and ClearRemoteSceneManagers undoes the link. These three, the
 * show report and the last show name work under the syscall poll lock.
 */
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionSystem.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/Syscall.h"

namespace RemoteConnectionSystemLocal {
// Null while there is no application or no stage box, so callers test the result before using it.
cSceneManager* RackSceneManager()
{
    cApplication* application = cApplication::Instance();
    return application && application->GetStageBox() ? application->GetStageBox()->GetSceneManager() : nullptr;
}

cSceneManager* SurfaceSceneManager()
{
    cApplication* application = cApplication::Instance();
    return application && application->GetSurface() ? application->GetSurface()->GetSceneManager() : nullptr;
}

cSceneManagerIntermediate* SurfaceIntermediate()
{
    cApplication* application = cApplication::Instance();
    return application && application->GetSurface() ? application->GetSurface()->GetSceneIntermediate() : nullptr;
}
} // namespace RemoteConnectionSystemLocal

// The instance is built on the first call, and the language makes that construction happen once
// even if several threads arrive together.
cRemoteConnectionSystem& cRemoteConnectionSystem::Default()
{
    static cRemoteConnectionSystem instance;
    return instance;
}

void cRemoteConnectionSystem::ClearChannelSelection()
{
    // Asked first so that Instance() is not called while there is no holder.
    if (!cUIManagerHolder::HasInstance())
        return;
    if (cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetUIChannelSelectListener())
        listener->SelectChannel(sChannelStripKey(eChannelStripType(0), 0));
}

cShowManagerClient* cRemoteConnectionSystem::GetShowManagerClient() const
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetShowManagerClient() : nullptr;
}

cSystemBusyStatusClient* cRemoteConnectionSystem::GetBusyStatusClient() const
{
    cApplication* application = cApplication::Instance();
    cUserInterfaceDialog* dialog = application ? application->GetUserInterfaceDialog() : nullptr;
    return dialog ? dialog->GetSystemBusyStatusClient() : nullptr;
}

// Returns false only for a busy manager. A missing one is passed over, and a missing rack is
// logged while the result stays true.
bool cRemoteConnectionSystem::SetRemoteSceneManagers(const std::string& stageBoxManagerPath,
                                                     const std::string& surfaceManagerPath,
                                                     const std::string& surfaceIntermediatePath, bool localIsMaster)
{
    using namespace RemoteConnectionSystemLocal;
    // The managers' queues are read and drained on the delivery thread.
    cSyscallPollLocker lock;
    cSceneManager* rack = RackSceneManager();
    // With an empty surface path this stays null, so a surface that is busy storing does not hold
    // up a link of the mix rack alone.
    cSceneManager* surface = surfaceManagerPath.empty() ? nullptr : SurfaceSceneManager();
    // Both are asked before either is given its partner, so that a busy one
    // leaves neither half linked.
    if ((rack && !rack->IsIdle()) || (surface && !surface->IsIdle()))
        return false;
    if (!surfaceManagerPath.empty()) {
        if (surface)
            surface->SetRemoteSceneManager(surfaceManagerPath.c_str(), localIsMaster);
        if (cSceneManagerIntermediate* intermediate = SurfaceIntermediate())
            intermediate->SetRemoteSceneManagerIntermediate(surfaceIntermediatePath.c_str(), localIsMaster);
    }
    if (rack)
        rack->SetRemoteSceneManager(stageBoxManagerPath.c_str(), localIsMaster);
    else
        QZ_ERROR("No mix rack scene manager to synchronise");
    return true;
}

// Passes a null path to whichever managers exist. Unlike linking, this neither asks whether they
// are idle nor depends on which of them had been given a partner.
void cRemoteConnectionSystem::ClearRemoteSceneManagers()
{
    using namespace RemoteConnectionSystemLocal;
    cSyscallPollLocker lock;
    if (cSceneManager* surface = SurfaceSceneManager())
        surface->SetRemoteSceneManager(nullptr, false);
    if (cSceneManager* rack = RackSceneManager())
        rack->SetRemoteSceneManager(nullptr, false);
    if (cSceneManagerIntermediate* intermediate = SurfaceIntermediate())
        intermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
}

int cRemoteConnectionSystem::GetScenesRemainingToSync(bool surfaceToo) const
{
    using namespace RemoteConnectionSystemLocal;
    // One lock covers both queue sizes, so the sum belongs to a single moment: 12 rack scenes and
    // 30 surface scenes give 42, or 12 without `surfaceToo`. A missing manager adds nothing.
    cSyscallPollLocker lock;
    size_t remaining = 0;
    if (cSceneManager* rack = RackSceneManager())
        remaining += rack->GetSyncQueueSize();
    if (surfaceToo)
        if (cSceneManager* surface = SurfaceSceneManager())
            remaining += surface->GetSyncQueueSize();
    return int(remaining);
}

void cRemoteConnectionSystem::SendShowComplete(const QString& name, bool complete)
{
    cApplication* application = cApplication::Instance();
    cShowFileManager* shows =
        application && application->GetSurface() ? application->GetSurface()->GetShowFileManager() : nullptr;
    if (!shows) {
        QZ_ERROR("No show file manager to report the show %s", qPrintable(name));
        return;
    }
    cSyscallPollLocker lock;
    // The last argument is a status in which 0 means complete and 1 failed, the reverse of the
    // bool passed in.
    shows->SendShowCompleteMessage(true, 0xFFFF, 0xFFFF, name, complete ? 0 : 1);
}

QString cRemoteConnectionSystem::GetLastRecalledShowName() const
{
    cApplication* application = cApplication::Instance();
    cLastShowRecalledManager* last =
        application && application->GetStageBox() ? application->GetStageBox()->GetLastShowRecalledManager() : nullptr;
    // No application, stage box or manager gives a null QString, which callers see as an empty
    // name.
    if (!last)
        return QString();
    // Held until the returned string has been built, as the locker is destroyed only after the
    // return value is made.
    cSyscallPollLocker lock;
    return last->GetLastShowName();
}
