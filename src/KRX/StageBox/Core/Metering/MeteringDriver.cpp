/*
 * Fills the meter store in one pass per kick: USBSetup consumes the kick flag, and USBReturn reads
 * the FPGA frames in order and then the DSP block. The order of the reads alone decides which
 * store words a frame fills. cMeteringSources reads the same store when it builds its blocks.
 */
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"

#include <cstring>

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager* manager) : cUSBDriverBase(manager), mSources(nullptr)
{
    std::memset(mStore, 0, sizeof(mStore));
    mSources = new cMeteringSources(name, this, manager);
    AddDriver(kDriverId, kKickPeriod);
}

cMeteringDriver::~cMeteringDriver()
{
    RemoveDriver();
    delete mSources;
}

bool cMeteringDriver::USBSetup()
{
    if (!mKick)
        return false;
    mKick = false;
    return true;
}

void cMeteringDriver::ExtractFDSPMeterData(const UBYTE* frame, ULONG* out, int count)
{
    // Starts past the 2 header bytes; level bytes 0x12, 0x34, 0x56 give 0x123456.
    const UBYTE* record = frame + 2;
    for (int i = 0; i < count; ++i, record += kRecordLength)
        out[i] = (ULONG(record[3]) << 16) | (ULONG(record[4]) << 8) | ULONG(record[5]);
}

void cMeteringDriver::ExtractDSPMeterData(const ULONG* block)
{
    for (int section = 0; section < kDSPSections; ++section) {
        const ULONG* words = block + section * kDSPSectionWords;
        if (section < 2) {
            // Monitor core 1 puts its 16 meters at word 1744 and its 62 RTA words at 1822.
            std::memcpy(mStore + kMonitorMeterBase + 16 * section, words, 16 * sizeof(ULONG));
            std::memcpy(mStore + kRTABase + kRTAWords * section, words + 16, kRTAWords * sizeof(ULONG));
        } else {
            const int core = section - 2;
            // Section 9 is FX core 7: its meters start at 1996, and its 20 outputs start at 2152
            // and end exactly at the store's 2172 words.
            std::memcpy(mStore + kFXMeterBase + 16 * core, words, 16 * sizeof(ULONG));
            std::memcpy(mStore + kFXOutputBase + kFXOutputWords * core, words + 16, kFXOutputWords * sizeof(ULONG));
        }
    }
}

void cMeteringDriver::USBReturn()
{
    // A read that fails leaves the meters of that frame and all later ones as
    // they were: stale levels are better than levels of another meter.
    UBYTE frame[kFPGAFrameLength];
    for (int f = 0; f < kFPGAFrames; ++f) {
        if (!ReadFrame(kDriverId, frame, kFPGAFrameLength)) {
            if (mDeviceFile)
                QZ_ERROR("Metering - Error Rx File");
            return;
        }
        // The last frame, 26, fills words 1664 to 1727, just below the monitor meters.
        ExtractFDSPMeterData(frame, mStore + f * kRecordsPerFrame, kRecordsPerFrame);
    }
    ULONG block[kDSPBlockWords];
    if (!ReadFrame(kDriverId, reinterpret_cast<UBYTE*>(block), sizeof(block))) {
        if (mDeviceFile)
            QZ_ERROR("Metering - Error Rx File");
        return;
    }
    ExtractDSPMeterData(block);
}
