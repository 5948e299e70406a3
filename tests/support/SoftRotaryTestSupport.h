#pragma once
// What the East panel's tests and benchmarks share: a soft page as its message
// carries it (the upper block's fields, then the lower's), a page of two
// blocks with one behaviour and their ring colours, and the surface objects a
// screen's soft rotary manager links to.
#include "KRX/KRXCommon/Surface/SoftPage.h"

#include <vector>

inline std::vector<UBYTE> SoftPageBytes(const sSoftPage& page)
{
    std::vector<UBYTE> bytes(page.mUpper.mFields, page.mUpper.mFields + sSoftControlBlock::kNumberOfFields);
    bytes.insert(bytes.end(), page.mLower.mFields, page.mLower.mFields + sSoftControlBlock::kNumberOfFields);
    return bytes;
}

// Colours upper 1-3 then lower 1-3.
inline sSoftPage SoftPageOf(UBYTE upper, UBYTE lower, UBYTE behaviour, const UBYTE colours[6])
{
    sSoftPage page;
    sSoftControlBlock* blocks[] = {&page.mUpper, &page.mLower};
    for (int b = 0; b < 2; ++b) {
        blocks[b]->mFields[sSoftControlBlock::eBlockType] = b == 0 ? upper : lower;
        blocks[b]->mFields[sSoftControlBlock::eBehaviour] = behaviour;
        for (int r = 0; r < 3; ++r)
            blocks[b]->mFields[sSoftControlBlock::eLEDColour1 + r] = colours[3 * b + r];
    }
    return page;
}

// After "Control Surface Processing " or "Control Surface Settings ": the
// page switch, the six rotaries, their rings, and each block's In key, In LED
// and peak LED.
inline constexpr const char* kSoftRotarySurfaceObjects[] = {
    "East Page Switch Manager", "Soft Upper 1 Rotary",     "Soft Upper 2 Rotary",     "Soft Upper 3 Rotary",
    "Soft Lower 1 Rotary",      "Soft Lower 2 Rotary",     "Soft Lower 3 Rotary",     "Soft Upper 1 Rotary LED",
    "Soft Upper 2 Rotary LED",  "Soft Upper 3 Rotary LED", "Soft Lower 1 Rotary LED", "Soft Lower 2 Rotary LED",
    "Soft Lower 3 Rotary LED",  "Soft Upper In Switch",    "Soft Lower In Switch",    "Soft Upper In LED",
    "Soft Lower In LED",        "Soft Upper Peak LED",     "Soft Lower Peak LED"};
