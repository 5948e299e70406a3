#pragma once
// The hardware side of "Channel Mapper": a USB driver that owns the mapper and,
// in each transfer cycle, takes the coefficients and channel-map records that
// changed since the last one. No router hardware exists here, so the write
// hooks are empty and only the change flags are consumed.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cAudioCoreRouting;
class cChannelMapper;
class cExpanderCardStatus;
class cNonVolatileStorageManager;

class cChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 32;

    cChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage, cAudioCoreRouting* audioCore,
                            cExpanderCardStatus* expanderStatus);
    ~cChannelMapperUSBDriver() override;

    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    bool USBSetup() override;

    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD) {}
    void WriteChannelMap(UWORD) {}
    static void UpdateSequenceRAMStart(UWORD& count) { count = UWORD(count + 254); }
    static void UpdateSequenceRAMMiddle(UWORD& count) { count = UWORD(count + 256); }
    static void UpdateSequenceRAMEnd(UWORD n, UWORD& count)
    {
        if (n / 2 != 0)
            count = UWORD(count + n / 2);
    }

    cChannelMapper* GetChannelMapper() const { return mChannelMapper; }
    bool IsFirstCycle() const { return mFirstCycle; }

private:
    cChannelMapper* mChannelMapper;
    bool mFirstCycle;
};
