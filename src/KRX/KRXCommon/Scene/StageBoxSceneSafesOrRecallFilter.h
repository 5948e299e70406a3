#pragma once
// The rack's scene safes or recall filter: one flag byte per item, laid out as
// the scene manager keeps it. A set flag means the item is safe (on a recall)
// or selected (in the update filter). The engine objects only read it; the
// scene manager and the audio core fill it.
#include "Common/Qt/QZTypes.h"

#include <cstring>

class cStageBoxSceneSafesOrRecallFilter
{
public:
    static constexpr int kInputRecords = 128;
    static constexpr int kInputRecordSize = 15;
    static constexpr int kMixerConfigurationOffset = 1920;
    static constexpr int kMixRecords = 64;
    static constexpr int kMixRecordSize = 12;
    static constexpr int kMixOffset = 1931;
    static constexpr int kFXRecords = 16;
    static constexpr int kFXRecordSize = 2;
    static constexpr int kFXOffset = 2699;
    static constexpr int kFXSendRecords = 16;
    static constexpr int kFXSendRecordSize = 5;
    static constexpr int kFXSendOffset = 2731;
    static constexpr int kFXReturnRecords = 32;
    static constexpr int kFXReturnRecordSize = 6;
    static constexpr int kFXReturnOffset = 2811;
    static constexpr int kDCARecords = 32;
    static constexpr int kDCARecordSize = 4;
    static constexpr int kDCAOffset = 3003;
    static constexpr int kSize = 3302;

    // Flags of an input record.
    enum eInputFlag {
        eInputFader = 0, eInputMute, eInputPan, eInputRouting, eInputDCAAssignment, eInputNameAndColour,
        eInputTrim, eInputStereoImage, eInputPreampModel, eInputFilter, eInputInsert, eInputPEQ,
        eInputDynamics, eInputDelay, eInputDirectOutput
    };
    // Flags of a mix record.
    enum eMixFlag {
        eMixTrim = 0, eMixInsert, eMixPEQ, eMixDynamics, eMixGEQ, eMixFader, eMixMute, eMixPan, eMixRouting,
        eMixDCAAssignment, eMixDelay, eMixNameAndColour
    };
    // Flags of an FX send record.
    enum eFXSendFlag { eFXSendGain = 0, eFXSendMute, eFXSendRouting, eFXSendDCAAssignment, eFXSendNameAndColour };
    // Flags of a DCA record.
    enum eDCAFlag { eDCAAssignment = 0, eDCAFader, eDCAMute };

    cStageBoxSceneSafesOrRecallFilter() { Reset(); }

    void Reset() { std::memset(mBytes, 0, sizeof(mBytes)); }
    // Sets every flag that is set in the other.
    void Or(const cStageBoxSceneSafesOrRecallFilter& other)
    {
        for (int i = 0; i < kSize; ++i)
            mBytes[i] = UBYTE(mBytes[i] | other.mBytes[i]);
    }

    // The first flag of each record; numbers past the last record answer the
    // last record rather than bytes of the next kind.
    const UBYTE* InputRecord(int input) const { return Record(kInputOffset, kInputRecordSize, kInputRecords, input); }
    const UBYTE* MixRecord(int mix) const { return Record(kMixOffset, kMixRecordSize, kMixRecords, mix); }
    const UBYTE* FXSendRecord(int send) const { return Record(kFXSendOffset, kFXSendRecordSize, kFXSendRecords, send); }
    const UBYTE* FXReturnRecord(int input) const
    {
        return Record(kFXReturnOffset, kFXReturnRecordSize, kFXReturnRecords, input);
    }
    const UBYTE* DCARecord(int dca) const { return Record(kDCAOffset, kDCARecordSize, kDCARecords, dca); }

    UBYTE* Bytes() { return mBytes; }
    const UBYTE* Bytes() const { return mBytes; }

    // Convenience for the owners that fill it.
    void SetInputFlag(int input, eInputFlag flag, bool on) { Set(kInputOffset, kInputRecordSize, kInputRecords, input, flag, on); }
    void SetMixFlag(int mix, eMixFlag flag, bool on) { Set(kMixOffset, kMixRecordSize, kMixRecords, mix, flag, on); }
    void SetFXSendFlag(int send, eFXSendFlag flag, bool on)
    {
        Set(kFXSendOffset, kFXSendRecordSize, kFXSendRecords, send, flag, on);
    }
    void SetFXReturnFlag(int input, int flag, bool on)
    {
        Set(kFXReturnOffset, kFXReturnRecordSize, kFXReturnRecords, input, flag, on);
    }
    void SetDCAFlag(int dca, eDCAFlag flag, bool on) { Set(kDCAOffset, kDCARecordSize, kDCARecords, dca, flag, on); }

private:
    static constexpr int kInputOffset = 0;

    const UBYTE* Record(int offset, int size, int count, int number) const
    {
        if (number < 0)
            number = 0;
        if (number >= count)
            number = count - 1;
        return mBytes + offset + size * number;
    }
    void Set(int offset, int size, int count, int number, int flag, bool on)
    {
        if (number < 0 || number >= count || flag < 0 || flag >= size)
            return;
        mBytes[offset + size * number + flag] = on ? 1 : 0;
    }

    UBYTE mBytes[kSize];
};
