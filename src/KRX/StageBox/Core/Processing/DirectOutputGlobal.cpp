#include "KRX/StageBox/Core/Processing/DirectOutputGlobal.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager& storage)
    : cNetObject("Global Direct Outputs", kNumberOfParameters, false, false), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mSource = storage.Allocate<ULONG>();
    mFollowMute = storage.Allocate<UBYTE>();
    mFollowFader = storage.Allocate<UBYTE>();
    mGainCompensation = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kDirectOutputGlobal;
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        *mSource = eInputSourcePostGate;
        *mFollowMute = 0;
        *mFollowFader = 0;
        *mGainCompensation = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else if (*mSource > eInputSourcePostDelay) {
        // Every direct output would be sent a tap point the processor cannot take.
        QZ_ERROR("Stored direct output source out of range = %u", unsigned(*mSource));
        *mSource = eInputSourcePostGate;
    }

    static const UWORD kLinks[4][2] = {
        {M_GLOBAL_DIRECT_OUTPUTS_SOURCE, M_DIRECT_OUTPUT_SOURCE},
        {M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER, M_DIRECT_OUTPUT_FOLLOW_FADER},
        {M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE, M_DIRECT_OUTPUT_FOLLOW_MUTE},
        {M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION, M_DIRECT_OUTPUT_GAIN_COMPENSATION},
    };
    char name[64];
    for (int channel = 1; channel <= kChannels; ++channel) {
        std::snprintf(name, sizeof(name), "Direct Output, Input Channel %02d", channel);
        for (const auto& link : kLinks)
            CreateAssignmentsUtility(mObjectName, link[0], name, link[1], false, 0, 1);
    }
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    Unregister();
}

UBYTE* cDirectOutputGlobal::FlagOf(UWORD method) const
{
    switch (method) {
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER: return mFollowFader;
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE: return mFollowMute;
    default: return mGainCompensation;
    }
}

void cDirectOutputGlobal::Inform(UWORD method, UBYTE value)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mSystemMessage);
}

bool cDirectOutputGlobal::SetGlobalSource(eInputChannelSourcePoint point)
{
    if (ULONG(point) == *mSource)
        return false;
    *mSource = ULONG(point);
    return true;
}

void cDirectOutputGlobal::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_GLOBAL_DIRECT_OUTPUTS_SOURCE:
        if (!message.RequireLength(1, mObjectName))
            return;
        if (SetGlobalSource(eInputChannelSourcePoint(message.GetDataBufferUBYTE(0))))
            InformOtherObjects(message);
        break;
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER:
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE:
    case M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION: {
        if (!message.RequireLength(1, mObjectName))
            return;
        UBYTE* flag = FlagOf(message.mMethod);
        const UBYTE value = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        if (value != *flag) {
            *flag = value;
            InformOtherObjects(message);
        }
        break;
    }
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UBYTE value;
    switch (sourceMethod) {
    case M_GLOBAL_DIRECT_OUTPUTS_SOURCE:
        value = UBYTE(*mSource);
        break;
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER:
    case M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE:
    case M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION:
        value = BoolToUBYTE(*FlagOf(sourceMethod) != 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(value, 0);
    SendSystemMessage();
}

void cDirectOutputGlobal::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mSource), 1);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mFollowFader != 0), 2);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mFollowMute != 0), 3);
    mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(*mGainCompensation != 0), 4);
    ReplyWithSystemMessage(request);
}

void cDirectOutputGlobal::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Version number mismatch", mObjectName))
        return;
    const UBYTE source = message.GetDataBufferUBYTE(1);
    if (SetGlobalSource(eInputChannelSourcePoint(source)))
        Inform(M_GLOBAL_DIRECT_OUTPUTS_SOURCE, source);
    static const UWORD kFlags[3] = {M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER, M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE,
                                    M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION};
    for (int i = 0; i < 3; ++i) {
        UBYTE* flag = FlagOf(kFlags[i]);
        const UBYTE value = BoolToUBYTE(message.GetDataBufferUBYTE(2 + i) != 0);
        if (value != *flag) {
            *flag = value;
            Inform(kFlags[i], value);
        }
    }
}
