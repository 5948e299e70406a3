/*
 * Holds one pointer, not owned, to the source registered last; a source being destroyed clears it
 * only if it is still that one.
 */
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"

namespace {
cUserPermissionSource* gUserPermissionSource = nullptr;
} // namespace

cUserPermissionSource::~cUserPermissionSource()
{
    if (gUserPermissionSource == this)
        gUserPermissionSource = nullptr;
}

void cUserPermissionSource::Register(cUserPermissionSource* source)
{
    // Lets PermissionChanged() be queued from another thread.
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    gUserPermissionSource = source;
}

cUserPermissionSource* cUserPermissionSource::Get() { return gUserPermissionSource; }
