#pragma once
// The asking side of the surface's identity: finds "Surface Identification" at
// its host (one attempt every 5 ticks), asks its boot status, unit type and
// version, and reports the outcome to the application. It also follows the
// surface's own application state and the name of the mix rack the surface
// uses, once the surface sends them.
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"

#include <atomic>

class cApplicationSurfaceInterface;

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr const char* kIdentityName = "Surface Identification";
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UWORD kFindPeriodTicks = 5;
    static constexpr UWORD kReplyWaitTicks = 125;
    // Parameters the surface identification informs.
    static constexpr UWORD M_APPLICATION_STATE = 0x1002;
    static constexpr UWORD M_STAGEBOX_HOST_NAME = 0x1003;
    // The surface's PAFL bus, stored when reported (nothing is sent back).
    static constexpr UWORD M_PAFL_NUMBER = 0x1005;
    // Asks the surface identification to load the offline expander of a port.
    static constexpr UWORD M_LOAD_VIRTUAL_CORVEX_DEVICE = 4102;

    enum eState : UBYTE { eFindingIdentity, eAskingBootStatus, eAskingUnitType, eDone };

    cSurfaceDiscoveryObjectBase(const char* name, const char* host, cApplicationSurfaceInterface* application,
                                unsigned findAttempts);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void SendChangeBusyMessageMessage(char* text) override { (void)text; }

    void LoadVirtualCorvexDevice(UBYTE port);

    eState GetState() const { return mState; }
    UWORD GetFirmwareVersion() const { return UWORD(mVersionMajor | (mVersionMinor << 8)); }
    bool IsBeta() const { return mVersionHasLetter; }
    const char* GetStageBoxHostName() const { return mStageBoxHostName; }
    bool IsStageBoxHostNameReceived() const { return mStageBoxHostNameReceived; }
    // Read on the GUI thread, written on the dispatch thread.
    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(std::memory_order_relaxed); }

private:
    void OnReply(bool ok, cQZNetMessage& message);
    void Complete();

    cApplicationSurfaceInterface* mApplication;
    unsigned mFindAttempts;
    unsigned mAttemptsMade = 0;
    UWORD mTicks = 0;
    eState mState = eFindingIdentity;
    char mStageBoxHostName[kHostNameLength + 1] = {};
    bool mStageBoxHostNameReceived = false;
    std::atomic<UBYTE> mPAFLNumber{0};
};
