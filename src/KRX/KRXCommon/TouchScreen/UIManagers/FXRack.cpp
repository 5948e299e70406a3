#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"

cFXRack::cFXRack(cAudioSendReceivePointManager* manager)
{
    for (int i = 0; i < kNumberOfFXUnits; ++i)
        mFXUnits[size_t(i)] = new cFXUnit(UBYTE(i), manager);
}

cFXRack::~cFXRack()
{
    for (cFXUnit* unit : mFXUnits)
        delete unit;
}

cFXUnit* cFXRack::GetFXUnit(UBYTE n) const
{
    if (n >= kNumberOfFXUnits) {
        QZ_ERROR("FX unit %d outside the rack", int(n));
        return nullptr;
    }
    return mFXUnits[n];
}
