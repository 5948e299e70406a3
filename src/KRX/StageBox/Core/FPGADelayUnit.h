#pragma once
// The FPGA delay unit: 192 delay channels, inputs 0 to 127 on channels 0 to 127
// and mix n on channel 128 + n.
#include "Common/Qt/QZTypes.h"

class cUSBDriverFDSP;

class cFPGADelayUnit
{
public:
    static constexpr int kChannels = 192;
    // Address given for a channel past the last.
    static constexpr UWORD kInvalidAddress = 256;

    explicit cFPGADelayUnit(cUSBDriverFDSP* transport);

    void StartSDRAMInitSequence();
    UWORD GetChannelAddress(UBYTE channel) const;
    // Longest delay, in samples, at a delay-unit address.
    static ULONG GetMaximumDelay(UWORD address);
    void WriteDelayAmount(UWORD channel, ULONG samples);
    void USBStart();

private:
    cUSBDriverFDSP* mTransport;
    int mNumberOfChannels;
};
