#pragma once
// What the interface asks of whoever knows the current user: whether the
// user's profile grants a permission.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

class cUserPermissionSource
{
public:
    virtual ~cUserPermissionSource() = default;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) const = 0;
};
