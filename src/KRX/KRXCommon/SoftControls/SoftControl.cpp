/*
 * Base of the soft controls: keeps a key's state, its LED state and its own copy of the setting,
 * and sends parameter values to linked objects. Key changes enter through SwitchStateChanged and
 * reach the derived class as SwitchStateChangedAction. LED changes leave through the callback, and
 * values through SendBytes, which the typed senders use and which refills one message object for
 * each send.
 */
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/SoftLEDCallback.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include <cstring>

namespace SoftControl {
// A control is never built without a setting (the factories refuse), but a copy
// of nothing must not leave the control without one.
cSoftSetting* CopyOf(const cSoftSetting* setting)
{
    return setting ? setting->CreateNewCopy() : new cUnusedSoftSetting(eRGBLEDOff);
}
} // namespace SoftControl

cSoftControl::cSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                           cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, index, ledSlot, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting* setting, UWORD index,
                           bool ledSlot, cSoftLEDCallback* callback)
    : cSoftControl(name, numberOfParameters, false, setting, index, ledSlot, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, bool ticked, const cSoftSetting* setting,
                           UWORD index, bool ledSlot, cSoftLEDCallback* callback)
    : cNetObject(name, numberOfParameters, ticked, false), mSwitchState(false), mLEDState(false), mLEDSlot(ledSlot),
      mDirty(0), mIndex(index), mCallback(callback), mSetting(SoftControl::CopyOf(setting))
{
    // Read from the copy, not from `setting`, which may be null.
    mLEDColour = mSetting->GetLEDColour();
}

cSoftControl::~cSoftControl()
{
    // Drops the links to and from the control before anything of it goes.
    Unregister();
    // The owner's LED would otherwise stay lit after its control is gone; a dark one needs no
    // call.
    if (mCallback && mLEDState)
        mCallback->SetLEDState(mIndex, eRGBLEDOff);
}

bool cSoftControl::MixerConfigurationDependent() const { return false; }
bool cSoftControl::InputConfigurationDependent() const { return false; }
void cSoftControl::MixerConfigurationChanged() {}
void cSoftControl::InputConfigurationChanged() {}
void cSoftControl::SwitchStateChangedAction(bool) {}

void cSoftControl::SetLEDState(bool lit)
{
    // Without a callback the state stays false, so GetLEDState tells what the owner was last told.
    if (!mCallback || lit == mLEDState)
        return;
    mCallback->SetLEDState(mIndex, lit ? mLEDColour : eRGBLEDOff);
    mLEDState = lit;
}

void cSoftControl::SwitchStateChanged(bool pressed)
{
    // Stored first, so that the action already sees the new state through GetSwitchState.
    mSwitchState = pressed;
    SwitchStateChangedAction(pressed);
}

void cSoftControl::SendBytes(UWORD parameter, const UBYTE* bytes, UWORD length)
{
    mOutgoing.SetLength(length);
    // Keeps a null `bytes` away from memcpy when a message has no data.
    if (length)
        std::memcpy(mOutgoing.GetDataBuffer(), bytes, length);
    mOutgoing.mMethod = parameter;
    mOutgoing.mSource = GetHandle();
    // No subscriber is the sender of this value: none may be skipped.
    mOutgoing.mConnectionId = 0xFFFF;
    mOutgoing.mDestination = 0xFFFF;
    InformOtherObjects(mOutgoing);
}

void cSoftControl::SendUBYTE(UWORD parameter, UBYTE value) { SendBytes(parameter, &value, 1); }

void cSoftControl::SendUWORD(UWORD parameter, UWORD value)
{
    // High byte first: 0x5800 goes out as 0x58, 0x00.
    const UBYTE bytes[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
    SendBytes(parameter, bytes, 2);
}

void cSoftControl::LogFunctionMismatch() const
{
    QZ_ERROR("mFunction = %d", static_cast<int>(mSetting->GetFunction()));
}
