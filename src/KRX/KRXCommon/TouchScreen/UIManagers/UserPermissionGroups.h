#pragma once
// The nine groups in which the permission setup pages show the 40 user
// permissions. Permissions 11, 29 and 38 belong to no group.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <QList>
#include <QString>

enum eUserPermissionGroups {
    eUPG_Setup = 0,
    eUPG_Memories = 1,
    eUPG_Routing = 2,
    eUPG_InputGroup = 3,
    eUPG_Mix = 4,
    eUPG_FX = 5,
    eUPG_DCA = 6,
    eUPG_MIDIStrip = 7,
    eUPG_MuteGroup = 8,
    eUPG_NumberOfGroups = 9
};

class cUserPermissionGroups
{
public:
    static QList<eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups group);
    // The group's name translated in the context "User Permission Groups".
    static QString GetPermissionGroupName(eUserPermissionGroups group);
};
