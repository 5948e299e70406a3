// The audio core's input intermediates: one stereo set per stereo input pair,
// else one mono set per input, and the links that make the right input of a
// pair follow its left.
#include "KRX/StageBox/Core/AudioCore/AudioCoreSeld.h"

#include "KRX/StageBox/Core/Processing/CompressorIntermediate.h"
#include "KRX/StageBox/Core/Processing/DelayIntermediate.h"
#include "KRX/StageBox/Core/Processing/GateIntermediate.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "KRX/StageBox/Core/Processing/InsertIntermediate.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/PreampModel.h"
#include "KRX/StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "KRX/StageBox/Core/Processing/StereoImage.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace AudioCoreInputSide {

// Longer names would be cut off by snprintf without an error, and the cut name would no longer
// match its target.
constexpr int kNameSize = 128;

// The name formats of one intermediate kind: the intermediate's own and its targets'.
struct sKindNames
{
    // Both formats take one number, the input counted from 1. The target format is null for the
    // stereo image, which is built from the input index instead of target names.
    const char* mIntermediate;
    const char* mTarget;
};

// By cAudioCoreSeld::eInputIntermediate.
const sKindNames kKindNames[cAudioCoreSeld::eInputIntermediateKinds] = {
    {"Stereo Image Input Channel %02d - Intermediate", nullptr},
    {"Preamp Model Input Channel %02d - Intermediate", "Preamp Model Input Channel %02d"},
    {"Highpass Filter Input Channel %02d - Intermediate", "Highpass Filter Input Channel %02d"},
    {"Lowpass Filter Input Channel %02d - Intermediate", "Lowpass Filter Input Channel %02d"},
    {"SCF Gate, Input Channel %02d - Intermediate", "SCF Gate, Input Channel %02d"},
    {"Gate, Input Channel %02d - Intermediate", "Gate, Input Channel %02d"},
    {"SC Select Gate, Input Channel %02d - Intermediate", "Gate side chain source, Input Channel %02d"},
    {"Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Input Channel %02d"},
    {"Compressor, Input Channel %02d - Intermediate", "Compressor, Input Channel %02d"},
    {"SC Select Compressor, Input Channel %02d - Intermediate", "Compressor side chain source, Input Channel %02d"},
    {"Insert 1, Input Channel %02d - Intermediate", "Insert 1, Input Channel %02d"},
    {"Insert 2, Input Channel %02d - Intermediate", "Insert 2, Input Channel %02d"},
    {"Delay, Input Channel %02d - Intermediate", "Delay, Input Channel %02d"},
};

// The creation orders of a stereo and a mono set.
const cAudioCoreSeld::eInputIntermediate kStereoOrder[] = {
    cAudioCoreSeld::eInStereoImage, cAudioCoreSeld::eInPreampModel, cAudioCoreSeld::eInHighPass,
    cAudioCoreSeld::eInLowPass, cAudioCoreSeld::eInSideChainFilter, cAudioCoreSeld::eInGate,
    cAudioCoreSeld::eInGateKey, cAudioCoreSeld::eInParametricEQ, cAudioCoreSeld::eInCompressor,
    cAudioCoreSeld::eInCompressorKey, cAudioCoreSeld::eInInsert1, cAudioCoreSeld::eInInsert2,
    cAudioCoreSeld::eInDelay};
// A mono set has no stereo image and creates the parametric EQ before the gate and its key source,
// where a stereo set creates it after them. The two lists are therefore not interchangeable, and a
// new kind has to be placed in both if both sets need it.
const cAudioCoreSeld::eInputIntermediate kMonoOrder[] = {
    cAudioCoreSeld::eInPreampModel, cAudioCoreSeld::eInHighPass, cAudioCoreSeld::eInLowPass,
    cAudioCoreSeld::eInSideChainFilter, cAudioCoreSeld::eInParametricEQ, cAudioCoreSeld::eInGate,
    cAudioCoreSeld::eInGateKey, cAudioCoreSeld::eInCompressor, cAudioCoreSeld::eInCompressorKey,
    cAudioCoreSeld::eInInsert1, cAudioCoreSeld::eInInsert2, cAudioCoreSeld::eInDelay};

// One intermediate of a kind for input n (0-based), driving input n or, for
// a stereo set, inputs n and n+1.
std::unique_ptr<cNetObject> MakeIntermediate(cAudioCoreSeld::eInputIntermediate kind, int input, bool stereo)
{
    // These buffers end with the call, so a constructor must copy whatever it wants to keep of the
    // names.
    char name[kNameSize], first[kNameSize], second[kNameSize];
    const sKindNames& names = kKindNames[kind];
    std::snprintf(name, kNameSize, names.mIntermediate, input + 1);
    // Has to come before the target names are formatted, because this kind's target format is null
    // and snprintf may not be given a null format.
    if (kind == cAudioCoreSeld::eInStereoImage)
        return std::make_unique<cStereoImageIntermediate>(name, UBYTE(input));
    std::snprintf(first, kNameSize, names.mTarget, input + 1);
    // Formatted for a mono set too, but then not passed on. For input 4 of a stereo set the
    // targets are channels 05 and 06.
    std::snprintf(second, kNameSize, names.mTarget, input + 2);
    const char* partner = stereo ? second : nullptr;
    // Shared by the three kinds built on the parametric EQ class; they differ only in band count
    // (1 for low pass, 2 for the side chain filter, 4 for the channel EQ) and in the attributes
    // name.
    auto peq = [&](UBYTE bands, const char* attributes) -> std::unique_ptr<cNetObject> {
        return std::make_unique<cParametricEqIntermediate>(name, bands, first, partner, 1.0, false, true, attributes,
                                                           96000.0, 1.0 / 96000.0, 0x10000000);
    };
    switch (kind) {
    case cAudioCoreSeld::eInPreampModel: return std::make_unique<cPreampModelIntermediate>(name, first, partner);
    case cAudioCoreSeld::eInHighPass: return std::make_unique<cHighPassFilterIntermediate>(name, first, partner, 1.0);
    case cAudioCoreSeld::eInLowPass: return peq(1, nullptr);
    case cAudioCoreSeld::eInSideChainFilter: return peq(2, nullptr);
    case cAudioCoreSeld::eInParametricEQ: return peq(4, "Input Type PEQ Attributes");
    case cAudioCoreSeld::eInGate: return std::make_unique<cGateIntermediate>(name, first, partner);
    case cAudioCoreSeld::eInCompressor: return std::make_unique<cCompressorIntermediate>(name, first, partner);
    case cAudioCoreSeld::eInGateKey:
    case cAudioCoreSeld::eInCompressorKey:
        return std::make_unique<cSideChainSelectIntermediate>(name, first, partner);
    case cAudioCoreSeld::eInInsert1:
    case cAudioCoreSeld::eInInsert2: return std::make_unique<cInsertIntermediate>(name, first, partner);
    // Stands for eInDelay, but a kind added to the enumeration without its own case would also end
    // up here and become a delay.
    default: return std::make_unique<cDelayIntermediate>(name, first, partner);
    }
}

} // namespace AudioCoreInputSide

// Walks the inputs and fills the slots according to the pair configuration. A stereo pair's set is
// stored under its left input only, and the right input's slots are not written. When the
// configuration changes, call DestroyInputIntermediates first, or a pair that turns stereo keeps
// the right input's old mono set.
void cAudioCoreSeld::CreateInputIntermediates()
{
    using namespace AudioCoreInputSide;
    int input = 0;
    while (input < kInputs) {
        // A mono pair takes two turns with the same input / 2, so input is even whenever the
        // stereo branch is taken. With pair 0 stereo and pair 1 mono, the loop stops at inputs 0,
        // 2 and 3.
        if (mInputConfiguration.IsPairStereo(input / 2)) {
            LinkInputPair(input, 0);
            for (eInputIntermediate kind : kStereoOrder)
                mInputIntermediates[kind][input] = MakeIntermediate(kind, input, true);
            input += 2;
        } else {
            for (eInputIntermediate kind : kMonoOrder)
                mInputIntermediates[kind][input] = MakeIntermediate(kind, input, false);
            input += 1;
        }
    }
}

void cAudioCoreSeld::DestroyInputIntermediates()
{
    // Goes kind by kind across all inputs, not input by input as in creation. Resetting an empty
    // slot does nothing, so the unwritten right inputs need no test. Links made by LinkInputPair
    // are not touched here.
    for (auto& kind : mInputIntermediates)
        for (auto& slot : kind)
            slot.reset();
}

// Takes the 0-based left input: 4 links channel 05 to channel 06. Two parameters of the digital
// attenuator and one of the processing order are linked; remove is handed to all three calls
// unchanged, so one function serves both directions with the same names.
void cAudioCoreSeld::LinkInputPair(int leftInput, UBYTE remove)
{
    char left[64], right[64];
    std::snprintf(left, sizeof(left), "Digital Attenuator Input Channel %02d", leftInput + 1);
    std::snprintf(right, sizeof(right), "Digital Attenuator Input Channel %02d", leftInput + 2);
    CreateAssignmentsUtility(left, 0x1000, right, 0x1000, false, remove, 1);
    CreateAssignmentsUtility(left, 0x1001, right, 0x1001, false, remove, 1);
    std::snprintf(left, sizeof(left), "Processing Ordering Select, Input Channel %02d", leftInput + 1);
    std::snprintf(right, sizeof(right), "Processing Ordering Select, Input Channel %02d", leftInput + 2);
    CreateAssignmentsUtility(left, 0x1000, right, 0x1000, false, remove, 1);
}
