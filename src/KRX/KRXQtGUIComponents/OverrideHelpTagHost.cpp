/*
 * Keeps a non-owning pointer to the current help host; a host being destroyed clears it only while
 * it is still registered.
 */
#include "KRX/KRXQtGUIComponents/OverrideHelpTagHost.h"

namespace {
cOverrideHelpTagHost* gOverrideHelpTagHost = nullptr;
} // namespace

cOverrideHelpTagHost::~cOverrideHelpTagHost()
{
    if (gOverrideHelpTagHost == this)
        gOverrideHelpTagHost = nullptr;
}

cOverrideHelpTagHost* cOverrideHelpTagHost::Instance() { return gOverrideHelpTagHost; }

void cOverrideHelpTagHost::SetInstance(cOverrideHelpTagHost* host) { gOverrideHelpTagHost = host; }
