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
    // The board tells its keys when their switch byte changes, so a key is
    // read only on the ticks that can see a change.
    if (mAudioObject)
        mAudioObject->TickOnlyWhenMarked();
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
    // An enabled key reads the board again, which may differ from its state.
    MarkChanged();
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
    // A hold counts ticks while the key stays down, with the board unchanged.
    if (pressed && mHoldCounter != 0)
        MarkChanged();
    return mState ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE value)
{
    // The next tick reads the key again: a momentary key's written value
    // then falls back to what the board reports, as a press of one tick.
    MarkChanged();
    if (!mToggle)
        return;
    mState = UBYTEToBool(value);
    UpdateLED();
}
