#pragma once
// The preamps of the rack's 64 local microphone inputs. Each input is a
// cAnalogueInput; a gain becomes the preamp step written to the rack's board
// and a digital trim the channel mapper applies. Changes are collected per
// block of eight inputs and go out in the next transfer.
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"

class cChannelMapper;
class cNonVolatileStorageManager;

class cStageBoxMicPreDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kInputs = 64;
    static constexpr UBYTE kBlocks = kInputs / 8;
    static constexpr UBYTE kEnablePin = 11;

    cStageBoxMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage, cChannelMapper* mapper);
    ~cStageBoxMicPreDriver() override;

    bool USBSetup() override;
    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;

    UBYTE GetPreampCode(UBYTE input) const { return mCodes[input % kInputs]; }
    GAIN GetTrim(UBYTE input) const { return mTrims[input % kInputs]; }
    UBYTE GetPadPhantomByte(UBYTE index) const { return mPadPhantom[index % (kInputs / 4)]; }
    bool IsBlockChanged(UBYTE block) const { return mBlockChanged[block % kBlocks]; }
    bool IsAnyChanged() const { return mAnyChanged; }

private:
    void SetBit(UBYTE input, int bit, bool on);
    void MarkChanged(UBYTE input);

    cChannelMapper* mMapper;
    cAnalogueInput* mInputs[kInputs];
    UBYTE mCodes[kInputs];
    GAIN mTrims[kInputs];
    UBYTE mPadPhantom[kInputs / 4];
    bool mBlockChanged[kBlocks];
    bool mAnyChanged;
};
