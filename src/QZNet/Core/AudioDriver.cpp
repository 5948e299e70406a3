#include "QZNet/Core/AudioDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/NetObject.h"

cAudioDriver::cAudioDriver() : mAudioObject(nullptr) {}

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject) {
        QZ_ERROR("ERROR - The audio object should have been destroyed by now");
        // Left registered, the object would call into this dead driver on its
        // next tick or message: take it off the network now.
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    cNetObject* object = mAudioObject;
    mAudioObject = nullptr;
    delete object;
}

void cAudioDriver::MarkChanged()
{
    if (mAudioObject)
        mAudioObject->MarkForTick();
}
