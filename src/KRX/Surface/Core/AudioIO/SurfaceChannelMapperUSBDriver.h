#pragma once
// The transfer hook of the surface channel mapper on the digital-audio board.
// Nothing is framed for the board: a transfer only clears the change marks.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cCorvexStatusManager;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 32;

    cSurfaceChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                   cCorvexStatusManager* status);
    ~cSurfaceChannelMapperUSBDriver() override;

    bool USBSetup() override;
    void UpdateSequenceRAM() {}
    void WriteCoeffRAM(UWORD) {}
    void WriteChannelMap(UWORD) {}

    cSurfaceChannelMapper* GetMapper() const { return mMapper; }
    bool GetPending() const { return mPending; }

private:
    cSurfaceChannelMapper* mMapper;
    bool mPending;
};
