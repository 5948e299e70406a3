/*
 * Holds the state of an insert and changes the signal path in steps driven by ticks. Setters only
 * store the new value and call ArmSwitch; ActionTick then mutes through the driver, waits, and
 * applies whatever state is stored by that time. Bypass and level live in guarded storage, while
 * the assignment starts as false on each construction and comes from SetAssigned.
 */
#include "KRX/StageBox/Core/Processing/InsertNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/InsertDriver.h"
#include "KRX/StageBox/Core/Processing/OwnMessage.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"

namespace InsertSwitch {
// A switch runs from eMuting to eApply and back to eIdle; arming it again returns it to eMuting
// from any state.
enum eState : ULONG { eIdle = 0, eMuting = 1, eApply = 2 };
} // namespace InsertSwitch

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage,
                                   bool forceDefaults)
    : cNetObject(name, kNumberOfParameters, true, false), mDriver(driver), mAssigned(false), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mBypass = storage.Allocate<UBYTE>();
    mProfessional = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kInsertNetObject;
    // The forced case loads the defaults even over a valid stored state. The values are stored
    // before the guards that vouch for them.
    if (forceDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        *mBypass = 0;
        *mProfessional = 1;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    // The first ticks put the stored path on the hardware; after them the
    // object is ticked only while a switch is under way.
    ArmSwitch();
    TickOnlyWhenMarked();
}

cInsertNetObject::~cInsertNetObject()
{
    Unregister();
}

// Calling this during a running switch restarts the countdown at 3 and mutes again. Several quick
// changes therefore end in one write of the final state.
void cInsertNetObject::ArmSwitch()
{
    mSwitchState = InsertSwitch::eMuting;
    mCountdown = kMuteTicks;
    MarkForTick();
}

void cInsertNetObject::Inform(UWORD method, bool value)
{
    InformOtherObjects(OwnMessage::Byte(mSystemMessage, method, BoolToUBYTE(value)));
}

void cInsertNetObject::ActionTick()
{
    // From arming, the first tick mutes and counts 3 down to 2, the second reaches 1, the third
    // reaches 0 and selects eApply, and the fourth writes the new path.
    switch (mSwitchState) {
    case InsertSwitch::eApply:
        mSwitchState = InsertSwitch::eIdle;
        if (mDriver)
            mDriver->SetBypassAndLevel(mAssigned, *mBypass != 0, *mProfessional != 0);
        break;
    case InsertSwitch::eMuting:
        // The full countdown value marks the first tick, so the mute is written once per arming.
        if (mCountdown == kMuteTicks && mDriver)
            mDriver->MuteReturn(kMuteLevel);
        if (--mCountdown == 0)
            mSwitchState = InsertSwitch::eApply;
        break;
    default:
        break;
    }
    // A mark is needed for each further tick; without this one the switch would stop halfway with
    // the paths still muted.
    if (mSwitchState != InsertSwitch::eIdle)
        MarkForTick();
}

void cInsertNetObject::SetAssigned(bool assigned)
{
    // An unchanged assignment must not arm the switch, as that would interrupt the audio for
    // nothing.
    if (assigned == mAssigned)
        return;
    mAssigned = assigned;
    Inform(kAssigned, assigned);
    ArmSwitch();
}

void cInsertNetObject::Reset()
{
    mRecallFilter = false;
    *mBypass = 0;
    *mProfessional = 1;
    // Like its sister blocks the insert tells its subscribers and puts the
    // defaults on the hardware, rather than leaving the old path in place.
    ArmSwitch();
    Inform(kBypass, false);
    Inform(kProfessional, true);
}

void cInsertNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    // Assignment over the network is refused with a trace message; it changes only through
    // SetAssigned.
    case kAssigned:
        QZ_ERROR("Insert needs to be assigned via the channel mapper");
        return;
    case kBypass:
    case kProfessional:
        if (!message.RequireLength(1, mObjectName))
            return;
        *(message.mMethod == kBypass ? mBypass : mProfessional) = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        // The byte is stored as 0 or 1, which SetStatus relies on when it compares bytes. A
        // repeated value still arms the switch here.
        ArmSwitch();
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    // The recall filter holds back this method alone; a plain set of the current store is applied
    // regardless.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    bool value;
    switch (sourceMethod) {
    case kAssigned: value = mAssigned; break;
    case kBypass: value = *mBypass != 0; break;
    case kProfessional: value = *mProfessional != 0; break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    OwnMessage::ReplyByte(mSystemMessage, connectionId, handle, destinationMethod, BoolToUBYTE(value));
    SendSystemMessage();
}

void cInsertNetObject::GetStatus(const cQZNetMessage& request)
{
    // The block is a version byte, bypass and level. The assignment is left out, so a recall
    // cannot change it.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mBypass != 0), 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mProfessional != 0), 2);
    ReplyWithSystemMessage(request);
}

void cInsertNetObject::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "insert version mismatch", mObjectName))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
    const UBYTE professional = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(2)));
    // Recalling the state already stored ends here, so the audio is not muted and nobody is
    // informed.
    if (bypass == *mBypass && professional == *mProfessional)
        return;
    *mBypass = bypass;
    *mProfessional = professional;
    ArmSwitch();
    Inform(kBypass, bypass != 0);
    Inform(kProfessional, professional != 0);
}
