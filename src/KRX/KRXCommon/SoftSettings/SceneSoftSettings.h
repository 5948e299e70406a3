/*
 * Declares three settings built on cSoftSetting, each with one value of its own that is set by the
 * constructor, replaced by a message or record read, and otherwise only handed out through a
 * getter. Each overrides both size getters, since its value lengthens the message and the record.
 */
#pragma once
// Settings of the scene keys: recall one scene, step the scene selection (next
// or previous), and go to the selected scene.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    // A count and not the highest number: the last scene is 499.
    static constexpr UWORD kNumberOfScenes = 500;

    // Scene 500 or above is logged and still made.
    cSceneRecallSoftSetting(UWORD sceneNumber, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    // Can fail part of the way. Function and colour may already be replaced while the scene number
    // is still the old one, so the object should be used only after eReadComplete.
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD GetSceneNumber() const { return mSceneNumber; }

private:
    UWORD mSceneNumber;
};

class cSceneGoSoftSetting : public cSoftSetting
{
public:
    cSceneGoSoftSetting(bool go, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    bool GetGo() const { return mGo; }

private:
    // Part of equality, so two go keys that differ only in this flag are different settings.
    bool mGo;
};

class cSceneSelectSoftSetting : public cSoftSetting
{
public:
    cSceneSelectSoftSetting(eSceneSelectMode mode, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    eSceneSelectMode GetSelectMode() const { return mSelectMode; }

private:
    // Travels as one byte in messages and records, so a new mode must fit in 0 to 255.
    eSceneSelectMode mSelectMode;
};
