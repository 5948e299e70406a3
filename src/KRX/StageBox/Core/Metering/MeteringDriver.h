#pragma once
// Reads every meter of the rack once per USB transfer cycle: 27 frames of the
// FPGA processors' meters, then one block of the monitor and FX DSP cores'
// meters, into a store of raw 24-bit levels. Its net object sends the store,
// converted to dB, on every tick.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cMeteringSources;

class cMeteringDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 17;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr int kStoreWords = 2172;

    // The FPGA frames: 2 header bytes, then 64 records of 6 bytes whose bytes
    // 3 to 5 hold the level, big-endian.
    static constexpr int kFPGAFrames = 27;
    static constexpr int kRecordsPerFrame = 64;
    static constexpr int kRecordLength = 6;
    static constexpr int kFPGAFrameLength = 2 + kRecordsPerFrame * kRecordLength;

    // The DSP block: ten sections of 88 host-order words, monitor cores 0 and
    // 1 first, then FX cores 0 to 7.
    static constexpr int kDSPSections = 10;
    static constexpr int kDSPSectionWords = 88;
    static constexpr int kDSPBlockWords = kDSPSections * kDSPSectionWords;

    // Where the store keeps each kind of meter.
    static constexpr int kMonitorMeterBase = 1728;
    static constexpr int kRTABase = 1760;
    static constexpr int kRTAWords = 62;
    static constexpr int kFXMeterBase = 1884;
    static constexpr int kFXOutputBase = 2012;
    static constexpr int kFXOutputWords = 20;

    cMeteringDriver(const char* name, cUSBManager* manager);
    ~cMeteringDriver() override;

    // True once after each kick.
    bool USBSetup() override;
    // Reads the frames and the DSP block into the store.
    void USBReturn() override;

    // Decodes `count` records of one FPGA frame.
    static void ExtractFDSPMeterData(const UBYTE* frame, ULONG* out, int count);
    // Spreads one DSP block over the store.
    void ExtractDSPMeterData(const ULONG* block);

    // Kept for the transfer cycle's shape: the meters need no bank switch or
    // separate requests.
    void ToggleProcessingBank() {}
    void GetInputProcesingMeters() {}
    void GetMixProcesingMeters() {}
    void GetDSPMeters() {}

    const ULONG* GetStore() const { return mStore; }
    ULONG* GetStore() { return mStore; }
    cMeteringSources* GetMeteringSources() const { return mSources; }

private:
    ULONG mStore[kStoreWords];
    cMeteringSources* mSources;
};
