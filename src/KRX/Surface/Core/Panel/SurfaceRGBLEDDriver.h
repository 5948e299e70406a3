#pragma once
// One RGB LED of the panel: a colour in one nibble of an LED byte.
#include "KRX/KRXCommon/Names/RGBLEDColours.h"
#include "QZNet/Core/LEDObject.h"

class cSwitchLEDUSBDriver;

class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    // Starts dark.
    cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver* board, UWORD ledByte, bool highNibble);
    ~cSurfaceRGBLEDDriver() override;

    // The value is the colour.
    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);

    UBYTE GetColour() const { return mColour; }

private:
    void Show(UBYTE colour);

    cSwitchLEDUSBDriver* mBoard;
    UWORD mLEDByte;
    bool mHighNibble;
    bool mEnabled;
    UBYTE mColour;
};
