#pragma once
// One protect-from-recall flag for every recallable item of the control
// surface: the surface scene safes and every surface scene's recall filter.
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"

#include <vector>

class cQZNetMessage;
class QIODevice;

class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int kSoftKeys = 26;
    static constexpr int kMIDIStrips = 32;
    static constexpr int kSurfacePreamps = 8;
    static constexpr int kExpanderPreamps = 32;
    static constexpr UWORD kMessageLength = 171;
    static constexpr UBYTE kFileVersion = 5;
    static constexpr UBYTE kFileSentinel = 0x92;

    void Reset();
    bool AreAnyFiltersSet() const;
    void Or(const cSurfaceSceneSafesOrRecallFilter& other);
    UWORD GetMessageLength() const { return kMessageLength; }
    int AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message, int& position) const;
    // A message too short for the form is logged and changes nothing.
    int GetSceneSafesOrRecallFilterFromQZNetMessage(const cQZNetMessage& message, int& position);
    bool Read(QIODevice& device);
    void Write(QIODevice& device) const;
    bool operator==(const cSurfaceSceneSafesOrRecallFilter& other) const;

    sSurfaceOtherSceneSafeRecallFilters mOther;
    bool mSoftKey[kSoftKeys] = {};
    sMIDIStripSceneSafeRecallFilters mMIDIStrip[kMIDIStrips];
    sIOSceneSafeRecallFilter mSurfacePreamp[kSurfacePreamps];
    sIOSceneSafeRecallFilter mExpanderPreamp[kExpanderPreamps];
    sIPControllersSceneSafeRecallFilter mIPControllers;

private:
    std::vector<bool*> Layout(int version);
    static int BlockLength(int version);
};

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
