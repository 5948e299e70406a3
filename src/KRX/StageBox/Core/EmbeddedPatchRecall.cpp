#include "KRX/StageBox/Core/EmbeddedPatchRecall.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"

#include <cstdio>
#include <cstring>

cEmbeddedPatchRecall::cEmbeddedPatchRecall(const cMultiUnitFinder* finder)
    : cNetObject("Embedded Scene Recall", 0, true, false), mFinder(finder)
{
}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    for (cEmbeddedPatchRecallWorker* worker : mWorkers)
        delete worker;
    Unregister();
}

bool cEmbeddedPatchRecall::ReadName(const cQZNetMessage& message, int offset, char (&name)[kUnitNameLength + 1])
{
    memset(name, 0, sizeof(name));
    const int length = message.GetLength();
    int i = 0;
    for (; offset + i < length; ++i) {
        const char c = static_cast<char>(message.GetDataBuffer()[offset + i]);
        if (c == '\0')
            return true;
        if (i < kUnitNameLength)
            name[i] = c; // longer names are cut to the field
    }
    return false;
}

void cEmbeddedPatchRecall::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_SET_SETTINGS:
        SetSettings(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEmbeddedPatchRecall::SetSettings(const cQZNetMessage& message)
{
    char name[kUnitNameLength + 1];
    if (message.GetLength() < 5 || !ReadName(message, 4, name)) {
        QZ_ERROR("Embedded recall settings of %d bytes without a terminated unit name", message.GetLength());
        return;
    }
    mNumber = message.GetDataBufferUWORD(0);
    mDelay = message.GetDataBufferUWORD(2);
    memcpy(mUnitName, name, sizeof(mUnitName));
}

void cEmbeddedPatchRecall::GetStatus(const cQZNetMessage& request)
{
    const int nameLength = static_cast<int>(strlen(mUnitName));
    cQZNetMessage reply;
    reply.SetLength(static_cast<UWORD>(nameLength + 6));
    reply.SetDataBufferUBYTE(1, 0);
    reply.SetDataBufferUWORD(mNumber, 1);
    reply.SetDataBufferUWORD(mDelay, 3);
    reply.SetDataBufferString(mUnitName, 5);
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = mHandle;
    reply.mMethod = M_REPLY_OK;
    SyscallSendMessage(reply);
}

void cEmbeddedPatchRecall::SetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(6, GetObjectName()))
        return;
    if (message.GetDataBufferUBYTE(0) != 1) {
        QZ_ERROR("Mismatched version numbers");
        return;
    }
    char name[kUnitNameLength + 1];
    if (!ReadName(message, 5, name)) {
        QZ_ERROR("Embedded recall record without a terminated unit name");
        return;
    }
    const UWORD number = message.GetDataBufferUWORD(1);
    const UWORD delay = message.GetDataBufferUWORD(3);
    if (mOwnUnitName) {
        const QString own = mOwnUnitName();
        if (!own.isEmpty() && own == QString::fromLocal8Bit(name))
            return; // a record never recalls its own rack by name
    }
    QHostAddress address;
    const eBoxType type = ConvertNameAddrToHostAddr(name, address);
    if (type == eBoxNotFound)
        return;
    size_t live = 0;
    for (cEmbeddedPatchRecallWorker* worker : mWorkers)
        live += worker ? 1 : 0;
    if (live >= kMaxWorkers) {
        QZ_ERROR("Embedded recall of %d on \"%s\" refused: %d recalls already running", number, name,
                 static_cast<int>(kMaxWorkers));
        return;
    }
    char workerName[64];
    snprintf(workerName, sizeof(workerName), "Embedded Scene Recall Worker %02d", static_cast<int>(mWorkers.size() + 1));
    mWorkers.push_back(new cEmbeddedPatchRecallWorker(workerName, address, type, number, delay));
}

eBoxType cEmbeddedPatchRecall::ConvertNameAddrToHostAddr(const char* name, QHostAddress& address) const
{
    if (strcmp(name, "Local Unit") == 0) {
        address = QHostAddress(QHostAddress::LocalHost);
        return eBoxLocalUnit;
    }
    if (!mFinder)
        return eBoxNotFound;
    const QString wanted = QString::fromLocal8Bit(name);
    for (const sUnit& unit : mFinder->GetFoundUnits()) {
        if (unit.mUnitName != wanted)
            continue;
        eBoxType type = eBoxNotFound;
        if (unit.mFindString == "Ulvane Stagebox Find")
            type = eBoxUlvaneStagebox;
        else if (unit.mFindString == "Zembla Find")
            type = eBoxZembla;
        else if (unit.mFindString == "Wexo Find")
            type = eBoxWexo;
        else if (unit.mFindString == "KRX Find")
            type = eBoxKRX;
        if (type != eBoxNotFound) {
            address = unit.mHostAddress;
            return type;
        }
    }
    return eBoxNotFound;
}

void cEmbeddedPatchRecall::ActionTick()
{
    for (cEmbeddedPatchRecallWorker*& worker : mWorkers)
        if (worker && worker->IsFinished()) {
            delete worker;
            worker = nullptr;
        }
    while (!mWorkers.empty() && !mWorkers.back())
        mWorkers.pop_back();
}
