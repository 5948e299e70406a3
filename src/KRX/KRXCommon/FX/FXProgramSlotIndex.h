#pragma once
// One program's 48 slots with a lookup by parameter type, built when a unit
// takes up a program, so that reading, consuming or ranging a slot costs no
// search of the program table. Every answer is the one cFXProgramDefine gives,
// its error traces included: a program or type beyond the table, and a type
// and sub-type the program does not hold, are handed on to cFXProgramDefine.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

#include <cstdint>

class cFXProgramSlotIndex
{
public:
    static constexpr int kSlots = cFXProgramDefine::kNumberOfSlots;

    // Built for no program: every query is handed on.
    cFXProgramSlotIndex();
    void Build(eIFXDSPProgType program);
    eIFXDSPProgType GetProgram() const { return mProgram; }
    // False for a program beyond the table, whose queries are all handed on.
    bool IsIndexed() const { return mSlots != nullptr; }

    // As cFXProgramDefine::GetIFXParameter(program, slot).
    sIFXCCParameter Parameter(UWORD slot) const
    {
        return mSlots && slot < kSlots ? mSlots[slot] : cFXProgramDefine::GetIFXParameter(mProgram, slot);
    }
    // As cFXProgramDefine::GetParameterType(program, slot).
    sIFXDSPParameterType TypeOf(UWORD slot) const
    {
        return slot < kSlots && mTypes[slot] ? *mTypes[slot] : cFXProgramDefine::GetParameterType(mProgram, slot);
    }
    // The type record of a slot of the program, or null where the index has
    // none (a slot or type beyond the tables, a program beyond the table).
    const sIFXDSPParameterType* KnownTypeOf(UWORD slot) const { return slot < kSlots ? mTypes[slot] : nullptr; }
    // As cFXProgramDefine::GetParameterIndex and HasParameterIndex.
    UBYTE Index(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        const int slot = Find(type, subType);
        // Not held: the table logs it and answers.
        return slot < kSlots ? UBYTE(slot) : cFXProgramDefine::GetParameterIndex(mProgram, type, subType);
    }
    bool Has(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        return mSlots ? Find(type, subType) < kSlots : cFXProgramDefine::HasParameterIndex(mProgram, type, subType);
    }
    // One bit per slot whose parameter is not null, as Parameter(slot) tells;
    // none for a program beyond the table. Noted once, as the index is built:
    // a unit's tick sorts its changed slots by it.
    uint64_t HeldSlots() const { return mHeld; }
    // The first slot holding `type` whatever its sub-type; kSlots when none
    // does or the program is beyond the table (nothing is logged).
    int FirstOfType(eIFXDSPParamType type) const
    {
        if (static_cast<unsigned>(type) < static_cast<unsigned>(cFXProgramDefine::kNumberOfParameterTypes))
            return mFirstOfType[type];
        return SearchType(type);
    }

private:
    // The first slot holding exactly type and sub-type; kSlots when none does
    // or the index cannot tell.
    int Find(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
    {
        if (!mSlots)
            return kSlots;
        for (int i = FirstOfType(type); i < kSlots; ++i)
            if (mSlots[i].meType == type && mSlots[i].meSubType == subType)
                return i;
        return kSlots;
    }
    // A type beyond the type table has no first slot noted: the slots are searched.
    int SearchType(eIFXDSPParamType type) const;

    eIFXDSPProgType mProgram;
    // Null for a program beyond the table.
    const sIFXCCParameter* mSlots;
    // Null where the slot's type is beyond the type table.
    const sIFXDSPParameterType* mTypes[kSlots];
    UBYTE mFirstOfType[cFXProgramDefine::kNumberOfParameterTypes];
    uint64_t mHeld;
};
