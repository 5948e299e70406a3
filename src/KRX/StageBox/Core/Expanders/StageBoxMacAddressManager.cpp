#include "KRX/StageBox/Core/Expanders/StageBoxMacAddressManager.h"

#include "Common/Qt/DebugTrace.h"

#include <cstdio>

namespace StageBoxMacAddressManagerText {
void Print(const char* format, cMacAddress mac)
{
    char text[24];
    snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", UBYTE(mac >> 40), UBYTE(mac >> 32),
             UBYTE(mac >> 24), UBYTE(mac >> 16), UBYTE(mac >> 8), UBYTE(mac));
    QZ_EVENT(format, text);
}
} // namespace StageBoxMacAddressManagerText

// The addresses are not read from the board (no device is opened), so the
// link's base stays at 1, which keeps its derived addresses distinct.
cStageBoxMacAddressManager::cStageBoxMacAddressManager(cUSBManager* /*manager*/)
    : cUSBDriverBase(nullptr), mGigaVekMac(0), mCorvexMacBase(1)
{
    StageBoxMacAddressManagerText::Print("GigaVek MAC Address: %s", mGigaVekMac);
    StageBoxMacAddressManagerText::Print("Zv MAC Address Base: %s", mCorvexMacBase);
}
