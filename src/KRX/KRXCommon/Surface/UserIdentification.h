#pragma once
// Which user is logged in on this unit. Mirrors the ten user profiles of the
// mix rack's user profile manager, keeps the current and previous user id, logs
// the saved user in automatically when that profile is active and has no
// password, and answers permission questions for the interface.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QZNet/Core/NetObject.h"

class cUserIdentification : public cNetObject
{
public:
    enum eUserIdentificationParameters : UWORD {
        M_CURRENT_USER_ID = 0x1000,
        M_PREVIOUS_USER_ID = 0x1001,
        M_USER_PROFILE_0 = 0x1002, // 0x1002-0x100B: profiles 0-9
        M_USER_IDENTIFICATION_IGNORED = 0x100C,
        M_PERMISSION_BLOCKED = 0x100D
    };
    static constexpr int kNumberOfUsers = 10;
    static constexpr UWORD kNoUser = 0xFFFF;
    static constexpr UWORD kNumberOfParameters = 14;
    // The rack's keeper of the profiles; its parameter 4096 + i is profile i.
    static constexpr const char* kUserProfileManagerName = "User Profile Manager";

    cUserIdentification(const char* name, UWORD numberOfParameters);
    ~cUserIdentification() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    virtual UWORD LoadSavedUserID() { return 0; }
    virtual void SaveUserID(UWORD id) {}
    virtual void UserIDChanged(UWORD id) {}
    virtual void UserValidityChanged(bool valid) {}
    // Logs the saved user in when that profile is active without a password.
    virtual void InitialInquiryComplete();

    void Init();
    void CreateStaticAssignments();
    bool GetCurrentUserPermission(eUserPermissions permission);
    void PermissionBlocked();
    void UpdateCurrentUserID(UWORD id);
    void NewUserProfileMessage(cQZNetMessage& message, UWORD index);
    void UpdateInitialInquiryComplete();

    UWORD GetCurrentUserID() const { return mCurrentUserID; }
    UWORD GetPreviousUserID() const { return mPreviousUserID; }
    UWORD GetSavedUserID() const { return mSavedUserID; }
    bool IsInquiryComplete() const { return mInquiryComplete; }
    bool IsProfileReceived(int index) const { return index >= 0 && index < kNumberOfUsers && mProfileReceived[index]; }
    // Profile i (0-9); profile 0 for an index beyond the ten.
    const cUserProfile& GetUserProfile(int index) const;

protected:
    // The host prefix of the current mix rack's discovery object ("" for the rack
    // in this process). The discovery layer supplies it through a derived class
    // or once it exists; until then the local rack is linked.
    virtual const char* GetMixRackHostPrefix() const { return ""; }

    UWORD mSavedUserID;
    UWORD mCurrentUserID;
    UWORD mPreviousUserID;
    bool mProfileReceived[kNumberOfUsers];
    bool mInquiryComplete;
    bool mForceChangeReport;
    cUserProfile mProfiles[kNumberOfUsers];
};
