/*
 * Keeps the meter source of the inputs and of the mixes in non-volatile storage and serves them
 * over the net. A single setting arrives by its own method, both together as a status block.
 * Linked objects are told of changes, and a newly linked one gets the current value directly.
 */
#include "KRX/StageBox/Core/Metering/MeteringSourcesGlobal.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/QZNetMethods.h"

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : cNetObject("Global Metering Sources", kNumberOfParameters, false, false)
{
    // The two settings are allocated between two guards, which decide whether the stored values
    // can be used. If they do not match, the inputs start at post delay and the mixes at post
    // fader.
    mHeadGuard = storage.Allocate<UWORD>();
    mInputSource = storage.Allocate<ULONG>();
    mMixSource = storage.Allocate<ULONG>();
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kMeteringSourcesGlobal)) {
        *mInputSource = eMeterPostDelay;
        *mMixSource = eMeterPostFader;
        // Written after the defaults, so matching guards do not vouch for values still unset.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kMeteringSourcesGlobal);
    }
    // Post digital attenuation is no longer offered for inputs: post preamp is the nearest.
    if (*mInputSource == eMeterPostDigitalAttenuation)
        *mInputSource = eMeterInputPostPreamp;
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

void cMeteringSourcesGlobal::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_METERING_INPUT_SOURCE:
    case M_METERING_MIX_SOURCE:
        if (!message.RequireLength(1, mObjectName))
            return;
        *(message.mMethod == M_METERING_INPUT_SOURCE ? mInputSource : mMixSource) = message.GetDataBufferUBYTE(0);
        // Passed on even when the value is the same as before, unlike SetStatus, which publishes
        // only differences.
        InformOtherObjects(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    default:
        // Status requests get the first chance here; only what RouteStatus does not take reaches
        // the base class.
        if (!StoreMethods::RouteStatus(*this, message))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod == M_METERING_INPUT_SOURCE || sourceMethod == M_METERING_MIX_SOURCE) {
        const ULONG value = sourceMethod == M_METERING_INPUT_SOURCE ? *mInputSource : *mMixSource;
        // Goes to the one handle that asked, so a new link shows the setting without waiting for a
        // change.
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(value));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cMeteringSourcesGlobal::GetStatus(const cQZNetMessage& request)
{
    // Three bytes: version, input source, mix source. With the defaults the reply is 2, 5, 15.
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mInputSource), 1);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mMixSource), 2);
    ReplyWithSystemMessage(request);
}

void cMeteringSourcesGlobal::SetStatus(const cQZNetMessage& message)
{
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    // Newer blocks are turned away before either setting is touched; older ones are accepted and
    // adapted below.
    if (version > kStatusVersion) {
        QZ_ERROR("Metering sources global version mismatch");
        return;
    }
    ULONG input = message.GetDataBufferUBYTE(1);
    const ULONG mix = message.GetDataBufferUBYTE(2);
    // Version 1 blocks still offer post digital attenuation for inputs.
    if (version == 1 && input == eMeterPostDigitalAttenuation)
        input = eMeterInputPostPreamp;
    // Compared after the adaptation: a version 1 block carrying input source 1 becomes 2, and
    // publishes nothing if 2 is already set.
    if (input != *mInputSource) {
        *mInputSource = input;
        ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_METERING_INPUT_SOURCE, UBYTE(input));
    }
    if (mix != *mMixSource) {
        *mMixSource = mix;
        ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_METERING_MIX_SOURCE, UBYTE(mix));
    }
}
