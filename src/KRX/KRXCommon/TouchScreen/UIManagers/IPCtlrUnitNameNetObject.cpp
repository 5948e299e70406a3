/*
 * Holds a copy of a remote controller's unit name and moves it both ways: SetSelectedDevice hands
 * the get request to SelectDevice, and the OK reply is stored and announced by StoreUnitName,
 * while SetUnitName stores a name and sends it. Both paths cut the name alike and share mUnitName
 * under mMutex. Until the holder is found, messages go to cSeekObject and SetUnitName only logs.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

cIPCtlrUnitNameNetObject::cIPCtlrUnitNameNetObject(const char* Name, const char* HolderPath)
    : cIPCtlrHolderSeekClient(Name, HolderPath)
{
}

QByteArray cIPCtlrUnitNameNetObject::CutUnitName(const QByteArray& bytes)
{
    if (bytes.size() <= kUnitNameLength)
        return bytes;
    // bytes[16] exists here because the size is above 16. With 15 ASCII letters and a two-byte
    // character, byte 16 is a continuation byte, so length drops to 15 and that character goes as
    // a whole.
    int length = kUnitNameLength;
    // Back off over continuation bytes so no character is split.
    while (length > 0 && (UBYTE(bytes[length]) & 0xC0) == 0x80)
        --length;
    return bytes.left(length);
}

void cIPCtlrUnitNameNetObject::SetSelectedDevice(eIPControllerManagerType type, UBYTE Slot)
{
    SelectDevice(type, Slot, M_GET_UNIT_NAME, "SetSelectedDevice before SeekObject Complete");
}

void cIPCtlrUnitNameNetObject::SetUnitName(QString Name)
{
    if (!IsHolderFound()) {
        QZ_ERROR("SetUnitName before SeekObject Complete");
        return;
    }
    const QByteArray name = CutUnitName(Name.toUtf8());
    {
        QMutexLocker lock(&mMutex);
        mUnitName = name;
    }
    SendToHolder(M_SET_UNIT_NAME, name + '\0');
}

QString cIPCtlrUnitNameNetObject::GetUnitName() const
{
    QMutexLocker lock(&mMutex);
    return QString::fromUtf8(mUnitName);
}

void cIPCtlrUnitNameNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (!IsHolderFound()) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.mMethod == M_REPLY_OK)
        StoreUnitName(message);
    else
        QZ_ERROR("StoreUnitName Failure");
}

void cIPCtlrUnitNameNetObject::StoreUnitName(cQZNetMessage& message)
{
    // Read only within the data: up to its terminator or the data's end.
    const char* data = reinterpret_cast<const char*>(message.GetDataBuffer());
    int length = 0;
    while (length < message.GetLength() && data[length] != 0)
        ++length;
    const QByteArray name = CutUnitName(QByteArray(data, length));
    {
        QMutexLocker lock(&mMutex);
        mUnitName = name;
    }
    // Emitted after the lock is released: mMutex is not recursive, so a directly connected slot
    // calling GetUnitName would otherwise deadlock.
    emit UnitNameChanged(QString::fromUtf8(name));
}
