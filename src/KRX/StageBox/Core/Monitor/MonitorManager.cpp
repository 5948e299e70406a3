/*
 * Keeps one listen record for each monitor bus and runs a request in two stages.
 * NewMonitorSourceMessage checks the request, switches the old point off, records the new one and
 * sets the mutes; ActionTick later hands the record to the driver. The record is therefore both
 * the pending order and the answer given to a newly linked object, which may be told of a point
 * before it is switched in. ClearFXMonitorListen builds an off request and sends it down the same
 * path.
 */
#include "KRX/StageBox/Core/Monitor/MonitorManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Monitor/MonitorManagerDriver.h"
#include "KRX/StageBox/Core/Monitor/PAFLBussMuter.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "QZNet/Core/QZNetMethods.h"

#include <initializer_list>

cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, cPAFLBussMuter* inputMixer,
                                 cPAFLBussMuter* fxReturnMixer, cPAFLBussMuter* mixMixer, cPAFLBussMuter* fxSendMixer)
    : cNetObject("Monitor Manager", kNumberOfParameters, true, false), mDriver(driver), mInputMixer(inputMixer),
      mFXReturnMixer(fxReturnMixer), mMixMixer(mixMixer), mFXSendMixer(fxSendMixer)
{
    for (UBYTE n = 0; n < kPAFLBuses; ++n) {
        mListen[n] = {eIdle, kCountdownTicks, eAudioChannelInput, 1, 1, 0, eMonitorOff};
        // Whatever the FPGA was listening to before the start goes off.
        if (mDriver)
            mDriver->NewMonitorSettings(eAudioChannelInput, 1, 1, 0, eMonitorOff, n);
    }
}

cMonitorManager::~cMonitorManager()
{
    Unregister();
}

void cMonitorManager::MutePAFLSends(bool mute, UBYTE paflNumber)
{
    for (cPAFLBussMuter* mixer : {mInputMixer, mFXReturnMixer, mFXSendMixer, mMixMixer})
        if (mixer)
            mixer->MutePAFLBuss(mute, paflNumber);
}

bool cMonitorManager::NewMonitorSourceMessage(const cQZNetMessage& message)
{
    // Method 0x1001 gives bus 1; 0x0FFF would wrap to 255 and be refused by the range test.
    const UBYTE n = UBYTE(message.mMethod - M_MONITOR_LISTEN_PAFL0);
    if (n >= kPAFLBuses) {
        QZ_ERROR("PAFLNumber Out of Range");
        return false;
    }
    if (!message.RequireLength(1, mObjectName))
        return false;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    // A point without a listen output is refused before the current listen is
    // touched: the engineer keeps hearing what they heard.
    if (!MonitorSourcePoint::IsValid(point)) {
        QZ_ERROR("Unknown Monitor Select Type");
        return false;
    }
    // A processor point carries point, channel type, left and right; an FX point carries point and
    // unit; off is the point alone. The full length is checked before the record or the mutes
    // change.
    const UWORD needed = MonitorSourcePoint::IsProcessorPoint(point) ? 4 : MonitorSourcePoint::IsFXPoint(point) ? 2 : 1;
    if (!message.RequireLength(needed, mObjectName))
        return false;

    sListen& listen = mListen[n];
    // The old point must be cleared while the record still holds its unit and point, since the FX
    // word to clear is found from them.
    if (mDriver) {
        if (MonitorSourcePoint::IsProcessorPoint(listen.mPoint))
            mDriver->ClearFPGAProcessorListenPoints(n);
        else if (MonitorSourcePoint::IsFXPoint(listen.mPoint))
            mDriver->ClearFXMonitorSettings(listen.mFXUnit, eMonitorSourcePoint(listen.mPoint), n);
    }
    listen.mPoint = point;
    // Off lifts the mute at once, without waiting for the countdown, as the old point has already
    // been cleared above.
    MutePAFLSends(point != eMonitorOff, n);
    if (MonitorSourcePoint::IsProcessorPoint(point)) {
        listen.mChannelType = eAudioChannelType(message.GetDataBufferUBYTE(1));
        listen.mLeftChannel = message.GetDataBufferUBYTE(2);
        listen.mRightChannel = message.GetDataBufferUBYTE(3);
        listen.mFXUnit = 0;
    } else if (MonitorSourcePoint::IsFXPoint(point)) {
        listen.mFXUnit = message.GetDataBufferUBYTE(1);
        listen.mChannelType = eAudioChannelNone;
        listen.mLeftChannel = 1;
        listen.mRightChannel = 1;
    }
    // The new point is switched in once the mixers' PAFL sends are silent.
    listen.mCountdown = kCountdownTicks;
    // A request that comes during a countdown overwrites the record and starts the count again, so
    // only the latest point is switched in.
    listen.mUpdateState = eCountingDown;
    return true;
}

void cMonitorManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MONITOR_LISTEN_PAFL0:
    case M_MONITOR_LISTEN_PAFL1:
        if (NewMonitorSourceMessage(message))
            InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMonitorManager::ActionTick()
{
    for (UBYTE n = 0; n < kPAFLBuses; ++n) {
        sListen& listen = mListen[n];
        // From 3 the count goes to 2, 1 and 0 on three ticks and the state becomes eDue; the tick
        // after that makes the driver call.
        if (listen.mUpdateState == eCountingDown) {
            if (listen.mCountdown > 0)
                --listen.mCountdown;
            if (listen.mCountdown == 0)
                listen.mUpdateState = eDue;
        } else if (listen.mUpdateState == eDue) {
            listen.mUpdateState = eIdle;
            if (mDriver)
                mDriver->NewMonitorSettings(listen.mChannelType, listen.mLeftChannel, listen.mRightChannel,
                                            listen.mFXUnit, eMonitorSourcePoint(listen.mPoint), n);
        }
    }
}

void cMonitorManager::ClearFXMonitorListen(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE paflNumber)
{
    if (paflNumber >= kPAFLBuses) {
        QZ_ERROR("PAFLNumber Out of Range");
        return;
    }
    const sListen& listen = mListen[paflNumber];
    // The FX unit and the point must both match, so that loading a program in one unit leaves a
    // listen on another unit alone.
    if (listen.mFXUnit != fxUnit || listen.mPoint != point)
        return;
    cQZNetMessage off(1);
    off.mConnectionId = INVALID_CONNECTION;
    off.mDestination = INVALID_HANDLE;
    off.mSource = INVALID_HANDLE;
    off.mMethod = UWORD(M_MONITOR_LISTEN_PAFL0 + paflNumber);
    off.SetDataBufferUBYTE(eMonitorOff, 0);
    if (NewMonitorSourceMessage(off))
        InformOtherObjects(off);
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_MONITOR_LISTEN_PAFL0 && sourceMethod != M_MONITOR_LISTEN_PAFL1) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const sListen& listen = mListen[sourceMethod - M_MONITOR_LISTEN_PAFL0];
    // The reply has the same layout as a listen request, so the second byte holds the channel type
    // for a processor point and is replaced by the unit for an FX point.
    UBYTE bytes[4] = {listen.mPoint, UBYTE(listen.mChannelType), listen.mLeftChannel, listen.mRightChannel};
    UWORD length = 1;
    if (MonitorSourcePoint::IsProcessorPoint(listen.mPoint)) {
        length = 4;
    } else if (MonitorSourcePoint::IsFXPoint(listen.mPoint)) {
        bytes[1] = listen.mFXUnit;
        length = 2;
    } else {
        bytes[0] = eMonitorOff;
    }
    ParameterPublisher::Send(mSystemMessage, connectionId, handle, destinationMethod, bytes, length);
}
