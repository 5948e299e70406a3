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
    std::memset(mFirstOfType, kSlots, sizeof(mFirstOfType));
    for (int i = 0; i < kSlots; ++i)
        mTypes[i] = nullptr;
    if (!mSlots)
        return;
    // Backwards, so each type keeps its first slot.
    for (int i = kSlots - 1; i >= 0; --i) {
        const eIFXDSPParamType type = mSlots[i].meType;
        mTypes[i] = cFXProgramDefine::FindParameterType(type);
        if (mTypes[i])
            mFirstOfType[type] = UBYTE(i);
    }
}

sIFXCCParameter cFXProgramSlotIndex::Parameter(UWORD slot) const
{
    if (mSlots && slot < kSlots)
        return mSlots[slot];
    return cFXProgramDefine::GetIFXParameter(mProgram, slot);
}

sIFXDSPParameterType cFXProgramSlotIndex::TypeOf(UWORD slot) const
{
    if (slot < kSlots && mTypes[slot])
        return *mTypes[slot];
    return cFXProgramDefine::GetParameterType(mProgram, slot);
}

int cFXProgramSlotIndex::FirstOfType(eIFXDSPParamType type) const
{
    if (cFXProgramDefine::FindParameterType(type))
        return mFirstOfType[type];
    // A type beyond the type table has no entry: the slots are searched.
    for (int i = 0; mSlots && i < kSlots; ++i)
        if (mSlots[i].meType == type)
            return i;
    return kSlots;
}

int cFXProgramSlotIndex::Find(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    if (!mSlots)
        return kSlots;
    for (int i = FirstOfType(type); i < kSlots; ++i)
        if (mSlots[i].meType == type && mSlots[i].meSubType == subType)
            return i;
    return kSlots;
}

UBYTE cFXProgramSlotIndex::Index(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    const int slot = Find(type, subType);
    if (slot < kSlots)
        return UBYTE(slot);
    // Not held: the table logs it and answers.
    return cFXProgramDefine::GetParameterIndex(mProgram, type, subType);
}

bool cFXProgramSlotIndex::Has(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    if (!mSlots)
        return cFXProgramDefine::HasParameterIndex(mProgram, type, subType);
    return Find(type, subType) < kSlots;
}
