#include "KRX/StageBox/Core/Clock/ClockSourceSelector.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Clock/ClockSourceSelectorDriver.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/QZNetMethods.h"

cClockSourceSelector::cClockSourceSelector(cClockSourceSelectorDriver* driver, cNonVolatileStorageManager& storage)
    : cNetObject("Audio Clock Source", kNumberOfParameters, false, false), mDriver(driver)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mClockSource = storage.Allocate<ULONG>();
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kClockSourceSelector)) {
        *mClockSource = eClockInternal;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kClockSourceSelector);
    }
    Apply();
}

cClockSourceSelector::~cClockSourceSelector()
{
    Unregister();
}

void cClockSourceSelector::Apply()
{
    if (mDriver)
        mDriver->SetClkConfigByte(eClockSource(*mClockSource));
}

void cClockSourceSelector::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_CLOCK_SOURCE:
        if (!message.RequireLength(1, mObjectName))
            return;
        // Stored as received: the driver refuses what it cannot set.
        *mClockSource = message.GetDataBufferUBYTE(0);
        Apply();
        InformOtherObjects(message);
        break;
    default:
        if (!StoreMethods::RouteStatus(*this, message))
            cNetObject::EntrypointMessage(message);
        break;
    }
}

void cClockSourceSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod == M_CLOCK_SOURCE) {
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(*mClockSource));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cClockSourceSelector::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mClockSource), 1);
    ReplyWithSystemMessage(request);
}

void cClockSourceSelector::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "cClockSourceSelector - Mismatch version numbers", mObjectName))
        return;
    const ULONG source = message.GetDataBufferUBYTE(1);
    if (source == *mClockSource)
        return;
    *mClockSource = source;
    Apply();
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_CLOCK_SOURCE, UBYTE(source));
}
