/*
 * Mirrors the status of remote-controller slots from messages its links deliver, and sends assign
 * and reset requests the other way. Each status message is parsed into a local record, copied into
 * the table under the mutex and then announced by signal. The first one also reveals the holder's
 * address, so until it arrives AssignUnitToSlot and ResetSlot log an error and send nothing.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

namespace IPCtlrStatusLocal {
// A terminated text from `offset` within the data; false when the data ends first.
bool TakeText(const cQZNetMessage& message, int offset, QString& text, int& next)
{
    // For the bytes 1, 0, 'A', 'B', 0, 0 and offset 2 the text is "AB" and next is 5; a second
    // call from 5 gives an empty text and next 6. Text is left alone when no terminator is found.
    const UBYTE* data = message.GetDataBuffer();
    for (int i = offset; i < message.GetLength(); ++i) {
        if (data[i] == 0) {
            text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data + offset), i - offset);
            next = i + 1;
            return true;
        }
    }
    return false;
}
} // namespace IPCtlrStatusLocal

cIPCtlrStatusManager::cIPCtlrStatusManager(const char* Name, const char* HolderPath)
    : QObject(nullptr), cNetObject(Name, kNumberOfParameters, false, false)
{
    // A queued connection can only carry the signal's enum argument once its type is registered.
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    CreateAssignments(HolderPath);
}

cIPCtlrStatusManager::~cIPCtlrStatusManager() { Unregister(); }

void cIPCtlrStatusManager::CreateAssignments(const char* HolderPath)
{
    // One run covers both models, since the Lumo8 numbers (0x1010 on) follow straight after the
    // sixteen of Lumo6. Both ends of a link use the same number.
    for (UWORD i = 0; i < kNumberOfParameters; ++i)
        CreateAssignmentsUtility(HolderPath, UWORD(M_LUMO6_STATUS + i), GetObjectName(), UWORD(M_LUMO6_STATUS + i),
                                 false, 0, 1);
}

void cIPCtlrStatusManager::EntrypointMessage(cQZNetMessage& message)
{
    // The offset within a model's range is the slot: 0x1013 is Lumo8 slot 3. Other methods go to
    // the base class.
    const UWORD method = message.mMethod;
    if (method >= M_LUMO8_STATUS && method < M_LUMO8_STATUS + kSlotsPerModel)
        StoreStatus(eIPControllerLumo8, UWORD(method - M_LUMO8_STATUS), message);
    else if (method >= M_LUMO6_STATUS && method < M_LUMO6_STATUS + kSlotsPerModel)
        StoreStatus(eIPControllerLumo6, UWORD(method - M_LUMO6_STATUS), message);
    else
        cNetObject::EntrypointMessage(message);
}

void cIPCtlrStatusManager::StoreStatus(eIPControllerManagerType type, UWORD Slot, cQZNetMessage& message)
{
    // Only the first status sets the address, and it is stored before the flag so that
    // HolderAddress never pairs a set flag with the initial value.
    if (!mHolderKnown.load()) {
        mHolderAddress.store((ULONG(message.mConnectionId) << 16) | message.mSource);
        mHolderKnown.store(true);
    }
    if (type != eIPControllerLumo6 && type != eIPControllerLumo8) {
        QZ_ERROR("Unhandled eIPControllerManagerType %d", int(type));
        return;
    }
    // State, error flag and two terminated names.
    sIPStatus status;
    // Parsing fills a local record, so a message that is cut short leaves the slot's old status in
    // place.
    int unitOffset = 0;
    int end = 0;
    // Four bytes is the least possible: two flags and two empty names. The unit name starts where
    // the target name ended.
    if (!message.RequireLength(4, "cIPCtlrStatusManager") ||
        !IPCtlrStatusLocal::TakeText(message, 2, status.mTargetName, unitOffset) ||
        !IPCtlrStatusLocal::TakeText(message, unitOffset, status.mUnitName, end)) {
        QZ_ERROR("Status of slot %d without its names", int(Slot));
        return;
    }
    status.mState = eIPConnectionState(message.GetDataBufferUBYTE(0));
    status.mError = message.GetDataBufferUBYTE(1) != 0;
    {
        // The lock ends before the signal, so a directly connected slot can call GetIPStatus
        // without deadlock.
        QMutexLocker lock(&mMutex);
        mStatus[type][Slot] = status;
    }
    emit IPCtlrStatusChanged(type, Slot);
}

sIPStatus cIPCtlrStatusManager::GetIPStatus(eIPControllerManagerType type, UWORD Slot) const
{
    // A bad type or slot gets a default status: not connected, no error, no names.
    if ((type != eIPControllerLumo6 && type != eIPControllerLumo8) || Slot >= kSlotsPerModel) {
        QZ_ERROR("Unhandled eIPControllerManagerType %d", int(type));
        return sIPStatus();
    }
    QMutexLocker lock(&mMutex);
    return mStatus[type][Slot];
}

int cIPCtlrStatusManager::GetIndexOfIPControllerName(eIPControllerManagerType type, QString Name) const
{
    if (type != eIPControllerLumo6 && type != eIPControllerLumo8) {
        QZ_ERROR("Unhandled eIPControllerManagerType %d", int(type));
        return -1;
    }
    // Either name counts as a match and the lowest slot wins. An empty Name matches the first slot
    // that has one of its names empty.
    QMutexLocker lock(&mMutex);
    for (int slot = 0; slot < kSlotsPerModel; ++slot)
        if (mStatus[type][slot].mTargetName == Name || mStatus[type][slot].mUnitName == Name)
            return slot;
    return -1;
}

bool cIPCtlrStatusManager::IsIPControllerNameCurrentlyInUse(QString Name) const
{
    return GetIndexOfIPControllerName(eIPControllerLumo6, Name) >= 0 ||
           GetIndexOfIPControllerName(eIPControllerLumo8, Name) >= 0;
}

bool cIPCtlrStatusManager::HolderAddress(UWORD& connectionId, UWORD& handle) const
{
    if (!mHolderKnown.load())
        return false;
    const ULONG address = mHolderAddress.load();
    connectionId = UWORD(address >> 16);
    handle = UWORD(address & 0xFFFF);
    return true;
}

void cIPCtlrStatusManager::AssignUnitToSlot(eIPControllerManagerType type, UBYTE Slot, QString Name)
{
    UWORD connectionId = 0;
    UWORD handle = 0;
    if (!HolderAddress(connectionId, handle)) {
        QZ_ERROR("AssignUnitToSlot Called Before Target IPCtlrManager Found");
        return;
    }
    // The name travels in the local 8-bit encoding, the one TakeText decodes, with a terminating
    // zero after the model and slot bytes.
    const QByteArray name = Name.toLocal8Bit();
    QByteArray bytes;
    bytes.append(char(type)).append(char(Slot)).append(name).append('\0');
    cSyscallPollLocker lock;
    SendBytes(connectionId, handle, M_SET_TARGET_HOST_NAME, bytes.constData(), UWORD(bytes.size()));
}

void cIPCtlrStatusManager::ResetSlot(eIPControllerManagerType type, UBYTE Slot)
{
    UWORD connectionId = 0;
    UWORD handle = 0;
    if (!HolderAddress(connectionId, handle)) {
        QZ_ERROR("ResetSlot Called Before Target IPCtlrManager Found");
        return;
    }
    const UBYTE bytes[2] = {UBYTE(type), Slot};
    cSyscallPollLocker lock;
    SendBytes(connectionId, handle, M_RESET_SLOT, bytes, sizeof(bytes));
}
