/*
 * Carries only the base data and one version byte, since an unassigned key has no fields of its
 * own. The factories also fall back on it for codes they do not serve.
 */
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

cUnusedSoftSetting::cUnusedSoftSetting(eRGBLEDColours colour) : cSoftSetting(eSoftFunctionUnused, colour) {}

// Must match kMinimumMessageSize, by which the factory judges whether a block of settings can fit.
UWORD cUnusedSoftSetting::GetSizeofData() const { return 4; }

cSoftSetting* cUnusedSoftSetting::CreateNewCopy() const { return new cUnusedSoftSetting(mLEDColour); }

void cUnusedSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
}

cSoftSetting::eReadResult cUnusedSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    return UnpackBaseAndVersion(message, position, version, 1);
}

void cUnusedSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(record, position, size);
}

bool cUnusedSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    // Another code is only logged and the read still succeeds; FromStoredRecord looks for that
    // kept code afterwards.
    CheckFunction(eSoftFunctionUnused);
    return true;
}
