#pragma once
// Encoder and decoder of the daisy-chained device link: up to five devices each
// take a command block from one outgoing frame and answer with a status block
// in the returned frame; one device can carry eight 2-bit output meters.
#include "KRX/KRXCommon/LinkFrame/CLinkDev.h"

class cNolbaLink
{
public:
    static constexpr UBYTE kMaxDevices = 5;
    static constexpr UBYTE kMeters = 8;
    // The longest frame: five of the largest command blocks plus the two lead bytes.
    static constexpr int kMaxFrameLength = kMaxDevices * 12 + 2;

    cNolbaLink(UBYTE firstByte, UBYTE channelBlockNumber);

    UBYTE GetChannelBlockNumber() const { return mChannelBlockNumber; }
    UBYTE GetNumberOfDevices() const { return mNumberOfDevices; }
    UBYTE GetMeterDeviceIndex() const { return mMeterDevice; }
    const sCLinkDev& GetDevice(UBYTE index) const { return mDevices[index < kMaxDevices ? index : 0]; }
    UBYTE GetMeterLevel(UBYTE meter) const { return meter < kMeters ? mMeterLevels[meter] : 0; }

    void SetOutputExpanderMeter(UBYTE meter, SWORD level);
    // Builds the outgoing frame (at most kMaxFrameLength bytes) and returns its length.
    UBYTE NolbaLinkTxRx(UBYTE* frame);
    // Reads a returned frame of `length` bytes. Nothing is read past that length.
    void ExtractNolbaLinkData(UBYTE* frame, UBYTE length);

    // 2-bit level code of a gain in 1/256 dB.
    static UBYTE MeterLevelCode(SWORD level);
    // Command and reply block sizes of a device code; 0 for an unknown code.
    static UBYTE CommandBlockSize(UBYTE code);
    static UBYTE ReplyBlockSize(UBYTE code);

private:
    void PackMeters(int group);
    void EmptyFrom(UBYTE index);

    UBYTE mFirstByte;
    UBYTE mNumberOfDevices;
    sCLinkDev mDevices[kMaxDevices];
    UBYTE mMeterDevice;
    UBYTE mChannelBlockNumber;
    UBYTE mMeterLevels[kMeters];
};
