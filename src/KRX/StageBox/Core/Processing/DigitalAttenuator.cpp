/*
 * Keeps the gain, phase and mute of a digital attenuator in non-volatile storage and hands them to
 * the driver in a single call, ChangeDatt. Mute has no argument of its own there: it is sent as a
 * gain of MINUS_INFINITY, while the stored gain stays untouched. Changes reach the driver at once,
 * from the setters, a status block or the defaults, without waiting for a tick. Linked objects are
 * told the stored values, so they see the real gain even during a mute.
 */
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver,
                                       cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, kNumberOfParameters, false), mDriver(driver), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mGain = storage.Allocate<SWORD>();
    mPhase = storage.Allocate<UBYTE>();
    mMute = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();

    const sStorageGuardPair& guards = StorageGuards::kDigitalAttenuator;
    // Both branches end in a write to the driver, so the hardware matches the stored values from
    // the start. The driver must therefore be able to take a call while this constructor runs.
    if (loadDefaults || !storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    } else {
        Refresh();
    }
    mRecallFilter = false;
}

cDigitalAttenuator::~cDigitalAttenuator()
{
    Unregister();
}

void cDigitalAttenuator::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_DIGITAL_ATTENUATOR_GAIN:
        if (!message.RequireLength(2, mObjectName))
            return;
        SetAttenuation(UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        break;
    case M_DIGITAL_ATTENUATOR_PHASE:
        if (!message.RequireLength(1, mObjectName))
            return;
        SetPhase(message.GetDataBufferUBYTE(0) != 0);
        InformOtherObjects(message);
        break;
    case M_DIGITAL_ATTENUATOR_MUTE:
        if (!message.RequireLength(1, mObjectName))
            return;
        // The setter acts on the driver first, and the received message is then passed on to the
        // linked objects. A message that fails its length check does neither.
        SetMute(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        break;
    default:
        if (!StoreMethods::Route(*this, message, mRecallFilter))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    switch (sourceMethod) {
    case M_DIGITAL_ATTENUATOR_GAIN:
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mGain));
        break;
    case M_DIGITAL_ATTENUATOR_PHASE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mPhase != 0));
        break;
    case M_DIGITAL_ATTENUATOR_MUTE:
        ReplyUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(*mMute != 0));
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}

// While muted, the gain is just stored, because writing it would end the mute. If -512 is set
// during a mute, the driver hears nothing until SetMute(false), when Refresh sends -512.
void cDigitalAttenuator::SetAttenuation(GAIN gain)
{
    *mGain = gain;
    if (!*mMute && mDriver)
        mDriver->ChangeDatt(*mGain, *mPhase != 0);
}

void cDigitalAttenuator::SetPhase(bool inverted)
{
    *mPhase = BoolToUBYTE(inverted);
    // As with the gain, a phase change made during a mute waits in storage; the Refresh that lifts
    // the mute sends it too.
    if (!*mMute && mDriver)
        mDriver->ChangeDatt(*mGain, *mPhase != 0);
}

void cDigitalAttenuator::SetMute(bool muted)
{
    *mMute = BoolToUBYTE(muted);
    Refresh();
}

void cDigitalAttenuator::Refresh()
{
    if (mDriver)
        mDriver->ChangeDatt(*mMute ? MINUS_INFINITY : *mGain, *mPhase != 0);
}

void cDigitalAttenuator::InformObjectsOfNewSettings()
{
    InformParameterUWORD(M_DIGITAL_ATTENUATOR_GAIN, GainToUWORD(*mGain));
    InformParameterUBYTE(M_DIGITAL_ATTENUATOR_PHASE, BoolToUBYTE(*mPhase != 0));
    InformParameterUBYTE(M_DIGITAL_ATTENUATOR_MUTE, BoolToUBYTE(*mMute != 0));
}

void cDigitalAttenuator::LoadDefaults()
{
    *mGain = 0;
    *mPhase = 0;
    *mMute = 0;
    // Mute has just been cleared, so this is the same call that Refresh would make.
    if (mDriver)
        mDriver->ChangeDatt(0, false);
    InformObjectsOfNewSettings();
}

// Does more than LoadDefaults in that it also switches off the recall filter; the defaults alone
// leave the filter as it was.
void cDigitalAttenuator::Reset()
{
    mRecallFilter = false;
    LoadDefaults();
}

void cDigitalAttenuator::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    // The gain goes into the block as a plain signed word in bytes 1 and 2, not in the GainToUWORD
    // form used by the parameter messages. Phase and mute follow in bytes 3 and 4, and SetStatus
    // relies on the same places.
    mSystemMessage.SetDataBufferSWORD(*mGain, 1);
    mSystemMessage.SetDataBufferUBYTE(*mPhase, 3);
    mSystemMessage.SetDataBufferUBYTE(*mMute, 4);
    ReplyWithSystemMessage(request);
}

void cDigitalAttenuator::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return;
    const GAIN gain = message.GetDataBufferSWORD(1);
    const UBYTE phase = BoolToUBYTE(message.GetDataBufferUBYTE(3) != 0);
    const UBYTE mute = BoolToUBYTE(message.GetDataBufferUBYTE(4) != 0);
    // A block that changes nothing ends here, with no driver call and no report. Phase and mute
    // were brought to their stored form first, so that a 5 in the block compares equal to a flag
    // that is already on.
    if (gain == *mGain && phase == *mPhase && mute == *mMute)
        return;
    *mGain = gain;
    *mPhase = phase;
    *mMute = mute;
    // The three values are stored directly and sent with one call. Going through the setters could
    // pass a mix of old and new settings to the driver on the way.
    Refresh();
    InformObjectsOfNewSettings();
}
