/*
 * Gives the rack's scene safe flags their net method numbers and keeps them all in one filter
 * record, mFilter. EntrypointMessage has Resolve turn a method into a flag, writes it through the
 * setters that apply the stereo rules, and tells the linked objects; UpdateNewObject uses the same
 * Resolve to send a new link the present value. In the input, FX return, FX send, mix and DCA
 * areas the first block means all flags of a channel: it is never stored but worked out by AllSet.
 * The box supplies the configurations and may be null; stereo partners are then left alone.
 */
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <new>
#include <type_traits>

namespace SceneSafeManagerMethods {
// The areas follow each other without gaps, and Resolve relies on each start being the end of the
// area before. Inputs take one all-flags block and 15 flag blocks, so 4096 + 16 * 128 = 6144,
// where the FX units begin. From 4096 up to and including kIgnored that makes 3564 methods, which
// is kNumberOfParameters.
constexpr UWORD kInputAll = 4096;
constexpr UWORD kInputFlags = 4224;     // 15 blocks of 128
constexpr UWORD kFXUnit = 6144;         // 2 blocks of 16
constexpr UWORD kFXReturnAll = 6176;    // then 6 blocks of 32
constexpr UWORD kFXSendAll = 6400;      // then 5 blocks of 16
constexpr UWORD kMixAll = 6496;         // then 12 blocks of 64
constexpr UWORD kDCAAll = 7328;         // then 4 blocks of 32
constexpr UWORD kOther = 7488;          // 11 flags
constexpr UWORD kLumo6 = 7499;
constexpr UWORD kLumo8 = 7515;
constexpr UWORD kPreamp = 7531;
constexpr UWORD kExpanderPreamp = 7595;
constexpr UWORD kIgnored = 7659;
// Input flag methods in block order, as record flags.
const int kInputBlocks[15] = {sInputSceneSafeRecallFilter::eTrim, sInputSceneSafeRecallFilter::eStereoImage,
                              sInputSceneSafeRecallFilter::ePreampModel, sInputSceneSafeRecallFilter::eHPF,
                              sInputSceneSafeRecallFilter::eInsert, sInputSceneSafeRecallFilter::ePEQ,
                              sInputSceneSafeRecallFilter::eDynamics, sInputSceneSafeRecallFilter::eGain,
                              sInputSceneSafeRecallFilter::eMute, sInputSceneSafeRecallFilter::eImageControls,
                              sInputSceneSafeRecallFilter::eRouting, sInputSceneSafeRecallFilter::eDelay,
                              sInputSceneSafeRecallFilter::eDirectOut, sInputSceneSafeRecallFilter::eDCA,
                              sInputSceneSafeRecallFilter::eNameColour};
// The DCA name flags of DCAs 24 to 31 have no method.
constexpr int kDCANamedChannels = 24;
} // namespace SceneSafeManagerMethods

// A new field or padding in the filter changes its size and stops the build here until
// kMessageLength agrees again.
static_assert(sizeof(cStageBoxSceneSafesOrRecallFilter) == cStageBoxSceneSafesOrRecallFilter::kMessageLength,
              "the scene safes block is the filter's bytes");

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage, cStageBoxSceneHost* box)
    : cSceneSafeManagerBase<cStageBoxSceneSafesOrRecallFilter>(name, kNumberOfParameters, storage,
                                                                StorageGuards::kSceneSafeManager),
      mBox(box)
{
    // Only a reset image takes the current configuration here; an image that was kept stays with
    // the one stored in it.
    if (mStorageWasReset && mBox)
        mFilter->mMixerConfiguration = mBox->GetMixerConfiguration();
}

cSceneSafeManager::~cSceneSafeManager()
{
    // Done here while the object is still a whole cSceneSafeManager; inside the base destructor
    // virtual calls no longer reach the overrides of this class.
    Unregister();
}

// The result has three forms. eNone means the method is no flag of this object, an area without
// mTarget means all flags of the channel, and an area with mTarget points straight into mFilter.
// Method 4229 gives offset 133, so channel 5 and block 1, the trim flag of input 5; method 4101
// gives offset 5 and keeps mFlag at -1, all flags of input 5.
cSceneSafeManager::sFlagRef cSceneSafeManager::Resolve(UWORD method)
{
    using namespace SceneSafeManagerMethods;
    sFlagRef ref;
    cStageBoxSceneSafesOrRecallFilter& f = *mFilter;
    if (method >= kInputAll && method < kFXUnit) {
        const int offset = method - kInputAll;
        ref.mArea = sFlagRef::eInput;
        ref.mChannel = offset % 128;
        if (offset >= 128)
            ref.mFlag = kInputBlocks[offset / 128 - 1];
        if (ref.mFlag >= 0)
            ref.mTarget = &f.mInput[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kFXUnit && method < kFXReturnAll) {
        // FX units have no all-flags block, so both blocks are real flags and mTarget is set for
        // each method of this range.
        ref.mArea = sFlagRef::eFX;
        ref.mChannel = (method - kFXUnit) % 16;
        ref.mFlag = (method - kFXUnit) / 16;
        ref.mTarget = &f.mFX[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kFXReturnAll && method < kFXSendAll) {
        const int offset = method - kFXReturnAll;
        ref.mArea = sFlagRef::eFXReturn;
        ref.mChannel = offset % 32;
        // Block 0 becomes -1, the all-flags mark, and block 1 becomes flag 0. Method 6210 has
        // offset 34, so it is flag 0 of return 2. The send, mix and DCA ranges below count in the
        // same way with their own block sizes.
        ref.mFlag = offset / 32 - 1;
        if (ref.mFlag >= 0)
            ref.mTarget = &f.mFXReturn[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kFXSendAll && method < kMixAll) {
        const int offset = method - kFXSendAll;
        ref.mArea = sFlagRef::eFXSend;
        ref.mChannel = offset % 16;
        ref.mFlag = offset / 16 - 1;
        if (ref.mFlag >= 0)
            ref.mTarget = &f.mFXSend[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kMixAll && method < kDCAAll) {
        const int offset = method - kMixAll;
        ref.mArea = sFlagRef::eMix;
        ref.mChannel = offset % 64;
        ref.mFlag = offset / 64 - 1;
        if (ref.mFlag >= 0)
            ref.mTarget = &f.mMix[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kDCAAll && method < kOther) {
        const int offset = method - kDCAAll;
        ref.mArea = sFlagRef::eDCA;
        ref.mChannel = offset % 32;
        ref.mFlag = offset / 32 - 1;
        // An empty ref makes the callers treat the method as unknown and pass it on to cNetObject.
        if (ref.mFlag == sDCASceneSafeRecallFilter::eNameAndColour && ref.mChannel >= kDCANamedChannels)
            return sFlagRef();
        if (ref.mFlag >= 0)
            ref.mTarget = &f.mDCA[ref.mChannel].mFlag[ref.mFlag];
    } else if (method >= kOther && method < kLumo6) {
        // Flags from here on belong to no channel: mFlag stays -1, yet mTarget is set, so it is
        // mTarget and not mFlag that tells an all-flags method apart.
        ref.mArea = sFlagRef::eOther;
        ref.mTarget = &f.mOther.mFlag[method - kOther];
    } else if (method >= kLumo6 && method < kPreamp) {
        // Two ranges of 16 share one array: kLumo6 starts at index 0 and kLumo8 at index 16, since
        // 7515 - 7499 = 16.
        ref.mArea = sFlagRef::eOther;
        ref.mTarget = &f.mIPControllers.mFlag[method - kLumo6];
    } else if (method >= kPreamp && method < kExpanderPreamp) {
        ref.mArea = sFlagRef::eOther;
        ref.mTarget = &f.mPreamp[method - kPreamp].mFlag[0];
    } else if (method >= kExpanderPreamp && method < kIgnored) {
        ref.mArea = sFlagRef::eOther;
        ref.mTarget = &f.mExpanderPreamp[method - kExpanderPreamp].mFlag[0];
    }
    return ref;
}

// Areas without an all-flags method answer false before and after a change, so EntrypointMessage
// sees no change for them.
bool cSceneSafeManager::AllSet(const sFlagRef& ref) const
{
    const cStageBoxSceneSafesOrRecallFilter& f = *mFilter;
    switch (ref.mArea) {
    case sFlagRef::eInput: return f.mInput[ref.mChannel].AreAllFiltersSet();
    case sFlagRef::eFXReturn: return f.mFXReturn[ref.mChannel].AreAllFiltersSet();
    case sFlagRef::eFXSend: return f.mFXSend[ref.mChannel].AreAllFiltersSet();
    case sFlagRef::eMix: return f.mMix[ref.mChannel].AreAllFiltersSet();
    case sFlagRef::eDCA: return f.mDCA[ref.mChannel].AreAllFiltersSet();
    default: return false;
    }
}

// Zero stands for "no such method"; it cannot clash with a real one because the ranges start at
// 4096.
UWORD cSceneSafeManager::AllMethod(const sFlagRef& ref) const
{
    using namespace SceneSafeManagerMethods;
    switch (ref.mArea) {
    case sFlagRef::eInput: return static_cast<UWORD>(kInputAll + ref.mChannel);
    case sFlagRef::eFXReturn: return static_cast<UWORD>(kFXReturnAll + ref.mChannel);
    case sFlagRef::eFXSend: return static_cast<UWORD>(kFXSendAll + ref.mChannel);
    case sFlagRef::eMix: return static_cast<UWORD>(kMixAll + ref.mChannel);
    case sFlagRef::eDCA: return static_cast<UWORD>(kDCAAll + ref.mChannel);
    default: return 0;
    }
}

// The stereo rule works from the left side only: setting input 6 of a stereo pair also writes
// input 7, while setting input 7 leaves input 6 as it is. The flag index is not checked, so it has
// to come from the filter's own enum.
void cSceneSafeManager::SetInputFlag(UBYTE input, int flag, bool value)
{
    if (input >= cStageBoxSceneSafesOrRecallFilter::kInputs)
        return;
    mFilter->mInput[input].mFlag[flag] = value;
    if (input % 2 == 0 && mBox && mBox->GetInputConfiguration().IsPairStereo(input / 2))
        mFilter->mInput[input + 1].mFlag[flag] = value;
}

// Unlike inputs, mixes are not paired by even number; the mixer configuration says which mix is a
// left side. The test of mix + 1 comes first, so the last mix never writes past the array.
void cSceneSafeManager::SetMixFlag(UBYTE mix, int flag, bool value)
{
    if (mix >= cStageBoxSceneSafesOrRecallFilter::kMixes)
        return;
    mFilter->mMix[mix].mFlag[flag] = value;
    if (mBox && mix + 1 < cStageBoxSceneSafesOrRecallFilter::kMixes &&
        mBox->GetMixerConfiguration().IsMixChannelStereoLHS(mix))
        mFilter->mMix[mix + 1].mFlag[flag] = value;
}

void cSceneSafeManager::SetFXUnitSafe(UBYTE unit, bool value)
{
    if (unit < cStageBoxSceneSafesOrRecallFilter::kFXUnits)
        mFilter->mFX[unit].mFlag[sFXSceneSafeRecallFilter::eUnit] = value;
}

void cSceneSafeManager::SetGangingSafe(bool value)
{
    mFilter->mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eGanging] = value;
}

void cSceneSafeManager::SetPreampSafe(UBYTE preamp, bool value)
{
    if (preamp < cStageBoxSceneSafesOrRecallFilter::kPreamps)
        mFilter->mPreamp[preamp].mFlag[0] = value;
}

void cSceneSafeManager::SetCorvexPreampSafe(UBYTE preamp, bool value)
{
    if (preamp < cStageBoxSceneSafesOrRecallFilter::kPreamps)
        mFilter->mExpanderPreamp[preamp].mFlag[0] = value;
}

// Goes through SetInputFlag rather than setting the record as a whole, so that a stereo partner
// follows. The flags are all written before the first one is told, so whoever reads back on being
// told finds the new state. The all-flags parameter is not told here; EntrypointMessage forwards
// that message itself.
void cSceneSafeManager::SetInputAllSceneSafe(UBYTE input, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (input >= cStageBoxSceneSafesOrRecallFilter::kInputs)
        return;
    for (int block = 0; block < 15; ++block)
        SetInputFlag(input, kInputBlocks[block], value);
    // Block 2 of input 5, for example, is told as method 4224 + 256 + 5 = 4485.
    for (int block = 0; block < 15; ++block)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kInputFlags + 128 * block + input), value);
}

// The two flag methods of a unit lie 16 apart, for unit 3 at 6147 and 6163. No all-flags method
// leads here, so this is for direct callers.
void cSceneSafeManager::SetFXAllSafe(UBYTE unit, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (unit >= cStageBoxSceneSafesOrRecallFilter::kFXUnits)
        return;
    mFilter->mFX[unit].SetAll(value);
    InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kFXUnit + unit), value);
    InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kFXUnit + 16 + unit), value);
}

void cSceneSafeManager::SetFXReturnAllSafe(UBYTE ret, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (ret >= cStageBoxSceneSafesOrRecallFilter::kFXReturns)
        return;
    mFilter->mFXReturn[ret].SetAll(value);
    // Starts at 1 because block 0 is the all-flags parameter. Return 3 in block 2 is 6176 + 64 + 3
    // = 6243.
    for (int block = 1; block <= sFXReturnSceneSafeRecallFilter::eCount; ++block)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kFXReturnAll + 32 * block + ret), value);
}

void cSceneSafeManager::SetFXSendAllSafe(UBYTE send, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (send >= cStageBoxSceneSafesOrRecallFilter::kFXSends)
        return;
    mFilter->mFXSend[send].SetAll(value);
    for (int block = 1; block <= sFXSendSceneSafeRecallFilter::eCount; ++block)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kFXSendAll + 16 * block + send), value);
}

void cSceneSafeManager::SetMixAllSafe(UBYTE mix, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (mix >= cStageBoxSceneSafesOrRecallFilter::kMixes)
        return;
    // Flag by flag for the same reason as with inputs: SetMixFlag carries each flag over to the
    // right side of a stereo mix.
    for (int flag = 0; flag < sMixSceneSafeRecallFilter::eCount; ++flag)
        SetMixFlag(mix, flag, value);
    // Delay is told before DCA.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11};
    // The order table must name each flag once; a flag missing from it would be set but not told.
    // The + 1 steps over the all-flags block, so flag 0 of mix 2 is method 6562.
    for (int flag : order)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kMixAll + 64 * (flag + 1) + mix), value);
}

void cSceneSafeManager::SetDCAAllSafe(UBYTE dca, bool value)
{
    using namespace SceneSafeManagerMethods;
    if (dca >= cStageBoxSceneSafesOrRecallFilter::kDCAs)
        return;
    mFilter->mDCA[dca].SetAll(value);
    for (int block = 1; block <= sDCASceneSafeRecallFilter::eCount; ++block)
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(kDCAAll + 32 * block + dca), value);
}

// Needs a ref without mTarget. Refs of the FX and other areas have one whenever Resolve returns
// them, so they need no case.
void cSceneSafeManager::SetAll(const sFlagRef& ref, bool value)
{
    const UBYTE channel = static_cast<UBYTE>(ref.mChannel);
    switch (ref.mArea) {
    case sFlagRef::eInput: SetInputAllSceneSafe(channel, value); break;
    case sFlagRef::eFXReturn: SetFXReturnAllSafe(channel, value); break;
    case sFlagRef::eFXSend: SetFXSendAllSafe(channel, value); break;
    case sFlagRef::eMix: SetMixAllSafe(channel, value); break;
    case sFlagRef::eDCA: SetDCAAllSafe(channel, value); break;
    default: break;
    }
}

void cSceneSafeManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_GET_CURRENT_STORE) {
        GetStatus(message);
        return;
    }
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    // Swallowed before Resolve, which would give eNone and send the message on to cNetObject.
    if (method == SceneSafeManagerMethods::kIgnored)
        return;
    const sFlagRef ref = Resolve(method);
    if (ref.mArea == sFlagRef::eNone) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The value byte may be read only after this check; a message that fails it changes nothing
    // and is not passed on.
    if (!message.RequireLength(1, mObjectName))
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // AllSet need not be compared here, because the forwarded message is itself the change of the
    // all-flags parameter.
    if (!ref.mTarget) {
        SetAll(ref, value);
        InformOtherObjects(message);
        return;
    }
    // Must be taken before the write. If an input has all flags set but one, setting that one
    // turns AllSet from false to true and the all-flags parameter is told too; clearing any flag
    // afterwards tells it false. Changes in between send only the flag itself.
    const bool wasAllSet = AllSet(ref);
    switch (ref.mArea) {
    case sFlagRef::eInput: SetInputFlag(static_cast<UBYTE>(ref.mChannel), ref.mFlag, value); break;
    case sFlagRef::eMix: SetMixFlag(static_cast<UBYTE>(ref.mChannel), ref.mFlag, value); break;
    default: *ref.mTarget = value; break;
    }
    InformOtherObjects(message);
    const UWORD allMethod = AllMethod(ref);
    if (allMethod && AllSet(ref) != wasAllSet)
        InformOtherObjectsOfSceneSafeChange(allMethod, AllSet(ref));
}

void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sFlagRef ref = sourceMethod == SceneSafeManagerMethods::kIgnored ? sFlagRef() : Resolve(sourceMethod);
    if (ref.mArea == sFlagRef::eNone) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // An all-flags parameter has no stored value, so a new link gets the answer of AllSet at this
    // moment.
    SendFlagValue(connectionId, handle, destinationMethod, ref.mTarget ? *ref.mTarget : AllSet(ref));
}

void cSceneSafeManager::NewMixerConfiguration()
{
    if (mBox)
        mFilter->FitFilterToMixerConfig(mBox->GetMixerConfiguration());
}

void cSceneSafeManager::SetStatus(cQZNetMessage& message)
{
    // The status replaces the whole record, including the sender's mixer configuration, so the
    // rack's own is put back. When the base reports failure the record's configuration is left
    // alone.
    if (cSceneSafeManagerBase<cStageBoxSceneSafesOrRecallFilter>::SetStatus(message) && mBox)
        mFilter->mMixerConfiguration = mBox->GetMixerConfiguration();
}
