#include "KRX/StageBox/Core/Processing/DirectOutput.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

namespace {
constexpr const char* kInputMixer = "Input Mixer";
} // namespace

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel,
                             cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, false, false), mDriver(driver), mSource(eInputSourcePostGate),
      mChannel(channel), mStereo(false), mFollowFader(true), mFollowMute(true), mGainCompensation(false),
      mFaderLevel(MINUS_INFINITY), mChannelMuted(true), mLastPreampGain(0), mFirstPreampMessage(true),
      mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mTrim = storage.Allocate<SWORD>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kDirectOutput;
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        UpdateDriverTrim();
    } else {
        mRecallFilter = false;
        *mTrim = 0;
        UpdateDriverTrim();
        InformTrim();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    mSource = eInputSourcePostGate;
    UpdateDriverSource();
    mStereo = PairIsStereo();
    CreateAssignments(false);
    mRecallFilter = false;
    mGainCompensation = false;
    mFirstPreampMessage = true;
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

bool cDirectOutput::PairIsStereo() const
{
    // The rack identity holds the input pairing; without one every input is mono.
    return gNolbaIdentification && gNolbaIdentification->GetInputConfiguration().IsPairStereo(mChannel / 2);
}

UBYTE cDirectOutput::MixerChannel(bool stereo) const
{
    return stereo ? UBYTE(mChannel & ~1) : mChannel;
}

void cDirectOutput::CreateAssignments(bool remove)
{
    const UBYTE source = MixerChannel(mStereo);
    const UBYTE flag = remove ? 1 : 0;
    CreateAssignmentsUtility(kInputMixer, UWORD(kInputMixerFader + source), mObjectName, M_DIRECT_OUTPUT_FADER_LEVEL,
                             false, flag, remove ? 0 : 1);
    CreateAssignmentsUtility(kInputMixer, UWORD(kInputMixerMute + source), mObjectName, M_DIRECT_OUTPUT_CHANNEL_MUTE,
                             false, flag, remove ? 0 : 1);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = PairIsStereo();
    if (stereo == mStereo)
        return;
    CreateAssignments(true);
    mStereo = stereo;
    CreateAssignments(false);
}

void cDirectOutput::InformTrim()
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_DIRECT_OUTPUT_TRIM;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
    InformOtherObjects(mSystemMessage);
}

GAIN cDirectOutput::DriverTrim() const
{
    if (mFollowMute && mChannelMuted)
        return MINUS_INFINITY;
    if (!mFollowFader)
        return *mTrim;
    if (*mTrim == MINUS_INFINITY || mFaderLevel == MINUS_INFINITY)
        return MINUS_INFINITY;
    // Summed in int: a deep trim under a low fader must not wrap into a boost.
    return ProcessingMaths::SaturateGain(int(*mTrim) + int(mFaderLevel));
}

void cDirectOutput::UpdateDriverTrim()
{
    if (mDriver)
        mDriver->SetTrim(DriverTrim());
}

void cDirectOutput::UpdateDriverSource()
{
    if (mDriver)
        mDriver->SetSource(mSource);
}

void cDirectOutput::SetTrim(GAIN trim)
{
    *mTrim = trim;
    UpdateDriverTrim();
}

void cDirectOutput::SetSource(eInputChannelSourcePoint point)
{
    mSource = point;
    UpdateDriverSource();
}

void cDirectOutput::LoadDefaults()
{
    *mTrim = 0;
    UpdateDriverTrim();
    InformTrim();
}

void cDirectOutput::Reset()
{
    mRecallFilter = false;
    LoadDefaults();
}

void cDirectOutput::NewPreAmpGain(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (mFirstPreampMessage) {
        mFirstPreampMessage = false;
    } else if (mGainCompensation) {
        int trim = int(mLastPreampGain) + int(*mTrim) - int(gain);
        if (trim < kCompensationMinimum)
            trim = kCompensationMinimum;
        if (trim > kCompensationMaximum)
            trim = kCompensationMaximum;
        *mTrim = GAIN(trim);
        InformTrim();
        UpdateDriverTrim();
    }
    mLastPreampGain = gain;
}

void cDirectOutput::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_DIRECT_OUTPUT_SOURCE:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetSource(eInputChannelSourcePoint(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        break;
    case M_DIRECT_OUTPUT_TRIM:
        if (!message.RequireLength(2, mObjectName))
            return;
        SetTrim(UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        break;
    case M_DIRECT_OUTPUT_FOLLOW_FADER:
        if (!message.RequireLength(1, mObjectName))
            return;
        mFollowFader = message.GetDataBufferUBYTE(0) != 0;
        UpdateDriverTrim();
        break;
    case M_DIRECT_OUTPUT_FOLLOW_MUTE:
        if (!message.RequireLength(1, mObjectName))
            return;
        mFollowMute = message.GetDataBufferUBYTE(0) != 0;
        UpdateDriverTrim();
        break;
    case M_DIRECT_OUTPUT_GAIN_COMPENSATION:
        if (!message.RequireLength(1, mObjectName))
            return;
        mGainCompensation = message.GetDataBufferUBYTE(0) != 0;
        break;
    case M_DIRECT_OUTPUT_FADER_LEVEL:
        if (!message.RequireLength(2, mObjectName))
            return;
        mFaderLevel = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mFollowFader)
            UpdateDriverTrim();
        break;
    case M_DIRECT_OUTPUT_CHANNEL_MUTE:
        if (!message.RequireLength(1, mObjectName))
            return;
        mChannelMuted = message.GetDataBufferUBYTE(0) != 0;
        if (mFollowMute)
            UpdateDriverTrim();
        break;
    case M_DIRECT_OUTPUT_PREAMP_GAIN:
        NewPreAmpGain(message);
        break;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_DIRECT_OUTPUT_SOURCE:
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(UBYTE(mSource), 0);
        break;
    case M_DIRECT_OUTPUT_TRIM:
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
        break;
    case M_DIRECT_OUTPUT_FOLLOW_FADER:
    case M_DIRECT_OUTPUT_FOLLOW_MUTE:
    case M_DIRECT_OUTPUT_GAIN_COMPENSATION: {
        const bool value = sourceMethod == M_DIRECT_OUTPUT_FOLLOW_FADER  ? mFollowFader
                           : sourceMethod == M_DIRECT_OUTPUT_FOLLOW_MUTE ? mFollowMute
                                                                         : mGainCompensation;
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendSystemMessage();
}

void cDirectOutput::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferSWORD(*mTrim, 1);
    ReplyWithSystemMessage(request);
}

void cDirectOutput::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Direct output version mismatch", mObjectName))
        return;
    const GAIN trim = message.GetDataBufferSWORD(1);
    if (trim == *mTrim)
        return;
    SetTrim(trim);
    InformTrim();
}
