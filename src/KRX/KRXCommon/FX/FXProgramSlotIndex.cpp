/*
 * Fills the tables that the header's inline lookups read, all at once in Build. Reusing the object
 * for another program means calling Build again, which replaces every field.
 */
#include "KRX/KRXCommon/FX/FXProgramSlotIndex.h"

#include <cstring>

cFXProgramSlotIndex::cFXProgramSlotIndex()
{
    Build(eIFXDSPProgType(-1));
}

void cFXProgramSlotIndex::Build(eIFXDSPProgType program)
{
    mProgram = program;
    mSlots = cFXProgramDefine::GetSlotTable(program);
    // A byte fill works because the entries are UBYTE; 48 marks a type that no slot holds.
    std::memset(mFirstOfType, kSlots, sizeof(mFirstOfType));
    for (int i = 0; i < kSlots; ++i)
        mTypes[i] = nullptr;
    mHeld = 0;
    if (!mSlots)
        return;
    static_assert(kSlots <= 64, "one bit per slot");
    for (int i = 0; i < kSlots; ++i)
        if (mSlots[i].meType != IFX_PARAM_NULL)
            mHeld |= uint64_t(1) << i;
    // Backwards, so each type keeps its first slot.
    for (int i = kSlots - 1; i >= 0; --i) {
        const eIFXDSPParamType type = mSlots[i].meType;
        mTypes[i] = cFXProgramDefine::FindParameterType(type);
        // A null record means a type beyond the type table, so this test also keeps the write
        // inside mFirstOfType.
        if (mTypes[i])
            mFirstOfType[type] = UBYTE(i);
    }
}

int cFXProgramSlotIndex::SearchType(eIFXDSPParamType type) const
{
    for (int i = 0; mSlots && i < kSlots; ++i)
        if (mSlots[i].meType == type)
            return i;
    return kSlots;
}
