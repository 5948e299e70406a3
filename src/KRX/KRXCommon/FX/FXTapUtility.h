#pragma once
// Tap tempo over the FX program table: which programs are tap delays, which of
// their parameters hold the tap times and the link, lock and BPM-mode switches,
// the global tap limits, the note values a tap can follow, and the conversions
// between milliseconds, samples (48 kHz) and beats per minute.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

class cFXTapUtility
{
public:
    // Note values in order of length.
    enum eFXTapNote {
        eSixteenthTriplet = 0,
        eSixteenth = 1,
        eEighthTriplet = 2,
        eDottedSixteenth = 3,
        eEighth = 4,
        eQuarterTriplet = 5,
        eDottedEighth = 6,
        eQuarter = 7,
        eHalfTriplet = 8,
        eDottedQuarter = 9,
        eHalf = 10,
        eWholeTriplet = 11,
        eDottedHalf = 12,
        eWhole = 13,
        eDottedWhole = 14,
        eNumberOfNotes = 15
    };

    static constexpr int kNumberOfFXUnits = 16;
    static constexpr UWORD kProgramTypeParameter = 4096;
    static constexpr double kSamplesPerMs = 48.0;
    // The stored triplet factor, slightly below two thirds.
    static constexpr double kTripletModifier = 0.6666666666;
    static constexpr SWORD kTapMeterOnThreshold = -1536;

    static UWORD GetFXProgramTypeParameter(UBYTE unit);

    static bool HasTapDelayParameter(eIFXDSPProgType program);
    static bool HasTapDelayMeterParameter(eIFXDSPProgType program);
    static UWORD GetTapDelayParameter(eIFXDSPProgType program, UBYTE unit, bool left);
    static UWORD GetTapDelayLinkedParameter(eIFXDSPProgType program, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(eIFXDSPProgType program, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(eIFXDSPProgType program, UBYTE unit);
    static bool IsTapDelayLinked(eIFXDSPProgType program, UWORD raw);
    static bool IsTapDelayLockedToGlobal(eIFXDSPProgType program, UWORD raw);
    static bool IsTapDelayInBPMMode(eIFXDSPProgType program, UWORD raw);
    static UWORD GetTapDelayParameterMin(eIFXDSPProgType program, bool left);
    static UWORD GetTapDelayParameterMax(eIFXDSPProgType program, bool left);
    static eIFXDSPParamFormat GetTapDelayParameterFormat(eIFXDSPProgType program, bool left);
    static UWORD GetTapDelayLinkedParameterMin(eIFXDSPProgType program);
    static UWORD GetTapDelayLinkedParameterMax(eIFXDSPProgType program);
    static SWORD GetTapDelayMeterOnThreshold(eIFXDSPProgType program);
    static SWORD GetGlobalTapMeterOnThreshold();

    static UWORD GetGlobalBPMMin() { return 23; }
    static UWORD GetGlobalBPMMax() { return 12000; }
    static UWORD GetGlobalMsMin() { return 5; }
    static UWORD GetGlobalMsMax() { return 2700; }

    static bool HasGlobalLockParameter(eIFXDSPProgType program);
    static bool HasGlobalMsLeftParameter(eIFXDSPProgType program);
    static bool HasGlobalMsRightParameter(eIFXDSPProgType program);
    static UBYTE GetGlobalMsLeftParameterIndex(eIFXDSPProgType program);
    static UBYTE GetGlobalMsRightParameterIndex(eIFXDSPProgType program);
    static UWORD GetGlobalMsParameterMin(eIFXDSPProgType program);
    static UWORD GetGlobalMsParameterMax(eIFXDSPProgType program);

    static unsigned MsToSamples(double ms);
    static double SamplesToMs(unsigned samples);
    static double BPMToMs(UWORD tempo, eFXTapNote note);
    static unsigned BPMToSamples(UWORD tempo, eFXTapNote note);
    static UWORD MsToBPMQuaterNote(double ms);
    static UWORD SamplesToBPMQuaterNote(unsigned samples);
    static eFXTapNote GetMaximumNoteForBPM(UWORD tempo);

    // Length in quarter notes and modifier of a note; false (and 1, 1) for a note beyond the table.
    static bool GetNoteFactors(eFXTapNote note, double& length, double& modifier);
};
