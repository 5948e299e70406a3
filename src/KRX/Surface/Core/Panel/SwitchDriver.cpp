#include "KRX/Surface/Core/Panel/SwitchDriver.h"

#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KTS-Standards/ValueEncodings.h"

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE switchByte, UBYTE switchMask,
                             UWORD ledByte, UBYTE ledMask, bool toggle, bool keepOn, bool ledInverted, UBYTE hold)
    : cSwitchBaseDriver(name),
      mBoard(board),
      mSwitchByte(switchByte),
      mSwitchMask(switchMask),
      mLEDByte(ledByte),
      mLEDMask(ledMask),
      mToggle(toggle),
      mKeepOn(keepOn),
      mLEDInverted(ledInverted),
      mEnabled(true),
      mHold(hold),
      mHoldCounter(0),
      mState(false),
      mPreviousReading(false)
{
}

cSwitchDriver::~cSwitchDriver() { DestroyAudioObject(); }

bool cSwitchDriver::ReadKey() const { return mBoard && mBoard->GetSwitchValue(mSwitchByte, mSwitchMask); }

void cSwitchDriver::ShowLED(bool on)
{
    if (mBoard)
        mBoard->SetLedValue(mLEDByte, mLEDMask, on);
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
        ShowLED(mState != mLEDInverted);
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    ShowLED(enabled && mState != mLEDInverted);
}

UBYTE cSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = ReadKey();
    if (!mToggle) {
        mState = pressed;
        if (mLEDByte != cSwitchLEDUSBDriver::kNoLED)
            UpdateLED();
    } else if (pressed && !mPreviousReading) {
        if (!(mState && mKeepOn)) {
            if (mHold != 0) {
                mHoldCounter = mHold;
            } else {
                mState = !mState;
                UpdateLED();
            }
        }
    } else if (pressed && mHoldCounter != 0) {
        if (--mHoldCounter == 0) {
            mState = !mState;
            UpdateLED();
        }
    }
    mPreviousReading = pressed;
    return mState ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE value)
{
    if (!mToggle)
        return;
    mState = UBYTEToBool(value);
    UpdateLED();
}
