#pragma once
// Stand-ins for the surface root and the application that record what the
// surface's identity objects ask of them.
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/Root/SurfaceRootServices.h"

#include <string>
#include <vector>

class cRecordingSurfaceRoot : public cSurfaceRootServices
{
public:
    void SetSurfaceLock(bool locked) override { mCalls.push_back(locked ? "lock" : "unlock"); }
    void UserChanged() override { mCalls.push_back("user changed"); }
    void NewInputPreAmpOption(UBYTE input) override { mCalls.push_back("preamp " + std::to_string(input)); }
    void LoadOfflineCorvexDevice(UBYTE device) override { mCalls.push_back("expander " + std::to_string(device)); }

    std::vector<std::string> mCalls;
};

class cRecordingSurfaceApplication : public cSurfaceApplicationServices
{
public:
    void ShutDownRequested(bool powerOff) override { mCalls.push_back(powerOff ? "shut down" : "restart"); }
    void StageboxConnectionCancelRequested() override { mCalls.push_back("cancel"); }
    cSurfaceRootServices* GetSurfaceRootServices() override { return mSurfaceRoot ? mSurfaceRoot : &mRoot; }
    bool GetCurrentUserPermission(eUserPermissions permission) override
    {
        mCalls.push_back("permission " + std::to_string(permission));
        return mGranted && permission != mDenied;
    }
    void PermissionBlocked() override { mCalls.push_back("blocked"); }

    cRecordingSurfaceRoot mRoot;
    // A real surface root in place of the recording one; none by default.
    cSurfaceRootServices* mSurfaceRoot = nullptr;
    bool mGranted = true;
    // One permission refused while the others follow mGranted; -1 none.
    int mDenied = -1;
    std::vector<std::string> mCalls;
};
