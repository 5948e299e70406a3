/*
 * Shows one masked LED bit on the board. A write is remembered in mOn even while disabled, and
 * Show lights the LED only when it is both on and enabled, so enabling restores the last write.
 */
#include "KRX/Surface/Core/Panel/SurfaceLEDDriver.h"

#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* board, UWORD ledByte, UBYTE mask)
    : cLEDBaseDriver(name), mBoard(board), mLEDByte(ledByte), mMask(mask), mEnabled(true), mOn(false)
{
    Show();
}

cSurfaceLEDDriver::~cSurfaceLEDDriver() { DestroyAudioObject(); }

void cSurfaceLEDDriver::Show()
{
    if (mBoard)
        mBoard->SetLedValue(mLEDByte, mMask, mOn && mEnabled);
}

void cSurfaceLEDDriver::WriteLed(UBYTE value)
{
    mOn = value != 0;
    if (mEnabled)
        Show();
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    Show();
}
