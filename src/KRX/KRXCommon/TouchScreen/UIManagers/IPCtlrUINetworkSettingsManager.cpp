/*
 * Fetches and changes the IPv4 set-up of one selected controller by exchanging messages with a
 * holder object. A selection sends a get request, and its reply returns through EntrypointMessage
 * to be stored and signalled as dotted text. Edits travel the other way, packed into bytes. The
 * holder must have been found before either can work.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QHostAddress>

namespace IPCtlrNetworkLocal {
ULONG ToIPv4(const QString& text)
{
    bool ok = false;
    const ULONG address = QHostAddress(text).toIPv4Address(&ok);
    return ok ? address : 0;
}
QString FromIPv4(ULONG address) { return QHostAddress(quint32(address)).toString(); }
void AppendULONG(QByteArray& bytes, ULONG value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}
} // namespace IPCtlrNetworkLocal

using namespace IPCtlrNetworkLocal;

cIPCtlrUINetworkSettingsManager::cIPCtlrUINetworkSettingsManager(const char* Name, const char* HolderPath)
    : cIPCtlrHolderSeekClient(Name, HolderPath)
{
}

void cIPCtlrUINetworkSettingsManager::SetSelectedDevice(eIPControllerManagerType type, UBYTE Slot)
{
    SelectDevice(type, Slot, M_GET_NETWORK_SETTINGS, "SetSelectedDevice before SeekObject Complete");
}

void cIPCtlrUINetworkSettingsManager::SetNetworkSettings(bool DHCP, QString Address, QString Mask, QString Gateway)
{
    mDHCP.store(DHCP);
    mAddress.store(ToIPv4(Address));
    mMask.store(ToIPv4(Mask));
    mGateway.store(ToIPv4(Gateway));
    QByteArray bytes;
    // Flag at byte 0, then address, mask and gateway at 1, 5 and 9: 13 bytes, the same layout
    // StoreNetworkSettings reads.
    bytes.append(char(DHCP ? 1 : 0));
    AppendULONG(bytes, mAddress.load());
    AppendULONG(bytes, mMask.load());
    AppendULONG(bytes, mGateway.load());
    if (!SendToHolder(M_SET_NETWORK_SETTINGS, bytes))
        QZ_ERROR("SetNetworkSettings before SeekObject Complete");
}

void cIPCtlrUINetworkSettingsManager::EntrypointMessage(cQZNetMessage& message)
{
    // Until the holder is found, messages belong to the search and mustn't be read as settings.
    if (!IsHolderFound()) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.mMethod == M_REPLY_OK && message.GetLength() >= kReplyLength)
        StoreNetworkSettings(message);
    else
        QZ_ERROR("StoreNetworkSettings Failure");
}

void cIPCtlrUINetworkSettingsManager::StoreNetworkSettings(cQZNetMessage& message)
{
    mDHCP.store(message.GetDataBufferUBYTE(0) != 0);
    mAddress.store(message.GetDataBufferULONG(1));
    mMask.store(message.GetDataBufferULONG(5));
    // The last read ends at byte 12, so kReplyLength has to be at least 13.
    mGateway.store(message.GetDataBufferULONG(9));
    emit UpdateNetworkSettings(mDHCP.load(), FromIPv4(mAddress.load()), FromIPv4(mMask.load()),
                               FromIPv4(mGateway.load()));
}
