#pragma once
// The delay of one side of a PAFL bus, on a monitor DSP core: two DSP delay
// stages of at most 8191 samples each, and a gain word that mutes the bus
// while the delay changes.
#include "KRX/StageBox/Core/Processing/DelayDriver.h"

class cDSPM5637x;

class cPFLDelayDriver : public cDelayDriver
{
public:
    static constexpr ULONG kMuteGainAddress = 0x8AA;
    static constexpr ULONG kDelayStageAddress = 0x1050;
    static constexpr UWORD kMaxStageDelay = 8190;

    // `side` 0 is left, 1 right; the core may be absent, and then nothing is written.
    cPFLDelayDriver(const char* name, UBYTE side, cDSPM5637x* core, cNonVolatileStorageManager& storage,
                    bool loadDefaults = false);
    ~cPFLDelayDriver() override;

    void MuteDelay(SWORD gain) override;
    void UnMuteDelay() override;
    void SetDelay(UWORD samples) override;

private:
    UWORD mSecondStage;
    cDSPM5637x* mCore;
};
