#pragma once
// The 32 preamps of the surface's own expander link. The preamp code goes to
// the link; the digital trim to the surface channel mapper, which applies it
// only where an analogue input card sits.
#include "KRX/KRXCommon/Expanders/CorvexAnalogueInputDriverBase.h"

class cSurfaceChannelMapper;

class cSurfaceCorvexAnalogueInputDriver : public cCorvexAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kInputs = 32;

    cSurfaceCorvexAnalogueInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper* mapper);

    // After the mapper's own: the expander's cards changed, every trim again.
    void CorvexDeviceStatusChanged();

protected:
    void ApplyTrim(UBYTE input, GAIN trim) override;

private:
    cSurfaceChannelMapper* mMapper;
};
