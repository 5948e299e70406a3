#pragma once
// The preamps behind an expander link, for the rack's and the surface's
// links alike: the preamp code, pad and phantom power go to the link, the
// digital trim to the unit's channel mapper through ApplyTrim.
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"

class cCorvexDriver;
class cNonVolatileStorageManager;

class cCorvexAnalogueInputDriverBase : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kMaxInputs = CorvexLayout::kAnalogueInputs;

    ~cCorvexAnalogueInputDriverBase() override;

    // The link carries these settings: no transfers of its own.
    bool USBSetup() override { return false; }
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    GAIN GetTrim(UBYTE input) const { return mTrims[input % mInputCount]; }
    UBYTE GetInputCount() const { return mInputCount; }

protected:
    cCorvexAnalogueInputDriverBase(cCorvexDriver* link, UBYTE inputs);
    // Called by the derived constructor once ApplyTrim can run: each input
    // applies its stored values as it is built.
    void CreateInputs(cNonVolatileStorageManager& storage, const char* nameFormat);
    virtual void ApplyTrim(UBYTE input, GAIN trim) = 0;

    cCorvexDriver* mLink;
    UBYTE mInputCount;
    cAnalogueInput* mInputs[kMaxInputs];
    GAIN mTrims[kMaxInputs];
};
