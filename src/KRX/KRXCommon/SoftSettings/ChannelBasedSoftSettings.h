#pragma once
// Settings of keys that act on one channel strip: on, mute, select, mix, talkback
// and mute group keys (channel-based), level keys (adding a level range) and send
// level keys (adding the mix that receives the send). Levels are wire gain
// words: 0 is off, 0x8000 is 0 dB, 256 steps per dB.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    // Function 21 or 22 on anything but a mute group (DCA 24 to 31) is logged
    // and still made.
    cChannelBasedSoftSetting(eSoftFunction function, const sChannelStripKey& channel, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    const sChannelStripKey& GetChannel() const { return mChannel; }

protected:
    // A strip key of the message form: type 9 is read as 8 (Main).
    static eReadResult TakeStripKey(const cQZNetMessage& message, UWORD& position, sChannelStripKey& key);
    static void PutStripKey(cQZNetMessage& message, UWORD& position, const sChannelStripKey& key);

    sChannelStripKey mChannel;
};

class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    cLevelSoftSetting(eSoftFunction function, const sChannelStripKey& channel, UWORD minimum, UWORD maximum,
                      eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD GetMinimumLevel() const { return mMinimumLevel; }
    UWORD GetMaximumLevel() const { return mMaximumLevel; }

protected:
    UWORD mMinimumLevel;
    UWORD mMaximumLevel;
};

class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    cSendLevelSoftSetting(eSoftFunction function, const sChannelStripKey& source, const sChannelStripKey& destination,
                          UWORD minimum, UWORD maximum, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    const sChannelStripKey& GetDestination() const { return mDestination; }

private:
    sChannelStripKey mDestination;
};
