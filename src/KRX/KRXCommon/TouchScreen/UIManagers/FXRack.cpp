/*
 * Builds the rack's units in index order, owns them until the destructor deletes them, and hands
 * linking and dual-mono rechecks on to each. Callers borrow a unit by number and must not delete
 * it.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cFXRack::cFXRack(cAudioSendReceivePointManager* manager)
{
    char name[cFXUnit::kNetObjectNameLength];
    for (int i = 0; i < kNumberOfFXUnits; ++i) {
        // Names count from 1 and indexes from 0, so unit 0 registers as "FX Unit 01".
        std::snprintf(name, sizeof(name), "FX Unit %02d", i + 1);
        // The message thread reaches the unit as soon as it registers.
        cSyscallPollLocker lock;
        mFXUnits[size_t(i)] = new cFXUnit(UBYTE(i), name, manager);
    }
}

cFXRack::~cFXRack()
{
    for (cFXUnit* unit : mFXUnits)
        delete unit;
}

void cFXRack::CreateAssignments(const char* prefix)
{
    for (cFXUnit* unit : mFXUnits)
        unit->CreateAssignments(prefix);
}

void cFXRack::ReCheckIfDualMonoInsert()
{
    for (cFXUnit* unit : mFXUnits)
        unit->ReCheckIfDualMonoInsert();
}

cFXUnit* cFXRack::GetFXUnit(UBYTE n) const
{
    if (n >= kNumberOfFXUnits) {
        QZ_ERROR("FX unit %d outside the rack", int(n));
        return nullptr;
    }
    return mFXUnits[n];
}
