/*
 * Holds the registered manager in a plain pointer; the destructor clears it only while it still
 * points to that object.
 */
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"

namespace {
cSetupSwitchAccess* gSetupSwitchAccess = nullptr;
} // namespace

cSetupSwitchAccess::~cSetupSwitchAccess()
{
    if (gSetupSwitchAccess == this)
        gSetupSwitchAccess = nullptr;
}

cSetupSwitchAccess* cSetupSwitchAccess::Instance() { return gSetupSwitchAccess; }

void cSetupSwitchAccess::SetInstance(cSetupSwitchAccess* access) { gSetupSwitchAccess = access; }
