#pragma once
// One key of the panel: where it is read on the board, where its LED is, and
// how it behaves: momentary (the state follows the key), toggle (each press
// flips the state), keep-on (a press cannot switch it off), hold (a press must
// last that many ticks to flip) and LED inverted (lit while the state is 0).
#include "QZNet/Core/SwitchObject.h"

class cSwitchLEDUSBDriver;

class cSwitchDriver : public cSwitchBaseDriver
{
public:
    // A null name makes no net object: a derived key supplies its own.
    cSwitchDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE switchByte, UBYTE switchMask, UWORD ledByte,
                  UBYTE ledMask, bool toggle, bool keepOn, bool ledInverted, UBYTE hold);
    ~cSwitchDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;

    // Writes the LED directly.
    void ShowLED(bool on);
    // Shows the state (inverted when asked) while enabled.
    void UpdateLED();
    // A disabled key is not read and its LED is dark; its state is kept.
    void SetEnabled(bool enabled);
    // The board's switch byte of this key changed: the key is read on the
    // next tick. Safe from the board's transfer thread.
    void SwitchImageChanged() { MarkChanged(); }

    bool GetState() const { return mState; }
    bool IsEnabled() const { return mEnabled; }
    bool IsToggle() const { return mToggle; }
    bool IsKeepOn() const { return mKeepOn; }
    bool IsLEDInverted() const { return mLEDInverted; }
    UBYTE GetHold() const { return mHold; }
    UBYTE GetSwitchByte() const { return mSwitchByte; }
    UBYTE GetSwitchMask() const { return mSwitchMask; }
    UWORD GetLEDByte() const { return mLEDByte; }
    UBYTE GetLEDMask() const { return mLEDMask; }

protected:
    // The key as the board reports it.
    bool ReadKey() const;

    cSwitchLEDUSBDriver* mBoard;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLEDByte;
    UBYTE mLEDMask;
    bool mToggle;
    bool mKeepOn;
    bool mLEDInverted;
    bool mEnabled;
    UBYTE mHold;
    UBYTE mHoldCounter;
    bool mState;
    bool mPreviousReading;
};
