/*
 * Ties the surface lock, the saved user and the scene recall to changes of user. The constructor
 * locks the surface, claims three words of storage in which the user number sits between two
 * sentinels, and links the recall request to the scene manager. On a change of user, UserIDChanged
 * looks up the profile and sends the recall, if one is named, before it tells the surface;
 * UserValidityChanged is what lifts or restores the lock.
 */
#include "KRX/Surface/Core/Identity/SurfaceUserIdentification.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/Surface/Core/Root/SurfaceRootServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurfaceRootServices* surface,
                                                       cNonVolatileStorageManager& storage, const char* rackPrefix)
    : cUserIdentification(kObjectName, kNumberOfParameters),
      mSurface(surface),
      mRackPrefix(rackPrefix ? rackPrefix : "")
{
    // Until a valid user is in, the surface's controls take no input.
    if (mSurface)
        mSurface->SetSurfaceLock(true);

    mStartSentinel = storage.Allocate<UWORD>();
    mSavedUser = storage.Allocate<UWORD>();
    mEndSentinel = storage.Allocate<UWORD>();
    // When the sentinels do not match, the stored word is no saved user, so it becomes 0 before
    // they are rewritten; LoadSavedUserID then returns 0.
    if (!storage.AreSentinelsCorrect(mStartSentinel, mEndSentinel, StorageGuards::kSurfaceUserIdentification)) {
        *mSavedUser = 0;
        cNonVolatileStorageManager::WriteSentinels(mStartSentinel, mEndSentinel,
                                                   StorageGuards::kSurfaceUserIdentification);
    }

    // A scene number informed on the recall request reaches the surface scene
    // manager's recall parameter.
    CreateAssignmentsUtility(kSurfaceSceneManagerName, PARAMETER_BASE, kObjectName, kSceneRecallRequest, true, 0, 0);
}

cSurfaceUserIdentification::~cSurfaceUserIdentification() { Unregister(); }

void cSurfaceUserIdentification::UserIDChanged(UWORD user)
{
    const cUserProfile& profile = GetUserProfile(user);
    if (profile.GetSceneToRecall() != cUserProfile::kNoScene)
        SendSceneRecallMessage(profile.GetSceneToRecall());
    QZ_EVENT("%s logged in", profile.GetName());
    if (mSurface)
        mSurface->UserChanged();
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    if (mSurface)
        mSurface->SetSurfaceLock(!valid);
}

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    // High byte first, whatever the processor's byte order: scene 300 (0x012C) is sent as 0x01,
    // 0x2C.
    const UBYTE bytes[2] = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene)};
    InformBytes(kSceneRecallRequest, bytes, 2);
}
