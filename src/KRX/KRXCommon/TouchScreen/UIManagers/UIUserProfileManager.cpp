/*
 * Keeps the touch screen's copy of the user profiles and of who is logged in, linked with the
 * surface's user identification and the mix rack's profile manager. Changes made here are stored
 * under mProfileLock, marked under mSendLock and sent by ActionTick; changes from the network are
 * stored and passed on directly. Either way signals follow once the locks are released, with
 * permission changes worked out by comparing the profile before and after. Where both locks are
 * needed, mProfileLock is taken first.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

namespace UIUserProfileLocal {
constexpr const char* kSurfaceUserIdentification = "Surface User Identification";
constexpr const char* kUserProfileManager = "User Profile Manager";
constexpr int kBlockedNoticeMsec = 2500;
constexpr int kBlockedNoticeID = 1;
} // namespace UIUserProfileLocal

using namespace UIUserProfileLocal;

cUIUserProfileManager::cUIUserProfileManager(const char* mixRackPrefix, cNotificationPopupProxy* notices)
    : QObject(nullptr), cNetObject(kObjectName, kNumberOfParameters, true, false), mNotices(notices)
{
    // Queued connections copy their arguments and look the types up by name, so these must be
    // registered before such a signal is emitted.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    // The Admin's profile exists from the start, so user 0 can be used before the mix rack has
    // sent any profile.
    mProfiles[0] = cUserProfile::CreateAdminProfile();
    // Queued, so the notice is raised in this object's own thread and not in the thread that
    // handles the network message.
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    CreateAssignments(mixRackPrefix ? mixRackPrefix : "");
}

cUIUserProfileManager::~cUIUserProfileManager() { Unregister(); }

// The current user and the profiles can change at either end, and this class sends them as well.
// The last user and the blocked notice are only received here. Profiles keep their order across
// the link: user 3 is 0x1003 on the mix rack and M_FIRST_PROFILE + 3 here.
void cUIUserProfileManager::CreateAssignments(const char* mixRackPrefix)
{
    const char* surfacePrefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surfacePrefix = surface->GetHostPrefix();
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", surfacePrefix, kSurfaceUserIdentification);
    CreateAssignmentsUtility(path, 0x1000, GetObjectName(), M_CURRENT_USER, true, 0, 1);
    CreateAssignmentsUtility(path, 0x1001, GetObjectName(), M_LAST_USER, false, 0, 1);
    CreateAssignmentsUtility(path, 0x100D, GetObjectName(), M_PERMISSION_BLOCKED, false, 0, 0);
    std::snprintf(path, sizeof(path), "%s%s", mixRackPrefix, kUserProfileManager);
    for (int i = 0; i < kNumberOfUsers; ++i)
        CreateAssignmentsUtility(path, UWORD(0x1000 + i), GetObjectName(), UWORD(M_FIRST_PROFILE + i), true, 0, 1);
}

// Returns a reference into the stored profiles, so call it with mProfileLock held and copy the
// result before letting go. Having nobody logged in is a normal state with a profile of its own.
const cUserProfile& cUIUserProfileManager::ProfileOf(UWORD id) const
{
    if (id == kNoUser)
        return mNoUserProfile;
    if (!IsValidUser(id)) {
        QZ_ERROR("Unknown User ID %d", int(id));
        return mProfiles[0];
    }
    return mProfiles[id];
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD UserID)
{
    QMutexLocker lock(&mProfileLock);
    // The returned copy is made before the locker is destroyed, so the caller gets a consistent
    // profile.
    return ProfileOf(UserID);
}

cUserProfile cUIUserProfileManager::GetCurrentUserProfile()
{
    QMutexLocker lock(&mProfileLock);
    return ProfileOf(mCurrentUserID);
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions permission)
{
    QMutexLocker lock(&mProfileLock);
    return ProfileOf(mCurrentUserID).HasPermission(permission);
}

bool cUIUserProfileManager::CurrentUserNeedsLogin() { return GetCurrentUserID() == kNoUser; }

UWORD cUIUserProfileManager::GetCurrentUserID()
{
    QMutexLocker lock(&mProfileLock);
    return mCurrentUserID;
}

// The listener hears the result first, before the current user changes. On success InitialLogin
// follows if nobody was logged in, then UserLogin, and last the change of user and permissions.
// When the same user logs in again, UserLogin is still emitted but nothing is marked for sending.
bool cUIUserProfileManager::LoginUser(UWORD UserID, ULONG PasswordHash, cUserLoginListener* Listener)
{
    bool success = false;
    if (IsValidUser(UserID)) {
        QMutexLocker lock(&mProfileLock);
        // An inactive profile is refused even when the password hash matches.
        success = mProfiles[UserID].IsActive() && mProfiles[UserID].GetPasswordHash() == PasswordHash;
    } else {
        QZ_ERROR("Unknown User ID %d", int(UserID));
    }
    if (Listener)
        Listener->LoginResult(UserID, success);
    if (!success)
        return false;

    UWORD previous;
    {
        QMutexLocker lock(&mProfileLock);
        previous = mCurrentUserID;
        if (UserID != mCurrentUserID) {
            mCurrentUserID = UserID;
            QMutexLocker send(&mSendLock);
            mSendUserID = true;
            mAnySendMark.store(true);
        }
    }
    if (previous == kNoUser)
        emit InitialLogin();
    emit UserLogin(UserID);
    if (previous != UserID)
        ChangedCurrentUserID(previous);
    return true;
}

// Answers without logging anybody in. Suppose user 3 was the last one and nobody is logged in:
// user 3 returning gives false, while user 4 gives true if that profile names a scene. With no
// last user known the first login gives false, and so does the user already logged in.
bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD UserID)
{
    if (!IsValidUser(UserID)) {
        QZ_ERROR("Unknown User ID %d", int(UserID));
        return false;
    }
    QMutexLocker lock(&mProfileLock);
    const UWORD last = GetLastUserID();
    if (mCurrentUserID != kNoUser && UserID == mCurrentUserID)
        return false;
    if (mCurrentUserID == kNoUser && (UserID == last || last == kNoUser))
        return false;
    return mProfiles[UserID].GetSceneToRecall() != cUserProfile::kNoScene;
}

// Expects mCurrentUserID to be set already and gets the ID it replaced. Both profiles are copied
// under the lock, so the comparison and the signals work on one consistent state.
void cUIUserProfileManager::ChangedCurrentUserID(UWORD PreviousUserID)
{
    cUserProfile current, previous;
    UWORD currentID;
    {
        QMutexLocker lock(&mProfileLock);
        currentID = mCurrentUserID;
        // The current user may have changed again since the caller let go of the lock; if it is
        // back to the previous one there is nothing to announce.
        if (PreviousUserID == currentID)
            return;
        current = ProfileOf(currentID);
        if (IsValidUser(PreviousUserID))
            previous = mProfiles[PreviousUserID];
    }
    emit CurrentUserChanged(currentID);
    // From nobody every permission is announced with its state.
    AnnouncePermissionChanges(IsValidUser(PreviousUserID) ? &previous : nullptr, current);
}

// Emits one signal for each permission that differs, so a profile edit that adds a single right
// gives a single signal. A null before counts every permission as changed.
void cUIUserProfileManager::AnnouncePermissionChanges(const cUserProfile* before, const cUserProfile& now)
{
    for (int p = 0; p < eUP_NumberOfPermissions; ++p) {
        const eUserPermissions permission = eUserPermissions(p);
        const bool has = now.HasPermission(permission);
        if (!before || before->HasPermission(permission) != has)
            emit PermissionChanged(has, permission);
    }
}

void cUIUserProfileManager::SetUserProfile(UWORD UserID, cUserProfile& asked)
{
    if (!IsValidUser(UserID)) {
        QZ_ERROR("Unknown User ID %d", int(UserID));
        return;
    }
    // The caller's copy stays as it was given.
    cUserProfile profile = asked;
    bool wasActive;
    bool current;
    cUserProfile before;
    {
        QMutexLocker lock(&mProfileLock);
        // Done before the comparison below, so a request that differs only in the Admin's fixed
        // fields ends up equal to the stored profile and goes no further.
        if (UserID == 0 && cUserProfile::KeepAdminFixedFields(mProfiles[0], profile))
            QZ_ERROR("The Admin's name, active flag and permissions cannot be changed: kept");
        if (mProfiles[UserID] == profile)
            return;
        wasActive = mProfiles[UserID].IsActive();
        current = UserID == mCurrentUserID;
        // The old profile has to be kept before it is overwritten, because the permissions are
        // compared after the lock is released.
        before = mProfiles[UserID];
        mProfiles[UserID] = profile;
        QMutexLocker send(&mSendLock);
        mSendProfile[UserID] = true;
        mAnySendMark.store(true);
    }
    emit UserProfileChanged(UserID);
    // The logged-in user's rights hold from this moment, not from the next login.
    if (current)
        AnnouncePermissionChanges(&before, profile);
    if (wasActive != profile.IsActive())
        emit NumberOfActiveUsersChanged();
}

// The ID passed in is not used: the tick sends whoever is the current user when it runs.
void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD UserID)
{
    (void)UserID;
    QMutexLocker send(&mSendLock);
    mSendUserID = true;
    mAnySendMark.store(true);
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD UserID)
{
    if (!IsValidUser(UserID)) {
        QZ_ERROR("Unknown User ID %d", int(UserID));
        return;
    }
    QMutexLocker send(&mSendLock);
    mSendProfile[UserID] = true;
    mAnySendMark.store(true);
}

// Sends the ID it is given at once, whether or not that is the current user, and leaves the send
// marks alone.
void cUIUserProfileManager::SendUserIDMessage(UWORD UserID)
{
    if (!IsValidUser(UserID)) {
        QZ_ERROR("Unknown User ID %d", int(UserID));
        return;
    }
    SendUserID(UserID);
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD UserID)
{
    if (!IsValidUser(UserID)) {
        QZ_ERROR("Unknown User ID %d", int(UserID));
        return;
    }
    // GetUserProfile returns a copy, so the profile lock is no longer held while the message goes
    // out.
    SendProfile(UserID, GetUserProfile(UserID));
}

// Shares mInformMessage with SendProfile, so each of the two sets the method, length and data anew
// and must finish before the other begins.
void cUIUserProfileManager::SendUserID(UWORD id)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = M_CURRENT_USER;
    // The ID travels as one UWORD at offset 0, the same two bytes that NewCurrentUser requires on
    // receipt.
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(id, 0);
    InformOtherObjects(mInformMessage);
}

void cUIUserProfileManager::SendProfile(UWORD id, const cUserProfile& profile)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = UWORD(M_FIRST_PROFILE + id);
    cUserProfile::PackQZNetMessage(profile, mInformMessage);
    InformOtherObjects(mInformMessage);
}

// Never waits for a lock. If one is busy, the marks stay set and the next tick tries again, so a
// change is delayed but not dropped.
void cUIUserProfileManager::ActionTick()
{
    if (!mAnySendMark.load())
        return;
    if (!mProfileLock.tryLock())
        return;
    if (!mSendLock.tryLock()) {
        mProfileLock.unlock();
        return;
    }
    // What is to be sent is copied under the locks and sent after them.
    bool sendUser = false;
    UWORD user = mCurrentUserID;
    if (mSendUserID) {
        // Only a real user is announced. With nobody logged in the mark is cleared and logged, and
        // no message is sent.
        if (IsValidUser(user))
            sendUser = true;
        else
            QZ_ERROR("Unknown User ID %d", int(user));
        mSendUserID = false;
    }
    QList<QPair<UWORD, cUserProfile>> profiles;
    for (UWORD i = 0; i < kNumberOfUsers; ++i)
        if (mSendProfile[i]) {
            profiles.append({i, mProfiles[i]});
            mSendProfile[i] = false;
        }
    // Cleared while mSendLock is still held. A change marked from now on sets it again and is
    // picked up by a later tick.
    mAnySendMark.store(false);
    mSendLock.unlock();
    mProfileLock.unlock();

    if (sendUser)
        SendUserID(user);
    for (const auto& profile : profiles)
        SendProfile(profile.first, profile.second);
}

void cUIUserProfileManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_CURRENT_USER) {
        NewCurrentUser(message);
    } else if (method == M_LAST_USER) {
        // The last user ID is a separate atomic, so it is stored without the profile lock.
        if (message.RequireLength(2, "cUIUserProfileManager"))
            mLastUserID.store(message.GetDataBufferUWORD(0), std::memory_order_relaxed);
    } else if (method >= M_FIRST_PROFILE && method < M_FIRST_PROFILE + kNumberOfUsers) {
        NewProfile(message, method - M_FIRST_PROFILE);
    } else if (method == M_PERMISSION_BLOCKED) {
        emit SurfacePermissionBlockedSignal();
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

// Takes over a login, or a logout when the ID is kNoUser, made elsewhere. No send mark is set; the
// received message itself is passed on to the subscribers instead.
void cUIUserProfileManager::NewCurrentUser(cQZNetMessage& message)
{
    if (!message.RequireLength(2, "cUIUserProfileManager"))
        return;
    const UWORD id = message.GetDataBufferUWORD(0);
    if (IsValidUser(id) || id == kNoUser) {
        UWORD previous;
        {
            QMutexLocker lock(&mProfileLock);
            previous = mCurrentUserID;
            mCurrentUserID = id;
        }
        if (id != kNoUser) {
            // UserLogin comes ahead of InitialLogin here, while LoginUser emits them the other way
            // round, so a slot should not depend on their order.
            emit UserLogin(id);
            if (previous == kNoUser)
                emit InitialLogin();
        }
        if (previous != id)
            ChangedCurrentUserID(previous);
        InformOtherObjects(message);
    } else {
        QZ_ERROR("Unknown User ID %d", int(id));
    }
    // An unknown ID still counts as an answer to the first inquiry; a message that is too short
    // does not, as it returned above.
    mUserIDReceived = true;
    UpdateInquiryComplete();
}

void cUIUserProfileManager::NewProfile(cQZNetMessage& message, int user)
{
    // A profile of another version resets the copy to a default profile (the
    // unpacking logs it); a message too short for what it claims is dropped.
    cUserProfile profile;
    const bool otherVersion = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != cUserProfile::kMessageVersion;
    if (!cUserProfile::UnpackQZNetMessage(message, profile) && !otherVersion)
        return;
    bool changed, activeChanged, current;
    cUserProfile before;
    {
        QMutexLocker lock(&mProfileLock);
        // All comparisons must be made before the stored profile is overwritten. They stay
        // separate because a profile can change without its active flag changing, and only the
        // current user's rights are announced.
        changed = mProfiles[user] != profile;
        activeChanged = mProfiles[user].IsActive() != profile.IsActive();
        current = user == mCurrentUserID;
        before = mProfiles[user];
        mProfiles[user] = profile;
    }
    if (changed)
        emit UserProfileChanged(UWORD(user));
    if (changed && current)
        AnnouncePermissionChanges(&before, profile);
    if (activeChanged)
        emit NumberOfActiveUsersChanged();
    // Passed on even if nothing changed, and the slot is marked as received, since an unchanged
    // profile also answers the inquiry.
    InformOtherObjects(message);
    mProfileReceived[user] = true;
    UpdateInquiryComplete();
}

// Reports once, when the current user ID and every profile have arrived, in whatever order. Both
// receiving methods call it at their end, and the last answer to come in sets off the signal.
void cUIUserProfileManager::UpdateInquiryComplete()
{
    if (mInquiryCompleteReported || !mUserIDReceived)
        return;
    for (bool received : mProfileReceived)
        if (!received)
            return;
    mInquiryCompleteReported = true;
    emit UserProfileInquiryComplete();
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    if (mNotices)
        emit mNotices->NewTimedPopup(tr("Current user does not have permission to use these controls"),
                                     kBlockedNoticeMsec, kBlockedNoticeID);
}
