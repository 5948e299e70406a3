// The FX unit's patch rules: what its points say about how it is used, the
// inserts it builds and completes, its FX return, and the stereo rules the FX
// forms and back panels offer sources and targets by.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"

#include <utility>

namespace FXUnitPatchRulesLocal {
using tTask = cAudioSendReceivePointManager::sASRPMTask;

// These three wrappers only build task records; nothing is patched until the list reaches
// PerformTasks in ValidateAllChanges or another caller.
tTask Set(cAudioReceivePoint* target, cAudioSendPoint* source) { return tTask::SetTargetToHaveSource(target, source); }
tTask UnassignReceive(cAudioReceivePoint* target) { return tTask::UnassignReceivePoint(target); }
tTask UnassignSend(cAudioSendPoint* source) { return tTask::UnassignSendPoint(source); }

// Can be null, so the helpers below test the result and then answer mono.
const cStageBoxDiscoveryObjectBase* Rack() { return cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }

// Stereo is configured per pair, so the input number is halved: inputs 6 and 7 both ask about pair
// 3.
bool IsInputPairStereo(UWORD input)
{
    const cStageBoxDiscoveryObjectBase* rack = Rack();
    return rack && rack->GetInputConfiguration().IsPairStereo(input / 2);
}

// A main's number is not its mix channel number, so the configuration translates it before the
// stereo test.
bool IsMainStereo(UWORD main)
{
    const cStageBoxDiscoveryObjectBase* rack = Rack();
    if (!rack)
        return false;
    const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
    return mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(eMainChannelStrip, UBYTE(main)));
}

// Precondition: the point has a send point.
int SourceTypeOf(cAudioReceivePoint* point) { return point->GetSendPoint()->GetAudioSource().meType; }
} // namespace FXUnitPatchRulesLocal

// Only inputs 0 and 1 are valid. Another index, or one past the end of the list, is logged and
// gives null, so callers that use the result directly rely on both points existing.
cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE i) const
{
    if (i > 1 || int(i) >= cAudioReceivePointParent::mReceivePoints.size()) {
        QZ_ERROR("GetAudioReceivePoint(FXInputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return cAudioReceivePointParent::mReceivePoints[i];
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE i) const
{
    if (i > 1 || int(i) >= cAudioSendPointParent::mSendPoints.size()) {
        QZ_ERROR("GecAudioSendPoint(FXOutputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return cAudioSendPointParent::mSendPoints[i];
}

// Needs the first receive point to exist; the source lookup below also needs that point to have a
// send point.
cAudioSendPoint* cFXUnit::GetSendPointForFirstAudioReceivePoint() const
{
    return GetFirstAudioReceivePoint()->GetSendPoint();
}

sAudioSource cFXUnit::GetAudioSourceForFirstAudioReceivePoint() const
{
    return GetSendPointForFirstAudioReceivePoint()->GetAudioSource();
}

// An output can feed several targets; this takes the first in the list, or null when it feeds
// none.
cAudioReceivePoint* cFXUnit::GetReceivePointForFirstAudioSendPoint() const
{
    const QList<cAudioReceivePoint*> targets = GetFirstAudioSendPoint()->GetReceivePoints();
    return targets.isEmpty() ? nullptr : targets.first();
}

// A default-constructed target stands for an output that feeds nothing.
sAudioTarget cFXUnit::GetAudioTargetForFirstAudioSendPoint() const
{
    cAudioReceivePoint* point = GetReceivePointForFirstAudioSendPoint();
    return point ? point->GetAudioTarget() : sAudioTarget();
}

// The parent type is tested before the cast, so a null point, or one owned by a socket or an FX
// unit, gives null.
cChannel* cFXUnit::ChannelOf(cAudioReceivePoint* point)
{
    return point && point->GetParentType() == PARENT_CHANNEL ? dynamic_cast<cChannel*>(point->GetParent()) : nullptr;
}

cChannel* cFXUnit::ChannelOf(cAudioSendPoint* point)
{
    return point && point->GetParentType() == PARENT_CHANNEL ? dynamic_cast<cChannel*>(point->GetParent()) : nullptr;
}

// Types 8, 9 and 21 to 27 count as insert sends; 10 and 20, for instance, do not.
bool cFXUnit::IsInsertSend(int sourceType) { return sourceType == 8 || sourceType == 9 || (sourceType >= 21 && sourceType <= 27); }

bool cFXUnit::IsInsertReturn(int targetType)
{
    return targetType == TARGET_INPUT_INSERT_RETURN_A || targetType == TARGET_INPUT_INSERT_RETURN_B ||
           (targetType >= 12 && targetType <= 21);
}

// Every type but 9 maps to insert A, even one that is no insert send, so IsInsertSend has to be
// tested first, as DualMonoInsertSendValidation does.
cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioSourceType(int sourceType)
{
    return sourceType == 9 ? cChannel::eInsertB : cChannel::eInsertA;
}

// As with sources, insert A is the fallback, so the caller tests IsInsertReturn first.
cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioTargetType(int targetType)
{
    return targetType == TARGET_INPUT_INSERT_RETURN_B ? cChannel::eInsertB : cChannel::eInsertA;
}

// A null point becomes PARENT_NONE and is therefore unavailable.
bool cFXUnit::IsSourceAvailable(cAudioSendPoint* point)
{
    const eAudioPointParent kind = point ? point->GetParentType() : PARENT_NONE;
    return kind == PARENT_CHANNEL || kind == PARENT_FX_UNIT || kind == PARENT_SOCKET;
}

// Decided by the first input alone; what feeds the second has no influence.
bool cFXUnit::CheckIfFXSendIsShort() const
{
    return GetAudioSourceForFirstAudioReceivePoint().meType == SOURCE_FX_SEND;
}

// True when output 0 feeds at least one FX return input and otherwise only types 1 to 7 or the
// MixRack XQ outputs. An FX return plus type 3 gives true, type 3 alone gives false, and an FX
// return plus type 12 gives false. An output without targets gives false.
bool cFXUnit::CheckIfFXReturnIsShort() const
{
    bool feedsReturn = false;
    for (cAudioReceivePoint* point : GetAudioSendPoint(0)->GetReceivePoints()) {
        const int type = point->GetAudioTarget().meType;
        if (type == TARGET_FX_RETURN_INPUT)
            feedsReturn = true;
        else if (!(type >= 1 && type <= 7) && type != TARGET_MIXRACK_XQ_OUTPUT)
            return false;
    }
    return feedsReturn;
}

bool cFXUnit::CheckIfFXIsInserted() const { return IsInsertSend(GetAudioSourceForFirstAudioReceivePoint().meType); }

// A dual mono insert has the same insert send type on both inputs, taken from two different mono
// channels. Two type 21 sends numbered 4 and 5 qualify; 4 and 4 do not.
bool cFXUnit::CheckIfFXIsDualMonoInsert() const
{
    using namespace FXUnitPatchRulesLocal;
    const sAudioSource first = GetAudioSourceForFirstAudioReceivePoint();
    const sAudioSource second = GetAudioReceivePoint(1)->GetSendPoint()->GetAudioSource();
    if (first.meType != second.meType || !IsInsertSend(first.meType))
        return false;
    switch (first.meType) {
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        // A stereo pair on either side rules it out, since its two halves form one stereo insert.
        if (IsInputPairStereo(first.mNumber) || IsInputPairStereo(second.mNumber))
            return false;
        break;
    // TreatSourceAsStereo counts these types as stereo whatever their number, so they can't be two
    // monos.
    case 22:
    case 24:
    case 27: return false;
    case 25:
        if (IsMainStereo(first.mNumber))
            return false;
        break;
    default: break;
    }
    // Equal numbers mean one mono channel feeds both inputs, which is what
    // CreateStandardChannelInsertTasks builds for an unpaired channel.
    return first.mNumber != second.mNumber;
}

// The exchange stores the new state and returns the old one in a single step, so the signal goes
// out only on a change.
void cFXUnit::ReCheckIfDualMonoInsert()
{
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (mFXIsDualMonoInsert.exchange(dualMono) != dualMono)
        emit FXIsDualMonoInsert(dualMono);
}

// Either output feeding two or more targets is enough; one target on each output is not.
bool cFXUnit::CheckIfMultipleTargets() const
{
    return GetAudioSendPoint(0)->GetReceivePoints().size() > 1 || GetAudioSendPoint(1)->GetReceivePoints().size() > 1;
}

// Works out the input-side states again after a patch change. Each state is announced only when it
// differs from the stored one.
void cFXUnit::ReceivePointUpdated()
{
    const bool sendShort = CheckIfFXSendIsShort();
    if (mFXSendIsShort.exchange(sendShort) != sendShort) {
        emit FXSendIsShort(sendShort);
        // The message carries true only while mExpandedIOType is 0, so it can say false where the
        // signal above says true.
        PostMessage(M_SEND_IS_SHORT, sendShort && mExpandedIOType == 0);
    }
    const bool inserted = CheckIfFXIsInserted();
    if (mFXIsInserted.exchange(inserted) != inserted)
        PostMessage(M_IS_INSERTED, inserted);
    ReCheckIfDualMonoInsert();
    // This overload with an argument is the signal, not a recursive call. It is emitted on every
    // update, after the stored states are current, so listeners can read them.
    emit ReceivePointUpdated(this);
}

// The output-side counterpart: the return state is refreshed first, then the signal taking this
// unit is emitted whether or not the state changed.
void cFXUnit::SendPointUpdated()
{
    const bool returnShort = CheckIfFXReturnIsShort();
    if (mFXReturnIsShort.exchange(returnShort) != returnShort) {
        emit FXReturnIsShort(returnShort);
        PostMessage(M_RETURN_IS_SHORT, returnShort && mExpandedIOType == 0);
    }
    emit SendPointUpdated(this);
}

// Covers both outputs but picks only their insert returns, so other targets of the FX, such as FX
// return inputs, stay patched.
cFXUnit::tTasks cFXUnit::CreateUnassignInsertReturnTasks() const
{
    tTasks tasks;
    for (UBYTE output = 0; output < 2; ++output)
        for (cAudioReceivePoint* point : GetAudioSendPoint(output)->GetReceivePoints())
            if (IsInsertReturn(point->GetAudioTarget().meType))
                tasks.append(FXUnitPatchRulesLocal::UnassignReceive(point));
    return tasks;
}

// Joins the input and output task lists, inputs first, leaving neither side patched.
cFXUnit::tTasks cFXUnit::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

// Builds a whole insert from any channel of a pair. A pair uses left for input and output 0 and
// right for input and output 1. An unpaired channel feeds both inputs from its single send and
// takes its return from output 0 only.
cFXUnit::tTasks cFXUnit::CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint point) const
{
    using namespace FXUnitPatchRulesLocal;
    // A right-hand channel is swapped for its partner, so the same tasks result whichever half was
    // given.
    if (cChannel* partner = channel->GetPairedChannel())
        if (!channel->IsLeftHandSide())
            channel = partner;
    // Read again after the swap, so that partner is now the right-hand channel, or null for a mono
    // one.
    cChannel* partner = channel->GetPairedChannel();
    cAudioSendPoint* leftSend = channel->GetInsertSendPoint(point);
    cAudioReceivePoint* leftReturn = channel->GetInsertReturnPoint(point);
    cAudioSendPoint* rightSend = partner ? partner->GetInsertSendPoint(point) : leftSend;
    cAudioReceivePoint* rightReturn = partner ? partner->GetInsertReturnPoint(point) : nullptr;

    // All unassign tasks come before the first Set. Were they placed later in the list, they would
    // undo the new patches.
    tTasks tasks{UnassignSend(leftSend)};
    // For a mono channel both names refer to the same send, which needs releasing only once.
    if (rightSend != leftSend)
        tasks.append(UnassignSend(rightSend));
    tasks += CreateUnassignReceivePointTasks();
    tasks += CreateUnassignInsertReturnTasks();
    tasks.append(Set(GetAudioReceivePoint(0), leftSend));
    tasks.append(Set(GetAudioReceivePoint(1), rightSend));
    tasks.append(Set(leftReturn, GetAudioSendPoint(0)));
    if (rightReturn)
        tasks.append(Set(rightReturn, GetAudioSendPoint(1)));
    return tasks;
}

// Puts two mono channels on the two sides of the unit, first on input and output 0, second on
// input and output 1.
cFXUnit::tTasks cFXUnit::CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                          cChannel::eInsertPoint point) const
{
    using namespace FXUnitPatchRulesLocal;
    // A paired channel, or the same channel given twice, can't form two monos. The standard insert
    // is then built on the first channel and the second is ignored.
    if (first->GetPairedChannel() || first == second || second->GetPairedChannel())
        return CreateStandardChannelInsertTasks(first, point);
    // The same order as the standard insert: release sends, inputs and old insert returns, then
    // set the four new patches.
    tTasks tasks{UnassignSend(first->GetInsertSendPoint(point)), UnassignSend(second->GetInsertSendPoint(point))};
    tasks += CreateUnassignReceivePointTasks();
    tasks += CreateUnassignInsertReturnTasks();
    tasks.append(Set(GetAudioReceivePoint(0), first->GetInsertSendPoint(point)));
    tasks.append(Set(GetAudioReceivePoint(1), second->GetInsertSendPoint(point)));
    tasks.append(Set(first->GetInsertReturnPoint(point), GetAudioSendPoint(0)));
    tasks.append(Set(second->GetInsertReturnPoint(point), GetAudioSendPoint(1)));
    return tasks;
}

// Completes an insert of which only one input is patched: one side carries an insert send of this
// point, the other a muted channel. An empty list means this rule has nothing to change.
cFXUnit::tTasks cFXUnit::DualMonoInsertSendValidation(cChannel::eInsertPoint point) const
{
    using namespace FXUnitPatchRulesLocal;
    cAudioReceivePoint* first = GetAudioReceivePoint(0);
    cAudioReceivePoint* second = GetAudioReceivePoint(1);
    const int firstType = SourceTypeOf(first);
    const int secondType = SourceTypeOf(second);
    if (secondType < 8 || secondType > 27)
        return {};
    const auto isSendOfPoint = [point](int type) {
        return IsInsertSend(type) && GetInsertPointForAudioSourceType(type) == point;
    };
    // The lone send is enough to find its channel, from which the complete insert is rebuilt. A
    // send that belongs to no channel is left alone.
    if (isSendOfPoint(firstType) && secondType == SOURCE_MUTED_CHANNEL) {
        if (cChannel* channel = ChannelOf(first->GetSendPoint()))
            return CreateStandardChannelInsertTasks(channel, point);
        return {};
    }
    if (isSendOfPoint(secondType) && firstType == SOURCE_MUTED_CHANNEL)
        if (cChannel* channel = ChannelOf(second->GetSendPoint()))
            return CreateStandardChannelInsertTasks(channel, point);
    return {};
}

// Completes an insert from its return side, when just one of the two outputs feeds an insert
// return of this point. Nothing is done if both or neither do.
cFXUnit::tTasks cFXUnit::DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const
{
    using namespace FXUnitPatchRulesLocal;
    // Other targets of the output are skipped, and so are returns of the other insert point.
    const auto returnsOf = [point](cAudioSendPoint* output) {
        QList<cAudioReceivePoint*> found;
        for (cAudioReceivePoint* target : output->GetReceivePoints()) {
            const int type = target->GetAudioTarget().meType;
            if (IsInsertReturn(type) && GetInsertPointForAudioTargetType(type) == point)
                found.append(target);
        }
        return found;
    };
    const QList<cAudioReceivePoint*> r1 = returnsOf(GetAudioSendPoint(0));
    const QList<cAudioReceivePoint*> r2 = returnsOf(GetAudioSendPoint(1));
    // Output 1 alone is never a finished insert, so the first target owned by a channel is taken
    // to rebuild it.
    if (r1.isEmpty() && !r2.isEmpty()) {
        for (cAudioReceivePoint* target : r2)
            if (cChannel* channel = ChannelOf(target))
                return CreateStandardChannelInsertTasks(channel, point);
        return {};
    }
    if (r2.isEmpty() && !r1.isEmpty()) {
        cChannel* firstSource = ChannelOf(GetAudioReceivePoint(0)->GetSendPoint());
        cChannel* secondSource = ChannelOf(GetAudioReceivePoint(1)->GetSendPoint());
        for (cAudioReceivePoint* target : r1) {
            cChannel* channel = ChannelOf(target);
            if (!channel)
                continue;
            const sChannelStripKey key = channel->GetChannelStripKey();
            // Output 0 alone is the finished form of a mono insert if both inputs come from the
            // same channel that gets the return. Without this exception a completed mono insert
            // would be rebuilt on every validation.
            const bool fedFromItAlone = firstSource && secondSource && firstSource->GetChannelStripKey() == key &&
                                        secondSource->GetChannelStripKey() == key;
            if (!fedFromItAlone)
                return CreateStandardChannelInsertTasks(channel, point);
        }
    }
    return {};
}

// Keeps the unit's own FX return patched while the outputs feed nothing but plain outputs and FX
// returns, and frees it once they feed anything else, such as an insert return.
cFXUnit::tTasks cFXUnit::FXShortReturnValidation() const
{
    using namespace FXUnitPatchRulesLocal;
    cAudioSendPoint* left = GetAudioSendPoint(0);
    cAudioSendPoint* right = GetAudioSendPoint(1);
    // Starts true for unexpanded I/O, so outputs without any target also get their FX return.
    bool onlyOutputs = mExpandedIOType == 0;
    // One disqualifying target on either output settles it for both sides: type 12 on the left
    // output also frees the right return.
    for (cAudioSendPoint* output : {left, right})
        for (cAudioReceivePoint* point : output->GetReceivePoints()) {
            const int type = point->GetAudioTarget().meType;
            if (!(type <= 7 || type == TARGET_FX_RETURN_INPUT || type == TARGET_MIXRACK_XQ_OUTPUT))
                onlyOutputs = false;
        }
    tTasks tasks;
    const std::pair<cAudioReceivePoint*, cAudioSendPoint*> sides[] = {{mFXReturnLeftReceivePoint, left},
                                                                       {mFXReturnRightReceivePoint, right}};
    for (const auto& side : sides) {
        // Each side gets a task only if its present state is wrong, so a second run after the
        // tasks are done yields an empty list.
        const bool fedByOutput = side.first->GetSendPoint() == side.second;
        if (onlyOutputs && !fedByOutput)
            tasks.append(Set(side.first, side.second));
        else if (!onlyOutputs && fedByOutput)
            tasks.append(UnassignReceive(side.first));
    }
    return tasks;
}

// The first rule with something to change supplies the tasks and the later ones are skipped,
// because each rule plans against the present patching, which those tasks alter. Insert A goes
// before B, and completing an insert goes before the FX return rule.
void cFXUnit::ValidateAllChanges()
{
    tTasks tasks = DualMonoInsertSendValidation(cChannel::eInsertA);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::eInsertA);
    if (tasks.isEmpty())
        tasks = DualMonoInsertSendValidation(cChannel::eInsertB);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::eInsertB);
    if (tasks.isEmpty())
        tasks = FXShortReturnValidation();
    mAudioSendReceivePointManager->PerformTasks(std::move(tasks));
}

// Narrower than TreatSourceAsStereo: input types 7 to 9 and types 28 and 29 give false here. Types
// 16 and 25 depend on the main's configuration.
bool cFXUnit::IsAudioSourceStereoMixSend(const sAudioSource& source)
{
    switch (source.meType) {
    case 13:
    case 15:
    case 18:
    case 22:
    case 24:
    case 27: return true;
    case 16:
    case 25: return FXUnitPatchRulesLocal::IsMainStereo(source.mNumber);
    default: return false;
    }
}

// Some types are stereo by nature, others only by the configuration of the input pair, main or FX
// send they refer to. Unlisted types are mono.
bool cFXUnit::TreatSourceAsStereo(const sAudioSource& source)
{
    using namespace FXUnitPatchRulesLocal;
    switch (source.meType) {
    case 7:
    case 8:
    case 9: return IsInputPairStereo(source.mNumber);
    case 13:
    case 15:
    case 18:
    case 22:
    case 24:
    case 27:
    case 28: return true;
    case 16:
    case 25: return IsMainStereo(source.mNumber);
    // Mono FX sends are numbered first, stereo ones after them. With 4 mono and 2 stereo sends,
    // numbers 4 and 5 are stereo, while 3 and 6 are not.
    case 29: {
        const cStageBoxDiscoveryObjectBase* rack = Rack();
        if (!rack)
            return false;
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        const int mono = mixer.mNumberOfMonoFXSends;
        return source.mNumber >= mono && source.mNumber < mono + mixer.mNumberOfStereoFXSends;
    }
    default: return false;
    }
}

// The target numbering differs from the source numbering, so the two switches can't share cases:
// 13 is stereo in both, but 8 to 10 are the input types here and 7 to 9 there.
bool cFXUnit::TreatTargetAsStereo(const sAudioTarget& target)
{
    using namespace FXUnitPatchRulesLocal;
    switch (target.meType) {
    case 8:
    case 9:
    case 10: return IsInputPairStereo(target.mNumber);
    case 11:
    case 13:
    case 14:
    case 16:
    case 17:
    case 20:
    case 21:
    case 23:
    case 24:
    case 26:
    case 27:
    case 30:
    case 31:
    case 32: return true;
    case 18:
    case 28: return IsMainStereo(target.mNumber);
    default: return false;
    }
}
