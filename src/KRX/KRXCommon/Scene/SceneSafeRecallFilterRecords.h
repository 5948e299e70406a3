#pragma once
// The per-area flag records of the scene safes and recall filters. Every flag
// is one bool byte, true protecting its item from recall; each record is a
// plain block of such bytes with the same four operations.
#include "Common/Qt/QZTypes.h"

#include <cstring>
#include <vector>

class cQZNetMessage;

// The four record operations over a record made only of bool flags.
template <class tRecord>
struct sSceneSafeFlags
{
    static constexpr int kCount = static_cast<int>(sizeof(tRecord));
    bool* Flags() { return reinterpret_cast<bool*>(static_cast<tRecord*>(this)); }
    const bool* Flags() const { return reinterpret_cast<const bool*>(static_cast<const tRecord*>(this)); }
    void Reset() { std::memset(static_cast<void*>(Flags()), 0, kCount); }
    bool AreAnyFiltersSet() const
    {
        for (int i = 0; i < kCount; ++i)
            if (Flags()[i])
                return true;
        return false;
    }
    bool AreAllFiltersSet() const
    {
        for (int i = 0; i < kCount; ++i)
            if (!Flags()[i])
                return false;
        return true;
    }
    void Or(const tRecord& other)
    {
        for (int i = 0; i < kCount; ++i)
            Flags()[i] = Flags()[i] || other.Flags()[i];
    }
    void SetAll(bool value)
    {
        for (int i = 0; i < kCount; ++i)
            Flags()[i] = value;
    }
};

struct sInputSceneSafeRecallFilter : sSceneSafeFlags<sInputSceneSafeRecallFilter>
{
    enum eFlag { eGain, eMute, eImageControls, eRouting, eDCA, eNameColour, eTrim, eStereoImage, ePreampModel,
                 eHPF, eInsert, ePEQ, eDynamics, eDelay, eDirectOut, eCount };
    bool mFlag[eCount] = {};
};

struct sInputSceneSafeRecallFilterBase : sSceneSafeFlags<sInputSceneSafeRecallFilterBase>
{
    enum eFlag { eGain, eMute, eImageControls, eRouting, eDCA, eNameColour, eCount };
    bool mFlag[eCount] = {};
};

struct sMixSceneSafeRecallFilter : sSceneSafeFlags<sMixSceneSafeRecallFilter>
{
    enum eFlag { eExternalInputTrim, eInsert, ePEQ, eDynamics, eGEQ, eGain, eMute, eImageControls, eRouting, eDCA,
                 eDelay, eNameColour, eCount };
    bool mFlag[eCount] = {};
};

struct sFXSceneSafeRecallFilter : sSceneSafeFlags<sFXSceneSafeRecallFilter>
{
    enum eFlag { eUnit, ePEQ, eCount };
    bool mFlag[eCount] = {};
};

struct sFXSendSceneSafeRecallFilter : sSceneSafeFlags<sFXSendSceneSafeRecallFilter>
{
    enum eFlag { eGain, eMute, eRouting, eDCA, eNameAndColour, eCount };
    bool mFlag[eCount] = {};
};

struct sFXReturnSceneSafeRecallFilter : sSceneSafeFlags<sFXReturnSceneSafeRecallFilter>
{
    enum eFlag { eGain, eMute, eImageControls, eRouting, eDCA, eNameAndColour, eCount };
    bool mFlag[eCount] = {};
};

struct sDCASceneSafeRecallFilter : sSceneSafeFlags<sDCASceneSafeRecallFilter>
{
    enum eFlag { eOns, eGain, eMute, eNameAndColour, eCount };
    bool mFlag[eCount] = {};
};

struct sStageBoxOtherSceneSafeRecallFilter : sSceneSafeFlags<sStageBoxOtherSceneSafeRecallFilter>
{
    enum eFlag { ePatchBay, eIOPortCard1, eIOPortCard2, eIOPortCard3, eOutputPolarity, eTalkbackHPF, eGanging,
                 eCorvelMonitor, eGlobalDirectOut, eFXGlobalTap, eDigitalOutputSampleRate, eCount };
    bool mFlag[eCount] = {};
};

struct sIOSceneSafeRecallFilter : sSceneSafeFlags<sIOSceneSafeRecallFilter>
{
    bool mFlag[1] = {};
};

struct sIPControllersSceneSafeRecallFilter : sSceneSafeFlags<sIPControllersSceneSafeRecallFilter>
{
    static constexpr int kPerType = 16;
    // Type 0 (Lumo6) managers, then type 1 (Lumo8).
    bool mFlag[2 * kPerType] = {};
};

struct sSurfaceOtherSceneSafeRecallFilters : sSceneSafeFlags<sSurfaceOtherSceneSafeRecallFilters>
{
    enum eFlag { eIOPortCard4, eIOPortCard5, eBankSwitcherLeft, eBankSwitcherMiddle, eBankSwitcherRight,
                 eSurfaceIllumination, eSoftRotaryControls, eOutputPolarity, eDigitalOutputSampleRate, eCount };
    bool mFlag[eCount] = {};
};

struct sMIDIStripSceneSafeRecallFilters : sSceneSafeFlags<sMIDIStripSceneSafeRecallFilters>
{
    enum eFlag { eMIDI, eNameAndColour, eCount };
    bool mFlag[eCount] = {};
};

// The flags of a filter in the byte order of one of its forms.
namespace SceneFilterLayout {
using tLayout = std::vector<bool*>;
// Every flag of every record, in record order.
template <class tRecord, size_t N>
void Append(tLayout& layout, tRecord (&records)[N])
{
    for (tRecord& record : records)
        for (bool& flag : record.mFlag)
            layout.push_back(&flag);
}
inline bool Equal(const tLayout& left, const tLayout& right)
{
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i)
        if (*left[i] != *right[i])
            return false;
    return true;
}
// Sets the flags from one byte each (null entries skip their byte).
void Decode(const tLayout& layout, const char* bytes);
// One byte per flag, null entries written as 0.
void Encode(const tLayout& layout, std::vector<char>& bytes);
// Makes the message at least `end` bytes long, keeping the bytes it holds.
void GrowMessage(cQZNetMessage& message, int end);
} // namespace SceneFilterLayout

static_assert(sizeof(bool) == 1, "scene safe flags are one byte each");
static_assert(sizeof(sInputSceneSafeRecallFilter) == 15, "input record");
static_assert(sizeof(sMixSceneSafeRecallFilter) == 12, "mix record");
static_assert(sizeof(sIPControllersSceneSafeRecallFilter) == 32, "remote-controller record");
