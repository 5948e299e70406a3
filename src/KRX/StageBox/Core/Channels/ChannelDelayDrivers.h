#pragma once
// The delay drivers of the input and mix channels: a channel's delay line on
// the FPGA delay unit (inputs 0 to 127, mixes 128 to 191). Muting is left to
// the delay unit itself, so the mute operations do nothing.
#include "KRX/StageBox/Core/Processing/DelayDriver.h"

class cFPGADelayUnit;

class cChannelDelayDriver : public cDelayDriver
{
public:
    void MuteDelay(SWORD) override {}
    void UnMuteDelay() override {}
    // Nothing is written without a delay unit.
    void SetDelay(UWORD amount) override;

protected:
    cChannelDelayDriver(const char* name, ULONG number, cFPGADelayUnit* unit, UBYTE line,
                        cNonVolatileStorageManager& storage, bool forceDefaults, UWORD firstLine);

private:
    cFPGADelayUnit* mUnit;
    UWORD mLine;
};

class cInputDelayDriver : public cChannelDelayDriver
{
public:
    cInputDelayDriver(const char* name, ULONG number, cFPGADelayUnit* unit, UBYTE line,
                      cNonVolatileStorageManager& storage)
        : cChannelDelayDriver(name, number, unit, line, storage, false, 0)
    {
    }
};

class cMixDelayDriver : public cChannelDelayDriver
{
public:
    static constexpr UWORD kFirstMixLine = 128;

    cMixDelayDriver(const char* name, ULONG number, cFPGADelayUnit* unit, UBYTE line, cNonVolatileStorageManager& storage,
                    bool forceDefaults)
        : cChannelDelayDriver(name, number, unit, line, storage, forceDefaults, kFirstMixLine)
    {
    }
};
