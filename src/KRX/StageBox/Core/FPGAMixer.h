#pragma once
// The FPGA mixer (FPGA processor 0): lays the mix buses out in its coefficient
// memory by the mixer configuration, builds its program of 64-bit words, clears
// the coefficients and turns send gains into coefficient writes.
//
// Mix buses are processed in frames of six slots. A coefficient row holds eight
// words (slots 0 to 5 used); with F frames and N mix channels the rows are:
//   input to mix       frame x 128 + input                   from 0
//   FX return to mix   128F + frame x 32 + FX return
//   mix to mix         160F + frame x N + source mix
//   listen / FX PAFL   L + 4 x listen type + channel; L + 12 + FX PAFL channel,  L = F x (160 + N)
//
// BuildFPGAMixConfig() lays out the configuration stored in the rack identity;
// a configuration handed in is laid out where no identity exists.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <QString>

class cFPGAMixProc;
class cUSBDriverFDSP;

enum eMixType {
    eMixMonoGroup = 0,
    eMixStereoGroupLeft = 1,
    eMixStereoGroupRight = 2,
    eMixMonoAux = 3,
    eMixStereoAuxLeft = 4,
    eMixStereoAuxRight = 5,
    eMixMonoFX = 6,
    eMixStereoFXLeft = 7,
    eMixStereoFXRight = 8,
    eMixMonoMatrix = 9,
    eMixStereoMatrixLeft = 10,
    eMixStereoMatrixRight = 11,
    eMixMainLeft = 12,
    eMixMainRight = 13,
    eMixMainCentre = 14,
    eMixMainMonoLevel = 15,
    eMixMainMonoSum = 16,
    eMixMainLFE = 17,
    eMixMainSurroundLeft = 18,
    eMixMainSurroundRight = 19,
    eMixPAFLLeft = 20,
    eMixPAFLRight = 21,
    eMixUnused = 22,
};

// The four pick-offs of an input's send: post preamp, post insert A return,
// post PEQ, post delay.
enum eInputMixSendSourceIndex {
    eInputSendPostPreamp = 0,
    eInputSendPostInsertAReturn = 1,
    eInputSendPostPEQ = 2,
    eInputSendPostDelay = 3,
};

// The pick-off of a bus-to-bus send (the mix mixer uses 2 and 3).
enum eMixMixSendSourceIndex {
    eMixSendSource0 = 0,
    eMixSendSource1 = 1,
    eMixSendSource2 = 2,
    eMixSendSource3 = 3,
};

// Whose listen outputs a listen channel takes: the input processor's, the mix processor's, or a third source.
enum eListenSourceType {
    eListenInputProcessor = 0,
    eListenMixProcessor = 1,
    eListenSource2 = 2,
};

enum eTarnWordOpCode {
    eTarnAddRows = 1,
    eTarnFirstRows = 2,
    eTarnEndOfFrame = 3,
    eTarnStoreSlot = 4,
};

UBYTE GetInputDelayCompensation(eMixType type);
UBYTE GetMixDelayCompensation(eMixType source, eMixType destination);

class cFPGAMixer
{
public:
    static constexpr int kMaxFrames = 64;
    static constexpr int kSlotsPerFrame = 6;
    static constexpr int kMaxMixChannels = 64;
    static constexpr int kProgramWords = 1024;
    static constexpr int kInputs = 128;
    static constexpr int kFXReturns = 32;
    static constexpr int kListenChannels = 4;
    static constexpr int kListenRows = 16;
    static constexpr ULONG kUnity = 0x7FFFFFC;
    // Source bus numbers of the program words.
    static constexpr UWORD kListenType0Source = 128;
    static constexpr UWORD kFXReturnSource = 132;
    static constexpr UWORD kFXPAFLSource = 164;
    static constexpr UWORD kMixSource = 168;
    static constexpr UWORD kListenType1Source = 232;

    explicit cFPGAMixer(cUSBDriverFDSP* transport,
                        const sMixerConfigurationSettings& configuration = sMixerConfigurationSettings());

    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration) { mConfiguration = configuration; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mConfiguration; }
    void SetMixProcessor(cFPGAMixProc* processor) { mMixProcessor = processor; }
    cUSBDriverFDSP* GetTransport() const { return mTransport; }

    // Layout, region bases, cleared coefficients and the program, for the
    // configuration stored in the rack identity (the last one given when
    // there is no identity).
    void BuildFPGAMixConfig();
    void BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration);

    void AssignMixChannel(eMixType type);
    void FinishMixType();
    void CheckMonoMixTypeStereoAligned(UBYTE count);

    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG gain, eInputMixSendSourceIndex source);
    void SetLongFXMixCoefficient(UBYTE fxReturn, UBYTE mix, ULONG gain);
    void SetMixMixCoefficient(UBYTE sourceMix, UBYTE mix, ULONG gain, eMixMixSendSourceIndex source);
    void AttachFXPAFLChannel(UBYTE channel);
    void SetListenOn(UBYTE channel, eListenSourceType type);
    void SetListenOff(UBYTE channel);
    void SetPAFLChannelsOn();

    // Stores a program word at the word count and answers it as 12 hex digits.
    QString BuildTarnWord(UBYTE repeat, UWORD source, UBYTE delay, UWORD row, UBYTE slot, eTarnWordOpCode op);
    static unsigned long long TarnWord(UBYTE repeat, UWORD source, UBYTE delay, UWORD row, UBYTE slot,
                                       eTarnWordOpCode op);

    static QString GetMixTypeAsString(eMixType type);
    static QString GetMixFamilyAsString(eMixType type);
    void TraceFrames() {}

    void ZeroMixMatrix();
    void BuildFPGAProgramCode();

    UBYTE GetNumberOfFrames() const { return mNumberOfFrames; }
    UBYTE GetNumberOfMixChannels() const { return mNumberOfMixChannels; }
    UWORD GetProgramCycleCount() const { return mProgramCycleCount; }
    UWORD GetProgramWordCount() const { return mProgramWordCount; }
    eMixType GetFrameSlotType(UBYTE frame, UBYTE slot) const;
    UBYTE GetMixFrame(UBYTE mix) const { return mix < kMaxMixChannels ? mMixFrame[mix] : 0xFF; }
    UBYTE GetMixSlot(UBYTE mix) const { return mix < kMaxMixChannels ? mMixSlot[mix] : 0xFF; }
    UBYTE GetPAFLChannelCount() const { return mPAFLChannelCount; }
    UBYTE GetFirstPAFLMixChannel() const { return mFirstPAFLMixChannel; }
    UWORD GetFXReturnRowBase() const { return mFXReturnRowBase; }
    UWORD GetMixRowBase() const { return mMixRowBase; }
    UWORD GetListenRowBase() const { return mListenRowBase; }
    const unsigned long long* GetProgram() const { return mProgram; }

private:
    void LayOutMixConfig();
    void WriteCoefficient(UWORD row, UBYTE slot, ULONG value);
    UBYTE FamilyMixCount(eMixType type) const;

    cUSBDriverFDSP* mTransport;
    cFPGAMixProc* mMixProcessor;
    UBYTE mNumberOfFrames;
    UBYTE mNumberOfMixChannels;
    UWORD mProgramCycleCount;
    UWORD mProgramWordCount;
    eMixType mFrames[kMaxFrames][kSlotsPerFrame];
    UBYTE mSlotCounter;
    UBYTE mMixFrame[kMaxMixChannels];
    UBYTE mMixSlot[kMaxMixChannels];
    UWORD mInputRowBase;
    UWORD mFXReturnRowBase;
    UWORD mMixRowBase;
    UWORD mListenRowBase;
    UBYTE mPAFLChannelCount;
    UBYTE mFirstPAFLMixChannel;
    UBYTE mShift;
    unsigned long long mProgram[kProgramWords];
    sMixerConfigurationSettings mConfiguration;
    bool mOverflowLogged;
};
