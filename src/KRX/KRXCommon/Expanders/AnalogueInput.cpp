/*
 * Keeps one input's gain, pad and phantom power in non-volatile storage and brings each change to
 * the hardware and the subscribers. A change, local or by message, is written to storage first. A
 * gain then goes to the driver at once, while pad and phantom power wait for the tick-driven
 * switch, which mutes the input, sets both from storage, waits and unmutes. The driver pointer may
 * be null; storing and informing still work.
 */
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/AnalogueInputDriverBase.h"
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KTS-Standards/ValueEncodings.h"

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UBYTE number,
                               const char* name)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mNumber(number), mRecallFilter(false),
      mSwitchState(eIdle), mCountdown(0)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mGain = storage.Allocate<SWORD>();
    mPad = storage.Allocate<UBYTE>();
    mPhantom = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    // Values whose guards do not match are replaced by the defaults. The guards are written after
    // the values they vouch for, so the next start accepts the block.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kAnalogueInput)) {
        *mGain = kDefaultGain;
        *mPad = 0;
        *mPhantom = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kAnalogueInput);
    }
    // The stored values go straight to the hardware: nothing is live yet, so
    // there is nothing to mute.
    if (mDriver) {
        mDriver->SetGain(mNumber, *mGain);
        mDriver->SetPad(mNumber, *mPad != 0);
        mDriver->SetPhPwr(mNumber, *mPhantom != 0);
    }
    // Ticked only while a pad or phantom power switch is under way.
    TickOnlyWhenMarked();
}

cAnalogueInput::~cAnalogueInput()
{
    Unregister();
}

void cAnalogueInput::StartSwitching()
{
    // A change during a running switch starts again from the mute with the full countdown. One
    // pass can therefore cover a pad and a phantom change made close together, as both are read
    // from storage when the relays are set.
    mSwitchState = eMuting;
    mCountdown = kMuteTicks;
    MarkForTick();
}

void cAnalogueInput::InformGain()
{
    InformOtherObjects(OwnMessage::Word(mInformMessage, kGain, GainToUWORD(*mGain)));
}

void cAnalogueInput::InformFlag(UWORD method, bool value)
{
    InformOtherObjects(OwnMessage::Byte(mInformMessage, method, BoolToUBYTE(value)));
}

void cAnalogueInput::SetGain(GAIN gain)
{
    *mGain = gain;
    if (mDriver)
        mDriver->SetGain(mNumber, gain);
    InformGain();
}

void cAnalogueInput::SetPad(bool on)
{
    *mPad = BoolToUBYTE(on);
    StartSwitching();
    InformFlag(kPad, on);
}

void cAnalogueInput::SetPhPwr(bool on)
{
    *mPhantom = BoolToUBYTE(on);
    StartSwitching();
    InformFlag(kPhantomPower, on);
}

void cAnalogueInput::EntrypointMessage(cQZNetMessage& message)
{
    if (StoreMethods::Route(*this, message, mRecallFilter))
        return;
    switch (message.mMethod) {
    case kGain:
        if (!message.RequireLength(2, mObjectName))
            return;
        *mGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->SetGain(mNumber, *mGain);
        InformOtherObjects(message);
        return;
    case kPhantomPower:
    case kPad:
        if (!message.RequireLength(1, mObjectName))
            return;
        *(message.mMethod == kPad ? mPad : mPhantom) = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        StartSwitching();
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cAnalogueInput::ActionTick()
{
    AdvanceSwitching();
    // The mark is renewed until the state is idle again; without it the switch would stop half way
    // with the input still muted.
    if (mSwitchState != eIdle)
        MarkForTick();
}

void cAnalogueInput::AdvanceSwitching()
{
    // With 5 mute and 20 settle ticks: tick 1 mutes and counts 5 down to 4, tick 5 reaches 0, tick
    // 6 sets the relays, and ticks 7 to 26 count 20 down to 0, the last of them unmuting.
    switch (mSwitchState) {
    case eMuting:
        // The full count marks the first tick of the mute, so the driver is told once per start
        // and not on each tick.
        if (mCountdown == kMuteTicks && mDriver)
            mDriver->MuteInput(mNumber);
        if (--mCountdown == 0)
            mSwitchState = eSwitch;
        return;
    case eSwitch:
        if (mDriver) {
            mDriver->SetPhPwr(mNumber, *mPhantom != 0);
            mDriver->SetPad(mNumber, *mPad != 0);
        }
        mCountdown = kSettleTicks;
        mSwitchState = eSettling;
        return;
    case eSettling:
        if (--mCountdown == 0) {
            if (mDriver)
                mDriver->UnMuteInput(mNumber);
            mSwitchState = eIdle;
        }
        return;
    default:
        return;
    }
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kGain:
        OwnMessage::ReplyWord(mSystemMessage, connectionId, handle, destinationMethod, GainToUWORD(*mGain));
        break;
    case kPhantomPower:
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(*mPhantom != 0));
        break;
    case kPad:
        OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(*mPad != 0));
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // The base class has taken over here, so the system message, which this method did not
        // fill in, must not be sent.
        return;
    }
    SendSystemMessage();
}

void cAnalogueInput::GetStatus(const cQZNetMessage& request)
{
    // Five bytes: version at 0, gain at 1 and 2, pad at 3, phantom power at 4. SetStatus reads the
    // same offsets, so the layout has to change in both.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferSWORD(*mGain, 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mPad != 0), 3);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mPhantom != 0), 4);
    ReplyWithSystemMessage(request);
}

void cAnalogueInput::SetStatus(const cQZNetMessage& message)
{
    if (!StoreMethods::AcceptStatus(message, kStatusVersion, kStatusLength, mObjectName))
        return;
    const GAIN gain = message.GetDataBufferSWORD(1);
    const bool pad = UBYTEToBool(message.GetDataBufferUBYTE(3));
    const bool phantom = UBYTEToBool(message.GetDataBufferUBYTE(4));
    // Values equal to the stored ones are passed over, so recalling a status with the same pad and
    // phantom power does not mute the input.
    if (gain != *mGain)
        SetGain(gain);
    if (pad != (*mPad != 0))
        SetPad(pad);
    if (phantom != (*mPhantom != 0))
        SetPhPwr(phantom);
}

void cAnalogueInput::ResetStatus()
{
    *mGain = kDefaultGain;
    *mPad = 0;
    *mPhantom = 0;
    if (mDriver) {
        mDriver->SetGain(mNumber, *mGain);
        mDriver->SetPad(mNumber, false);
        mDriver->SetPhPwr(mNumber, false);
    }
    InformGain();
    InformFlag(kPad, false);
    InformFlag(kPhantomPower, false);
}
