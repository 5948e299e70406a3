/*
 * Gives the two addresses their fixed values, 0 and 1, and logs both as text during construction.
 * The static formatter writes into the caller's buffer, so one buffer serves both addresses in
 * turn.
 */
#include "KRX/Surface/Core/Hardware/SurfaceMacAddressManager.h"

#include "Common/Qt/EventLogger.h"

#include <cstdio>

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager* manager)
    : cUSBDriverBase(manager), mGigaVekMacAddress(0), mExpanderMacAddressBase(1)
{
    char address[kTextSize];
    char text[64];
    // Without a logger nothing is formatted, but the addresses are still set.
    if (cEventLogger* logger = cEventLogger::Instance()) {
        FormatMacAddress(mGigaVekMacAddress, address, sizeof(address));
        std::snprintf(text, sizeof(text), "GigaVek MAC Address: %s", address);
        logger->EventLoggerReportEvent(text);
        FormatMacAddress(mExpanderMacAddressBase, address, sizeof(address));
        std::snprintf(text, sizeof(text), "Zv MAC Address Base: %s", address);
        logger->EventLoggerReportEvent(text);
    }
}

void cSurfaceMacAddressManager::FormatMacAddress(uint64_t address, char* buffer, size_t size)
{
    // Each shift brings one byte down and the mask drops the rest, so 1 prints as
    // 00:00:00:00:00:01 and bits above the 48th are ignored.
    std::snprintf(buffer, size, "%02X:%02X:%02X:%02X:%02X:%02X", unsigned((address >> 40) & 0xFF),
                  unsigned((address >> 32) & 0xFF), unsigned((address >> 24) & 0xFF), unsigned((address >> 16) & 0xFF),
                  unsigned((address >> 8) & 0xFF), unsigned(address & 0xFF));
}
