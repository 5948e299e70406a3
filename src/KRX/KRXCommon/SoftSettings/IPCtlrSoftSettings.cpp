/*
 * Converts two kinds of key setting to and from network messages and BBSRAM records: one with a
 * layer number and one with nothing beyond the base data. Both leave the base part to cSoftSetting
 * and put a version byte behind it in messages. The layer follows as a single byte, and is touched
 * only after the base part has succeeded.
 */
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"

cIPCtlrLayerSoftSetting::cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour)
    : cSoftSetting(function, colour), mLayer(layer)
{
}

// Base and version take 4 bytes and the layer 1; the record has 2 base bytes and the layer.
UWORD cIPCtlrLayerSoftSetting::GetSizeofData() const { return 5; }
UWORD cIPCtlrLayerSoftSetting::GetSizeofRecord() const { return 3; }

cSoftSetting* cIPCtlrLayerSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLayerSoftSetting(mFunction, mLayer, mLEDColour);
}

void cIPCtlrLayerSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUBYTE(message, position, mLayer);
}

cSoftSetting::eReadResult cIPCtlrLayerSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    const eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    if (result != eReadComplete)
        return result;
    // A message that ends right after the version is reported as truncated.
    return TakeUBYTE(message, position, mLayer) ? eReadComplete : eReadTruncated;
}

void cIPCtlrLayerSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // The layer is written only behind a base part that was written, so a refused record gets no
    // stray byte.
    if (WriteBaseDataToBBSRAM(record, position, size))
        record[position++] = mLayer;
}

bool cIPCtlrLayerSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    mLayer = record[position++];
    return true;
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting& other) const
{
    // Null for a setting of an unrelated class, which makes the result false before mLayer is
    // read.
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&other);
    return layer && cSoftSetting::operator==(other) && mLayer == layer->mLayer;
}

cIPCtlrLCDViewSoftSetting::cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour)
    : cSoftSetting(function, colour)
{
}

UWORD cIPCtlrLCDViewSoftSetting::GetSizeofData() const { return 4; }

cSoftSetting* cIPCtlrLCDViewSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLCDViewSoftSetting(mFunction, mLEDColour);
}

void cIPCtlrLCDViewSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    // The version is sent although no field follows it, and it is the fourth byte counted by
    // GetSizeofData.
    PackBaseAndVersion(message, position, 1);
}

cSoftSetting::eReadResult cIPCtlrLCDViewSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    return UnpackBaseAndVersion(message, position, version, 1);
}

void cIPCtlrLCDViewSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // The result can be dropped because nothing has to be written behind the base data.
    WriteBaseDataToBBSRAM(record, position, size);
}

bool cIPCtlrLCDViewSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    return ReadBaseDataFromBBSRAM(record, position, size);
}
