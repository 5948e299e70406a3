#pragma once
// The 32 preamps of the surface's own expander link. The preamp code goes to
// the link; the digital trim to the surface channel mapper, which applies it
// only where an analogue input card sits.
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"

class cCorvexDriver;
class cNonVolatileStorageManager;

class cSurfaceCorvexAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kInputs = cSurfaceChannelMapper::kCorvexInputs;

    cSurfaceCorvexAnalogueInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper* mapper);
    ~cSurfaceCorvexAnalogueInputDriver() override;

    // The link carries these settings: no transfers of its own.
    bool USBSetup() override { return false; }
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    // After the mapper's own: the expander's cards changed, every trim again.
    void CorvexDeviceStatusChanged();
    GAIN GetTrim(UBYTE input) const { return mTrims[input % kInputs]; }

private:
    cCorvexDriver* mLink;
    cSurfaceChannelMapper* mMapper;
    cAnalogueInput* mInputs[kInputs];
    GAIN mTrims[kInputs];
};
