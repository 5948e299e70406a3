#pragma once
// Reads and writes the network settings of the remote controller in one slot
// of a holder; the holder's answer to a selection arrives as a signal.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrHolderSeekClient.h"

#include <QString>

class cIPCtlrUINetworkSettingsManager : public cIPCtlrHolderSeekClient
{
    Q_OBJECT
public:
    static constexpr UWORD M_SET_NETWORK_SETTINGS = 258;
    static constexpr UWORD M_GET_NETWORK_SETTINGS = 259;
    static constexpr UWORD kReplyLength = 13;

    cIPCtlrUINetworkSettingsManager(const char* Name, const char* HolderPath);

    void EntrypointMessage(cQZNetMessage& message) override;

    // GUI thread.
    void SetSelectedDevice(eIPControllerManagerType type, UBYTE Slot);
    // A text that is not an IPv4 address is sent as 0.
    void SetNetworkSettings(bool DHCP, QString Address, QString Mask, QString Gateway);

signals:
    void UpdateNetworkSettings(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway);

private:
    void StoreNetworkSettings(cQZNetMessage& message);

    std::atomic<bool> mDHCP{false};
    std::atomic<ULONG> mAddress{0};
    std::atomic<ULONG> mMask{0};
    std::atomic<ULONG> mGateway{0};
};
