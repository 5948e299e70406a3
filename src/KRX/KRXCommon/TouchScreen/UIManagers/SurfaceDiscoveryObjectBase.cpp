#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZString.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// {next state, action} per state and event (reply OK, reply failed, retry tick).
const cSurfaceDiscoveryObjectBase::sTransition
    cSurfaceDiscoveryObjectBase::FSM[eNumberOfStates][kNumberOfEvents] = {
        {{2, 3}, {1, 0}, {0, 1}},     {{1, 1}, {1, 1}, {0, 2}},     {{3, 5}, {2, 4}, {2, 1}},
        {{4, 7}, {3, 6}, {3, 1}},     {{5, 9}, {4, 8}, {4, 1}},     {{6, 11}, {5, 10}, {5, 1}},
        {{7, 13}, {6, 12}, {6, 1}},   {{8, 15}, {7, 14}, {7, 1}},   {{9, 17}, {8, 16}, {8, 1}},
        {{10, 19}, {9, 18}, {9, 1}},  {{11, 21}, {10, 20}, {10, 1}}, {{12, 23}, {11, 22}, {11, 1}},
        {{12, 1}, {12, 1}, {12, 1}},
};

namespace SurfaceDiscoveryObjectLocal {
const char* const kStateDescriptions[] = {"SAS_INITIALISING",          "SAS_CONNECTING_TO_STAGEBOX",
                                          "SAS_SURFACE_HARDWARE_FAILURE", "SAS_CONNECTED_OK",
                                          "SAS_CONNECTION_FAILED",     "SAS_CONNECTION_CANCELED",
                                          "SAS_LOST_COMMS",            "SAS_SAFE_SHUTDOWN"};
constexpr int kPathLength = 128;
} // namespace SurfaceDiscoveryObjectLocal

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* unitName,
                                                         cApplicationSurfaceInterface* application,
                                                         unsigned maximumRetries)
    : cDiscoveryObjectBase(name, unitName, kIdentityName, kNumberOfParameters, true), mApplication(application),
      mHardwareDiscovery(nullptr), mMaximumRetries(maximumRetries)
{
    mStageBoxHostName[0] = '\0';
    std::strcpy(mStageBoxHostName, "NameNotFound");
    mTargetStageBoxHostName[0] = '\0';
    for (auto& version : mBoardVersions)
        version[0] = '\0';
    mHardwareDiscovery = new cRemoteSurfaceHardwareDiscovery(GetHostPrefix());
    // The settings a surface has until it reports its own.
    mDHCP = false;
    strlcpy(mIPAddress, kDefaultIPAddress, sizeof(mIPAddress));
    strlcpy(mSubnetMask, kDefaultSubnetMask, sizeof(mSubnetMask));
    strlcpy(mGateway, kDefaultGateway, sizeof(mGateway));
    FindNolbaBoxIdentification();
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    Unregister();
    delete mHardwareDiscovery;
}

void cSurfaceDiscoveryObjectBase::ActionTick()
{
    if (GetState() != eFindRetry)
        return;
    if (mRetryCount == mMaximumRetries) {
        mDiscoveryState.store(eFinished, std::memory_order_relaxed);
        if (mApplication)
            mApplication->SurfaceConnectionTimeout();
        return;
    }
    if (--mTickCountdown != 0)
        return;
    mTickCountdown = kFindPeriodTicks;
    ProcessEvent(eEventTimer, nullptr);
    ++mRetryCount;
}

void cSurfaceDiscoveryObjectBase::ProcessEvent(eEvent event, cQZNetMessage* message)
{
    const eState previous = GetState();
    const sTransition& entry = FSM[previous][event];
    // The next state first: an action may overwrite it.
    mDiscoveryState.store(entry.mNextState, std::memory_order_relaxed);
    RunAction(entry.mAction, message, previous);
}

void cSurfaceDiscoveryObjectBase::RunAction(ULONG action, cQZNetMessage* message, eState previous)
{
    // A reply that cannot be read is dropped (its store logs why): the object
    // stays where it was, as if nothing had come.
    auto drop = [this, previous] { mDiscoveryState.store(previous, std::memory_order_relaxed); };
    auto store = [&](bool (cSurfaceDiscoveryObjectBase::*storeReply)(cQZNetMessage*)) {
        if (message && (this->*storeReply)(message))
            return true;
        drop();
        return false;
    };
    auto storeBoard = [&](eBoard board) {
        if (message && StoreBoardVersion(board, message))
            return true;
        drop();
        return false;
    };
    switch (action) {
    case 0:
    case 6:
    case 8:
    case 10:
    case 22: return;
    case 1: QZ_ERROR("ACTION_ERROR"); return;
    case 2: FindNolbaBoxIdentification(); return;
    case 3:
        if (store(&cDiscoveryObjectBase::StoreNolbaBoxId))
            FindUnitType();
        return;
    case 4: FindUnitType(); return;
    case 5:
        if (store(&cDiscoveryObjectBase::StoreUnitType))
            CheckFirmwareVersion();
        return;
    case 7:
        if (store(&cDiscoveryObjectBase::StoreVersionString))
            FindUnitName();
        return;
    case 9:
        if (store(&cDiscoveryObjectBase::StoreUnitName))
            FindNetworkSettings();
        return;
    case 11:
        if (store(&cDiscoveryObjectBase::StoreNetworkSettings))
            FindProcessingBoardVersion();
        return;
    case 12: FindProcessingBoardVersion(); return;
    case 13:
        if (storeBoard(eProcessingBoard))
            FindDigitalAudioBoardVersion();
        return;
    case 14: FindDigitalAudioBoardVersion(); return;
    case 15:
        if (storeBoard(eDigitalAudioBoard))
            FindMotorFaderLeftVersion();
        return;
    case 16: FindMotorFaderLeftVersion(); return;
    case 17:
        if (storeBoard(eMotorFaderLeft))
            FindMotorFaderMidVersion();
        return;
    case 18: FindMotorFaderMidVersion(); return;
    case 19:
        if (storeBoard(eMotorFaderMid))
            FindMotorFaderRightVersion();
        return;
    case 20: FindMotorFaderRightVersion(); return;
    case 21:
        if (storeBoard(eMotorFaderRight))
            FindBootStatus();
        return;
    case 23:
        if (!store(&cDiscoveryObjectBase::StoreBootStatus))
            return;
        // A surface whose hardware failed is still reported complete, so that
        // the application can show why; it is not linked to.
        if (GetBootStatus() == 0)
            CreateAssignments();
        InitialEnquiryComplete();
        return;
    default: QZ_ERROR("Unhandle action in Nolba identification object, %d", int(action)); return;
    }
}

void cSurfaceDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (!UnitTypes::IsSurface(GetUnitType())) {
        mDiscoveryState.store(eFinished, std::memory_order_relaxed);
        if (mApplication)
            mApplication->SurfaceUnitTypeInvalid();
        return;
    }
    // A letter other than "X" leaves the patch digit at 0, so it passes too.
    const bool accepted = GetVersionMajor() == 1 && GetVersionMinor() == 3 &&
                          ((HasVersionLetter() && GetVersionLetter() == 'X') || GetVersionPatch() == 0);
    if (!accepted) {
        mDiscoveryState.store(eFinished, std::memory_order_relaxed);
        if (mApplication)
            mApplication->SurfaceVersionMissmatch();
        return;
    }
    mVersionAccepted.store(true, std::memory_order_relaxed);
    mHardwareDiscovery->SetSurfaceUnitType(GetUnitType());
    FindVersionString();
}

bool cSurfaceDiscoveryObjectBase::StoreBoardVersion(eBoard board, cQZNetMessage* message)
{
    if (!message->RequireLength(1, mObjectName))
        return false;
    QMutexLocker lock(&mTextLock);
    CopyBoundedText(mBoardVersions[board], sizeof(mBoardVersions[board]), *message, 0, message->GetLength());
    return true;
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK: ProcessEvent(eEventReplyOK, &message); return;
    case M_REPLY_FAIL: ProcessEvent(eEventReplyFail, &message); return;
    case M_APPLICATION_STATE: SurfacesConnectionState(message); return;
    case M_STAGEBOX_HOST_NAME: SetStageboxHostName(message); return;
    case M_PAFL_NUMBER: StorePAFLNumber(message); return;
    case M_SURFACE_LOCK:
        if (message.RequireLength(1, mObjectName))
            mSurfaceLock.store(message.GetDataBufferUBYTE(0) != 0, std::memory_order_relaxed);
        return;
    default: cDiscoveryObjectBase::EntrypointMessage(message);
    }
}

void cSurfaceDiscoveryObjectBase::SurfacesConnectionState(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const auto state = eSurfaceApplicationState(message.GetDataBufferUBYTE(0));
    const auto subtype = eSurfaceConnectionFailedSubTypes(message.GetDataBufferUBYTE(1));
    mReportedState.store(state, std::memory_order_relaxed);
    mReportedSubType.store(subtype, std::memory_order_relaxed);
    if (state == SAS_CONNECTED_OK)
        SurfaceIEQCreateAssignemnts();
    if (mApplication)
        mApplication->SurfacesConnectionState(state, subtype);
}

void cSurfaceDiscoveryObjectBase::SetStageboxHostName(cQZNetMessage& message)
{
    {
        QMutexLocker lock(&mTextLock);
        CopyBoundedText(mStageBoxHostName, sizeof(mStageBoxHostName), message, 0, message.GetLength());
        std::memcpy(mTargetStageBoxHostName, mStageBoxHostName, sizeof(mTargetStageBoxHostName));
    }
    mStageBoxHostNameReceived.store(true, std::memory_order_relaxed);
}

void cSurfaceDiscoveryObjectBase::StorePAFLNumber(cQZNetMessage& message)
{
    if (message.RequireLength(1, mObjectName))
        mPAFLNumber.store(message.GetDataBufferUBYTE(0), std::memory_order_relaxed);
}

void cSurfaceDiscoveryObjectBase::InformByte(UWORD method, UBYTE value)
{
    cSyscallPollLocker lock;
    InformBytes(method, &value, 1);
}

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber.store(number, std::memory_order_relaxed);
    InformByte(M_PAFL_NUMBER, number);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool locked)
{
    mSurfaceLock.store(locked, std::memory_order_relaxed);
    InformByte(M_SURFACE_LOCK, locked ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::SetTargetStageBoxHostName(const char* name, bool flag)
{
    const char* text = name ? name : "";
    const size_t length = std::min<size_t>(strlen(text), SurfaceDiscoveryObjectLocal::kPathLength);
    cQZNetMessage message(UWORD(length + 2));
    message.SetLength(UWORD(length + 2));
    message.SetDataBufferUBYTE(flag ? 1 : 0, 0);
    std::memcpy(message.GetDataBuffer() + 1, text, length);
    message.SetDataBufferUBYTE(0, int(length + 1));
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = M_STAGEBOX_HOST_NAME;
    {
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    QMutexLocker lock(&mTextLock);
    strlcpy(mTargetStageBoxHostName, text, sizeof(mTargetStageBoxHostName));
}

void cSurfaceDiscoveryObjectBase::LoadVirtualCorvexDevice(UBYTE device)
{
    if (GetIdentityConnection() == INVALID_CONNECTION)
        return;
    SendIdentityRequest(M_LOAD_VIRTUAL_CORVEX_DEVICE, &device, 1);
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool powerOff)
{
    const UBYTE flag = powerOff ? 1 : 0;
    SendIdentityRequest(M_SAFE_SHUTDOWN, &flag, 1);
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection() { SendIdentityRequest(M_CANCEL_CONNECTION); }

const char* cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(eSurfaceApplicationState state)
{
    return state <= SAS_SAFE_SHUTDOWN ? SurfaceDiscoveryObjectLocal::kStateDescriptions[state]
                                      : "Unknown or Invalid State";
}

const char* cSurfaceDiscoveryObjectBase::GetReportedSurfaceApplicationStateDescription() const
{
    return GetSurfaceApplicationStateDescription(GetReportedApplicationState());
}

void cSurfaceDiscoveryObjectBase::CreateAssignments()
{
    char identity[SurfaceDiscoveryObjectLocal::kPathLength];
    snprintf(identity, sizeof(identity), "%s%s", GetHostPrefix(), kIdentityName);
    CreateAssignmentsUtility(identity, M_IDENTITY_STAGEBOX_HOST_NAME, mObjectName, M_STAGEBOX_HOST_NAME, true, 0, 1);
    CreateAssignmentsUtility(identity, M_IDENTITY_APPLICATION_STATE, mObjectName, M_APPLICATION_STATE, false, 0, 1);
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    char identity[SurfaceDiscoveryObjectLocal::kPathLength];
    char manager[SurfaceDiscoveryObjectLocal::kPathLength];
    snprintf(identity, sizeof(identity), "%s%s", GetHostPrefix(), kIdentityName);
    snprintf(manager, sizeof(manager), "%s%s", GetHostPrefix(), kBankSwitcherManagerName);
    CreateAssignmentsUtility(manager, M_MANAGER_PAFL_NUMBER, mObjectName, M_PAFL_NUMBER, true, 0, 1);
    CreateAssignmentsUtility(mObjectName, M_SURFACE_LOCK, identity, M_IDENTITY_SURFACE_LOCK, true, 0, 0);
}

void cSurfaceDiscoveryObjectBase::InitialEnquiryComplete()
{
    if (mApplication)
        mApplication->SurfaceInitialEnquiryComplete();
}

QByteArray cSurfaceDiscoveryObjectBase::GetStageBoxHostName() const
{
    QMutexLocker lock(&mTextLock);
    return QByteArray(mStageBoxHostName);
}

QByteArray cSurfaceDiscoveryObjectBase::GetTargetStageBoxHostName() const
{
    QMutexLocker lock(&mTextLock);
    return QByteArray(mTargetStageBoxHostName);
}

QByteArray cSurfaceDiscoveryObjectBase::GetBoardVersion(eBoard board) const
{
    QMutexLocker lock(&mTextLock);
    return board < eBoardCount ? QByteArray(mBoardVersions[board]) : QByteArray();
}
