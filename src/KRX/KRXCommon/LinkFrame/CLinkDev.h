#pragma once
// One device entry of a rack link frame: the device code (255 = no device),
// six data bytes and one further byte. The status bytes of a device's reply
// are kept in data bytes 1-3, its meter bytes in 4 and 5.
#include "Common/Qt/QZTypes.h"

struct sCLinkDev {
    static constexpr UBYTE kNoDevice = 255;

    sCLinkDev() : mDeviceCode(kNoDevice), mData{0, 0, 0, 0, 0, 0}, mSpare(0) {}

    // Entry byte n (0 = the code, 1-6 data, 7 the further byte).
    UBYTE GetByte(int n) const { return n == 0 ? mDeviceCode : n == 7 ? mSpare : mData[n - 1]; }

    UBYTE mDeviceCode;
    UBYTE mData[6];
    UBYTE mSpare;
};
static_assert(sizeof(sCLinkDev) == 8, "a link device entry is 8 bytes");
