/*
 * Shows one colour in a nibble of a board LED byte. Writes are remembered in mColour even while
 * disabled.
 */
#include "KRX/Surface/Core/Panel/SurfaceRGBLEDDriver.h"

#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver* board, UWORD ledByte,
                                           bool highNibble)
    : cLEDBaseDriver(name), mBoard(board), mLEDByte(ledByte), mHighNibble(highNibble), mEnabled(true), mColour(0)
{
    Show(0);
}

cSurfaceRGBLEDDriver::~cSurfaceRGBLEDDriver() { DestroyAudioObject(); }

void cSurfaceRGBLEDDriver::Show(UBYTE colour)
{
    if (mBoard)
        mBoard->SetRGBLEDValue(mLEDByte, mHighNibble, static_cast<eRGBLEDColours>(colour));
}

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = colour;
    if (mEnabled)
        Show(colour);
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Colour 0 is sent directly and mColour is left alone, so enabling again brings back the last
    // colour written.
    Show(enabled ? mColour : 0);
}
