#pragma once
// Setting of a tap tempo key: the global tap tempo, or the left or right tap
// delay of one FX unit.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

class cTapTempoSoftSetting : public cSoftSetting
{
public:
    cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    bool GetGlobal() const { return mGlobal; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    bool GetLeftSide() const { return mLeftSide; }

private:
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
};
