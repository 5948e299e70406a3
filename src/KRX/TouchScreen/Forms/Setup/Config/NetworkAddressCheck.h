#pragma once
// Whether an IPv4 address, subnet mask and gateway make a usable static
// setting for a unit: a mask of contiguous ones; an address that is none of
// 0.0.0.0, loopback, multicast, or the network or broadcast address of its
// subnet; a gateway inside that subnet (other than the address itself), or
// no gateway ("" or 0.0.0.0). A setting that fails would leave the unit
// unreachable after its reboot.
#include <QString>

namespace NetworkAddressCheck {

enum eResult {
    VALID = 0,
    BAD_ADDRESS_TEXT,
    BAD_MASK,
    UNUSABLE_ADDRESS,
    NETWORK_OR_BROADCAST_ADDRESS,
    GATEWAY_OUTSIDE_SUBNET,
};

eResult Check(const QString& address, const QString& mask, const QString& gateway);
// The user's explanation of a result; empty for VALID.
QString Describe(eResult result);

} // namespace NetworkAddressCheck
