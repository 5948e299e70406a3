#pragma once
// The surface's eight local microphone preamps on the digital-audio board:
// their gain codes, pad and phantom bits and the sample-rate converter switches
// of the local AES inputs and outputs. Each gain's digital trim goes to the
// surface channel mapper.
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;
class cSurfaceDigitalSampleRateController;

class cSurfaceMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kInputs = 8;
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kEnablePortPin = 13;
    // Bits of the SRC control byte: set = that converter off.
    static constexpr UBYTE kAESInASRCOff = 0x01;
    static constexpr UBYTE kAESInBSRCOff = 0x02;
    static constexpr UBYTE kAESOutSRCOff = 0x04;
    static constexpr UBYTE kPadsOnPhantomOff = 0xAA;

    cSurfaceMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper);
    ~cSurfaceMicPreDriver() override;

    bool USBSetup() override;
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    void EnableAESInASRC(bool on) { SetSRCBit(kAESInASRCOff, on); }
    void EnableAESInBSRC(bool on) { SetSRCBit(kAESInBSRCOff, on); }
    void EnableAESOutSRC(bool on) { SetSRCBit(kAESOutSRCOff, on); }

    UBYTE GetSRCControl() const { return mSRCControl; }
    UBYTE GetGainCode(UBYTE input) const { return mGainCodes[input % kInputs]; }
    UBYTE GetPadPhantomByte(UBYTE index) const { return mPadPhantom[index % 2]; }
    GAIN GetTrim(UBYTE input) const { return mTrims[input % kInputs]; }
    bool GetChangePending() const { return mChangePending; }
    cSurfaceDigitalSampleRateController* GetSRCBypassController() const { return mSRCBypass; }

private:
    void SetSRCBit(UBYTE bit, bool converterOn);
    void SetPadPhantomBit(UBYTE input, int bit, bool on);

    UBYTE mSRCControl;
    UBYTE mGainCodes[kInputs];
    UBYTE mPadPhantom[2];
    GAIN mTrims[kInputs];
    bool mChangePending;
    cSurfaceChannelMapper* mMapper;
    cAnalogueInput* mInputs[kInputs];
    cSurfaceDigitalSampleRateController* mSRCBypass;
};
