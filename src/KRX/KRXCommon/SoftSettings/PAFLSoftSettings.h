#pragma once
// Settings of the PAFL keys: a channel's PAFL (one of ten PAFL states), the
// combination key that also selects or mixes the channel and may recall a scene,
// and the key that clears every PAFL of one number. Version 2 of their message
// form added the follow-surface flag; version 1 still reads, with the flag false.
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"

class cPAFLSoftSetting : public cChannelBasedSoftSetting
{
public:
    cPAFLSoftSetting(const sChannelStripKey& channel, eRGBLEDColours colour, UBYTE paflNumber, bool followSurface);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    // Channel, PAFL number and flag; the colour is not compared.
    bool operator==(const cSoftSetting& other) const override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD kNoScene = 0xFFFF;

    // Function 6: no scene.
    cPAFLComboSoftSetting(const sChannelStripKey& channel, ePAFLComboType comboType, eRGBLEDColours colour,
                          UBYTE paflNumber, bool followSurface);
    // Function 18: below 500 the key also recalls the scene.
    cPAFLComboSoftSetting(const sChannelStripKey& channel, ePAFLComboType comboType, UWORD sceneNumber,
                          eRGBLEDColours colour, UBYTE paflNumber, bool followSurface);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    // Keeps the source's function: a function-6 key stays one.
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    // Functions 6 and 18 alike; the colour is not compared.
    bool operator==(const cSoftSetting& other) const override;

    ePAFLComboType GetComboType() const { return mComboType; }
    UWORD GetSceneNumber() const { return mSceneNumber; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }

private:
    bool HasScene() const { return mFunction == eSoftFunctionSelMixPAFLScene; }

    ePAFLComboType mComboType;
    UWORD mSceneNumber;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cPAFLClearSoftSetting : public cSoftSetting
{
public:
    cPAFLClearSoftSetting(UBYTE paflNumber, bool followSurface, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};
