/*
 * Decides what a copy, paste or reset request may touch. A target and a channel type give a list
 * of data types; a paste intersects the lists of the copied and the pasted target, and the user's
 * permissions can then shorten a list. Separate checks accept or refuse a request by target and
 * channel type alone. The functions keep no state, so every answer depends only on the arguments
 * and on what the helpers and the application report.
 */
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRules.h"

#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "KRX/Surface/Core/CopyPaste/MixAssignmentsChannelTypes.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"

#include <algorithm>

namespace CopyPasteResetRules {

namespace {
bool RulesIsBusType(int t) // groups, auxes, mains, matrices
{
    // The range test takes in every type numbered from mono group to stereo aux, so it depends on
    // the order of the channel type enumeration. Main and matrix types are matched one by one.
    return (t >= eMonoGroupChannelStrip && t <= eStereoAuxChannelStrip) || t == eMainChannelStrip ||
           t == eMonoMatrixChannelStrip || t == eStereoMatrixChannelStrip;
}
bool RulesIsAuxMainMatrix(int t)
{
    return t == eMonoAuxChannelStrip || t == eStereoAuxChannelStrip || t == eMainChannelStrip ||
           t == eMonoMatrixChannelStrip || t == eStereoMatrixChannelStrip;
}
// Groups count as buses when data types are listed, but side with the inputs when permissions are
// chosen.
bool RulesIsInputOrGroup(int t) { return t >= eInputChannelStrip && t <= eStereoGroupChannelStrip; }
bool RulesIsFXSend(int t) { return t == eMonoFXSendChannelStrip || t == eStereoFXSendChannelStrip; }
bool RulesIsBandGain(UBYTE target)
{
    return (target >= eCPRTargetPEQLFGain && target <= eCPRTargetPEQHFGain) ||
           (target >= eCPRTargetFXPEQLFGain && target <= eCPRTargetFXPEQHFGain);
}
bool RulesChannelTargetRefused(int t)
{
    return RulesIsFXSend(t) || t == eDCAChannelStrip || t == eMonoWedgeChannelStrip || t == eStereoIEMChannelStrip;
}
} // namespace

// An empty list means the target has nothing to act on for this channel type. The order within a
// list matters, since GetPasteableDataTypes keeps it in its answer.
tCopyPasteResetDataTypes GetDataTypesForTarget(UBYTE target, const sChannelStripKey& key)
{
    const int t = key.mType;
    const bool input = t == eInputChannelStrip;
    const bool inputOrBus = input || RulesIsBusType(t);
    switch (target) {
    case eCPRTargetChannel:
        if (input)
            return {eCPRDataTrim,  eCPRDataStereoImage, eCPRDataPreampModel, eCPRDataHPF,        eCPRDataLPF,
                    eCPRDataGate, eCPRDataGateSCF,     eCPRDataPEQ,         eCPRDataCompressor, eCPRDataDelay};
        if (RulesIsBusType(t))
            return {eCPRDataTrim, eCPRDataPEQ, eCPRDataGEQ, eCPRDataCompressor, eCPRDataDelay};
        if (t == eFXReturnChannelStrip)
            return {eCPRDataFXPEQ};
        if (t == eMIDIChannelStrip)
            return {eCPRDataMIDIStrip};
        return {};
    case eCPRTargetMixAssignments:
        if (input)
            return {eCPRDataMixAssignments, eCPRDataDirectOut};
        // Mix assignments are listed whatever the channel type; which types may really use them is
        // decided by the acceptance checks below.
        return {eCPRDataMixAssignments};
    case eCPRTargetPreampAndTrim:
        if (inputOrBus)
            return {eCPRDataPreamp, eCPRDataTrim};
        if (RulesIsFXSend(t))
            return {eCPRDataTrim};
        return {};
    case eCPRTargetPreamp: return inputOrBus ? tCopyPasteResetDataTypes{eCPRDataPreamp} : tCopyPasteResetDataTypes{};
    case eCPRTargetTrim:
        return inputOrBus || RulesIsFXSend(t) ? tCopyPasteResetDataTypes{eCPRDataTrim} : tCopyPasteResetDataTypes{};
    case eCPRTargetStereoImage: return input ? tCopyPasteResetDataTypes{eCPRDataStereoImage} : tCopyPasteResetDataTypes{};
    case eCPRTargetPreampModel: return input ? tCopyPasteResetDataTypes{eCPRDataPreampModel} : tCopyPasteResetDataTypes{};
    case eCPRTargetFilter: return input ? tCopyPasteResetDataTypes{eCPRDataHPF, eCPRDataLPF} : tCopyPasteResetDataTypes{};
    case eCPRTargetHighPassFilter: return input ? tCopyPasteResetDataTypes{eCPRDataHPF} : tCopyPasteResetDataTypes{};
    case eCPRTargetLowPassFilter: return input ? tCopyPasteResetDataTypes{eCPRDataLPF} : tCopyPasteResetDataTypes{};
    case eCPRTargetGate: return input ? tCopyPasteResetDataTypes{eCPRDataGate, eCPRDataGateSCF} : tCopyPasteResetDataTypes{};
    case eCPRTargetGateSCF: return input ? tCopyPasteResetDataTypes{eCPRDataGateSCF} : tCopyPasteResetDataTypes{};
    case eCPRTargetPEQ: return inputOrBus ? tCopyPasteResetDataTypes{eCPRDataPEQ} : tCopyPasteResetDataTypes{};
    case eCPRTargetPEQLFGain:
    case eCPRTargetPEQLMGain:
    case eCPRTargetPEQHMGain:
    case eCPRTargetPEQHFGain:
        if (!inputOrBus)
            return {};
        // The target's offset from the LF gain is carried over to the data type, so a target one
        // past eCPRTargetPEQLFGain gives the data type one past eCPRDataPEQLFGain. Both
        // enumerations must therefore keep the bands consecutive and in the same order.
        return {eCopyPasteResetDataType(eCPRDataPEQLFGain + (target - eCPRTargetPEQLFGain))};
    case eCPRTargetGEQ: return RulesIsBusType(t) ? tCopyPasteResetDataTypes{eCPRDataGEQ} : tCopyPasteResetDataTypes{};
    case eCPRTargetCompressor: return inputOrBus ? tCopyPasteResetDataTypes{eCPRDataCompressor} : tCopyPasteResetDataTypes{};
    case eCPRTargetFXPEQ:
        return t == eFXReturnChannelStrip ? tCopyPasteResetDataTypes{eCPRDataFXPEQ} : tCopyPasteResetDataTypes{};
    case eCPRTargetFXPEQLFGain:
    case eCPRTargetFXPEQLMGain:
    case eCPRTargetFXPEQHMGain:
    case eCPRTargetFXPEQHFGain:
        if (t != eFXReturnChannelStrip)
            return {};
        // Uses the same offset rule as the PEQ gains, with the FX enumerators as the two bases.
        return {eCopyPasteResetDataType(eCPRDataFXPEQLFGain + (target - eCPRTargetFXPEQLFGain))};
    case eCPRTargetMeteringBallistics: return {eCPRDataMeteringBallistics};
    default: return {};
    }
}

tCopyPasteResetDataTypes GetPasteableDataTypes(const cCopyPasteResetHelpers& helpers, UBYTE pasteTarget,
                                               const sChannelStripKey& pasteKey, UBYTE copiedTarget,
                                               const sChannelStripKey& copiedKey)
{
    tCopyPasteResetDataTypes answer;
    // A whole channel goes only from mix channel to mix channel or from non-mix to non-mix. A
    // narrower target is not held to this: a PEQ copied from an input can be pasted to the PEQ of
    // a group.
    if (pasteTarget == eCPRTargetChannel && copiedTarget == eCPRTargetChannel &&
        cCopyPasteResetHelpers::IsMixChannel(pasteKey) != cCopyPasteResetHelpers::IsMixChannel(copiedKey))
        return answer;
    if (pasteTarget == eCPRTargetMixAssignments && copiedTarget == eCPRTargetMixAssignments &&
        !MixAssignmentsChannelTypes::AreCompatibleChannelTypes(copiedKey.mType, pasteKey.mType))
        return answer;
    // The whole-channel list has no preamp entry, so the intersection below would lose a copied
    // preamp; it is added here by hand. For example, preamp and trim copied from an input and
    // pasted to an input channel that has a preamp give preamp, then trim.
    if (pasteTarget == eCPRTargetChannel &&
        (copiedTarget == eCPRTargetPreampAndTrim || copiedTarget == eCPRTargetPreamp) &&
        helpers.ChannelHasPreamp(pasteKey))
        answer.push_back(eCPRDataPreamp);
    // Only types present in both lists survive. A filter copied from an input and pasted to a
    // whole input channel gives HPF and LPF, while the same copy pasted to a gate gives an empty
    // list.
    const tCopyPasteResetDataTypes copied = GetDataTypesForTarget(copiedTarget, copiedKey);
    // In the order of the paste target's own list.
    for (eCopyPasteResetDataType type : GetDataTypesForTarget(pasteTarget, pasteKey))
        if (std::find(copied.begin(), copied.end(), type) != copied.end() &&
            std::find(answer.begin(), answer.end(), type) == answer.end())
            answer.push_back(type);
    return answer;
}

bool CanPasteTo(const cCopyPasteResetHelpers& helpers, UBYTE pasteTarget, const sChannelStripKey& pasteKey,
                UBYTE copiedTarget, const sChannelStripKey& copiedKey)
{
    // User permissions play no part here, so a true answer can still end in an empty list once the
    // unpermitted types are removed.
    return !GetPasteableDataTypes(helpers, pasteTarget, pasteKey, copiedTarget, copiedKey).empty();
}

namespace {
// The permission guarding a data type on a channel type; -1 when none does.
int RulesPermissionFor(eCopyPasteResetDataType type, int t)
{
    // No channel type satisfies both flags. A type that satisfies neither, such as an FX return,
    // gets -1 wherever the choice below depends on them.
    const bool amm = RulesIsAuxMainMatrix(t);
    const bool ig = RulesIsInputOrGroup(t);
    switch (type) {
    case eCPRDataPreamp: return amm ? eUP_MixExtIp : ig ? eUP_InputPreamp : -1;
    case eCPRDataHPF:
    case eCPRDataLPF: return eUP_InputEQ;
    case eCPRDataGate:
    case eCPRDataGateSCF: return eUP_InputDynamics;
    case eCPRDataPEQ: return amm ? eUP_MixPEQ : ig ? eUP_InputEQ : -1;
    case eCPRDataFXPEQ: return t == eFXReturnChannelStrip ? eUP_FXParameters : -1;
    case eCPRDataGEQ: return eUP_MixGEQ;
    case eCPRDataCompressor: return amm ? eUP_MixCompressor : ig ? eUP_InputDynamics : -1;
    case eCPRDataDelay: return amm ? eUP_MixDelay : ig ? eUP_InputDelay : -1;
    case eCPRDataMIDIStrip: return t == eMIDIChannelStrip ? eUP_MIDI : -1;
    default: return -1;
    }
}
} // namespace

// The remaining types keep their order, and the list may end up empty.
void RemoveUnpermittedDataTypesFromList(cSurfaceApplicationServices* application, tCopyPasteResetDataTypes& list,
                                        const sChannelStripKey& key)
{
    if (!application)
        return;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](eCopyPasteResetDataType type) {
                                  const int permission = RulesPermissionFor(type, key.mType);
                                  // The sign is tested first, so -1 is never cast to a permission
                                  // and a type without one stays in the list.
                                  return permission >= 0 &&
                                         !application->GetCurrentUserPermission(eUserPermissions(permission));
                              }),
               list.end());
}

sChannelStripKey AdjustChannel(const cCopyPasteResetHelpers& helpers, const sChannelStripKey& key)
{
    sChannelStripKey adjusted = key;
    // Stereo is asked about only for input and main channels; other types keep their number.
    // Clearing the lowest bit turns 5 into 4 and leaves 4 as it is, so both sides of a pair lead
    // to the same key and adjusting twice changes nothing.
    if ((key.mType == eInputChannelStrip || key.mType == eMainChannelStrip) && helpers.ChannelIsStereo(key))
        adjusted.mNumber = UBYTE(key.mNumber & ~1u);
    return adjusted;
}

bool IsCopyOrPasteAccepted(UBYTE target, UBYTE type)
{
    // Single band gains can be reset but neither copied nor pasted, so they are refused before any
    // channel type is looked at.
    if (RulesIsBandGain(target))
        return false;
    if (target == eCPRTargetChannel)
        return !RulesChannelTargetRefused(type);
    if (target == eCPRTargetMixAssignments)
        return MixAssignmentsChannelTypes::CanCopyPasteChannelType(type);
    // Acceptance does not promise any work: a PEQ request on a MIDI channel passes here, yet its
    // data type list is empty.
    return !RulesIsFXSend(type);
}

bool IsResetAccepted(UBYTE target, UBYTE type)
{
    // Differs from the copy and paste check in two ways: band gains are let through, and mix
    // assignments have their own test for reset.
    if (target == eCPRTargetChannel)
        return !RulesChannelTargetRefused(type);
    if (target == eCPRTargetMixAssignments)
        return MixAssignmentsChannelTypes::CanResetChannelType(type);
    return !RulesIsFXSend(type);
}

} // namespace CopyPasteResetRules
