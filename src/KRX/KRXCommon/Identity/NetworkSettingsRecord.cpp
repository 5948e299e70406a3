/*
 * Turns the settings into a flat message record and back, padding the texts with spaces on the way
 * out and stripping them on the way in.
 */
#include "KRX/KRXCommon/Identity/NetworkSettingsRecord.h"

#include <cstring>

namespace NetworkSettingsRecordLocal {
void PutField(UBYTE* out, const char (&field)[sNetworkSettingsRecord::kFieldLength])
{
    for (int i = 0; i < sNetworkSettingsRecord::kFieldLength; ++i)
        out[i] = field[i] == 0 ? UBYTE(' ') : static_cast<UBYTE>(field[i]);
}

void TakeField(char (&field)[sNetworkSettingsRecord::kFieldLength], const UBYTE* in)
{
    std::memcpy(field, in, sNetworkSettingsRecord::kTextLength);
    // Byte 15 of the incoming field is ignored; this zero ends the text even when all 15
    // characters are used.
    field[sNetworkSettingsRecord::kTextLength] = 0;
    for (int i = sNetworkSettingsRecord::kTextLength - 1; i >= 0 && field[i] == ' '; --i)
        field[i] = 0;
}
} // namespace NetworkSettingsRecordLocal

void sNetworkSettingsRecord::CopyField(char (&field)[kFieldLength], const char* text, int length)
{
    // Cleared before the null test, so a null text gives an empty field; text must therefore not
    // point into field itself.
    std::memset(field, 0, sizeof(field));
    if (!text)
        return;
    if (length > kTextLength)
        length = kTextLength;
    for (int i = 0; i < length && text[i]; ++i)
        field[i] = text[i];
}

void sNetworkSettingsRecord::SetStatic(const char* address, const char* mask, const char* gateway)
{
    mDHCP = false;
    CopyField(mIPAddress, address);
    CopyField(mSubnetMask, mask);
    CopyField(mGateway, gateway);
}

void sNetworkSettingsRecord::ToMessageBytes(UBYTE (&out)[kMessageSize]) const
{
    out[0] = mDHCP ? 1 : 0;
    // The fields start at bytes 1, 17 and 33, and FromMessageBytes reads the same offsets: change
    // both together.
    NetworkSettingsRecordLocal::PutField(out + 1, mIPAddress);
    NetworkSettingsRecordLocal::PutField(out + 1 + kFieldLength, mSubnetMask);
    NetworkSettingsRecordLocal::PutField(out + 1 + 2 * kFieldLength, mGateway);
}

void sNetworkSettingsRecord::FromMessageBytes(const UBYTE* bytes)
{
    if (bytes[0] != 0) {
        mDHCP = true;
        return;
    }
    mDHCP = false;
    NetworkSettingsRecordLocal::TakeField(mIPAddress, bytes + 1);
    NetworkSettingsRecordLocal::TakeField(mSubnetMask, bytes + 1 + kFieldLength);
    NetworkSettingsRecordLocal::TakeField(mGateway, bytes + 1 + 2 * kFieldLength);
}
