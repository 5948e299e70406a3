/*
 * Passes its arguments on to cSoftControl and adds nothing, so base behaviour applies unchanged.
 */
#include "KRX/KRXCommon/SoftControls/UnusedSoftControl.h"

cUnusedSoftControl::cUnusedSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, setting, index, ledSlot, callback)
{
}
