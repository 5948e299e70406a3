#pragma once
// Which effect parameter each of the six soft rotaries of the surface's FX
// section drives for the program loaded in a unit. A rotary without a parameter
// gives the empty fixed slot (type 0, mode fixed, value 0).
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

class cFXSoftRotaryUtility
{
public:
    static constexpr UBYTE kNumberOfSoftRotaries = 6;

    static sIFXCCParameter GetSoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary);
    // The empty fixed slot given for a rotary without a parameter.
    static sIFXCCParameter EmptyFixedSlot();

    // One function per program row; each returns defaultSlot for a rotary without a parameter.
    static sIFXCCParameter GetZorel1SoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
    static sIFXCCParameter GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot);
};
