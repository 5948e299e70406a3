#pragma once
// "Editor User Login Manager": fetches the unit's administrator profile and
// checks the password the user types against it. The editor may only take
// over a unit whose administrator password it knows.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QZNet/Core/NetObject.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <string>

#define EDITOR_USER_LOGIN_MANAGER_NAME "Editor User Login Manager"

class cRemoteUserLoginManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kProfileParameter = 0x1000;
    static constexpr const char* kRemoteObjectName = "User Profile Manager";

    explicit cRemoteUserLoginManager(QObject* parent);
    ~cRemoteUserLoginManager() override;

    void CreateConnection(std::string HostPrefix, UBYTE Remove);
    // The administrator's password code is not the blank password's.
    bool AdminHasPassword() const;
    bool CheckPassword(const QString& Password) const;
    void EntrypointMessage(cQZNetMessage& message) override;

    ULONG GetAdminPasswordCode() const;

signals:
    void AdminUserProfileReceived();

private:
    mutable std::mutex mLock;
    cUserProfile mAdminProfile;
};
