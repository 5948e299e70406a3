/*
 * Carries brightness words from the network to a driver: the driver's constructor creates the net
 * object and gives it a pointer back to itself, through which two-byte values on the brightness
 * parameter reach the virtual SetBrightnessValue.
 */
#include "KRX/KRXCommon/IPController/IPCtlrBrightnessDriverBase.h"

#include "Common/Qt/DebugTrace.h"

cIPCtlrBrightnessDriverBase::cIPCtlrBrightnessDriverBase(const char* name, bool createNetObject)
{
    // The net object only stores the pointer here. The driver is still being constructed, so its
    // pure virtual function must not be called yet.
    if (name && createNetObject)
        mAudioObject = new cIPCtlrBrightnessNetObject(name, 1, this);
}

cIPCtlrBrightnessDriverBase::~cIPCtlrBrightnessDriverBase() = default;

cIPCtlrBrightnessNetObject::cIPCtlrBrightnessNetObject(const char* name, UWORD numberOfParameters,
                                                       cIPCtlrBrightnessDriverBase* driver)
    : cNetObject(name, numberOfParameters, false, false), mDriver(driver)
{
}

cIPCtlrBrightnessNetObject::~cIPCtlrBrightnessNetObject()
{
    Unregister();
}

void cIPCtlrBrightnessNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kBrightnessParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(2, mObjectName))
        SetBrightnessValue(message.GetDataBufferUWORD(0));
}

void cIPCtlrBrightnessNetObject::SetBrightnessValue(UWORD value)
{
    if (mDriver)
        mDriver->SetBrightnessValue(value);
    else
        QZ_ERROR("\"%s\" has no driver", mObjectName);
}
