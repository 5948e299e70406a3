#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* host,
                                                         cApplicationSurfaceInterface* application,
                                                         unsigned findAttempts)
    : cDiscoveryObjectBase(name, host, kIdentityName, kNumberOfParameters, true), mApplication(application),
      mFindAttempts(findAttempts)
{
    // The first search goes out at once, as the rack's does: the local
    // surface, three answers away, is then known before the local rack has
    // finished its longer enquiry, so a failure of the rack is never reported
    // ahead of the surface it is shown on.
    if (mFindAttempts > 0) {
        ++mAttemptsMade;
        ++mTicks;
        FindNolbaBoxIdentification();
    }
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase() = default;

void cSurfaceDiscoveryObjectBase::ActionTick()
{
    if (mState == eDone)
        return;
    if (mState == eFindingIdentity) {
        if (mTicks++ % kFindPeriodTicks != 0)
            return;
        if (mAttemptsMade >= mFindAttempts) {
            mState = eDone;
            if (mApplication)
                mApplication->SurfaceConnectionTimeout();
            return;
        }
        ++mAttemptsMade;
        FindNolbaBoxIdentification();
        return;
    }
    // A surface that found but stops answering is asked again, never waited on for ever.
    if (++mTicks < kReplyWaitTicks)
        return;
    mTicks = 0;
    if (mAttemptsMade++ >= mFindAttempts) {
        mState = eDone;
        if (mApplication)
            mApplication->SurfaceConnectionTimeout();
        return;
    }
    if (mState == eAskingBootStatus)
        FindBootStatus();
    else
        FindUnitType();
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        OnReply(message.mMethod == M_REPLY_OK, message);
        return;
    case M_APPLICATION_STATE:
        if (!message.RequireLength(2, mObjectName))
            return;
        if (mApplication)
            mApplication->SurfacesConnectionState(
                static_cast<eSurfaceApplicationState>(message.GetDataBufferUBYTE(0)),
                static_cast<eSurfaceConnectionFailedSubTypes>(message.GetDataBufferUBYTE(1)));
        return;
    case M_STAGEBOX_HOST_NAME: {
        // Read only within the data; a longer name is cut to the field.
        std::memset(mStageBoxHostName, 0, sizeof(mStageBoxHostName));
        const UWORD length = message.GetLength();
        const UBYTE* text = message.GetDataBuffer();
        for (int i = 0; i < length && i < kHostNameLength && text[i] != 0; ++i)
            mStageBoxHostName[i] = static_cast<char>(text[i]);
        mStageBoxHostNameReceived = true;
        return;
    }
    case M_PAFL_NUMBER:
        if (message.RequireLength(1, mObjectName))
            mPAFLNumber.store(message.GetDataBufferUBYTE(0), std::memory_order_relaxed);
        return;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
    }
}

void cSurfaceDiscoveryObjectBase::OnReply(bool ok, cQZNetMessage& message)
{
    switch (mState) {
    case eFindingIdentity:
        // A failed search is tried again at the next attempt.
        if (ok && StoreNolbaBoxId(&message)) {
            mState = eAskingBootStatus;
            mTicks = 0;
            mAttemptsMade = 0;
            FindBootStatus();
        }
        return;
    case eAskingBootStatus:
        if (ok && StoreBootStatus(&message)) {
            mState = eAskingUnitType;
            mTicks = 0;
            FindUnitType();
        }
        return;
    case eAskingUnitType:
        if (ok && StoreUnitType(&message))
            Complete();
        return;
    case eDone:
        return;
    }
}

void cSurfaceDiscoveryObjectBase::Complete()
{
    mState = eDone;
    if (!mApplication)
        return;
    if (!UnitTypes::IsSurface(GetUnitType()))
        mApplication->SurfaceUnitTypeInvalid();
    else
        mApplication->SurfaceInitialEnquiryComplete();
}

void cSurfaceDiscoveryObjectBase::LoadVirtualCorvexDevice(UBYTE port)
{
    if (!IsIdentityFound())
        return;
    SendIdentityRequest(M_LOAD_VIRTUAL_CORVEX_DEVICE, &port, 1);
}
