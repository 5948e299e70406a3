#pragma once
// The preamps of the 64 expander inputs (eight per card block of the link).
// The preamp code goes to the expander link; the digital trim to the channel
// mapper, which applies it only where an input card sits.
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"

class cChannelMapper;
class cCorvexDriver;
class cNonVolatileStorageManager;

class cStageBoxCorvexAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kInputs = CorvexLayout::kAnalogueInputs;

    cStageBoxCorvexAnalogueInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                       cChannelMapper* mapper);
    ~cStageBoxCorvexAnalogueInputDriver() override;

    // This driver makes no transfers of its own: the link carries its settings.
    bool USBSetup() override { return false; }
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    // After an expander came, went or changed cards: every trim again.
    void CorvexDeviceStatusChanged();
    GAIN GetTrim(UBYTE input) const { return mTrims[input % kInputs]; }

private:
    cCorvexDriver* mLink;
    cChannelMapper* mMapper;
    cAnalogueInput* mInputs[kInputs];
    GAIN mTrims[kInputs];
};
