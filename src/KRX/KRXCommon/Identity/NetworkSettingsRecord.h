#pragma once
// A unit's network settings as the identity objects report them: DHCP flag,
// address, mask and gateway, each at most 15 characters. On the network they
// travel as a 49-byte record: the flag, then three 16-byte fields in which
// every zero is sent as a space.
#include "Common/Qt/QZTypes.h"

struct sNetworkSettingsRecord
{
    static constexpr int kFieldLength = 16;
    static constexpr int kTextLength = kFieldLength - 1;
    static constexpr int kMessageSize = 1 + 3 * kFieldLength;

    bool mDHCP = false;
    char mIPAddress[kFieldLength] = {};
    char mSubnetMask[kFieldLength] = {};
    char mGateway[kFieldLength] = {};

    // Static addressing with these texts.
    void SetStatic(const char* address, const char* mask, const char* gateway);
    void ToMessageBytes(UBYTE (&out)[kMessageSize]) const;
    // Takes a record of kMessageSize bytes: a nonzero flag only switches DHCP on;
    // a zero flag switches it off and takes the first 15 characters of each
    // field, trailing spaces removed.
    void FromMessageBytes(const UBYTE* bytes);

    // At most 15 characters of text, the rest of the field zero.
    static void CopyField(char (&field)[kFieldLength], const char* text, int length = kTextLength);
};
