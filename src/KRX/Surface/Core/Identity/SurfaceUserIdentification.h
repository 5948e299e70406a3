#pragma once
// "Surface User Identification": the logged-in user of the surface. Keeps the
// last user in the surface's storage image, locks the surface while no valid
// user is in, recalls the scene the new user's profile names and lets the
// surface's controls report a refused action.
#include "KRX/KRXCommon/Surface/UserIdentification.h"

#include <QByteArray>

class cNonVolatileStorageManager;
class cSurfaceRootServices;

class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr const char* kObjectName = "Surface User Identification";
    static constexpr const char* kSurfaceSceneManagerName = "Surface Scene Manager";
    static constexpr UWORD kSceneRecallRequest = M_USER_IDENTIFICATION_IGNORED;

    // The rack prefix is put before "User Profile Manager" ("" for the rack in
    // this process).
    cSurfaceUserIdentification(cSurfaceRootServices* surface, cNonVolatileStorageManager& storage,
                               const char* rackPrefix = "");
    ~cSurfaceUserIdentification() override;

    UWORD LoadSavedUserID() override { return *mSavedUser; }
    void SaveUserID(UWORD user) override { *mSavedUser = user; }
    void UserIDChanged(UWORD user) override;
    void UserValidityChanged(bool valid) override;

    void SendSceneRecallMessage(UWORD scene);

protected:
    const char* GetMixRackHostPrefix() const override { return mRackPrefix.constData(); }

private:
    cSurfaceRootServices* mSurface;
    QByteArray mRackPrefix;
    UWORD* mStartSentinel;
    UWORD* mSavedUser;
    UWORD* mEndSentinel;
};
