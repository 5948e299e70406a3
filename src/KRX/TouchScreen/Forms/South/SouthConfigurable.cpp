/*
 * Holds a view's private clone of its record and swaps it before Reconfigure runs, so that the
 * rebuild reads the new settings.
 */
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"

#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"

cSouthConfigurable::cSouthConfigurable(const cSouthConfigDataBase* record)
    : mConfig(record ? record->Clone() : nullptr)
{
}

cSouthConfigurable::~cSouthConfigurable() { delete mConfig; }

void cSouthConfigurable::SetConfig(const cSouthConfigDataBase* record)
{
    delete mConfig;
    mConfig = record ? record->Clone() : nullptr;
    Reconfigure();
}
