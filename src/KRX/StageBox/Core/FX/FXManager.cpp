/*
 * Holds the stored state of one effects unit (program, slot values, name, mix index and gains) and
 * answers the network messages that read or change it. Slot values are ranged, stored and flagged,
 * and the flags are left for a later tick, whereas the wet and dry gains go to the driver at once.
 * A status block replaces the whole state in one pass and is then announced value by value. Static
 * tables shared by the units decide which of them may hold scrubbing access at the same time.
 */
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/FX/FXMonitorListenControl.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace FXManagerNetObject {

constexpr const char* kMonitorManager = "Monitor Manager";
constexpr const char* kDefaultName = "Empty Rack";
constexpr UWORD kOffsetZero = 0x8000;
constexpr UWORD kRangeRecordLength = 5;
// Status block layout.
constexpr int kVersionOffset = 0;
// The program takes two bytes, so the name starts at 3, and its 19 bytes end where the slots begin
// at 22.
constexpr int kProgramOffset = 1;
constexpr int kNameOffset = 3;
constexpr int kFirstSlotsOffset = 22;
// The mix index splits the slots: 24 of them fill bytes 22 to 69, the index takes 70 and 71, and
// the other 24 fill 72 to 119.
constexpr int kMixIndexOffset = 70;
constexpr int kWetGainOffset = 120;
constexpr int kDryGainOffset = 122;
constexpr int kHalfSlots = 24;

// Bytes a status block of each version must hold.
UWORD NeededLength(UBYTE version)
{
    // Version 1 stops before the mix index, version 2 includes it, version 3 adds the second half
    // of the slots and version 4 the two gains. SetStatus lets no other version through to the
    // default case.
    switch (version) {
    case 1:
        return kMixIndexOffset;
    case 2:
        return kMixIndexOffset + 2;
    case 3:
        return kWetGainOffset;
    default:
        return cFXManagerNetObject::kStatusLength;
    }
}

} // namespace FXManagerNetObject

// Gains in 1/256 dB, falling from 0 dB to silence. One table serves both sides because MixLawGains
// reads it from opposite ends, so a changed entry alters the dry gain at one index and the wet
// gain at the mirrored one.
const GAIN cFXManagerNetObject::kWetDryLaw[kMaxMixIndex + 1] = {
    0,     -25,   -51,   -102,  -128,  -204,  -256,  -307,  -332,  -358,  -409,  -460,  -512,  -563,  -614,
    -665,  -716,  -768,  -793,  -832,  -896,  -960,  -1024, -1088, -1152, -1280, -1536, -1792, -2048, -2304,
    -2560, -2816, -3072, -3328, -3584, -3840, -4096, -4352, -4608, -4864, -5120, -5632, -6144, -7680, -32767};

// Shared by the units: a set flag means that unit holds access, which keeps its two partners from
// getting it.
bool cFXManagerNetObject::sScrubbingAccess[kUnits] = {};
UBYTE cFXManagerNetObject::sFirstPartner[kUnits] = {};
UBYTE cFXManagerNetObject::sSecondPartner[kUnits] = {};
bool cFXManagerNetObject::sScrubbingLogicReady = false;

// The unit number is reduced modulo the number of units because it indexes the static access
// tables. The driver, tap tempo and monitor may each be null; the code here tests them before use.
cFXManagerNetObject::cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* core, UBYTE fxNum,
                                         cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                                         cFXMonitorListenControl* monitor)
    : cAudioObject(name, kNumberOfParameters, true), mDriver(driver), mTapTempo(tapTempo), mMonitor(monitor),
      mCore(core), mFXNum(UBYTE(fxNum % kUnits))
{
    // Done by the first unit only, since the calculation also clears the access flags and would
    // take access away from a unit that holds it.
    if (!sScrubbingLogicReady)
        CalculateScrubbingAccessLogic();

    // These allocations define the stored record, with the guards at its two ends; a member added
    // to it belongs between them.
    mHeadGuard = storage.Allocate<UWORD>();
    mProgramType = storage.Allocate<ULONG>();
    mSlots = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * kSlots));
    mName = static_cast<char*>(storage.AllocateBBSRAM(kNameSize));
    mMixIndex = storage.Allocate<UWORD>();
    mWetGain = storage.Allocate<SWORD>();
    mDryGain = storage.Allocate<SWORD>();
    mVersion = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kFXManagerNetObject;
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards))
        LoadDefaults();
    // Written after any defaults, so the guards vouch only for a record that has been filled in.
    cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    // Every reader of the name relies on its terminator.
    mName[kNameSize - 1] = 0;

    // Whatever the storage holds, no program counts as active yet; with the program and all slots
    // marked as changed, nothing is assumed to be in the DSP already.
    mActiveProgramTypeIndex = kNoProgram;
    mRequestedProgramType = kNoProgram;
    mProgramChanged = true;
    mIFXProgramState = PROGRAM_IDLE;
    mCodeLoadState = eCodeLoadNone;
    mLoadTimestamp = 0;
    mProcessingSlot = 0;
    mChanged = kAllSlots;
    mParameterPendingChange = 0;
    for (uint64_t& refused : mPEQRefused)
        refused = 0;
    for (int i = 0; i < kSlots; ++i)
        mPendingValue[i] = 0;
    // Starts from the present time, so only a later tap counts as a change.
    mLastGlobalTapMs = mTapTempo ? mTapTempo->GetGlobalMs() : 0;
    for (int i = 0; i < 2; ++i) {
        mListenPoint[i] = 0;
        mListenUnit[i] = 0;
    }
    mRecallFilter = false;

    mSlotIndexNext = 0;
    const ULONG coeffBase = mDriver ? mDriver->mCoeffBase : 0;
    for (UBYTE band = 0; band < kBands; ++band) {
        mPEQDesign[band].mValid = false;
        mPEQ[band] = {FXManagerNetObject::kOffsetZero, 36707, 617, eFXBell};
        // A band takes five coefficient words: band 0 starts at the base, band 2 at the base plus
        // 10.
        mPEQAddress[band] = coeffBase + 5 * ULONG(band);
        RefreshFXPEQBand(band);
    }

    CreateAssignments();
    // The gains do not wait for the first tick; the driver gets the stored pair here.
    if (mDriver)
        mDriver->WetDry(*mDryGain, *mWetGain);
    // Ticked only when a slot, a status, a load's time or the tap tempo asks
    // for it; marked here for the first tick, which loads the stored program.
    if (mTapTempo)
        mTapTempo->AddFollower(this);
    TickOnlyWhenMarked();
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    // A unit that goes mid-load must not keep its partners out of their code updates.
    ReleaseScrubbingAccess(mFXNum);
    // Otherwise the tap tempo would mark a destroyed unit at its next change.
    if (mTapTempo)
        mTapTempo->RemoveFollower(this);
    Unregister();
}

// Fills only the stored values; the guards are left to the caller, which writes them afterwards.
void cFXManagerNetObject::LoadDefaults()
{
    *mProgramType = IFX_PROG_EMPTY_RACK;
    for (int i = 0; i < kSlots; ++i)
        mSlots[i] = 0;
    // Clearing the whole field first leaves no bytes of an earlier name behind the terminator.
    std::memset(mName, 0, kNameSize);
    std::strcpy(mName, FXManagerNetObject::kDefaultName);
    *mMixIndex = kDefaultMixIndex;
    *mWetGain = kDefaultGain;
    *mDryGain = kDefaultGain;
    *mVersion = kFreshStatusVersion;
}

// A small cache of two slot indexes. Only entry 1 is looked up here, entry 0 being the one the
// slot message path tests directly. On a miss the two entries are rebuilt in turn, so a returned
// reference holds until the second miss after it; copy what must last longer.
const cFXProgramSlotIndex& cFXManagerNetObject::OtherSlotIndex(eIFXDSPProgType program) const
{
    if (mSlotIndex[1].GetProgram() == program)
        return mSlotIndex[1];
    cFXProgramSlotIndex& index = mSlotIndex[mSlotIndexNext];
    mSlotIndexNext ^= 1;
    index.Build(program);
    return index;
}

bool cFXManagerNetObject::HasParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    return SlotIndex(GetProgType()).Has(type, subType);
}

int64_t cFXManagerNetObject::Now() const
{
    // Without a driver the time stands still at 0, so no wait measured with it ever runs out.
    return mDriver ? mDriver->GetClock().NowMs() : 0;
}

void cFXManagerNetObject::CreateAssignments()
{
    // The two links end at listen methods 0 and 1, which EntrypointOtherMessage turns into
    // selections 0 and 1.
    CreateAssignmentsUtility(FXManagerNetObject::kMonitorManager, M_FX_PROGRAM_TYPE, mObjectName,
                             M_FX_MONITOR_LISTEN_0, false, 0, 1);
    CreateAssignmentsUtility(FXManagerNetObject::kMonitorManager, M_FX_NAME, mObjectName, M_FX_MONITOR_LISTEN_1,
                             false, 0, 1);
}

// ---- Messages --------------------------------------------------------------

void cFXManagerNetObject::LogNotSettable(const cQZNetMessage& message) const
{
    QZ_ERROR("FXManager control parameters setting - NYI");
    QZ_ERROR("Method 0x%X, Length 0x%X", message.mMethod, message.GetLength());
}

void cFXManagerNetObject::EntrypointMessage(cQZNetMessage& message)
{
    // A slot's new value, nearly every message a unit receives, is settled
    // here, in a function small enough to need no frame of its own for the
    // other methods (none of which is a slot's); a short one is logged there.
    const UWORD method = message.mMethod;
    if (method < M_FX_FIRST_SLOT || method >= M_FX_FIRST_SLOT + kSlots || message.GetLength() < 2) {
        EntrypointOtherMessage(message);
        return;
    }
    const UBYTE slot = UBYTE(method - M_FX_FIRST_SLOT);
    const UWORD value = message.GetDataBufferUWORD(0);
    const eIFXDSPProgType program = GetStoredProgType();
    // Null if entry 0 of the cache holds another program or the slot has no known type; the slower
    // path then settles the value.
    const sIFXDSPParameterType* known =
        mSlotIndex[0].GetProgram() == program ? mSlotIndex[0].KnownTypeOf(slot) : nullptr;
    const bool changed = value != mSlots[slot];
    // The first change since the last tick asks for the next one, and a slot
    // ranged by a rule of its program or not yet in the index is ranged out
    // of line: both call out, and the usual value, ranged by its type's
    // limits alone, then needs no frame and no saved registers here.
    if (!known || HasRangingRule(program) || (changed && mChanged == 0)) {
        SettleSlotMessage(message, slot, value);
        return;
    }
    // Setting the bit alone is enough here: another slot is already marked, so the tick has been
    // asked for. With nothing marked, the test above has sent the message to SettleSlotMessage
    // instead.
    if (changed)
        SetBit(mChanged, slot, true);
    // With limits of 0 to 100, a received 130 is stored as 100. The change was judged on the 130,
    // so a slot already at 100 is marked too.
    const UWORD ranged = cFXProgramDefine::RangeLimitValue(value, known->mMin, known->mMax);
    mSlots[slot] = ranged;
    if (ranged != value) {
        // The sender learns the ranged value too.
        message.SetDataBufferUWORD(ranged, 0);
        message.mConnectionId = INVALID_CONNECTION;
        message.mDestination = INVALID_HANDLE;
    }
    // Nothing is linked to most slots: no call to find that out.
    if (HasSubscribers(method))
        InformOtherObjects(message);
}

// The full path for a slot's value. It marks through SetChanged, which also asks for the tick, and
// applies the program's own ranging rules.
void cFXManagerNetObject::SettleSlotMessage(cQZNetMessage& message, UBYTE slot, UWORD value)
{
    if (value != mSlots[slot])
        SetChanged(slot, true);
    // Stored before ranging because ForceParameterIntoRange works on the slot in place; if it
    // reports a change, the message is rewritten from the slot.
    mSlots[slot] = value;
    if (ForceParameterIntoRange(slot)) {
        message.SetDataBufferUWORD(mSlots[slot], 0);
        message.mConnectionId = INVALID_CONNECTION;
        message.mDestination = INVALID_HANDLE;
    }
    if (HasSubscribers(message.mMethod))
        InformOtherObjects(message);
}

void cFXManagerNetObject::EntrypointOtherMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        // No origin is given for a recalled store, whereas M_FX_STATUS below passes on the
        // sender's connection and handle, and the announcements then carry them.
        SetStatus(&message, INVALID_CONNECTION, INVALID_HANDLE);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(&message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(&message, INVALID_CONNECTION, INVALID_HANDLE);
        return;
    case M_FX_NAME:
        SetNameFromBytes(message.GetDataBuffer(), message.GetLength());
        InformOtherObjects(message);
        return;
    case M_FX_MIX_INDEX:
        // The length is tested here for this and the two gain methods, as their setters read two
        // bytes without a test of their own.
        if (message.RequireLength(2, mObjectName)) {
            SetWetDry(message);
            InformOtherObjects(message);
        }
        return;
    case M_FX_WET_GAIN:
        if (message.RequireLength(2, mObjectName)) {
            SetWetGain(message);
            InformOtherObjects(message);
        }
        return;
    case M_FX_DRY_GAIN:
        if (message.RequireLength(2, mObjectName)) {
            SetDryGain(message);
            InformOtherObjects(message);
        }
        return;
    case M_FX_MONITOR_LISTEN_0:
    case M_FX_MONITOR_LISTEN_1:
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(method - M_FX_MONITOR_LISTEN_0));
        return;
    case M_FX_STATUS:
        SetStatus(&message, message.mConnectionId, message.mSource);
        return;
    default:
        break;
    }
    if (method >= M_FX_FIRST_SLOT && method < M_FX_FIRST_SLOT + kSlots) {
        // Only a slot's message too short for its value comes here: logged.
        message.RequireLength(2, mObjectName);
        return;
    }
    // Parameters without a case above end here and are passed on without being stored. The program
    // type is not among the cases, so in this dispatch it changes only with a status block.
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + kNumberOfParameters) {
        LogNotSettable(message);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Copies up to the first zero byte, the end of the data or the field's limit, whichever comes
// first. Empty data gives an empty name.
void cFXManagerNetObject::SetNameFromBytes(const UBYTE* bytes, int available)
{
    // At most 18 characters, always terminated.
    int n = 0;
    while (n < kNameSize - 1 && n < available && bytes[n] != 0) {
        mName[n] = char(bytes[n]);
        ++n;
    }
    // At least one byte is left to clear, which gives the terminator, and the tail of a longer
    // earlier name is wiped with it.
    std::memset(mName + n, 0, size_t(kNameSize - n));
}

void cFXManagerNetObject::WriteRange(cQZNetMessage& message, UBYTE slot) const
{
    // Taken by value, because the index it comes from may be rebuilt for another program.
    const sIFXDSPParameterType type = SlotIndex(GetStoredProgType()).TypeOf(slot);
    message.SetLength(FXManagerNetObject::kRangeRecordLength);
    message.SetDataBufferUWORD(type.mMin, 0);
    message.SetDataBufferUWORD(type.mMax, 2);
    message.SetDataBufferUBYTE(0, 4);
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // Addressed up front for the branches that fill and send the system message themselves; the
    // reply helpers are handed the same address as arguments.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    if (sourceMethod == M_FX_PROGRAM_TYPE) {
        ReplyUWORD(connectionId, handle, destinationMethod, UWORD(*mProgramType));
    } else if (sourceMethod == M_FX_NAME) {
        mSystemMessage.SetData(mName, kNameSize);
        SendSystemMessage();
    } else if (sourceMethod >= M_FX_FIRST_SLOT && sourceMethod < M_FX_FIRST_SLOT + kSlots) {
        ReplyUWORD(connectionId, handle, destinationMethod, mSlots[sourceMethod - M_FX_FIRST_SLOT]);
    } else if (sourceMethod >= M_FX_FIRST_RANGE && sourceMethod < M_FX_FIRST_RANGE + kSlots) {
        WriteRange(mSystemMessage, UBYTE(sourceMethod - M_FX_FIRST_RANGE));
        SendSystemMessage();
    } else if (sourceMethod == M_FX_MIX_INDEX) {
        ReplyUWORD(connectionId, handle, destinationMethod, *mMixIndex);
    } else if (sourceMethod == M_FX_WET_GAIN) {
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mWetGain));
    } else if (sourceMethod == M_FX_DRY_GAIN) {
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mDryGain));
    } else if (sourceMethod == M_FX_STATUS) {
        CreateStatusMessage(mSystemMessage);
        SendSystemMessage();
    } else {
        QZ_ERROR("IFX Method %X undefined at this level", sourceMethod);
    }
}

// ---- Status ----------------------------------------------------------------

void cFXManagerNetObject::CreateStatusMessage(cQZNetMessage& message)
{
    WriteStatusBlock(message, *mVersion, eIFXDSPProgType(*mProgramType), mName, mSlots, *mMixIndex, *mWetGain,
                     *mDryGain);
}

// Works only from its arguments, so a block can be built from values that are not a unit's current
// ones. The length is the full one whatever the version, and the caller's slot array must hold
// both halves.
void cFXManagerNetObject::WriteStatusBlock(cQZNetMessage& message, UBYTE version, eIFXDSPProgType program,
                                           const char* name, const UWORD* slotValues, UWORD mixIndex, GAIN wetGain,
                                           GAIN dryGain)
{
    using namespace FXManagerNetObject;
    message.SetLength(kStatusLength);
    message.SetDataBufferUBYTE(version, kVersionOffset);
    message.SetDataBufferUWORD(UWORD(program), kProgramOffset);
    // The name passes through a zeroed field, so it is cut to 18 characters, terminated, and
    // followed by zeros rather than stray bytes.
    char field[kNameSize] = {};
    std::strncpy(field, name, kNameSize - 1);
    std::memcpy(message.GetDataBuffer() + kNameOffset, field, kNameSize);
    for (int i = 0; i < kHalfSlots; ++i) {
        message.SetDataBufferUWORD(slotValues[i], kFirstSlotsOffset + 2 * i);
        // The second half sits behind the mix index: slot 24 goes to byte 72 and slot 47 to byte
        // 118.
        message.SetDataBufferUWORD(slotValues[kHalfSlots + i], kMixIndexOffset + 2 + 2 * i);
    }
    message.SetDataBufferUWORD(mixIndex, kMixIndexOffset);
    message.SetDataBufferUWORD(GainToUWORD(wetGain), kWetGainOffset);
    message.SetDataBufferUWORD(GainToUWORD(dryGain), kDryGainOffset);
}

void cFXManagerNetObject::GetStatus(cQZNetMessage* request)
{
    CreateStatusMessage(mSystemMessage);
    ReplyWithSystemMessage(*request);
}

// Without the difference test a slot is marked even if its value stays the same. A new program
// needs this, since an equal number in a slot may mean something else there.
void cFXManagerNetObject::SetSlot(UBYTE slot, UWORD value, bool markOnlyIfDifferent)
{
    if (!markOnlyIfDifferent || mSlots[slot] != value)
        SetChanged(slot, true);
    mSlots[slot] = value;
}

// Announces raw bytes under a given origin, using a message of its own so that the received one
// and the system message stay untouched.
void cFXManagerNetObject::InformFrom(UWORD connectionId, UWORD sourceHandle, UWORD method, const UBYTE* data,
                                     UWORD length)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = INVALID_HANDLE;
    mOutMessage.mSource = sourceHandle;
    mOutMessage.mMethod = method;
    mOutMessage.SetData(data, length);
    InformOtherObjects(mOutMessage);
}

// Replaces the unit's state from a block of version 1 to 4. The version, program and length are
// settled before the first stored value is written, so a rejected block leaves the unit as it was.
// Older blocks are filled up with defaults and brought to the current version.
void cFXManagerNetObject::SetStatus(cQZNetMessage* message, UWORD connectionId, UWORD sourceHandle)
{
    using namespace FXManagerNetObject;
    if (!message->RequireLength(1, mObjectName))
        return;
    UBYTE version = message->GetDataBufferUBYTE(kVersionOffset);
    if (version < 1 || version > 4) {
        QZ_ERROR("SetStatus unhandled version number: %d", version);
        return;
    }
    // Enough for the version and program only; the full length depends on both and is tested once
    // they are known.
    if (!message->RequireLength(kProgramOffset + 2, mObjectName))
        return;
    ULONG program = message->GetDataBufferUWORD(kProgramOffset);
    if (program > ULONG(kLastProgram)) {
        // An unknown program is replaced by the empty rack and the block is read as version 2: 72
        // bytes suffice, the second half of the slots is reset, and the gains come from the mix
        // index.
        program = IFX_PROG_EMPTY_RACK;
        version = 2;
    }
    // Nothing is taken from a block shorter than its version needs.
    if (!message->RequireLength(NeededLength(version), mObjectName))
        return;

    *mVersion = version;
    // A new program marks every slot below, and with them the unit's next tick.
    if (program != *mProgramType)
        mProgramChanged = true;
    *mProgramType = program;
    SetNameFromBytes(message->GetDataBuffer() + kNameOffset, kNameSize);

    // The flag is used rather than a fresh comparison, so slots are also marked unconditionally
    // while an earlier program change is still waiting.
    for (int i = 0; i < kHalfSlots; ++i)
        SetSlot(UBYTE(i), message->GetDataBufferUWORD(kFirstSlotsOffset + 2 * i), !mProgramChanged);
    int next = kMixIndexOffset + 2;
    // Version 1 has no mix index, so the default stands in for it.
    if (version == 1) {
        *mMixIndex = kDefaultMixIndex;
        *mVersion = 2;
        next = kMixIndexOffset;
    } else {
        *mMixIndex = message->GetDataBufferUWORD(kMixIndexOffset);
    }
    const UWORD nullMinimum = cFXProgramDefine::GetParameterType(IFX_PARAM_NULL).mMin;
    for (int i = 0; i < kHalfSlots; ++i) {
        // Versions 1 and 2 bring only 24 slots; the others get the minimum of the null type rather
        // than keep values from the previous state.
        const UWORD value = version >= 3 ? message->GetDataBufferUWORD(next + 2 * i) : nullMinimum;
        SetSlot(UBYTE(kHalfSlots + i), value, !mProgramChanged);
    }

    const eIFXDSPProgType stored = GetStoredProgType();
    if (cFXTapUtility::HasGlobalLockParameter(stored)) {
        const eIFXDSPParamType lockType = eIFXDSPParamType(180);
        // The position of the lock depends on the program, so its presence is tested before its
        // index is fetched.
        if (cFXProgramDefine::HasParameterIndex(stored, lockType, IFX_SUBTYPE_NONE)) {
            const UBYTE lock = cFXProgramDefine::GetParameterIndex(stored, lockType, IFX_SUBTYPE_NONE);
            // A lock that is on is marked even if the block did not change it, so the next tick
            // deals with it again.
            if (IsSwitchOn(mSlots[lock]))
                SetChanged(lock, true);
        }
    }

    if (version == 4) {
        *mWetGain = UWORDToGain(message->GetDataBufferUWORD(kWetGainOffset));
        *mDryGain = UWORDToGain(message->GetDataBufferUWORD(kDryGainOffset));
    } else {
        GAIN dry;
        GAIN wet;
        // For instance, a version 3 block with mix index 0 gives a dry gain of 0 and a wet gain of
        // -32767. An index beyond the table is limited for the gains only; the stored index stays
        // as received.
        MixLawGains(*mMixIndex, dry, wet);
        *mDryGain = dry;
        *mWetGain = wet;
        *mVersion = kStatusVersion;
    }
    if (mDriver)
        mDriver->WetDry(*mDryGain, *mWetGain);

    // The block as received, then every value.
    InformFrom(connectionId, sourceHandle, M_FX_STATUS, message->GetDataBuffer(), message->GetLength());
    // InformFrom takes plain bytes, so words are split by hand with the high byte first: 0x0102
    // goes out as 1, 2.
    const UBYTE programBytes[2] = {UBYTE(*mProgramType >> 8), UBYTE(*mProgramType)};
    InformFrom(connectionId, sourceHandle, M_FX_PROGRAM_TYPE, programBytes, 2);
    InformFrom(connectionId, sourceHandle, M_FX_NAME, reinterpret_cast<const UBYTE*>(mName), kNameSize);
    cQZNetMessage range;
    // The range goes out before its value, so a listener knows the new limits when the value
    // arrives.
    for (UBYTE i = 0; i < kSlots; ++i) {
        WriteRange(range, i);
        InformFrom(connectionId, sourceHandle, UWORD(M_FX_FIRST_RANGE + i), range.GetDataBuffer(),
                   kRangeRecordLength);
        const UBYTE value[2] = {UBYTE(mSlots[i] >> 8), UBYTE(mSlots[i])};
        InformFrom(connectionId, sourceHandle, UWORD(M_FX_FIRST_SLOT + i), value, 2);
    }
    // The order must match the method numbers, which are counted up from M_FX_MIX_INDEX: mix
    // index, wet gain, dry gain.
    const UWORD tail[3] = {*mMixIndex, GainToUWORD(*mWetGain), GainToUWORD(*mDryGain)};
    for (int i = 0; i < 3; ++i) {
        const UBYTE value[2] = {UBYTE(tail[i] >> 8), UBYTE(tail[i])};
        InformFrom(connectionId, sourceHandle, UWORD(M_FX_MIX_INDEX + i), value, 2);
    }
}

// ---- Wet/dry ---------------------------------------------------------------

void cFXManagerNetObject::MixLawGains(UWORD mixIndex, GAIN& dry, GAIN& wet)
{
    // Limited before the lookup; a larger index would read past the table for dry and before it
    // for wet.
    if (mixIndex > kMaxMixIndex) {
        QZ_ERROR("Wet/dry mix index %d beyond %d, %d used", mixIndex, kMaxMixIndex, kMaxMixIndex);
        mixIndex = kMaxMixIndex;
    }
    dry = kWetDryLaw[mixIndex];
    // The mirrored entry: index 0 gives full dry and silent wet, index 44 the reverse, and index
    // 22 gives both sides -1024, which is -4 dB.
    wet = kWetDryLaw[kMaxMixIndex - mixIndex];
}

// A block of an older version brings its gains from the mix index by the
// law; once the gains are set on their own only the current version keeps
// them, so a scene stored from here recalls the gains the unit had.
void cFXManagerNetObject::SetWetDry(cQZNetMessage& message)
{
    *mMixIndex = message.GetDataBufferUWORD(0);
    *mVersion = kStatusVersion;
    RestoreWetDry();
}

void cFXManagerNetObject::SetWetGain(cQZNetMessage& message)
{
    *mWetGain = UWORDToGain(message.GetDataBufferUWORD(0));
    *mVersion = kStatusVersion;
    RestoreWetDry();
}

void cFXManagerNetObject::SetDryGain(cQZNetMessage& message)
{
    *mDryGain = UWORDToGain(message.GetDataBufferUWORD(0));
    *mVersion = kStatusVersion;
    RestoreWetDry();
}

// Dry comes first, as in the driver's WetDry. Both are of the same type, so swapped arguments
// would compile unnoticed.
void cFXManagerNetObject::GetWetDryGains(SWORD& dry, SWORD& wet, UBYTE) const
{
    dry = *mDryGain;
    wet = *mWetGain;
}

void cFXManagerNetObject::RestoreWetDry()
{
    // The driver takes the gains as a pair, so a change to one sends the other again as stored.
    if (mDriver)
        mDriver->WetDry(*mDryGain, *mWetGain);
}

// ---- Monitor listen --------------------------------------------------------

void cFXManagerNetObject::ExtractMonitorSourceInfoFromMessage(cQZNetMessage& message, UBYTE selection)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    const bool fxPoint =
        point >= cFXMonitorListenControl::kFirstFXListenPoint && point <= cFXMonitorListenControl::kLastFXListenPoint;
    // Only a listen point within the FX range is followed by a unit number, so the second byte is
    // demanded for those points alone.
    if (fxPoint && !message.RequireLength(2, mObjectName))
        return;
    mListenPoint[selection & 1] = point;
    // The 0 stored for other points is not mistaken for unit 0, because ClearFXMonitorListen
    // checks the point's range before it compares the unit.
    mListenUnit[selection & 1] = fxPoint ? message.GetDataBufferUBYTE(1) : 0;
    // Each tick of a load drops a listen on the unit: one chosen during the
    // load goes on the next tick, not only when the load's wait ends.
    if (mIFXProgramState == PROGRAM_LOADING)
        MarkForTick();
}

void cFXManagerNetObject::ClearFXMonitorListen()
{
    for (UBYTE selection = 0; selection < 2; ++selection) {
        const UBYTE point = mListenPoint[selection];
        // Drops a selection only if it listens to an FX point of this very unit; listens on other
        // units or other points are left alone.
        if (point >= cFXMonitorListenControl::kFirstFXListenPoint &&
            point <= cFXMonitorListenControl::kLastFXListenPoint && mListenUnit[selection] == mFXNum && mMonitor)
            mMonitor->ClearFXMonitorListen(mFXNum, point, selection);
    }
}

// ---- Scrubbing access ------------------------------------------------------

void cFXManagerNetObject::CalculateScrubbingAccessLogic()
{
    for (int unit = 0; unit < kUnits; ++unit) {
        // Units form groups of four made of two pairs, and a unit's partners are the other pair of
        // its group. Unit 5 has group 4 and bit 1 clear, so its partners are 6 and 7; unit 6 has 4
        // and 5. Units of one pair do not exclude each other.
        const int group = unit & ~3;
        const int otherPair = (unit & 2) ? 0 : 2;
        sFirstPartner[unit] = UBYTE(group + otherPair);
        sSecondPartner[unit] = UBYTE(group + otherPair + 1);
        sScrubbingAccess[unit] = false;
    }
    sScrubbingLogicReady = true;
}

// Grants access if neither partner holds it and returns whether the unit has it now. A refusal is
// not queued, so the caller has to ask again. Asking while holding access returns true, as the
// partners cannot have gained it meanwhile.
bool cFXManagerNetObject::RequestScrubbingAccess(UBYTE unit)
{
    if (unit >= kUnits)
        return false;
    // Callable before any unit exists, so the partner tables may still have to be filled.
    if (!sScrubbingLogicReady)
        CalculateScrubbingAccessLogic();
    if (!sScrubbingAccess[sFirstPartner[unit]] && !sScrubbingAccess[sSecondPartner[unit]])
        sScrubbingAccess[unit] = true;
    return sScrubbingAccess[unit];
}

// Clears only the unit's own flag, so releasing without holding access, as the destructor may do,
// changes nothing. A holder that skipped this would keep both partners waiting.
void cFXManagerNetObject::ReleaseScrubbingAccess(UBYTE unit)
{
    if (unit < kUnits)
        sScrubbingAccess[unit] = false;
}

bool cFXManagerNetObject::HasScrubbingAccess(UBYTE unit)
{
    // The range is tested first, so a number beyond the table counts as having no access.
    return unit < kUnits && sScrubbingAccess[unit];
}
