#pragma once
// The hardware side of one channel compressor: turns the values its net object
// hands it into the coefficient words of an FPGA audio processor. Without a
// processor every word is still computed and nothing is written.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cCompressor;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cCompressorDriver : public cAudioDriver
{
public:
    static constexpr int kRatioCount = 41;
    static constexpr UWORD kMaxRatioIndex = 40;
    static constexpr UWORD kDefaultRatioIndex = 20;
    // The ratio floor of every type but "Opto": -90 dB in the threshold's domain.
    static constexpr SLONG kRatioFloor = -173839355;

    // Word offsets from the compressor word base.
    enum eWord : UWORD {
        eHold = 2,
        eThreshold = 3,
        eKnee4 = 4,
        eKnee5 = 5,
        eKnee6 = 6,
        eRatio = 7,
        eReleaseBurn = 8,
        eExpAttack = 9,
        eExpRelease = 10,
        eLinRelease = 11,
        eTransientRelease = 12,
        eMakeupGain = 13,
        eRMSPk1 = 14,
        eRMSPk2 = 15,
        eDuckDepth = 16,
        ePKHoldDecay = 17,
        eRatioFloor = 18,
    };

    cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                      ULONG compressorBase, ULONG wetDryAddress, ULONG sideChainBase, bool loadDefaults);
    ~cCompressorDriver() override;

    void Reset();
    void SetRecallFilter(bool filter);
    cCompressor* GetCompressor() const;

    void ChangeWetDry(SWORD dryGain, SWORD wetGain);
    void ChangeHold(ULONG word);
    void ChangeThreshold(GAIN threshold);
    void ChangeKnee(bool on);
    void ChangeRatio(UWORD index, ULONG type);
    void ChangeReleaseBurn(ULONG word);
    void ChangeExpAttack(ULONG word);
    void ChangeExpRelease(ULONG word);
    void ChangeLinRelease(ULONG word);
    void ChangeTransientRelease(ULONG word);
    void ChangeMakeupGain(GAIN gain);
    void ChangeRMSPk(ULONG first, ULONG second);
    void ChangeDuckDepth(GAIN gain);
    void ChangePKHoldDecay(ULONG word);
    void UpdateSideChainCoefficients(UBYTE band, UBYTE wordsPerBand, ULONG b0, ULONG b1, ULONG b2, ULONG a1,
                                     ULONG a2);

    // The word each conversion gives, for the writes above and their tests.
    static SLONG ThresholdWord(GAIN threshold);
    static SLONG RatioWord(UWORD index, ULONG type);
    static SLONG RatioFloorWord(UWORD index, ULONG type);
    // The ratio table of a type (types 0, 1 and unknown types share the first).
    static const char* GetRatioLabel(ULONG type, UWORD index);
    static double GetRatioValue(ULONG type, UWORD index);

private:
    void Write(UWORD offset, ULONG word);

    cFPGAAudioProc* mProcessor;
    ULONG mCompressorBase;
    ULONG mWetDryAddress;
    ULONG mSideChainBase;
};
