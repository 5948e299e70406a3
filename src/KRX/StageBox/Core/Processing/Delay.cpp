/*
 * Keeps a channel's delay, bypass and mute-on-change settings and carries changes to the driver
 * over several engine ticks. A setter stores the new value, raises a changed flag and asks for a
 * tick; ActionTick then steps from the pending state, through a mute if wanted, to the write.
 * Delay and bypass live in non-volatile storage and are updated at once, so replies and status
 * blocks show a new value before the driver has it. The mute-on-change option is a plain member
 * that starts as false and is not part of the status block.
 */
#include "KRX/StageBox/Core/Processing/Delay.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/DelayDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cDelay::cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, kNumberOfParameters, true), mDriver(driver), mDelayChanged(true), mBypassChanged(false),
      mMuteOnChange(false), mApplyState(eChangePending), mMuteCountdown(kMuteTicks), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mDelay = storage.Allocate<UWORD>();
    mBypass = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kDelay;
    if (loadDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaults();
        // Written after the defaults, so that if a start with bad guards is cut short in between,
        // the guards are still bad and the next start loads the defaults again.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    // Ticked only while a change is being applied (the first one now).
    TickOnlyWhenMarked();
}

cDelay::~cDelay()
{
    Unregister();
}

// Restarts the sequence with the full mute time, even if an earlier change is halfway through. The
// values are read from storage at the moment of the write, so changes that come close together end
// in one write of the latest settings.
void cDelay::MarkChanged()
{
    mApplyState = eChangePending;
    mMuteCountdown = kMuteTicks;
    MarkForTick();
}

void cDelay::SetDelay(UWORD samples)
{
    // An unchanged value stops here, because going on would restart the sequence and could mute
    // the channel for nothing.
    if (samples == *mDelay)
        return;
    *mDelay = samples;
    mDelayChanged = true;
    MarkChanged();
}

void cDelay::SetBypass(bool bypassed)
{
    if (bypassed == (*mBypass != 0))
        return;
    *mBypass = BoolToUBYTE(bypassed);
    mBypassChanged = true;
    MarkChanged();
}

void cDelay::SetDelayAndInformOthers(UWORD samples)
{
    SetDelay(samples);
    InformParameterUWORD(M_DELAY_AMOUNT, samples);
}

void cDelay::SetBypassAndInformOthers(bool bypassed)
{
    SetBypass(bypassed);
    InformParameterUBYTE(M_DELAY_BYPASS, BoolToUBYTE(bypassed));
}

void cDelay::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_DELAY_AMOUNT:
        if (!message.RequireLength(2, mObjectName))
            return;
        SetDelay(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        break;
    case M_DELAY_BYPASS:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetBypass(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    case M_DELAY_MUTE_ON_CHANGE:
        if (!message.RequireLength(1, mObjectName))
            return;
        mMuteOnChange = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        break;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelay::ActionTick()
{
    AdvanceChange();
    // A change still in progress has to ask for its next tick, or it would stall. After the write
    // both flags are false and the ticks stop.
    if ((mDelayChanged || mBypassChanged) && (mApplyState == eChangePending || mApplyState == eApplyNextTick))
        MarkForTick();
}

// With muting on, the first tick mutes and takes the count from 3 to 2, the second to 1, the third
// to 0, and the fourth writes and unmutes. With muting off, the first tick moves to eApplyNextTick
// and the second writes.
void cDelay::AdvanceChange()
{
    if (!mDelayChanged && !mBypassChanged)
        return;
    if (mApplyState == eApplyNextTick) {
        mDelayChanged = false;
        mBypassChanged = false;
        mApplyState = eIdle;
        if (mDriver) {
            // Bypass is carried out as a delay of 0 samples; the stored delay is kept and comes
            // back when bypass is lifted. The unmute follows the write so that the change itself
            // falls within the mute.
            mDriver->SetDelay(*mBypass ? 0 : *mDelay);
            mDriver->UnMuteDelay();
        }
        return;
    }
    if (mApplyState != eChangePending)
        return;
    if (!mMuteOnChange) {
        mApplyState = eApplyNextTick;
        return;
    }
    if (mMuteCountdown == kMuteTicks && mDriver)
        mDriver->MuteDelay(kMuteGain);
    if (mMuteCountdown > 0)
        --mMuteCountdown;
    if (mMuteCountdown == 0)
        mApplyState = eApplyNextTick;
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_DELAY_AMOUNT:
        ReplyUWORD(connectionId, handle, destinationMethod, *mDelay);
        break;
    case M_DELAY_BYPASS:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mBypass != 0));
        break;
    case M_DELAY_MUTE_ON_CHANGE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mMuteOnChange));
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

void cDelay::LoadDefaults()
{
    SetBypass(false);
    InformParameterUBYTE(M_DELAY_BYPASS, 0);
    SetDelay(0);
    InformParameterUWORD(M_DELAY_AMOUNT, 0);
}

void cDelay::GetStatus(const cQZNetMessage& request)
{
    // Byte 0 is the version, bytes 1 and 2 the delay and byte 3 the bypass, 4 bytes in all.
    // SetStatus reads the same offsets, so the two must change together.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUWORD(*mDelay, 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mBypass != 0), 3);
    ReplyWithSystemMessage(request);
}

void cDelay::SetStatus(const cQZNetMessage& message)
{
    // Blocks of version 0 were written by older software and have the same layout.
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, 0, kStatusVersion, "Invalid version number",
                                            mObjectName))
        return;
    const UWORD delay = message.GetDataBufferUWORD(1);
    const bool bypass = message.GetDataBufferUBYTE(3) != 0;
    // Only a change is applied, but both values are reported whatever they
    // were, so a recall brings every linked view in line with the block.
    if (delay != *mDelay)
        SetDelay(delay);
    InformParameterUWORD(M_DELAY_AMOUNT, delay);
    if (bypass != (*mBypass != 0))
        SetBypass(bypass);
    InformParameterUBYTE(M_DELAY_BYPASS, BoolToUBYTE(bypass));
}
