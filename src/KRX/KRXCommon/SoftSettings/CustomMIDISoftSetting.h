#pragma once
// Setting of a custom MIDI key: the bytes sent on press and on release, each
// at most 15 bytes.
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

#include <vector>

class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    static constexpr size_t kMaxStringLength = 15;
    // Sits between the base and the press length in the record; never tested.
    static constexpr UBYTE kRecordMarker = 0x0E;

    // A press string of 16 bytes or more leaves both strings empty; a release
    // string that long leaves the release string empty. Both logged.
    cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release,
                           eRGBLEDColours colour);

    UWORD GetSizeofData() const override;
    UWORD GetSizeofRecord() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cQZNetMessage& message, UWORD& position) const override;
    eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const override;
    bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    const std::vector<UBYTE>& GetPressString() const { return mPress; }
    const std::vector<UBYTE>& GetReleaseString() const { return mRelease; }

private:
    eReadResult TakeString(const cQZNetMessage& message, UWORD& position, std::vector<UBYTE>& bytes);
    bool TakeRecordString(const UBYTE* record, UWORD& position, size_t end, std::vector<UBYTE>& bytes);

    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
