#pragma once
// One protect-from-recall flag for every recallable item of the mix rack. The
// same record is the rack's scene safes and every rack scene's own recall
// filter; the mix records are laid out in the numbering of the mixer
// configuration the filter carries.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Scenes/SceneSafeRecallFilterRecords.h"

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

    cStageBoxSceneSafesOrRecallFilter() = default;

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
    enum eForm { eMessageForm, eFileForm };
    // The flags in the byte order of a form and file version; null marks a
    // byte that is read and skipped.
    std::vector<bool*> Layout(eForm form, int version);
    static int BlockLength(int version);
};

QIODevice& operator<<(QIODevice& device, const cStageBoxSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter);
