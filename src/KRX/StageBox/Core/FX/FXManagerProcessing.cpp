// The unit's tick: loading a program (mute, wait, code update, image and
// constants, parameter replay, unmute) and handing pending slots to the
// handler of the active program.
#include "KRX/StageBox/Core/FX/FXManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/StageBox/Core/FX/FXGlobalTapTempo.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/FX/FXProgramImages.h"
#include "QZNet/Core/QZNetMethods.h"

namespace FXManagerProcessing {

// Runs one effect unit from tick to tick as a state machine. When idle, a tick either starts a
// program load or moves changed slots to the pending mask and gives them to the active program's
// handler. PROGRAM_LOADING passes through the mute and update waits to completion;
// PARAMETER_LOADING repeats one slot until the unit is set back to idle. mChanged marks slots not
// yet transferred, mParameterPendingChange those still to be processed, and mPendingValue keeps
// their values as they were at the transfer.
constexpr eIFXDSPParamType kLockGlobal = eIFXDSPParamType(180);

} // namespace FXManagerProcessing

// Parameter handlers by program. Programs whose effect is not built here have
// no entry yet; their slots are consumed without DSP words until their
// handler is added.
cFXManagerNetObject::tHandler cFXManagerNetObject::HandlerFor(SLONG program, bool& logged)
{
    // logged tells the two kinds of null result apart: true makes ProcessFXParameter report each
    // slot, false lets it drop the slot silently.
    logged = false;
    switch (program) {
    case IFX_PROG_TWO_TAP_DELAY:
        return &cFXManagerNetObject::ProcessStdDelayParameters;
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
        return &cFXManagerNetObject::ProcessStdDelaySubTsParameters;
    case IFX_PROG_STEREO_DELAY:
        return &cFXManagerNetObject::ProcessStereoDelayParameters;
    case IFX_PROG_STEREO_BEAT_DELAY:
        return &cFXManagerNetObject::ProcessStereoBeatDelayParameters;
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
        return &cFXManagerNetObject::ProcessRevParameters;
    case IFX_PROG_GATED_VERB:
    case IFX_PROG_GATED_RES:
        return &cFXManagerNetObject::ProcessGatedVerbParameters;

    case IFX_PROG_FLANGER:
    case IFX_PROG_CHORUS:
    case IFX_PROG_DOUBLER:
    case IFX_PROG_TREMOLO:
    case IFX_PROG_SYMPH_CHORUS:
    case IFX_PROG_PHASER:
        return &cFXManagerNetObject::ProcessStdModParameters;
    case IFX_PROG_SUB_HARMONIC_SYNTH:
        return &cFXManagerNetObject::ProcessSubHarmonicSynthParameters;
    case IFX_PROG_VOCAL_SHIFT:
    case IFX_PROG_PITCH_DOUBLER:
        return &cFXManagerNetObject::ProcessPitchShiftParameters;
    case IFX_PROG_ROTATOR:
        return &cFXManagerNetObject::ProcessRotarySpeakerParameters;
    case IFX_PROG_BUCKET_BRIGADE:
        return &cFXManagerNetObject::ProcessBBDelayParameters;
    case IFX_PROG_SPACE_ECHO:
        return &cFXManagerNetObject::ProcessEchoParameters;
    case IFX_PROG_TAPE_DELAY:
        return &cFXManagerNetObject::ProcessTapeDelayParameters;
    case IFX_PROG_MULTI_BC_FOUR:
        return &cFXManagerNetObject::ProcessMultiBCompFourParameters;
    case IFX_PROG_MULTI_BC_THREE:
        return &cFXManagerNetObject::ProcessMultiBCompThreeParameters;
    case IFX_PROG_DYNAMIC_EQ_4:
        return &cFXManagerNetObject::ProcessDynamicEQ4Parameters;
    case IFX_PROG_DEESSER:
        return &cFXManagerNetObject::ProcessDeesserParameters;
    case IFX_PROG_TRANSIENT:
        return &cFXManagerNetObject::ProcessTransientDesignerParameters;
    case IFX_PROG_SPKR_MATRIX:
        return &cFXManagerNetObject::ProcessSpkrMatrixParameters;
    case IFX_PROG_OVERDRIVE:
    case IFX_PROG_DISTORTION:
    case IFX_PROG_CHANNEL_MODEL:
        logged = true;
        return nullptr;
    default:
        // A program number within range but without a handler is quiet; a number such as -1 or
        // kLastProgram + 1 is reported.
        logged = program < 0 || program > kLastProgram;
        return nullptr;
    }
}

// Constant initialisations by DSP configuration. `known` is false for a
// configuration the DSP images have no constants for.
cFXManagerNetObject::tConstIni cFXManagerNetObject::ConstIniFor(SLONG configuration, bool& known)
{
    known = true;
    switch (configuration) {
    case 0:
        return &cFXManagerDriver::NullConstIni;
    case 1:
        return &cFXManagerDriver::BypassConstIni;
    case 3:
        return &cFXManagerDriver::StdDelayConstIni;
    case 5:
        return &cFXManagerDriver::StdDelaySubTsConstIni;
    case 14:
        return &cFXManagerDriver::SDRAMTestConstIni;
    case 15:
        return &cFXManagerDriver::SDRAMTestV2ConstIni;
    case 16:
        return &cFXManagerDriver::SDRAMTestV3ConstIni;
    case 17:
        return &cFXManagerDriver::SDRAMTestV4ConstIni;
    case 18:
        return &cFXManagerDriver::StereoDelayConstIni;
    case 30:
        return &cFXManagerDriver::StereoBeatDelayConstIni;
    case 2:
        return &cFXManagerDriver::RevConstIni;
    case 8:
        return &cFXManagerDriver::GatedVerbConstIni;
    case 9:
        return &cFXManagerDriver::GatedResonatorConstIni;

    case 4:
        return &cFXManagerDriver::StdModConstIni;
    case 6:
        return &cFXManagerDriver::StdTremConstIni;
    case 7:
        return &cFXManagerDriver::SubHarmonicSynthConstIni;
    case 10:
        return &cFXManagerDriver::PhaserModConstIni;
    case 12:
    case 13:
        return &cFXManagerDriver::PitchShiftConstIni;
    case 20:
        return &cFXManagerDriver::RotarySpeakerConstIni;
    case 29:
        return &cFXManagerDriver::BBDelayConstIni;
    case 31:
        return &cFXManagerDriver::EchoConstIni;
    case 28:
        return &cFXManagerDriver::TapeDelayConstIni;
    case 23:
    case 24:
        return &cFXManagerDriver::MultiBCompConstIni;
    case 22:
        return &cFXManagerDriver::DynEQ4ConstIni;
    case 19:
        return &cFXManagerDriver::DeesserConstIni;
    case 21:
        return &cFXManagerDriver::TransientDesignerConstIni;
    case 11:
        return &cFXManagerDriver::SpkrMatrixConstIni;
    case 25:
    case 26:
    case 27:
        known = false;
        return nullptr;
    default:
        // A negative number or one above 31 comes out as unknown; CompleteLoadFXDSPProgram then
        // logs it and sets neither band defaults nor constants.
        known = configuration >= 0 && configuration <= 31;
        return nullptr;
    }
}

// Each pending slot of a tick comes through here: inline in the tick's loop,
// the loop's frame and saved registers serve every slot.
__attribute__((always_inline)) inline void cFXManagerNetObject::ProcessFXParameter(UBYTE slot, tHandler handler,
                                                                                   bool logged)
{
    if (slot >= kSlots)
        return;
    const sIFXCCParameter parameter = SlotIndex(GetProgType()).Parameter(slot);
    // A fixed parameter takes its value from the program table, so whatever was written to the
    // slot is ignored. Other parameters use the value caught at the transfer and not the live
    // slot.
    const UWORD value = parameter.meMode == IFX_MODE_FIXED ? parameter.mFixedValue : mPendingValue[slot];
    // The unit EQ is asked first. What it takes is finished here, as are empty and test
    // parameters, and the program's handler does not see them.
    if (ApplyPEQParameterOfSlot(parameter.meType, value) || parameter.meType == IFX_PARAM_NULL ||
        parameter.meType == IFX_PARAM_TEST_PARAM_LG) {
        SetPending(slot, false);
        return;
    }
    // The slot is not cleared in this branch; the state switch further down does that.
    if (logged) {
        QZ_ERROR("FX %d, mActiveProgramTypeIndex %d not handled", mFXNum, mActiveProgramTypeIndex);
    } else if (!handler) {
        SetPending(slot, false);
        return;
    } else {
        // An effect's group of words goes out as one burst.
        if (mDriver)
            mDriver->BeginWordBatch();
        (this->*handler)(parameter);
        if (mDriver)
            mDriver->EndWordBatch();
    }
    // A handler is expected to clear its own slot. PARAMETER_LOADING is the exception: the handler
    // needs more ticks, so the slot must stay pending to be processed again.
    switch (mIFXProgramState) {
    case PARAMETER_LOADING:
        return;
    case PROGRAM_IDLE:
    case PROGRAM_LOADING:
        if (IsSlotPending(slot)) {
            SetPending(slot, false);
            if (mIFXProgramState == PROGRAM_IDLE)
                QZ_ERROR("mParameterPendingChange not invalidated, PROGRAM_IDLE, Index: %d  Type: %d, SubType: %d",
                         slot, parameter.meType, parameter.meSubType);
            else
                QZ_ERROR("mParameterPendingChange not invalidated, PROGRAM_LOADING, Index: %d  Type: %d, SubType: %d",
                         slot, parameter.meType, parameter.meSubType);
        }
        return;
    default:
        QZ_ERROR("Unhandled State: %d", mIFXProgramState);
        return;
    }
}

// Does one step of work, then asks for another tick while there is something left to do; with
// nothing left the unit is not ticked again from here.
void cFXManagerNetObject::ActionTick()
{
    TickOnce();
    if (NeedsNextTick())
        MarkForTick();
}

bool cFXManagerNetObject::NeedsNextTick() const
{
    switch (mIFXProgramState) {
    case PARAMETER_LOADING:
        return true;
    case PROGRAM_IDLE:
        // The tempo is compared as well because a new tap marks no slot by itself;
        // UpdateFXGlobalTapTempo has to run to notice it.
        return mProgramChanged || mChanged || mParameterPendingChange ||
               (mTapTempo && mTapTempo->GetGlobalMs() != mLastGlobalTapMs);
    default:
        // A program load marks itself for the end of its wait.
        return false;
    }
}

// The end of the wait is counted from mLoadTimestamp and not from this call, so a tick that comes
// early does not prolong it.
void cFXManagerNetObject::MarkForTickAfterLoadWait(int64_t waitMs)
{
    MarkForTickAt(mLoadTimestamp + waitMs, [this] { return static_cast<long long>(Now()); });
}

// Does the work of one tick for the present state. A change of program takes precedence over slot
// changes, since a load replays all the slots anyway.
void cFXManagerNetObject::TickOnce()
{
    switch (mIFXProgramState) {
    case PARAMETER_LOADING:
        if (mDriver)
            mDriver->BeginWordBatch();
        // mProcessingSlot is the slot at which the idle loop stopped. Its handler is called again
        // on each tick until ConditionalIdle or ConditionalUnmuteAndIdle ends the state.
        ProcessFXParameter(mProcessingSlot);
        if (mDriver)
            mDriver->EndWordBatch();
        return;
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        return;
    case PROGRAM_IDLE:
        break;
    default:
        return;
    }
    if (mProgramChanged) {
        // The transfer must come before the load, because it sets mRequestedProgramType and the
        // pending slots that the completion uses.
        TransferChangedToPending(true);
        LoadFXDSPProgram();
        mProgramChanged = false;
        return;
    }
    // Comes before the transfer, so that delay slots it changes are sent in this same tick.
    UpdateFXGlobalTapTempo();
    TransferChangedToPending(false);
    // The tick's words go out together, each effect's group whole.
    if (mDriver)
        mDriver->BeginWordBatch();
    // In slot order; a handler may consume later slots, so the mask is read afresh.
    // The active program stands through the loop (only a load's completion
    // changes it): its handler is looked up once.
    bool logged = false;
    const tHandler handler = HandlerFor(mActiveProgramTypeIndex, logged);
    for (int slot = NextPending(0); slot < kSlots; slot = NextPending(slot + 1)) {
        ProcessFXParameter(UBYTE(slot), handler, logged);
        // The handler has asked for further ticks. Later slots stay pending and wait until the
        // unit is idle again.
        if (mIFXProgramState == PARAMETER_LOADING) {
            mProcessingSlot = UBYTE(slot);
            break;
        }
    }
    if (mDriver)
        mDriver->EndWordBatch();
}

// Moves slot changes into the pending mask and copies their values, so that later writes do not
// disturb the ones being processed. With all set, it also takes over the stored program type and
// treats each slot as changed.
void cFXManagerNetObject::TransferChangedToPending(bool all)
{
    if (all) {
        SLONG program = SLONG(*mProgramType);
        if (program < 0 || program > kLastProgram) {
            // An out-of-range type is replaced in the stored value too, so the unit does not go on
            // showing a program it cannot load.
            QZ_ERROR("FX %d stored program type %d out of range, Empty Rack loaded", mFXNum, program);
            program = IFX_PROG_EMPTY_RACK;
            *mProgramType = ULONG(program);
        }
        mRequestedProgramType = program;
        mChanged = kAllSlots;
    }
    const cFXProgramSlotIndex& requested = SlotIndex(eIFXDSPProgType(mRequestedProgramType));
    uint64_t changed = mChanged;
    uint64_t pending = mParameterPendingChange;
    if (requested.IsIndexed()) {
        // The index knows which slots hold a parameter: a changed one becomes
        // pending with its value, a changed empty one stops being pending.
        const uint64_t held = changed & requested.HeldSlots();
        // With pending 0110, changed 0011 and only slot 0 holding a parameter, held is 0001 and
        // the result 0101: slot 0 is added, slot 1 dropped and slot 2 left waiting.
        pending = (pending & ~changed) | held;
        // rest &= rest - 1 removes the lowest set bit, so the loop runs once per held slot and not
        // over all of them.
        for (uint64_t rest = held; rest; rest &= rest - 1) {
            const int i = __builtin_ctzll(rest);
            mPendingValue[i] = mSlots[i];
        }
    } else {
        // A program beyond the index: each changed slot asked in turn, both
        // masks kept in registers (the lookup calls out) and written once.
        while (changed) {
            const UBYTE i = UBYTE(__builtin_ctzll(changed));
            const uint64_t bit = uint64_t(1) << i;
            changed &= changed - 1;
            if (requested.Parameter(i).meType != IFX_PARAM_NULL) {
                pending |= bit;
                mPendingValue[i] = mSlots[i];
            } else {
                pending &= ~bit;
            }
        }
    }
    mParameterPendingChange = pending;
    mChanged = 0;
}

void cFXManagerNetObject::RequestParameterChanges()
{
    TransferChangedToPending(false);
}

// Carries out one step of a load and returns; the waits are spread over ticks and do not block.
// The first call mutes the return and starts the clock, a later one begins the code update, and
// the last completes the load.
void cFXManagerNetObject::LoadFXDSPProgram()
{
    if (mIFXProgramState == PROGRAM_IDLE) {
        mIFXProgramState = PROGRAM_LOADING;
        mLoadTimestamp = Now();
        mCodeLoadState = eCodeLoadBeforeUpdate;
        if (mDriver)
            mDriver->MuteDSPFXReturn();
    }
    ClearFXMonitorListen();
    const int64_t now = Now();
    int64_t elapsed = now - mLoadTimestamp;
    if (elapsed < 0) {
        // Only a clock that went back can do this: measure from now.
        mLoadTimestamp = now;
        elapsed = 0;
    }
    switch (mCodeLoadState) {
    case eCodeLoadBeforeUpdate:
        if (elapsed < kMuteBeforeUpdateMs) {
            MarkForTickAfterLoadWait(kMuteBeforeUpdateMs);
            return;
        }
        // Reached only after the mute has had its time. Access is held from here until
        // CompleteLoadFXDSPProgram releases it.
        if (!RequestScrubbingAccess(mFXNum)) {
            // The partner pair's update ends on one of its own ticks: asked
            // again on each tick until then.
            MarkForTick();
            return;
        }
        if (mDriver) {
            mDriver->BeginDSPFXCodeUpdate(mFXNum);
            mDriver->CleanRampedMemory();
        }
        mCodeLoadState = eCodeLoadBeforeCompletion;
        // The second wait counts from the start of the update, so time spent waiting for access
        // does not shorten it.
        mLoadTimestamp = now;
        MarkForTickAfterLoadWait(kUpdateBeforeCompletionMs);
        return;
    case eCodeLoadBeforeCompletion:
        // Marked for the end of this wait when it began.
        if (elapsed < kUpdateBeforeCompletionMs)
            return;
        CompleteLoadFXDSPProgram();
        mCodeLoadState = eCodeLoadNone;
        return;
    default:
        QZ_ERROR("mCodeLoadState: %d  is an invalid state", mCodeLoadState);
        return;
    }
}

// Finishes a load while the return is still muted: image, band defaults, constants, then the
// slots. Each step may overwrite words of the one before, so the user's values have to come last.
// Only then is the sound let through, the access released and the unit set to idle.
void cFXManagerNetObject::CompleteLoadFXDSPProgram()
{
    // Loading the same program again skips the image, but defaults, constants and slots are still
    // sent anew.
    if (mRequestedProgramType != mActiveProgramTypeIndex) {
        mActiveProgramTypeIndex = mRequestedProgramType;
        int image = cFXProgramDefine::GetDSPCode(GetProgType());
        if (image == FXProgramImages::FXGenericDlySubTsCode && mDriver)
            mDriver->InvalidateSubTsMode();
        // A bad image number falls back to the mute image, so GetImage is not called with an index
        // outside the set.
        if (image < 0 || image >= FXProgramImages::kNumberOfImages) {
            QZ_ERROR("mFXNum %d Code = %d out of range)", mFXNum, image);
            image = FXProgramImages::FXMuteCode;
        }
        if (mDriver)
            mDriver->LoadDSPCode(FXProgramImages::GetImage(image), mDriver->mProgramAddress,
                                 FXProgramImages::kProgramWords);
    }
    const SLONG configuration = cFXProgramDefine::GetDSPConfig(GetProgType());
    bool known = false;
    const tConstIni constIni = ConstIniFor(configuration, known);
    if (!known) {
        QZ_ERROR("mFXNum %d Code = %d out of range)", mFXNum, configuration);
    } else {
        SetPEQDefaults(configuration);
        if (constIni && mDriver)
            (mDriver->*constIni)();
    }
    bool logged = false;
    const tHandler handler = HandlerFor(mActiveProgramTypeIndex, logged);
    // The state is still PROGRAM_LOADING, so EnableParameterLoadingIfIdle has no effect and the
    // loop goes through all pending slots within this tick.
    for (int slot = NextPending(0); slot < kSlots; slot = NextPending(slot + 1))
        ProcessFXParameter(UBYTE(slot), handler, logged);
    if (mDriver) {
        mDriver->UnMuteDSPFXReturn();
        mDriver->EndDSPFXCodeUpdate(mFXNum);
    }
    ReleaseScrubbingAccess(mFXNum);
    // Set last: from the next tick on, program and slot changes that arrived during the load are
    // picked up.
    mIFXProgramState = PROGRAM_IDLE;
}

// Looks the handler up itself, for a tick that processes a single slot; the loops do the lookup
// once and pass it in.
void cFXManagerNetObject::ProcessFXParameter(UBYTE slot)
{
    bool logged = false;
    const tHandler handler = HandlerFor(mActiveProgramTypeIndex, logged);
    ProcessFXParameter(slot, handler, logged);
}

// Gives the subtype of the first slot of this type in the active program. If a type occurs several
// times, the later slots are not considered; if it does not occur, the error is logged and 91
// returned.
eIFXDSPParamSubType cFXManagerNetObject::GetParameterSubType(eIFXDSPParamType type)
{
    const cFXProgramSlotIndex& table = SlotIndex(GetProgType());
    const int slot = table.FirstOfType(type);
    if (slot < kSlots)
        return table.Parameter(UWORD(slot)).meSubType;
    QZ_ERROR("SubType not found");
    return eIFXDSPParamSubType(91);
}

// Lets a handler spread its work over several ticks. During a program load the state stays as it
// is.
void cFXManagerNetObject::EnableParameterLoadingIfIdle()
{
    if (mIFXProgramState == PROGRAM_IDLE)
        mIFXProgramState = PARAMETER_LOADING;
}

void cFXManagerNetObject::ConditionalIdle()
{
    if (mIFXProgramState == PARAMETER_LOADING)
        mIFXProgramState = PROGRAM_IDLE;
}

// Ends a parameter load that had muted the return. In other states it does nothing, so it cannot
// unmute in the middle of a program load.
void cFXManagerNetObject::ConditionalUnmuteAndIdle()
{
    if (mIFXProgramState != PARAMETER_LOADING)
        return;
    mIFXProgramState = PROGRAM_IDLE;
    if (mDriver)
        mDriver->UnMuteDSPFXReturn();
}

// Copies the global tap tempo into the left and right delay slots of a program whose lock is on,
// and tells the other objects about each slot it changes.
void cFXManagerNetObject::UpdateFXGlobalTapTempo()
{
    if (!mTapTempo)
        return;
    const UWORD global = mTapTempo->GetGlobalMs();
    const bool changed = global != mLastGlobalTapMs;
    // Stored before the early returns, so NeedsNextTick does not keep asking for ticks when the
    // program ignores the tempo.
    mLastGlobalTapMs = global;
    const eIFXDSPProgType program = GetProgType();
    if (mActiveProgramTypeIndex > kLastProgram || !cFXTapUtility::HasGlobalLockParameter(program))
        return;
    const UBYTE lock = SlotIndex(program).Index(FXManagerProcessing::kLockGlobal, IFX_SUBTYPE_NONE);
    if (!IsSwitchOn(mSlots[lock]))
        return;
    // A change of the lock slot counts too, so switching the lock on takes over the present tempo
    // without a new tap. This relies on mChanged not having been cleared by the transfer yet.
    if (!changed && !IsSlotChanged(lock))
        return;
    // Kept within the program's own limits, so a tempo longer than its maximum delay is stored as
    // that maximum.
    const UWORD value = cFXProgramDefine::RangeLimitValue(global, cFXTapUtility::GetGlobalMsParameterMin(program),
                                                          cFXTapUtility::GetGlobalMsParameterMax(program));
    const UBYTE sides[2] = {cFXTapUtility::GetGlobalMsLeftParameterIndex(program),
                            cFXTapUtility::GetGlobalMsRightParameterIndex(program)};
    for (int side = 0; side < 2; ++side) {
        const UBYTE slot = sides[side];
        // A side that already has the value is neither marked nor announced, which avoids needless
        // DSP words and messages.
        if (mSlots[slot] == value)
            continue;
        mSlots[slot] = value;
        SetChanged(slot, true);
        if (side == 0)
            ForceParameterIntoRange(slot);
        mOutMessage.mConnectionId = INVALID_CONNECTION;
        mOutMessage.mDestination = INVALID_HANDLE;
        mOutMessage.mSource = mHandle;
        mOutMessage.mMethod = UWORD(M_FX_FIRST_SLOT + slot);
        mOutMessage.SetLength(2);
        // Read back from the slot and not from value, so the message carries what was stored after
        // the range check.
        mOutMessage.SetDataBufferUWORD(mSlots[slot], 0);
        InformOtherObjects(mOutMessage);
    }
}
