/*
 * Turns a mixer configuration into a bus layout and a mixer program, and afterwards turns send
 * gains into coefficient writes. LayOutMixConfig() works in a fixed order: assign buses to frames
 * and slots, derive the row bases from the totals, zero the rows, then build and load the program.
 * The setters find a bus through mMixFrame, mMixSlot and the same row bases, so a new layout moves
 * the addresses and clears earlier gains. Without a transport the layout and program are still
 * built, but nothing is sent.
 */
#include "KRX/StageBox/Core/FPGAMixer.h"

#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FPGAMixProc.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include <cstring>

namespace {
bool IsPAFL(eMixType type)
{
    return type == eMixPAFLLeft || type == eMixPAFLRight;
}
} // namespace

// Picks the delay by ascending ranges of eMixType, so both the enum order and the order of the
// tests matter. eMixMainLeft (12) fails the first three tests and gets 8; PAFL and unused slots
// fall through to 0.
UBYTE GetInputDelayCompensation(eMixType type)
{
    if (type <= eMixStereoGroupRight)
        return 0;
    if (type <= eMixStereoFXRight)
        return 8;
    if (type <= eMixStereoMatrixRight)
        return 12;
    if (type <= eMixMainSurroundRight)
        return 8;
    return 0;
}

// Only a group feeding a matrix gets a delay, of 4. An aux feeding a matrix, or a group feeding an
// aux, gets 0.
UBYTE GetMixDelayCompensation(eMixType source, eMixType destination)
{
    // Compared as unsigned so that a negative value is rejected as well.
    if (unsigned(source) > unsigned(eMixUnused)) {
        QZ_ERROR("Unhandled SourceMixType: %d", int(source));
        return 0;
    }
    if (source >= eMixMonoAux)
        return 0;
    // Groups feed the matrices a little later than the other buses.
    return destination >= eMixMonoMatrix && destination <= eMixStereoMatrixRight ? 4 : 0;
}

cFPGAMixer::cFPGAMixer(cUSBDriverFDSP* transport, const sMixerConfigurationSettings& configuration)
    : mTransport(transport), mMixProcessor(nullptr), mNumberOfFrames(0), mNumberOfMixChannels(0),
      mProgramCycleCount(0), mProgramWordCount(0), mSlotCounter(0), mMixFrame{}, mMixSlot{}, mInputRowBase(0),
      mFXReturnRowBase(0), mMixRowBase(0), mListenRowBase(0), mPAFLChannelCount(0), mFirstPAFLMixChannel(0),
      mShift(3), mConfiguration(configuration), mOverflowLogged(false)
{
    std::memset(mProgram, 0, sizeof(mProgram));
    for (auto& frame : mFrames)
        for (eMixType& slot : frame)
            slot = eMixUnused;
    if (mTransport)
        mTransport->WriteMixerMicroCode();
    // With a rack identity present, its configuration replaces the one passed to this constructor.
    BuildFPGAMixConfig();
}

eMixType cFPGAMixer::GetFrameSlotType(UBYTE frame, UBYTE slot) const
{
    // An index outside the table reads like an empty slot.
    if (frame >= kMaxFrames || slot >= kSlotsPerFrame)
        return eMixUnused;
    return mFrames[frame][slot];
}

// Gives the next mix channel number to the next free slot. The call order therefore fixes the mix
// numbers that the coefficient setters take.
void cFPGAMixer::AssignMixChannel(eMixType type)
{
    if (mNumberOfMixChannels >= kMaxMixChannels || mNumberOfFrames >= kMaxFrames) {
        // The configuration asks for more buses than the mixer has: said once per layout.
        if (!mOverflowLogged)
            QZ_ERROR("FDSP Mixer - No room for mix channel %d (%s)", mNumberOfMixChannels,
                     GetMixTypeAsString(type).toLatin1().constData());
        mOverflowLogged = true;
        return;
    }
    mFrames[mNumberOfFrames][mSlotCounter] = type;
    mMixFrame[mNumberOfMixChannels] = mNumberOfFrames;
    mMixSlot[mNumberOfMixChannels] = mSlotCounter;
    ++mSlotCounter;
    ++mNumberOfMixChannels;
    // A full frame is closed at once, so a following FinishMixType() finds slot 0 and adds no
    // empty frame.
    if (mSlotCounter == kSlotsPerFrame) {
        mSlotCounter = 0;
        ++mNumberOfFrames;
    }
}

// Closes a partly filled frame and leaves its other slots unused. The program builder takes one
// input delay per frame from slot 0, so buses with different delays must not share a frame. After
// 8 groups, slots 2 to 5 of frame 1 stay empty and the next bus starts frame 2.
void cFPGAMixer::FinishMixType()
{
    if (mSlotCounter != 0) {
        mSlotCounter = 0;
        ++mNumberOfFrames;
    }
}

// Logs only; the layout goes on. After 5 mono buses a stereo pair would take slot 5 of one frame
// and slot 0 of the next.
void cFPGAMixer::CheckMonoMixTypeStereoAligned(UBYTE count)
{
    if (count & 1)
        QZ_ERROR("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
}

// Uses the given configuration without asking the rack identity. A later call without an argument
// takes the identity's again if there is one.
void cFPGAMixer::BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration)
{
    mConfiguration = configuration;
    LayOutMixConfig();
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    // The rack identity holds the configuration the engine runs; without one
    // (a mixer built on its own) the last configuration given is laid out.
    if (gNolbaIdentification)
        mConfiguration = gNolbaIdentification->GetMixerConfiguration();
    LayOutMixConfig();
}

// Rebuilds everything from zero. The word and cycle counts are reset here because the program
// builder appends at mProgramWordCount.
void cFPGAMixer::LayOutMixConfig()
{
    const sMixerConfigurationSettings& c = mConfiguration;
    mSlotCounter = 0;
    mNumberOfFrames = 0;
    mNumberOfMixChannels = 0;
    mProgramCycleCount = 0;
    mProgramWordCount = 0;
    mOverflowLogged = false;
    for (auto& frame : mFrames)
        for (eMixType& slot : frame)
            slot = eMixUnused;

    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
        AssignMixChannel(eMixMonoGroup);
    CheckMonoMixTypeStereoAligned(c.mNumberOfMonoGroups);
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i) {
        AssignMixChannel(eMixStereoGroupLeft);
        AssignMixChannel(eMixStereoGroupRight);
    }
    FinishMixType();

    // FX sends and auxes share one block of frames, which is why FamilyMixCount() adds them into
    // one number.
    for (int i = 0; i < c.mNumberOfMonoFXSends; ++i)
        AssignMixChannel(eMixMonoFX);
    CheckMonoMixTypeStereoAligned(c.mNumberOfMonoFXSends);
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
        AssignMixChannel(eMixMonoAux);
    CheckMonoMixTypeStereoAligned(c.mNumberOfMonoAuxes);
    for (int i = 0; i < c.mNumberOfStereoFXSends; ++i) {
        AssignMixChannel(eMixStereoFXLeft);
        AssignMixChannel(eMixStereoFXRight);
    }
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i) {
        AssignMixChannel(eMixStereoAuxLeft);
        AssignMixChannel(eMixStereoAuxRight);
    }
    FinishMixType();

    switch (c.mMainMixMode) {
    case eMainMixNone:
        break;
    case eMainMixLR:
        AssignMixChannel(eMixMainLeft);
        AssignMixChannel(eMixMainRight);
        break;
    case eMainMixLRMsum:
        AssignMixChannel(eMixMainLeft);
        AssignMixChannel(eMixMainRight);
        // The mono bus takes two channels, so this mode fills four slots. The total has to match
        // GetNumberOfMainMixChannels(), by which the program builder steps over the main buses.
        AssignMixChannel(eMixMainMonoSum);
        AssignMixChannel(eMixMainMonoSum);
        break;
    case eMainMixLRM:
        AssignMixChannel(eMixMainLeft);
        AssignMixChannel(eMixMainRight);
        AssignMixChannel(eMixMainMonoLevel);
        AssignMixChannel(eMixMainMonoLevel);
        break;
    case eMainMixLCR:
        AssignMixChannel(eMixMainLeft);
        AssignMixChannel(eMixMainRight);
        AssignMixChannel(eMixMainCentre);
        AssignMixChannel(eMixMainCentre);
        break;
    case eMainMix51Surround:
        AssignMixChannel(eMixMainLeft);
        AssignMixChannel(eMixMainRight);
        AssignMixChannel(eMixMainCentre);
        AssignMixChannel(eMixMainLFE);
        AssignMixChannel(eMixMainSurroundLeft);
        AssignMixChannel(eMixMainSurroundRight);
        break;
    default:
        QZ_ERROR("Unhandled main mix mode in FPGAMixer");
        break;
    }
    FinishMixType();

    // Noted before the PAFL buses are assigned, so it is the number the first of them will get.
    mFirstPAFLMixChannel = mNumberOfMixChannels;
    mPAFLChannelCount = 0;
    for (int i = 0; i < c.mNumberOfPAFLs; ++i) {
        AssignMixChannel(eMixPAFLLeft);
        AssignMixChannel(eMixPAFLRight);
        mPAFLChannelCount = UBYTE(mPAFLChannelCount + 2);
    }
    FinishMixType();

    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        AssignMixChannel(eMixMonoMatrix);
    CheckMonoMixTypeStereoAligned(c.mNumberOfMonoMatrices);
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i) {
        AssignMixChannel(eMixStereoMatrixLeft);
        AssignMixChannel(eMixStereoMatrixRight);
    }
    FinishMixType();

    // Eight mono groups and a left/right main give F = 3 and N = 10. The bases are then 384 for FX
    // returns, 480 for mixes and 3 x 170 = 510 for listen rows.
    const int F = mNumberOfFrames;
    const int N = mNumberOfMixChannels;
    mInputRowBase = 0;
    mFXReturnRowBase = UWORD(128 * F);
    mMixRowBase = UWORD(160 * F);
    mListenRowBase = UWORD(F * (160 + N));

    // Both calls read the row bases and totals, so they come after these are set.
    ZeroMixMatrix();
    BuildFPGAProgramCode();
}

void cFPGAMixer::WriteCoefficient(UWORD row, UBYTE slot, ULONG value)
{
    // A row spans 1 << 3 = 8 words, so row 510, slot 2 is word 4082.
    if (mTransport)
        mTransport->SetDSPCommand(eFPGAMixer, UWORD((row << mShift) + slot), &value, 1);
}

// Writes six zeros to the start of each row, one command per row. The two spare words of a row are
// left alone.
void cFPGAMixer::ZeroMixMatrix()
{
    if (!mTransport)
        return;
    const ULONG zeros[kSlotsPerFrame] = {};
    const int F = mNumberOfFrames;
    const int N = mNumberOfMixChannels;
    auto clearRow = [&](int row) { mTransport->SetDSPCommand(eFPGAMixer, UWORD(row << mShift), zeros, kSlotsPerFrame); };
    for (int input = 0; input < kInputs; ++input)
        for (int frame = 0; frame < F; ++frame)
            clearRow(mInputRowBase + frame * kInputs + input);
    for (int source = 0; source < N; ++source)
        for (int frame = 0; frame < F; ++frame)
            clearRow(mMixRowBase + frame * N + source);
    for (int fx = 0; fx < kFXReturns; ++fx)
        for (int frame = 0; frame < F; ++frame)
            clearRow(mFXReturnRowBase + frame * kFXReturns + fx);
    for (int row = 0; row < kListenRows; ++row)
        clearRow(mListenRowBase + row);
}

// Answers how many buses stand in the block of frames that a bus of this type belongs to. PAFL and
// unused types give 0, and the caller handles them before asking.
UBYTE cFPGAMixer::FamilyMixCount(eMixType type) const
{
    const sMixerConfigurationSettings& c = mConfiguration;
    if (type <= eMixStereoGroupRight)
        return UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups);
    if (type <= eMixStereoFXRight)
        return UBYTE(c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes +
                     2 * (c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes));
    if (type <= eMixStereoMatrixRight)
        return UBYTE(c.mNumberOfMonoMatrices + 2 * c.mNumberOfStereoMatrices);
    if (type <= eMixMainSurroundRight)
        return c.GetNumberOfMainMixChannels();
    return 0;
}

// Writes one run of words per destination frame: inputs, source mixes, FX returns, listen rows
// where needed, an end word and the slot stores. The write position is reset in LayOutMixConfig(),
// so a call on its own adds to the program already there.
void cFPGAMixer::BuildFPGAProgramCode()
{
    const int F = mNumberOfFrames;
    const int N = mNumberOfMixChannels;
    UWORD output = 0;
    bool paflWordsDone = false;
    for (int k = 0; k < F; ++k) {
        // Slot 0 speaks for the whole frame, because the layout starts a new frame wherever the
        // input delay changes.
        const eMixType T = mFrames[k][0];
        const UBYTE inputDelay = GetInputDelayCompensation(T);

        BuildTarnWord(0, 0, inputDelay, UWORD(kInputs * k), 0, eTarnFirstRows);
        // Repeat 126 covers 127 rows, which with the single first row makes all 128 inputs.
        BuildTarnWord(126, 1, inputDelay, UWORD(kInputs * k + 1), 0, eTarnAddRows);

        // Running number of the source mix. It must advance by exactly the buses passed over, or
        // later words would pair a source with another bus's row.
        int s = 0;
        for (int j = 0; j < F;) {
            const eMixType family = mFrames[j][0];
            if (IsPAFL(family)) {
                // PAFL buses get no word as sources, but they hold mix numbers, so they are still
                // counted.
                for (const eMixType slot : mFrames[j])
                    if (IsPAFL(slot))
                        ++s;
                ++j;
                continue;
            }
            if (family == eMixUnused) {
                ++j;
                continue;
            }
            int t = FamilyMixCount(family);
            if (t < 1) {
                // A family the configuration does not count cannot be walked past: take its frame alone.
                t = 1;
            }
            const UBYTE delay = GetMixDelayCompensation(family, T);
            // Up to four buses get a word each; from five on, one word with a repeat count covers
            // the family. Eight groups give a single word with repeat 7.
            if (t < 5) {
                for (int i = 0; i < t; ++i, ++s)
                    BuildTarnWord(0, UWORD(kMixSource + s), delay, UWORD(mMixRowBase + k * N + s), 0, eTarnAddRows);
            } else {
                BuildTarnWord(UBYTE(t - 1), UWORD(kMixSource + s), delay, UWORD(mMixRowBase + k * N + s), 0,
                              eTarnAddRows);
                s += t;
            }
            // Moves past the family's frames, rounded up: 8 buses take (8 + 5) / 6 = 2 frames.
            j += (t + kSlotsPerFrame - 1) / kSlotsPerFrame;
        }

        BuildTarnWord(31, kFXReturnSource, 0, UWORD(mFXReturnRowBase + kFXReturns * k), 0, eTarnAddRows);

        // The listen words go into the first PAFL frame only. PAFL buses start on a fresh frame
        // and come in pairs, so slot 0 is a left channel.
        if (T == eMixPAFLLeft && !paflWordsDone) {
            paflWordsDone = true;
            for (int i = 0; i < kListenChannels; ++i) {
                BuildTarnWord(0, UWORD(kListenType0Source + i), 0, UWORD(mListenRowBase + i), 0, eTarnAddRows);
                BuildTarnWord(0, UWORD(kListenType1Source + i), 0, UWORD(mListenRowBase + 4 + i), 0, eTarnAddRows);
                BuildTarnWord(0, UWORD(kFXPAFLSource + i), 0, UWORD(mListenRowBase + 12 + i), 0, eTarnAddRows);
            }
        }

        BuildTarnWord(0, 0, 0, 0, 0, eTarnEndOfFrame);

        for (int i = 0; i < kSlotsPerFrame; ++i) {
            if (mFrames[k][i] == eMixUnused)
                continue;
            // The source field carries the output number here. Skipping unused slots keeps it
            // equal to the mix channel number, since both count along frames and slots.
            BuildTarnWord(0, output, 0, 0, UBYTE(i), eTarnStoreSlot);
            ++output;
        }
    }
    // Clears what a longer earlier program left behind, as the whole array is loaded.
    for (int w = mProgramWordCount; w < kProgramWords; ++w)
        mProgram[w] = 0;
    if (mTransport)
        mTransport->LoadDSPProgramCode(eFPGAMixer, mProgram);
}

// Packs the opcode from bit 0, repeat from 3, source from 10, delay from 18, row from 22 and slot
// from 34. Nothing is masked, so a value too wide for its field would spill into the next: delay
// must stay below 16 and row below 4096. Repeat 126, source 1, delay 8, row 1, slot 0 with
// eTarnAddRows gives 0x6007F1.
unsigned long long cFPGAMixer::TarnWord(UBYTE repeat, UWORD source, UBYTE delay, UWORD row, UBYTE slot,
                                        eTarnWordOpCode op)
{
    return (unsigned long long)(op) + ((unsigned long long)(repeat) << 3) + ((unsigned long long)(source) << 10) +
           ((unsigned long long)(delay) << 18) + ((unsigned long long)(row) << 22) +
           ((unsigned long long)(slot) << 34);
}

QString cFPGAMixer::BuildTarnWord(UBYTE repeat, UWORD source, UBYTE delay, UWORD row, UBYTE slot,
                                  eTarnWordOpCode op)
{
    const unsigned long long word = TarnWord(repeat, source, delay, row, slot, op);
    // A word that does not fit is dropped and not counted, though its text is still answered. The
    // message flag is shared with AssignMixChannel(), so one layout logs at most one of the two.
    if (mProgramWordCount >= kProgramWords) {
        if (!mOverflowLogged)
            QZ_ERROR("FDSP Mixer - Program longer than %d words", kProgramWords);
        mOverflowLogged = true;
    } else {
        mProgram[mProgramWordCount] = word;
        ++mProgramWordCount;
        // A word costs one cycle for itself and one for each repeat.
        mProgramCycleCount = UWORD(mProgramCycleCount + repeat + 1);
    }
    return QString("%1").arg(word, 12, 16, QChar('0')).toUpper();
}

// The gain goes above a three-bit source number: gain 100 with source 2 is written as 802. A mix
// outside the current layout is ignored without a message. In the layout with F = 3, mix 8 is
// frame 2, slot 0, so input 5 uses row 2 x 128 + 5 = 261.
void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG gain, eInputMixSendSourceIndex source)
{
    if (mix >= mNumberOfMixChannels)
        return;
    if (input >= kInputs) {
        QZ_ERROR("FDSP Mixer - Input %d out of range", input);
        return;
    }
    WriteCoefficient(UWORD(mInputRowBase + mMixFrame[mix] * kInputs + input), mMixSlot[mix],
                     gain * 8 + (ULONG(source) & 7));
}

void cFPGAMixer::SetLongFXMixCoefficient(UBYTE fxReturn, UBYTE mix, ULONG gain)
{
    if (mix >= mNumberOfMixChannels)
        return;
    if (fxReturn >= kFXReturns) {
        QZ_ERROR("FDSP Mixer - FX return %d out of range", fxReturn);
        return;
    }
    // FX returns have no pick-off choice, so the low three bits stay 0.
    WriteCoefficient(UWORD(mFXReturnRowBase + mMixFrame[mix] * kFXReturns + fxReturn), mMixSlot[mix], gain * 8);
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE sourceMix, UBYTE mix, ULONG gain, eMixMixSendSourceIndex source)
{
    if (mix >= mNumberOfMixChannels || sourceMix >= mNumberOfMixChannels)
        return;
    // The row stride is the number of mix channels, so it changes with the configuration. With N =
    // 10 and base 480, source 3 into mix 8 uses row 480 + 20 + 3 = 503.
    WriteCoefficient(UWORD(mMixRowBase + mMixFrame[mix] * mNumberOfMixChannels + sourceMix), mMixSlot[mix],
                     gain * 8 + (ULONG(source) & 7));
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE channel)
{
    if (channel >= kListenChannels) {
        QZ_ERROR("FDSP Mixer - FX PAFL channel %d out of range", channel);
        return;
    }
    // The channel picks both the row and the slot, so each channel feeds just its own slot. With a
    // listen base of 510, channel 2 uses row 524, slot 2.
    WriteCoefficient(UWORD(mListenRowBase + 12 + channel), channel, kUnity);
}

void cFPGAMixer::SetListenOn(UBYTE channel, eListenSourceType type)
{
    if (channel >= kListenChannels || unsigned(type) > unsigned(eListenSource2)) {
        QZ_ERROR("FDSP Mixer - Listen channel %d, source type %d out of range", channel, int(type));
        return;
    }
    // Rows of the other types are left as they are, so a second type adds to the first until it is
    // switched off.
    WriteCoefficient(UWORD(mListenRowBase + 4 * type + channel), channel, kUnity);
}

// Clears the channel's input processor and mix processor rows together, so the caller need not
// know which of these two was on.
void cFPGAMixer::SetListenOff(UBYTE channel)
{
    if (channel >= kListenChannels) {
        QZ_ERROR("FDSP Mixer - Listen channel %d out of range", channel);
        return;
    }
    WriteCoefficient(UWORD(mListenRowBase + channel), channel, 0);
    WriteCoefficient(UWORD(mListenRowBase + 4 + channel), channel, 0);
}

// Uses the PAFL range noted by the last layout, so it has to be called again after a layout that
// moves it. Does nothing until SetMixProcessor() has supplied a processor.
void cFPGAMixer::SetPAFLChannelsOn()
{
    if (mMixProcessor)
        mMixProcessor->SetPAFLMixChannelsOn(mPAFLChannelCount, mFirstPAFLMixChannel);
}

QString cFPGAMixer::GetMixTypeAsString(eMixType type)
{
    // Indexed by eMixType, so the texts must keep the order of the enum.
    static const char* const kTexts[] = {
        "Mono Group",        "Stereo Group Left", "Stereo Group Right", "Mono Aux",
        "Stereo Aux Left",   "Stereo Aux Right",  "Mono FX",            "Stereo FX Left",
        "Stereo FX Right",   "Mono Matrix",       "Stereo Matrix Left", "Stereo Matrix Right",
        "Main Left",         "Main Right",        "Main Centre",        "Main Mono Level",
        "Main Mono Sum",     "Main LFE",          "Main Surround Left", "Main Surround Right",
        "PAFL Left",         "PAFL Right",        "Unused Mix"};
    if (unsigned(type) > unsigned(eMixUnused))
        return QStringLiteral("Unhandled Mix Type");
    return QString::fromLatin1(kTexts[type]);
}

// Tests ascending enum ranges. Aux and FX are told apart here, unlike in FamilyMixCount().
QString cFPGAMixer::GetMixFamilyAsString(eMixType type)
{
    if (unsigned(type) > unsigned(eMixUnused))
        return QStringLiteral("Unhandled Mix Type");
    if (type <= eMixStereoGroupRight)
        return QStringLiteral("Group");
    if (type <= eMixStereoAuxRight)
        return QStringLiteral("Aux");
    if (type <= eMixStereoFXRight)
        return QStringLiteral("FX");
    if (type <= eMixStereoMatrixRight)
        return QStringLiteral("Matrix");
    if (type <= eMixMainSurroundRight)
        return QStringLiteral("Main");
    if (type <= eMixPAFLRight)
        return QStringLiteral("PAFL");
    return QStringLiteral("Unused Mix");
}
