#pragma once
// Holds the surface's network MAC addresses: the GigaVek link's own address
// and the base address handed to the expander link. The editor has no board to
// read them from, so they keep their fixed values; both are reported to the
// event log at start.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <cstddef>

class cSurfaceMacAddressManager : public cUSBDriverBase
{
public:
    static constexpr size_t kTextSize = 18; // "00:00:00:00:00:00" and its terminator

    explicit cSurfaceMacAddressManager(cUSBManager* manager);

    bool USBSetup() override { return false; }

    uint64_t GetGigaVekMacAddress() const { return mGigaVekMacAddress; }
    uint64_t GetExpanderMacAddressBase() const { return mExpanderMacAddressBase; }
    // The 48-bit address as six hex pairs, most significant byte first.
    static void FormatMacAddress(uint64_t address, char* buffer, size_t size);

private:
    uint64_t mGigaVekMacAddress;
    uint64_t mExpanderMacAddressBase;
};
