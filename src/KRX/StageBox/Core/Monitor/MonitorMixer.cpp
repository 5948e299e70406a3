/*
 * Keeps the monitor output settings in non-volatile storage and turns them into gains for the
 * driver. A message enters at EntrypointMessage, its handler stores the value and has WriteWedge,
 * WriteIEM or SetPFLTrim work out what the DSP gets, and the message then goes on to linked
 * objects. The DCA object, with which the mixer registers, reaches the same state through
 * SetPFLTrim and ControlMonitorChannels. Mutes, the trim condition and the talkback dim are
 * applied while writing, so the stored gains keep the user's values.
 */
#include "KRX/StageBox/Core/Monitor/MonitorMixer.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

cMonitorMixer::cMonitorMixer(cMonitorMixerDriver* driver, cNonVolatileStorageManager& storage,
                             cDCALevelsAndMutes* dca)
    : cNetObject("Monitor Mixer", kNumberOfParameters, false, false), mDriver(driver), mDCA(dca),
      mTalkbackActive(false)
{
    if (mDCA)
        mDCA->SetMonitorMixer(this);
    // The settings are allocated between two guard words. If the guards do not match, the contents
    // count as invalid and defaults replace them.
    mHeadGuard = storage.Allocate<UWORD>();
    mWedgeGain = storage.Allocate<SWORD>();
    mWedgeMute = storage.Allocate<UBYTE>();
    mIEMGain = storage.Allocate<SWORD>();
    mIEMMute = storage.Allocate<UBYTE>();
    // One block holds both trims, so that mPFLTrim can be indexed by PAFL number.
    mPFLTrim = static_cast<SWORD*>(storage.AllocateBBSRAM(2 * sizeof(SWORD)));
    mDimOnTalkback = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMonitorMixer)) {
        Reset();
        // The guards are written after the defaults, so they do not vouch for values that are not
        // there yet.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMonitorMixer);
    }
    // Reading the storage does not touch the DSP, so the stored levels are pushed out here.
    SetWedgeAndIEMGains();
    SetPFLTrim(0);
    SetPFLTrim(1);
    // Talkback dims the monitors: follow the mapper's talkback switch.
    CreateAssignmentsUtility("Channel Mapper", kMapperTalkbackActive, mObjectName, M_MONITOR_TALKBACK_ACTIVE, false,
                             0, 1);
}

cMonitorMixer::~cMonitorMixer()
{
    Unregister();
    // Without this the DCA object would keep a pointer to a destroyed mixer.
    if (mDCA)
        mDCA->SetMonitorMixer(nullptr);
}

// Changes the stored values alone: 0 dB, unmuted, no dim. The DSP follows when SetWedgeAndIEMGains
// and SetPFLTrim are called afterwards, as the constructor does.
void cMonitorMixer::Reset()
{
    *mWedgeGain = 0;
    *mWedgeMute = 0;
    *mIEMGain = 0;
    *mIEMMute = 0;
    mPFLTrim[0] = 0;
    mPFLTrim[1] = 0;
    *mDimOnTalkback = 0;
}

// A mute replaces the gain in the write and leaves *mWedgeGain as it was, so unmuting brings the
// old level back.
void cMonitorMixer::WriteWedge()
{
    if (mDriver)
        mDriver->SetWedgeGain(*mWedgeMute ? MINUS_INFINITY : *mWedgeGain);
}

void cMonitorMixer::WriteIEM()
{
    if (mDriver)
        mDriver->SetIEMGain(*mIEMMute ? MINUS_INFINITY : *mIEMGain);
}

void cMonitorMixer::SetWedgeAndIEMGains()
{
    WriteWedge();
    WriteIEM();
}

// The stored trim counts while the DCA object reports it active for this bus; otherwise the base
// is 0 dB. Gains have 256 steps per dB: a trim of -2560 (-10 dB) with the dim in force gives -2560
// - 5120 = -7680, or -30 dB.
GAIN cMonitorMixer::PFLTrimAttenuation(UBYTE paflNumber) const
{
    const UBYTE n = paflNumber & 1;
    GAIN value = (mDCA && mDCA->IsPFLTrimActive(n)) ? mPFLTrim[n] : GAIN(0);
    // The dim saturates: a silent trim stays silent instead of wrapping round to a loud level.
    if (*mDimOnTalkback && mTalkbackActive)
        value = ProcessingMaths::SaturateGain(int(value) - kTalkbackDim);
    return value;
}

void cMonitorMixer::SetPFLTrim(UBYTE paflNumber)
{
    // PFLTrimAttenuation looks at the lowest bit alone and would take 2 for bus 0, so higher
    // numbers stop here.
    if (paflNumber > 1)
        return;
    if (mDriver)
        mDriver->SetPFLTrimAtten(paflNumber, PFLTrimAttenuation(paflNumber));
}

// The pointer both holds the state and selects the output: mWedgeMute writes the wedge, any other
// pointer the IEM. An output already in the wanted state causes no DSP write and no publication.
void cMonitorMixer::SetOutputMute(UBYTE* mute, bool muted, UWORD method)
{
    if ((*mute != 0) == muted)
        return;
    *mute = BoolToUBYTE(muted);
    if (mute == mWedgeMute)
        WriteWedge();
    else
        WriteIEM();
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, method, *mute);
}

// With both flags set both outputs open; with neither set the mutes stay as they are. The result
// goes into the stored mutes, just as a mute message would.
void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    // The output of the channel listened to is heard; the other one is muted.
    if (wedge)
        SetOutputMute(mWedgeMute, false, M_MONITOR_WEDGE_MUTE);
    if (iem)
        SetOutputMute(mIEMMute, false, M_MONITOR_IEM_MUTE);
    if (wedge && !iem)
        SetOutputMute(mIEMMute, true, M_MONITOR_IEM_MUTE);
    if (iem && !wedge)
        SetOutputMute(mWedgeMute, true, M_MONITOR_WEDGE_MUTE);
}

void cMonitorMixer::WedgeGain(const cQZNetMessage& message)
{
    *mWedgeGain = UWORDToGain(message.GetDataBufferUWORD(0));
    // While muted the new gain is just stored; WedgeMute writes it on unmuting.
    if (!*mWedgeMute)
        WriteWedge();
}

void cMonitorMixer::WedgeMute(const cQZNetMessage& message)
{
    *mWedgeMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    WriteWedge();
}

void cMonitorMixer::IEMGain(const cQZNetMessage& message)
{
    *mIEMGain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (!*mIEMMute)
        WriteIEM();
}

void cMonitorMixer::IEMMute(const cQZNetMessage& message)
{
    *mIEMMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    WriteIEM();
}

void cMonitorMixer::PFLTrim(const cQZNetMessage& message)
{
    // Relies on the two trim methods being consecutive: 0x1005 - 0x1004 = 1.
    const UBYTE n = UBYTE(message.mMethod - M_MONITOR_PFL_TRIM_PAFL0);
    mPFLTrim[n] = UWORDToGain(message.GetDataBufferUWORD(0));
    SetPFLTrim(n);
}

// The dim is shared by both buses, so both are recomputed. The DSP level changes only if talkback
// is active at that moment.
void cMonitorMixer::DimPAFLonTalkBack(const cQZNetMessage& message)
{
    *mDimOnTalkback = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetPFLTrim(0);
    SetPFLTrim(1);
}

void cMonitorMixer::TalkbackActive(const cQZNetMessage& message)
{
    // Held in RAM, not in storage: it starts as false and follows the channel mapper through the
    // link made in the constructor.
    mTalkbackActive = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetPFLTrim(0);
    SetPFLTrim(1);
}

void cMonitorMixer::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The eight methods are contiguous, so this range test also makes the default case below stand
    // for M_MONITOR_TALKBACK_ACTIVE alone.
    if (method < M_MONITOR_WEDGE_GAIN || method > M_MONITOR_TALKBACK_ACTIVE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool gain = method == M_MONITOR_WEDGE_GAIN || method == M_MONITOR_IEM_GAIN ||
                      method == M_MONITOR_PFL_TRIM_PAFL0 || method == M_MONITOR_PFL_TRIM_PAFL1;
    // Gains and trims carry two bytes, the switches one. A message that fails the check changes
    // nothing and is not passed on.
    if (!message.RequireLength(gain ? 2 : 1, mObjectName))
        return;
    switch (method) {
    case M_MONITOR_WEDGE_GAIN:
        WedgeGain(message);
        break;
    case M_MONITOR_WEDGE_MUTE:
        WedgeMute(message);
        break;
    case M_MONITOR_IEM_GAIN:
        IEMGain(message);
        break;
    case M_MONITOR_IEM_MUTE:
        IEMMute(message);
        break;
    case M_MONITOR_PFL_TRIM_PAFL0:
    case M_MONITOR_PFL_TRIM_PAFL1:
        PFLTrim(message);
        break;
    case M_MONITOR_DIM_ON_TALKBACK:
        DimPAFLonTalkBack(message);
        break;
    default:
        TalkbackActive(message);
        break;
    }
    // Linked objects are told after the handler has stored and applied the value.
    InformOtherObjects(message);
}

// Sends the current value of one parameter to a newly linked object, under the method that object
// expects. Gains are the stored ones, without mute or dim; the talkback state is left to the base
// class.
void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_MONITOR_WEDGE_GAIN:
        ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, destinationMethod,
                                      GainToUWORD(*mWedgeGain));
        break;
    case M_MONITOR_WEDGE_MUTE:
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, *mWedgeMute);
        break;
    case M_MONITOR_IEM_GAIN:
        ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, destinationMethod, GainToUWORD(*mIEMGain));
        break;
    case M_MONITOR_IEM_MUTE:
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, *mIEMMute);
        break;
    case M_MONITOR_PFL_TRIM_PAFL0:
    case M_MONITOR_PFL_TRIM_PAFL1:
        ParameterPublisher::SendUWORD(mSystemMessage, connectionId, handle, destinationMethod,
                                      GainToUWORD(mPFLTrim[sourceMethod - M_MONITOR_PFL_TRIM_PAFL0]));
        break;
    case M_MONITOR_DIM_ON_TALKBACK:
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, *mDimOnTalkback);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
