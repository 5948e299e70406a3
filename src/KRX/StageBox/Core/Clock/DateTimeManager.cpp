#include "KRX/StageBox/Core/Clock/DateTimeManager.h"

#include "KRX/StageBox/Core/Clock/DateTimeUSBDriver.h"
#include "QZNet/Core/QZNetMethods.h"

cDateTimeManager::cDateTimeManager(const char* name, cUSBManager* manager)
    : cNetObject(name, 1, false, false), mDriver(new cDateTimeUSBDriver(manager))
{
}

cDateTimeManager::~cDateTimeManager()
{
    Unregister();
    delete mDriver;
}

void cDateTimeManager::StoreDateTime(ULONG secondsSince1970)
{
    mDriver->SetDateTime(secondsSince1970);
}

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    mInformMessage.SetLength(0);
    mInformMessage.mConnectionId = INVALID_CONNECTION;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = M_DATE_TIME_CHANGED;
    InformOtherObjects(mInformMessage);
}

void cDateTimeManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod == M_SET_DATE_TIME) {
        if (!message.RequireLength(4, mObjectName))
            return;
        StoreDateTime(message.GetDataBufferULONG(0));
        InformOtherObjectsOfDateTimeChange();
        return;
    }
    cNetObject::EntrypointMessage(message);
}
