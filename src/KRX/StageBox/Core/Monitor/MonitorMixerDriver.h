#pragma once
// Writes the monitor outputs' levels into the monitor DSP cores: wedge and
// IEM gains on core 0, the PFL trim of PAFL n on core n. Owns the monitor mixer.
#include "Common/Qt/QZTypes.h"

class cDSPM5637x;
class cMonitorMixer;
class cDCALevelsAndMutes;
class cNonVolatileStorageManager;

class cMonitorMixerDriver
{
public:
    static constexpr ULONG kWedgeGainAddress = 0x8AE;
    static constexpr ULONG kIEMGainAddress = 0x8AF;
    static constexpr ULONG kPFLTrimAddress = 0x8AD;
    // Gains below this are silence; the DSP adds the 24.08 dB taken off above it.
    static constexpr GAIN kLowestGain = -26603;
    static constexpr GAIN kHeadroom = 6164;

    // Either core may be absent; nothing is then written to it.
    cMonitorMixerDriver(cDSPM5637x* core0, cDSPM5637x* core1, cNonVolatileStorageManager& storage,
                        cDCALevelsAndMutes* dca);
    ~cMonitorMixerDriver();

    void SetWedgeGain(GAIN gain);
    void SetIEMGain(GAIN gain);
    void SetPFLTrimAtten(UBYTE paflNumber, GAIN gain);

    cMonitorMixer* GetMonitorMixer() const { return mMixer; }

private:
    void WriteOutputGain(ULONG address, GAIN gain);

    cDSPM5637x* mCore0;
    cDSPM5637x* mCore1;
    cMonitorMixer* mMixer;

    cMonitorMixerDriver(const cMonitorMixerDriver&) = delete;
    cMonitorMixerDriver& operator=(const cMonitorMixerDriver&) = delete;
};
