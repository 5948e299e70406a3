#pragma once
// Where the widgets learn the logged-in user's permissions: the user profile
// manager of the interface implements it and registers itself once made. Until
// then there is no source and every permission counts as granted.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <QObject>

class cUserPermissionSource : public QObject
{
    Q_OBJECT
public:
    ~cUserPermissionSource() override;

    virtual bool GetCurrentUserPermission(eUserPermissions permission) const = 0;

    // GUI thread; null clears.
    static void Register(cUserPermissionSource* source);
    static cUserPermissionSource* Get();

signals:
    // Once per permission whose state differs when the user changes; may be
    // emitted on the network's thread.
    void PermissionChanged(bool HasPermission, eUserPermissions Permission);
};

Q_DECLARE_METATYPE(eUserPermissions)
