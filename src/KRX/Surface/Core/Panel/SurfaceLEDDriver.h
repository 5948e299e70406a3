#pragma once
// One plain LED of the panel.
#include "QZNet/Core/LEDObject.h"

class cSwitchLEDUSBDriver;

class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    // Starts dark.
    cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* board, UWORD ledByte, UBYTE mask);
    ~cSurfaceLEDDriver() override;

    void WriteLed(UBYTE value) override;
    // A disabled LED is dark; what was written is shown again when enabled.
    void SetEnabled(bool enabled);

    bool IsOn() const { return mOn; }
    bool IsEnabled() const { return mEnabled; }

private:
    void Show();

    cSwitchLEDUSBDriver* mBoard;
    UWORD mLEDByte;
    UBYTE mMask;
    bool mEnabled;
    bool mOn;
};
