/*
 * Holds the send source point in the storage image and passes it on to the driver. Changes from
 * messages, resets and the start all go through Apply, which writes the stored value first and
 * then calls the driver. Linked objects are told separately, by the message handlers, so a direct
 * call to Reset, LoadDefaults or SetSource changes the point without notifying them.
 */
#include "KRX/StageBox/Core/Mixers/SendSourceSelect.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/SendSourceSelectDriver.h"
#include "QZNet/Core/QZNetMethods.h"

cSendSourceSelect::cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver,
                                     cNonVolatileStorageManager& storage, bool inactive)
    : cAudioObject(name, 1, false), mDriver(driver), mInactive(inactive), mRecallFilter(false)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mSourcePoint = storage.Allocate<eInputChannelSourcePoint>();
    mTailGuard = storage.Allocate<UWORD>();
    // With wrong guards the stored point is not used: the default is stored first and the guards
    // are written after it, so that the next start finds a valid value.
    if (storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kSendSourceSelect)) {
        // Storing the value over itself changes nothing; the call is made to send the kept point
        // to the driver, whose own constructor is still running when it creates this object.
        Apply(*mSourcePoint);
    } else {
        Apply(eInputSourcePostDelay);
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kSendSourceSelect);
    }
    mRecallFilter = false;
}

cSendSourceSelect::~cSendSourceSelect()
{
    Unregister();
}

void cSendSourceSelect::Apply(eInputChannelSourcePoint point)
{
    *mSourcePoint = point;
    if (!mInactive && mDriver)
        mDriver->SetSource(point);
}

void cSendSourceSelect::Reset()
{
    // Reset also lifts the recall filter, which LoadDefaults leaves as it is.
    mRecallFilter = false;
    Apply(eInputSourcePostDelay);
}

void cSendSourceSelect::LoadDefaults()
{
    Apply(eInputSourcePostDelay);
}

void cSendSourceSelect::SetSource(eInputChannelSourcePoint point)
{
    Apply(point);
}

void cSendSourceSelect::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SOURCE_POINT:
        if (!message.RequireLength(1, mObjectName))
            return;
        // Stored as received: the driver refuses what it cannot map.
        Apply(eInputChannelSourcePoint(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        break;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The filter holds back this recall only; M_ALL_SET_CURRENT_STORE above is carried out
        // whatever the filter says.
        if (!mRecallFilter)
            SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformObjectsOfNewSettings();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod == M_SOURCE_POINT)
        ReplyUBYTE(connectionId, handle, destinationMethod, UBYTE(*mSourcePoint));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cSendSourceSelect::GetStatus(const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mSystemMessage.SetDataBufferUBYTE(UBYTE(*mSourcePoint), 1);
    ReplyWithSystemMessage(request);
}

void cSendSourceSelect::SetStatus(const cQZNetMessage& message)
{
    // One byte is enough to read the version, so a message of another version is reported as such
    // before its length is judged against this layout.
    if (!message.RequireLength(1, mObjectName))
        return;
    if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
        QZ_ERROR("SetStatus - version mismatch");
        return;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return;
    const eInputChannelSourcePoint point = eInputChannelSourcePoint(message.GetDataBufferUBYTE(1));
    // An unchanged point causes no driver call and sends no notice.
    if (point == *mSourcePoint)
        return;
    Apply(point);
    InformObjectsOfNewSettings();
}

void cSendSourceSelect::InformObjectsOfNewSettings()
{
    InformParameterUBYTE(M_SOURCE_POINT, UBYTE(*mSourcePoint));
}
