#pragma once
// One protect-from-recall flag for every recallable item of the mix rack. The
// same record is the rack's scene safes and every rack scene's own recall
// filter; the mix records are laid out in the numbering of the mixer
// configuration the filter carries.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"

#include <vector>

class cQZNetMessage;
class QIODevice;

class cStageBoxSceneSafesOrRecallFilter
{
public:
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr int kFXUnits = 16;
    static constexpr int kFXSends = 16;
    static constexpr int kFXReturns = 32;
    static constexpr int kDCAs = 32;
    static constexpr int kPreamps = 64;
    static constexpr int kFlagCount = 3291;
    static constexpr UWORD kMessageLength = 3302;
    static constexpr UBYTE kFileVersion = 5;
    static constexpr UBYTE kFileSentinel = 0x86;

    // The block as the storage image and the engine objects see it: the
    // members above laid out flat, one byte per flag (3,302 bytes).
    static constexpr int kSize = 3302;
    static constexpr int kInputRecords = kInputs;
    static constexpr int kInputRecordSize = 15;
    static constexpr int kMixerConfigurationOffset = 1920;
    static constexpr int kMixRecords = kMixes;
    static constexpr int kMixRecordSize = 12;
    static constexpr int kMixOffset = 1931;
    static constexpr int kFXRecords = kFXUnits;
    static constexpr int kFXRecordSize = 2;
    static constexpr int kFXOffset = 2699;
    static constexpr int kFXSendRecords = kFXSends;
    static constexpr int kFXSendRecordSize = 5;
    static constexpr int kFXSendOffset = 2731;
    static constexpr int kFXReturnRecords = kFXReturns;
    static constexpr int kFXReturnRecordSize = 6;
    static constexpr int kFXReturnOffset = 2811;
    static constexpr int kDCARecords = kDCAs;
    static constexpr int kDCARecordSize = 4;
    static constexpr int kDCAOffset = 3003;

    // Flag positions within a record, under the names the engine objects use.
    enum eInputFlag {
        eInputFader = sInputSceneSafeRecallFilter::eGain, eInputMute, eInputPan, eInputRouting, eInputDCAAssignment,
        eInputNameAndColour, eInputTrim, eInputStereoImage, eInputPreampModel, eInputFilter, eInputInsert, eInputPEQ,
        eInputDynamics, eInputDelay, eInputDirectOutput
    };
    enum eMixFlag {
        eMixTrim = sMixSceneSafeRecallFilter::eExternalInputTrim, eMixInsert, eMixPEQ, eMixDynamics, eMixGEQ,
        eMixFader, eMixMute, eMixPan, eMixRouting, eMixDCAAssignment, eMixDelay, eMixNameAndColour
    };
    enum eFXSendFlag { eFXSendGain = 0, eFXSendMute, eFXSendRouting, eFXSendDCAAssignment, eFXSendNameAndColour };
    enum eDCAFlag { eDCAAssignment = sDCASceneSafeRecallFilter::eOns, eDCAFader, eDCAMute };

    cStageBoxSceneSafesOrRecallFilter() = default;

    // The first flag of a record; numbers past the last record answer the
    // last record rather than bytes of the next kind.
    const UBYTE* InputRecord(int input) const { return RecordBytes(mInput, input); }
    const UBYTE* MixRecord(int mix) const { return RecordBytes(mMix, mix); }
    const UBYTE* FXSendRecord(int send) const { return RecordBytes(mFXSend, send); }
    const UBYTE* FXReturnRecord(int ret) const { return RecordBytes(mFXReturn, ret); }
    const UBYTE* DCARecord(int dca) const { return RecordBytes(mDCA, dca); }
    UBYTE* Bytes() { return reinterpret_cast<UBYTE*>(this); }
    const UBYTE* Bytes() const { return reinterpret_cast<const UBYTE*>(this); }
    void SetInputFlag(int input, eInputFlag flag, bool on) { SetFlag(mInput, input, flag, on); }
    void SetMixFlag(int mix, eMixFlag flag, bool on) { SetFlag(mMix, mix, flag, on); }
    void SetFXSendFlag(int send, eFXSendFlag flag, bool on) { SetFlag(mFXSend, send, flag, on); }
    void SetFXReturnFlag(int ret, int flag, bool on) { SetFlag(mFXReturn, ret, flag, on); }
    void SetDCAFlag(int dca, eDCAFlag flag, bool on) { SetFlag(mDCA, dca, flag, on); }

    // Clears every flag; the configuration stays.
    void Reset();
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& settings) const;
    void Or(const cStageBoxSceneSafesOrRecallFilter& other);
    UWORD GetMessageLength() const { return kMessageLength; }
    int AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message, int& position) const;
    // Reads the message form; a message too short for it is logged and
    // changes nothing (position stays).
    int GetSceneSafesOrRecallFilterFromQZNetMessage(const cQZNetMessage& message, int& position);
    void FitFilterToMixerConfig(const sMixerConfigurationSettings& settings);
    // Reads the file form; false (logged) when nothing was taken.
    bool Read(QIODevice& device);
    // Writes the file form of the current version.
    void Write(QIODevice& device) const;

    bool operator==(const cStageBoxSceneSafesOrRecallFilter& other) const;

    sInputSceneSafeRecallFilter mInput[kInputs];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMix[kMixes];
    sFXSceneSafeRecallFilter mFX[kFXUnits];
    sFXSendSceneSafeRecallFilter mFXSend[kFXSends];
    sFXReturnSceneSafeRecallFilter mFXReturn[kFXReturns];
    sDCASceneSafeRecallFilter mDCA[kDCAs];
    sStageBoxOtherSceneSafeRecallFilter mOther;
    sIOSceneSafeRecallFilter mPreamp[kPreamps];
    sIOSceneSafeRecallFilter mExpanderPreamp[kPreamps];
    sIPControllersSceneSafeRecallFilter mIPControllers;

private:
    template <class tRecord, int N>
    static const UBYTE* RecordBytes(const tRecord (&records)[N], int number)
    {
        number = number < 0 ? 0 : (number >= N ? N - 1 : number);
        return reinterpret_cast<const UBYTE*>(records[number].mFlag);
    }
    template <class tRecord, int N>
    static void SetFlag(tRecord (&records)[N], int number, int flag, bool on)
    {
        if (number >= 0 && number < N && flag >= 0 && flag < tRecord::kCount)
            records[number].mFlag[flag] = on;
    }

    enum eForm { eMessageForm, eFileForm };
    // The flags in the byte order of a form and file version; null marks a
    // byte that is read and skipped.
    std::vector<bool*> Layout(eForm form, int version);
    static int BlockLength(int version);
};

QIODevice& operator<<(QIODevice& device, const cStageBoxSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter);
