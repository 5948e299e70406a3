/*
 * Keeps a local copy of the user profiles and decides who is logged in. Init loads the saved id
 * and links the profiles; each one that arrives is stored, and once the whole set is there the
 * saved user may be logged in. That automatic login and a login by message both go through
 * UpdateCurrentUserID, which checks the id, saves it and calls the change hooks. Permission
 * questions are refused until the set is complete and somebody is logged in.
 */
#include "KRX/KRXCommon/Surface/UserIdentification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cUserIdentification::cUserIdentification(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false),
      mSavedUserID(0),
      mCurrentUserID(kNoUser),
      mPreviousUserID(0),
      mInquiryComplete(false),
      mForceChangeReport(true)
{
    // The array has no initialiser, so without this loop the flags would start with indeterminate
    // values and the inquiry could seem complete too early.
    for (bool& received : mProfileReceived)
        received = false;
}

cUserIdentification::~cUserIdentification() { Unregister(); }

const cUserProfile& cUserIdentification::GetUserProfile(int index) const
{
    // The reference points into the live array, so a later profile message changes what the caller
    // sees.
    return mProfiles[index >= 0 && index < kNumberOfUsers ? index : 0];
}

void cUserIdentification::Init()
{
    // Loading the id and building the rack prefix are virtual calls. Made from the constructor
    // they would not reach a derived class's versions, so Init is a separate step after
    // construction.
    mSavedUserID = LoadSavedUserID();
    mPreviousUserID = mSavedUserID;
    CreateStaticAssignments();
}

void cUserIdentification::CreateStaticAssignments()
{
    char source[sParameterLinkingCommand::kPathSize];
    snprintf(source, sizeof(source), "%s%s", GetMixRackHostPrefix(), kUserProfileManagerName);
    // Profile i of the manager is linked to this object's own parameter for it: i = 3 goes to
    // 0x1005, which EntrypointMessage turns back into index 3.
    for (int i = 0; i < kNumberOfUsers; ++i)
        CreateAssignmentsUtility(source, static_cast<UWORD>(PARAMETER_BASE + i), GetObjectName(),
                                 static_cast<UWORD>(M_USER_PROFILE_0 + i), false, 0, 1);
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission)
{
    // kNoUser is 0xFFFF, so the range test also covers the case where nobody is logged in and
    // keeps it from indexing the array.
    if (mCurrentUserID >= kNumberOfUsers || !mInquiryComplete)
        return false;
    return mProfiles[mCurrentUserID].HasPermission(permission);
}

void cUserIdentification::PermissionBlocked()
{
    cQZNetMessage message;
    message.SetLength(0);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = M_PERMISSION_BLOCKED;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUserIdentification::UpdateCurrentUserID(UWORD id)
{
    if (id >= kNumberOfUsers) {
        QZ_ERROR("User ID %d is not valid", id);
        return;
    }
    if (!mProfiles[id].IsActive()) {
        QZ_ERROR("User ID %d Profile is not active", id);
        return;
    }
    const bool nobodyLoggedIn = mCurrentUserID == kNoUser;
    // With nobody logged in, the id is compared with the previous user instead. If the saved user
    // 3 logs in first, this is false, yet the first login is still reported through
    // mForceChangeReport; a later switch from 3 to 5 is a real change.
    const bool realChange = nobodyLoggedIn ? (mPreviousUserID != kNoUser && mPreviousUserID != id)
                                           : (id != mCurrentUserID);
    mPreviousUserID = mCurrentUserID;
    mCurrentUserID = id;
    mSavedUserID = id;
    SaveUserID(id);
    if (realChange || mForceChangeReport) {
        UserIDChanged(mCurrentUserID);
        mForceChangeReport = false;
    }
    if (nobodyLoggedIn)
        UserValidityChanged(true);
}

void cUserIdentification::NewUserProfileMessage(cQZNetMessage& message, UWORD index)
{
    if (index >= kNumberOfUsers) {
        QZ_ERROR("User profile %d is not valid", index);
        return;
    }
    cUserProfile profile;
    if (!cUserProfile::UnpackQZNetMessage(message, profile))
        return; // refused and logged: the profile held so far stays
    mProfiles[index] = profile;
    mProfileReceived[index] = true;
    // After the first full set, a new profile only replaces the stored copy and does not start the
    // automatic login again.
    if (mInquiryComplete)
        return;
    for (bool received : mProfileReceived)
        if (!received)
            return;
    mInquiryComplete = true;
    InitialInquiryComplete();
}

void cUserIdentification::UpdateInitialInquiryComplete()
{
    for (bool received : mProfileReceived)
        if (!received)
            return;
    mInquiryComplete = true;
    InitialInquiryComplete();
}

void cUserIdentification::InitialInquiryComplete()
{
    // The saved id comes from an overridable loader and may lie outside the array, so it is
    // checked before it is used as an index.
    if (mSavedUserID >= kNumberOfUsers)
        return;
    const cUserProfile& saved = mProfiles[mSavedUserID];
    if (saved.IsActive() && saved.GetPasswordHash() == BLANK_PASSWORD_HASH)
        UpdateCurrentUserID(mSavedUserID);
}

void cUserIdentification::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_USER_IDENTIFICATION_IGNORED)
        return;
    if (method == M_CURRENT_USER_ID) {
        if (!message.RequireLength(2, GetObjectName()))
            return;
        UpdateCurrentUserID(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    }
    if (method >= M_USER_PROFILE_0 && method < M_USER_PROFILE_0 + kNumberOfUsers) {
        NewUserProfileMessage(message, static_cast<UWORD>(method - M_USER_PROFILE_0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UWORD value = 0;
    if (sourceMethod == M_CURRENT_USER_ID)
        value = mCurrentUserID;
    else if (sourceMethod == M_PREVIOUS_USER_ID)
        value = mPreviousUserID;
    else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // A newly linked object gets the present value at once, addressed to its own parameter, rather
    // than waiting for the next change.
    cQZNetMessage reply(2);
    reply.SetDataBufferUWORD(value, 0);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}
