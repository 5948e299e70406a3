#pragma once
// A key with no function. Also what a function code that no class serves reads
// as: the code is kept, the four message bytes or two record bytes consumed.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

class cUnusedSoftSetting : public cSoftSetting
{
public:
    explicit cUnusedSoftSetting(eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
};
