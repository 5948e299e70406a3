/*
 * Judges a static IPv4 setting by turning the texts into 32-bit numbers and testing them in turn;
 * the first test that fails decides the result. The mask is settled before the address is judged,
 * because the host part cannot be taken without it.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/NetworkAddressCheck.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace NetworkAddressCheck {

namespace {

// Text that parses as IPv6 is refused as well, and value is left untouched on failure.
bool ReadIPv4(const QString& text, quint32& value)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    value = address.toIPv4Address();
    return true;
}

} // namespace

eResult Check(const QString& addressText, const QString& maskText, const QString& gatewayText)
{
    quint32 address = 0, mask = 0, gateway = 0;
    if (!ReadIPv4(addressText, address))
        return BAD_ADDRESS_TEXT;
    if (!ReadIPv4(maskText, mask))
        return BAD_MASK;
    // Contiguous ones from the top, and at least one host bit beside a
    // network and a broadcast address.
    const quint32 hosts = ~mask;
    if (mask == 0 || (hosts & (hosts + 1)) != 0 || hosts < 3)
        return BAD_MASK;
    const quint32 top = address >> 24;
    // 224 and up covers multicast, the reserved range and 255.255.255.255.
    if (address == 0 || top == 127 || (top >= 224))
        return UNUSABLE_ADDRESS;
    const quint32 host = address & hosts;
    if (host == 0 || host == hosts)
        return NETWORK_OR_BROADCAST_ADDRESS;
    if (gatewayText.isEmpty() || gatewayText == QLatin1String("0.0.0.0"))
        return VALID;
    if (!ReadIPv4(gatewayText, gateway))
        return GATEWAY_OUTSIDE_SUBNET;
    const quint32 gatewayHost = gateway & hosts;
    if ((gateway & mask) != (address & mask) || gateway == address || gatewayHost == 0 || gatewayHost == hosts)
        return GATEWAY_OUTSIDE_SUBNET;
    return VALID;
}

QString Describe(eResult result)
{
    switch (result) {
    case VALID: return QString();
    case BAD_ADDRESS_TEXT: return QCoreApplication::translate("cNetworkForm", "The IP address is not valid.");
    case BAD_MASK: return QCoreApplication::translate("cNetworkForm", "The subnet mask is not valid.");
    case UNUSABLE_ADDRESS:
        return QCoreApplication::translate("cNetworkForm", "The IP address cannot be used by a unit.");
    case NETWORK_OR_BROADCAST_ADDRESS:
        return QCoreApplication::translate("cNetworkForm",
                                           "The IP address is the network or\nbroadcast address of its subnet.");
    case GATEWAY_OUTSIDE_SUBNET:
        return QCoreApplication::translate("cNetworkForm", "The gateway is not in the subnet\nof the IP address.");
    }
    return QString();
}

} // namespace NetworkAddressCheck
