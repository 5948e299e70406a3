#pragma once
// The touch screen's copy of the ten user profiles and of who is logged in.
// Logs users in by comparing scrambled passwords, answers the interface's
// permission questions, and keeps in step with the surface's user
// identification (which owns the current user) and the mix rack's user
// profile manager (which stores the profiles). Messages and the tick run on
// the dispatch thread, logins, edits and reads on the GUI thread; the profile
// lock is always taken before the send lock, and the tick only tries them.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

class cNotificationPopupProxy;

// Told the outcome of a login before anything else changes.
class cUserLoginListener
{
public:
    virtual void LoginResult(UWORD UserID, bool Success) = 0;

protected:
    ~cUserLoginListener() = default;
};

class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UI User Profile Manager";
    static constexpr UWORD kNumberOfParameters = 13;
    static constexpr int kNumberOfUsers = 10;
    static constexpr UWORD kNoUser = 0xFFFF;
    static constexpr UWORD M_CURRENT_USER = 0x1000;
    static constexpr UWORD M_LAST_USER = 0x1001;
    static constexpr UWORD M_FIRST_PROFILE = 0x1002;
    static constexpr UWORD M_PERMISSION_BLOCKED = 0x100C;

    // Notices go through the proxy when one is given.
    explicit cUIUserProfileManager(const char* mixRackPrefix, cNotificationPopupProxy* notices = nullptr);
    ~cUIUserProfileManager() override;

    bool LoginUser(UWORD UserID, ULONG PasswordHash, cUserLoginListener* Listener);
    bool LoginWillCauseSceneRecall(UWORD UserID);
    // Copies, so that a profile arriving meanwhile never tears a read. 0xFFFF
    // gives the profile of nobody logged in (every permission); an unknown ID
    // is logged and gives user 0's.
    cUserProfile GetUserProfile(UWORD UserID);
    cUserProfile GetCurrentUserProfile();
    bool GetCurrentUserPermission(eUserPermissions permission);
    void SetUserProfile(UWORD UserID, cUserProfile& profile);
    bool CurrentUserNeedsLogin();
    UWORD GetCurrentUserID();
    UWORD GetLastUserID() const { return mLastUserID.load(std::memory_order_relaxed); }
    // Every profile and the current user have been received.
    bool IsInquiryComplete() const { return mInquiryCompleteReported.load(); }

    // Marks for the tick to send.
    void SignalCurrentUserIDChangesToNetwork(UWORD UserID);
    void SignalUserProfileChangesToNetwork(UWORD UserID);
    // Send at once.
    void SendUserIDMessage(UWORD UserID);
    void SendUserProfileMessage(UWORD UserID);

    void ChangedCurrentUserID(UWORD PreviousUserID);
    void UpdateInquiryComplete();

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

public slots:
    void SurfacePermissionBlocked();

signals:
    void UserProfileChanged(UWORD UserID);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);
    void PermissionChanged(bool State, eUserPermissions Permission);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();

private:
    static bool IsValidUser(UWORD id) { return id < kNumberOfUsers; }
    void CreateAssignments(const char* mixRackPrefix);
    // Under the profile lock.
    const cUserProfile& ProfileOf(UWORD id) const;
    void SendUserID(UWORD id);
    void SendProfile(UWORD id, const cUserProfile& profile);
    void NewCurrentUser(cQZNetMessage& message);
    void NewProfile(cQZNetMessage& message, int user);
    // PermissionChanged for each right that differs from before (each right
    // with its state when there was no one before).
    void AnnouncePermissionChanges(const cUserProfile* before, const cUserProfile& now);

    cNotificationPopupProxy* mNotices;
    cUserProfile mNoUserProfile;
    cUserProfile mProfiles[kNumberOfUsers];
    UWORD mCurrentUserID = kNoUser;
    std::atomic<UWORD> mLastUserID{kNoUser};
    bool mSendUserID = false;
    bool mSendProfile[kNumberOfUsers] = {};
    std::atomic<bool> mAnySendMark{false};
    bool mUserIDReceived = false;
    bool mProfileReceived[kNumberOfUsers] = {};
    // Set on the message thread, read by the touch-screen dialog.
    std::atomic<bool> mInquiryCompleteReported{false};
    QMutex mProfileLock;
    QMutex mSendLock;
};
