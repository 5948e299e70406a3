/*
 * Carries a screen's horizontal offset over QZNet links between the setup page and the settings
 * object on the surface. The offset goes out as two raw bytes and the request as one, while the
 * answer comes back as decimal text that EntrypointMessage turns into ViewportOffsetSignal. The
 * constructor queues the links with the system builder, and RelinkIfUnlinked queues them again if
 * they never came into being. Sending reaches only subscribers that are already linked.
 */
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QByteArray>

#include <cstdio>

cUIExternalScreenNetObject::cUIExternalScreenNetObject(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, 3, false, false)
{
    CreateStaticAssignments();
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject()
{
    Unregister();
}

namespace {
// A surface without its external screen keeper (the editor's has none): the
// link is dropped rather than searched for, which would hold every later link.
void UIExternalScreenNetObjectKeeperNotFound(sParameterLinkingCommand*) {}
} // namespace

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    // Without a system builder nothing is queued; RelinkIfUnlinked can try again once there is
    // one.
    if (!gSystemBuilder)
        return;
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char path[sParameterLinkingCommand::kPathSize];
    snprintf(path, sizeof(path), "%s%s", surface ? surface->GetHostPrefix() : "", kSettingsName);
    // Offset and request run from this object to the settings path, the reply runs back. The
    // parameter number is the same at both ends of a link.
    const struct {
        const char* mSource;
        UWORD mSourceParameter;
        const char* mDestination;
        UWORD mDestinationParameter;
    } links[] = {{GetObjectName(), kOffsetParameter, path, kOffsetParameter},
                 {GetObjectName(), kRequestParameter, path, kRequestParameter},
                 {path, kReplyParameter, GetObjectName(), kReplyParameter}};
    for (const auto& link : links) {
        sParameterLinkingCommand command = CreateLinkingCommand(link.mSource, link.mSourceParameter,
                                                                link.mDestination, link.mDestinationParameter,
                                                                false, 0, 0);
        command.mNotFoundCallback = &UIExternalScreenNetObjectKeeperNotFound;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cUIExternalScreenNetObject::RelinkIfUnlinked()
{
    // Taken before the checks and held through the queuing, so the inform list is read and the
    // links are added under one lock.
    cSyscallPollLocker lock;
    // Links still queued, or made: the keeper already subscribed to the offset.
    if (!gSystemBuilder || gSystemBuilder->IsBusy() || GetNumberOfInformListItems(kOffsetParameter) > 0)
        return;
    CreateStaticAssignments();
}

void cUIExternalScreenNetObject::SendRequestForViewportOffsetValue()
{
    const UBYTE request = 0;
    // The page calls from the GUI thread: the subscriber lists stay still
    // while the network is held.
    cSyscallPollLocker lock;
    InformBytes(kRequestParameter, &request, 1);
}

void cUIExternalScreenNetObject::SendViewportOffsetValue(UWORD xOffset)
{
    // High byte first: an offset of 300 (0x012C) goes out as 0x01, 0x2C.
    const UBYTE bytes[2] = {UBYTE(xOffset >> 8), UBYTE(xOffset & 0xFF)};
    cSyscallPollLocker lock;
    InformBytes(kOffsetParameter, bytes, 2);
}

void cUIExternalScreenNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kReplyParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The text is read as a C string below, so a report without its NUL must be turned away first.
    if (!message.HasStringAt(0)) {
        QZ_ERROR("Viewport offset report without its terminating NUL");
        return;
    }
    bool ok = false;
    // Surrounding blanks are dropped before parsing, so " 300 " gives 300. Text that is not a
    // decimal number is reported as offset 0 rather than ignored.
    const int offset = QByteArray(message.GetDataBufferString(0)).trimmed().toInt(&ok, 10);
    emit ViewportOffsetSignal(ok ? offset : 0);
}
