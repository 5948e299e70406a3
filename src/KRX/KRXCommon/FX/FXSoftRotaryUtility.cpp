/*
 * Turns a program and a rotary number into the effect parameter that rotary drives.
 * GetSoftRotaryIFXParameter picks the function for the program; that function holds a six-entry
 * table of slot numbers, and Lookup reads the chosen slot from cFXProgramDefine. Wherever the path
 * ends without a slot, the caller gets the default slot it passed in, which is the empty fixed
 * slot when the call came through GetSoftRotaryIFXParameter. Nothing is kept between calls.
 */
#include "KRX/KRXCommon/FX/FXSoftRotaryUtility.h"

namespace {
// The slot of each rotary, -1 for none.
sIFXCCParameter Lookup(eIFXDSPProgType program, const int (&slotTable)[cFXSoftRotaryUtility::kNumberOfSoftRotaries],
                       UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // The range test has to come first, since it stops a rotary of 6 or more from reading past the
    // table. The sign test then catches -1, which would become 65535 once cast to a 16-bit UWORD
    // below.
    if (rotary >= cFXSoftRotaryUtility::kNumberOfSoftRotaries || slotTable[rotary] < 0)
        return defaultSlot;
    return cFXProgramDefine::GetIFXParameter(program, static_cast<UWORD>(slotTable[rotary]));
}
} // namespace

sIFXCCParameter cFXSoftRotaryUtility::EmptyFixedSlot()
{
    return sIFXCCParameter{IFX_PARAM_NULL, IFX_SUBTYPE_NONE, IFX_MODE_FIXED, 0, 0};
}

// Four programs share this row, so the program is passed through: the same slot number is looked
// up in whichever program is loaded.
sIFXCCParameter cFXSoftRotaryUtility::GetZorel1SoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary,
                                                                      const sIFXCCParameter& defaultSlot)
{
    // Rotary and slot numbers are equal here: rotary 4 drives slot 4.
    static const int kSlots[kNumberOfSoftRotaries] = {0, 1, 2, 3, 4, 5};
    return Lookup(program, kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary,
                                                                           const sIFXCCParameter& defaultSlot)
{
    // The first four rotaries follow the slots directly, then the last two jump: rotary 4 drives
    // slot 8 and rotary 5 slot 9.
    static const int kSlots[kNumberOfSoftRotaries] = {0, 1, 2, 3, 8, 9};
    return Lookup(program, kSlots, rotary, defaultSlot);
}

// From here on a row serves a single program, so its number is fixed inside the function. It must
// agree with the case label that leads here in GetSoftRotaryIFXParameter, or the slots would be
// read from a different program.
sIFXCCParameter cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Only rotaries 1 and 2 are in use, on slots 3 and 5; the other four give defaultSlot.
    static const int kSlots[kNumberOfSoftRotaries] = {-1, 3, 5, -1, -1, -1};
    return Lookup(static_cast<eIFXDSPProgType>(7), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Rotaries 2 and 5 are left empty, so the slots in use form two pairs: 2 and 3, then 8 and 9.
    static const int kSlots[kNumberOfSoftRotaries] = {2, 3, -1, 8, 9, -1};
    return Lookup(static_cast<eIFXDSPProgType>(8), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // The same two rotaries are empty as in the chorus row, but the slots differ and are not in
    // rising order: rotary 0 drives slot 5 and rotary 1 slot 3.
    static const int kSlots[kNumberOfSoftRotaries] = {5, 3, -1, 7, 8, -1};
    return Lookup(static_cast<eIFXDSPProgType>(9), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {2, 3, -1, -1, -1, -1};
    return Lookup(static_cast<eIFXDSPProgType>(12), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {0, 1, 2, 3, -1, -1};
    return Lookup(static_cast<eIFXDSPProgType>(13), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Slots 7 and 8 come first, then 0, 2, 3 and 4. Slot 1 has no rotary, so it cannot be reached
    // through this function.
    static const int kSlots[kNumberOfSoftRotaries] = {7, 8, 0, 2, 3, 4};
    return Lookup(static_cast<eIFXDSPProgType>(14), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // The order follows the rotaries, not the slots: rotary 0 drives slot 13 while rotary 3 drives
    // slot 2.
    static const int kSlots[kNumberOfSoftRotaries] = {13, 7, 12, 2, 14, 15};
    return Lookup(static_cast<eIFXDSPProgType>(16), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Slots 0 to 5 are each used once, with two pairs swapped: rotaries 0 and 1 drive slots 1 and
    // 0, rotaries 3 and 4 drive slots 4 and 3.
    static const int kSlots[kNumberOfSoftRotaries] = {1, 0, 2, 4, 3, 5};
    return Lookup(static_cast<eIFXDSPProgType>(21), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {1, 0, -1, 4, 3, -1};
    return Lookup(static_cast<eIFXDSPProgType>(25), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Rotaries 1 and 4 reach slots 12 and 13; the others share slots 0 to 3, so rotary 3 drives
    // slot 1 and rotary 5 slot 3.
    static const int kSlots[kNumberOfSoftRotaries] = {0, 12, 2, 1, 13, 3};
    return Lookup(static_cast<eIFXDSPProgType>(26), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {0, 10, -1, 5, 3, 8};
    return Lookup(static_cast<eIFXDSPProgType>(27), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // The gap is at rotary 4, not at the end: rotary 5 still has a parameter, far down the program
    // at slot 33.
    static const int kSlots[kNumberOfSoftRotaries] = {4, 5, 6, 7, -1, 33};
    return Lookup(static_cast<eIFXDSPProgType>(28), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {0, 1, 2, 3, -1, 24};
    return Lookup(static_cast<eIFXDSPProgType>(29), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Unlike the four-band row above, this one fills all six rotaries: 3 and 4 drive slots 20 and
    // 21, and 5 drives slot 24.
    static const int kSlots[kNumberOfSoftRotaries] = {0, 1, 2, 20, 21, 24};
    return Lookup(static_cast<eIFXDSPProgType>(30), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {1, 2, -1, 7, 8, -1};
    return Lookup(static_cast<eIFXDSPProgType>(31), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {5, 6, 3, 8, 7, 2};
    return Lookup(static_cast<eIFXDSPProgType>(34), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    static const int kSlots[kNumberOfSoftRotaries] = {5, 6, 7, 8, 3, 4};
    return Lookup(static_cast<eIFXDSPProgType>(35), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& defaultSlot)
{
    // Slot 2 is skipped, and slot 1 sits on rotary 3 rather than on rotary 1.
    static const int kSlots[kNumberOfSoftRotaries] = {0, 4, 5, 1, 3, 6};
    return Lookup(static_cast<eIFXDSPProgType>(36), kSlots, rotary, defaultSlot);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(eIFXDSPProgType program, UBYTE rotary)
{
    // One empty slot serves as the default for every row and as the answer for a program without a
    // row, so a caller cannot tell these two cases apart.
    const sIFXCCParameter empty = EmptyFixedSlot();
    // Switching on an int lets plain program numbers stand beside the named enumerators as case
    // labels. A new program needs a case here as well as its own table.
    switch (static_cast<int>(program)) {
    case IFX_PROG_CLASSIC:
    case IFX_PROG_HALL:
    case IFX_PROG_EMT:
    case IFX_PROG_ROOM:
        return GetZorel1SoftRotaryIFXParameter(program, rotary, empty);
    case IFX_PROG_TWO_TAP_DELAY:
    case IFX_PROG_TWO_TAP_DELAY_SUB_TS:
    case IFX_PROG_STEREO_DELAY:
        return GetTwoTapDelaySoftRotaryIFXParameter(program, rotary, empty);
    case 7:
        return GetFlangerSoftRotaryIFXParameter(rotary, empty);
    case 8:
        return GetChorusSoftRotaryIFXParameter(rotary, empty);
    case 9:
        return GetDoublerSoftRotaryIFXParameter(rotary, empty);
    case 12:
        return GetSymphSoftRotaryIFXParameter(rotary, empty);
    case 13:
        return GetSubHarmonicSynthSoftRotaryIFXParameter(rotary, empty);
    case 14:
        return GetGatedVerbSoftRotaryIFXParameter(rotary, empty);
    case 16:
        return GetPhaserSoftRotaryIFXParameter(rotary, empty);
    case 21:
        return GetDeEsserSoftRotaryIFXParameter(rotary, empty);
    case 25:
        return GetVocalShifterSoftRotaryIFXParameter(rotary, empty);
    case 26:
        return GetPitchDoublerSoftRotaryIFXParameter(rotary, empty);
    case 27:
        return GetRotarySpeakerSoftRotaryIFXParameter(rotary, empty);
    case 28:
        return GetDynEq4SoftRotaryIFXParameter(rotary, empty);
    case 29:
        return GetMultiBandComp4SoftRotaryIFXParameter(rotary, empty);
    case 30:
        return GetMultiBandComp3SoftRotaryIFXParameter(rotary, empty);
    case 31:
        return GetTransientDesignerSoftRotaryIFXParameter(rotary, empty);
    case 34:
        return GetBucketBrigadeSoftRotaryIFXParameter(rotary, empty);
    case 35:
        return GetStereoBeatDelaySoftRotaryIFXParameter(rotary, empty);
    case 36:
        return GetSpaceEchoSoftRotaryIFXParameter(rotary, empty);
    default:
        return empty;
    }
}
