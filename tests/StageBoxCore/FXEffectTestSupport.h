#pragma once
// Slot-change tables for the effect programs: one slot of a loaded program
// changed by its parameter method, then the last word written to each listed
// address compared. Unit 0 (even): time block at 512, ramp block at 2048.
#include "FXTestSupport.h"

#include <string>
#include <vector>

// One slot change and the words it must leave.
struct sFXSlotCase {
    int mSlot;
    UWORD mValue;
    std::vector<tWord> mWords;
};

class cFXEffectTest : public cFXTest
{
protected:
    static constexpr ULONG kTime = 512;
    static constexpr ULONG kRamp = 2048;
    static tWord TimeY(ULONG k, long long word) { return {(kTime + k) | Y, ULONG(word)}; }
    static tWord RampY(ULONG k, long long word) { return {(kRamp + k) | Y, ULONG(word)}; }

    // A unit 0 with `program` loaded from `slotValues`.
    cFXManagerNetObject* LoadedUnit(UWORD program, const std::vector<UWORD>& slotValues)
    {
        cFXManagerNetObject* unit = MakeUnit(0);
        RunLoad(unit);
        LoadProgram(unit, program, slotValues);
        EXPECT_EQ(int(unit->GetProgType()), int(program));
        return unit;
    }

    // Sends one slot value and runs the tick that processes it.
    std::vector<tWord> Change(cFXManagerNetObject* unit, int slot, UWORD value)
    {
        mSink.Clear();
        Send(mScene, unit, UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + slot), Word(value));
        TickAfter(20);
        EXPECT_FALSE(unit->IsSlotPending(UBYTE(slot)));
        return Words(unit->GetFXNum());
    }

    static void ExpectLastWords(const std::vector<tWord>& words, const std::vector<tWord>& expected,
                                const std::string& context)
    {
        for (const tWord& w : expected)
            EXPECT_EQ(Last(words, w.first), (long long)(w.second))
                << context << ": address " << (w.first & 0xFFFF) << ((w.first & 0xF00000) == Y ? " Y" : " X");
    }

    void RunCases(cFXManagerNetObject* unit, const std::vector<sFXSlotCase>& cases)
    {
        for (const sFXSlotCase& c : cases) {
            const auto words = Change(unit, c.mSlot, c.mValue);
            ExpectLastWords(words, c.mWords, "slot " + std::to_string(c.mSlot) + " value 0x" + Hex(c.mValue));
        }
    }

    // The words written from the ready word on, `count` of them.
    static std::vector<tWord> From(const std::vector<tWord>& words, tWord first, size_t count)
    {
        const int at = Find(words, first);
        EXPECT_GE(at, 0);
        if (at < 0)
            return {};
        const size_t end = std::min(words.size(), size_t(at) + count);
        return std::vector<tWord>(words.begin() + at, words.begin() + long(end));
    }

    static std::string Hex(unsigned v)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%X", v);
        return text;
    }
};
