/*
 * Declares two key settings that plug into the virtual size, copy, message and record calls of
 * cSoftSetting. One adds a layer number to the base's function and colour; the other adds no
 * field, so function and colour are all that tells two of its objects apart.
 */
#pragma once
// The two functions only the network remote controllers' keys carry: a key
// that selects a layer, and a key that switches the LCD view.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

class cIPCtlrLayerSoftSetting : public cSoftSetting
{
public:
    cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE GetLayer() const { return mLayer; }

private:
    // State beyond function and colour, so the record length and equality are overridden in this
    // class.
    UBYTE mLayer;
};

class cIPCtlrLCDViewSoftSetting : public cSoftSetting
{
public:
    cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour);

    // The record length is inherited and stays at the base's 2 bytes; a field added here would
    // need its own GetSizeofRecord and operator==.
    UWORD GetSizeofData() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
};
