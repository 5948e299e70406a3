#pragma once
// The preamps of the 64 expander inputs (eight per card block of the link).
// The preamp code goes to the expander link; the digital trim to the channel
// mapper, which applies it only where an input card sits.
#include "KRX/KRXCommon/Expanders/CorvexAnalogueInputDriverBase.h"

class cChannelMapper;

class cStageBoxCorvexAnalogueInputDriver : public cCorvexAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kInputs = CorvexLayout::kAnalogueInputs;

    cStageBoxCorvexAnalogueInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage,
                                       cChannelMapper* mapper);

    // After an expander came, went or changed cards: every trim again.
    void CorvexDeviceStatusChanged();

protected:
    void ApplyTrim(UBYTE input, GAIN trim) override;

private:
    cChannelMapper* mMapper;
};
