#include "KRX/StageBox/Core/Clock/WordClockOutSelector.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Clock/WordClockOutSelectorDriver.h"
#include "KRX/StageBox/Core/ParameterPublisher.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "QZNet/Core/QZNetMethods.h"

cWordClockOutSelector::cWordClockOutSelector(cNonVolatileStorageManager& storage,
                                             cWordClockOutSelectorDriver* driver)
    : cNetObject("Word Clock Out", 1, false, false), mDriver(driver)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mValue = storage.Allocate<ULONG>();
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kWordClockOutSelector)) {
        *mValue = eWordClockOutOff;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kWordClockOutSelector);
    }
    Apply();
}

cWordClockOutSelector::~cWordClockOutSelector()
{
    Unregister();
}

void cWordClockOutSelector::Apply()
{
    if (mDriver)
        mDriver->SetWordClkOutConfigByte(eWordClockOut(*mValue));
}

void cWordClockOutSelector::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_WORD_CLOCK_OUT) {
        if (!message.RequireLength(1, mObjectName))
            return;
        // Stored as received: the driver refuses what it cannot set.
        *mValue = message.GetDataBufferUBYTE(0);
        Apply();
        InformOtherObjects(message);
        return;
    }
    if (!StoreMethods::RouteStatus(*this, message))
        cNetObject::EntrypointMessage(message);
}

void cWordClockOutSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod == M_WORD_CLOCK_OUT) {
        ParameterPublisher::SendUBYTE(mSystemMessage, connectionId, handle, destinationMethod, UBYTE(*mValue));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cWordClockOutSelector::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mValue), 1);
    ReplyWithSystemMessage(request);
}

void cWordClockOutSelector::SetStatus(const cQZNetMessage& message)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "cWordClockOutSelector - Mismatch version numbers", mObjectName))
        return;
    const ULONG value = message.GetDataBufferUBYTE(1);
    if (value == *mValue)
        return;
    *mValue = value;
    Apply();
    ParameterPublisher::PublishUBYTE(*this, mSystemMessage, M_WORD_CLOCK_OUT, UBYTE(value));
}
