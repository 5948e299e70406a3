/*
 * Finds a holder by its path, keeps its address, and sends it requests that start with the
 * selected model and slot. Address and selection are atomics, so they are read without a lock.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrHolderSeekClient.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"

#include <QByteArray>

cIPCtlrHolderSeekClient::cIPCtlrHolderSeekClient(const char* Name, const char* HolderPath)
    : QObject(nullptr), cSeekObject(Name, 0, false, 0)
{
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    SeekObject(HolderPath);
}

cIPCtlrHolderSeekClient::~cIPCtlrHolderSeekClient() { Unregister(); }

void cIPCtlrHolderSeekClient::FoundObject(const char*, UWORD Connection, UWORD Handle)
{
    // 0xFFFF in either half is no usable address; an address found earlier stays.
    if (Connection == 0xFFFF || Handle == 0xFFFF)
        return;
    // The address goes in before the flag, so whoever sees the flag loads a whole address.
    // Connection 2, handle 5 is 0x00020005.
    mHolderAddress.store((ULONG(Connection) << 16) | Handle);
    mHolderFound.store(true);
}

bool cIPCtlrHolderSeekClient::SendToHolder(UWORD method, const QByteArray& bytes)
{
    if (!IsHolderFound())
        return false;
    const ULONG address = mHolderAddress.load();
    QByteArray data;
    data.append(char(GetSelectedModel())).append(char(GetSelectedSlot())).append(bytes);
    cSyscallPollLocker lock;
    SendBytes(UWORD(address >> 16), UWORD(address & 0xFFFF), method, data.constData(), UWORD(data.size()));
    return true;
}

void cIPCtlrHolderSeekClient::SelectDevice(eIPControllerManagerType type, UBYTE Slot, UWORD method,
                                           const char* notFound)
{
    if (!IsHolderFound()) {
        QZ_ERROR("%s", notFound);
        return;
    }
    // Stored before sending, because SendToHolder reads the selection back for the first two
    // bytes.
    mSelectedModel.store(type, std::memory_order_relaxed);
    mSelectedSlot.store(Slot, std::memory_order_relaxed);
    SendToHolder(method, QByteArray());
}
