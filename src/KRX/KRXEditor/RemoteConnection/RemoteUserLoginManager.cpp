#include "KRX/KRXEditor/RemoteConnection/RemoteUserLoginManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteLinkPath.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

cRemoteUserLoginManager::cRemoteUserLoginManager(QObject* parent)
    : QObject(parent), cNetObject(EDITOR_USER_LOGIN_MANAGER_NAME, 1, false, false)
{
}

cRemoteUserLoginManager::~cRemoteUserLoginManager() { Unregister(); }

void cRemoteUserLoginManager::CreateConnection(std::string HostPrefix, UBYTE Remove)
{
    RemoteLinkPath::QueueOneWayLink(HostPrefix + kRemoteObjectName, GetObjectName(), kProfileParameter, Remove);
}

ULONG cRemoteUserLoginManager::GetAdminPasswordCode() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return mAdminProfile.GetPasswordHash();
}

bool cRemoteUserLoginManager::AdminHasPassword() const { return GetAdminPasswordCode() != BLANK_PASSWORD_HASH; }

bool cRemoteUserLoginManager::CheckPassword(const QString& Password) const
{
    const ULONG code = GetAdminPasswordCode();
    if (code == BLANK_PASSWORD_HASH)
        return true;
    // Code 0 is what an unreadable profile and a too-long password both give:
    // it stands for no password anyone can type, so it never matches.
    if (code == 0)
        return false;
    return code == cProjectUIUtility::EncryptPassword(Password);
}

void cRemoteUserLoginManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kProfileParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cUserProfile profile;
    if (!cUserProfile::UnpackQZNetMessage(message, profile)) {
        // An unreadable profile must not pass for one without a password.
        profile = cUserProfile();
        profile.SetPasswordHash(0);
    }
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAdminProfile = profile;
    }
    emit AdminUserProfileReceived();
}
