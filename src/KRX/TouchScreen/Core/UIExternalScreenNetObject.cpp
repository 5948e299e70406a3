#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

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

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    char path[sParameterLinkingCommand::kPathSize];
    snprintf(path, sizeof(path), "%s%s", surface ? surface->GetHostPrefix() : "", kSettingsName);
    CreateAssignmentsUtility(GetObjectName(), kOffsetParameter, path, kOffsetParameter, false, 0, 0);
    CreateAssignmentsUtility(GetObjectName(), kRequestParameter, path, kRequestParameter, false, 0, 0);
    CreateAssignmentsUtility(path, kReplyParameter, GetObjectName(), kReplyParameter, false, 0, 0);
}

void cUIExternalScreenNetObject::SendRequestForViewportOffsetValue()
{
    const UBYTE request = 1;
    // The page calls from the GUI thread: the subscriber lists stay still
    // while the network is held.
    cSyscallPollLocker lock;
    InformBytes(kRequestParameter, &request, 1);
}

void cUIExternalScreenNetObject::SendViewportOffsetValue(UWORD xOffset)
{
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
    if (!message.HasStringAt(0)) {
        QZ_ERROR("Viewport offset report without its terminating NUL");
        return;
    }
    bool ok = false;
    const int offset = QByteArray(message.GetDataBufferString(0)).trimmed().toInt(&ok, 10);
    emit ViewportOffsetSignal(ok ? offset : 0);
}
