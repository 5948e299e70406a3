/*
 * Latches a layer key on and keeps the press apart from the state, so that pressing a layer
 * already on is still noticed. ReadSwitch sets both; ActionTick reports and then clears the press.
 */
#include "KRX/Surface/Core/Panel/LayerSwitchDriver.h"

cLayerSwitchDriver::cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE switchByte,
                                       UBYTE switchMask, UWORD ledByte, UBYTE ledMask)
    : cSwitchDriver(nullptr, board, switchByte, switchMask, ledByte, ledMask, true, true, false, 0), mPressed(false)
{
    if (name) {
        mAudioObject = new cLayerSwitchNetObject(name, this);
        mAudioObject->TickOnlyWhenMarked();
    }
}

cLayerSwitchDriver::~cLayerSwitchDriver() { DestroyAudioObject(); }

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    // While disabled the key is not read and the last state stands.
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = ReadKey();
    // Only the step from up to down counts, so a held key is one press and a release changes
    // nothing but the previous reading.
    if (pressed && !mPreviousReading) {
        mPressed = true;
        if (!mState) {
            mState = true;
            UpdateLED();
        }
    }
    mPreviousReading = pressed;
    return mState ? 1 : 0;
}

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver), mLayerDriver(driver)
{
}

void cLayerSwitchNetObject::ActionTick()
{
    if (mFirstTick) {
        mFirstTick = false;
        // The starting state is taken without a report. A press caught here keeps its flag for the
        // next tick.
        mValue = mLayerDriver->ReadSwitch();
        return;
    }
    const UBYTE value = mLayerDriver->ReadSwitch();
    if (value == mValue && !mLayerDriver->SwitchPressed())
        return;
    mValue = value;
    InformValue();
    mLayerDriver->ClearSwitchPressed();
}
