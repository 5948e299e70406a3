#include "KRX/StageBox/Core/EmbeddedPatchRecallWorker.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType type,
                                                       UWORD number, UWORD delay)
    : cSeekObject(name, 0, true, 0),
      mAddress(address),
      mBoxType(type),
      mNumber(number),
      mDelayTicks(static_cast<UWORD>(static_cast<ULONG>(delay) * 50 / 256))
{
    FindPatchManager();
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker() { Unregister(); }

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    const char* object = nullptr;
    switch (mBoxType) {
    case eBoxLocalUnit:
    case eBoxKRX:
        object = "StageBox Scene Manager";
        break;
    case eBoxZembla:
    case eBoxWexo:
        object = "Patch Manager";
        break;
    case eBoxUlvaneStagebox:
        object = "Stage Box Patch Manager";
        break;
    default:
        QZ_ERROR("Unknown Box Type");
        mFinished = true;
        return;
    }
    char path[kPathSize];
    if (mBoxType == eBoxLocalUnit)
        snprintf(path, sizeof(path), "%s", object);
    else
        snprintf(path, sizeof(path), "%s/%s", qPrintable(mAddress.toString()), object);
    SeekObject(path);
}

void cEmbeddedPatchRecallWorker::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        mFinished = true;
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mFinished)
        return;
    if (mFoundConnection == 0xFFFF && ++mSeekTicks > kSeekTimeoutTicks) {
        QZ_ERROR("%s: no answer finding \"%s\", recall given up", GetObjectName(), GetSeekPath());
        mFinished = true;
        return;
    }
    if (mDelayTicks > 0) {
        --mDelayTicks;
        return;
    }
    if (mFoundConnection == 0xFFFF)
        return;
    SendRecall();
    mFinished = true;
}

void cEmbeddedPatchRecallWorker::SendRecall()
{
    cQZNetMessage message;
    switch (mBoxType) {
    case eBoxLocalUnit:
    case eBoxKRX:
        message.mMethod = 0x1002;
        message.SetLength(2);
        message.SetDataBufferUWORD(mNumber, 0);
        break;
    case eBoxZembla:
    case eBoxUlvaneStagebox:
        message.mMethod = mBoxType == eBoxZembla ? 0x4002 : 0x8000;
        message.SetLength(1);
        message.SetDataBufferUBYTE(static_cast<UBYTE>((mNumber + 1) & 0xFF), 0);
        break;
    case eBoxWexo:
        message.mMethod = 0x1009;
        message.SetLength(2);
        message.SetDataBufferUWORD(static_cast<UWORD>(mNumber + 1), 0);
        break;
    default:
        QZ_ERROR("Unknown Box Type");
        return;
    }
    message.mConnectionId = mFoundConnection;
    message.mDestination = mFoundHandle;
    message.mSource = mHandle;
    SyscallSendMessage(message);
}
