/*
 * Passes one on/off value between a switch driver and the socket linked at the time. mLinked tells
 * whether mSocket is in use, so a repeated unlink() does nothing.
 */
#include "KRX/TouchScreen/Forms/IO/AESInSRCBypassController.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

cAESInSRCBypassController::cAESInSRCBypassController(QObject* parent)
    : QObject(parent), mSRCBypassDriver(new cQtSignalSlotSwitchDriver(kBypassName, 50, this))
{
    connect(mSRCBypassDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESInSRCBypassController::srcBypassChanged);
}

cAESInSRCBypassController::~cAESInSRCBypassController() = default;

bool cAESInSRCBypassController::srcBypass() const { return mSRCBypassDriver->GetValue(); }

void cAESInSRCBypassController::link(cSocket* socket)
{
    if (mLinked) {
        // Uses the old socket's name, so that socket must still exist and mSocket must not be
        // overwritten yet.
        mSRCBypassDriver->Link(mSocket->GetDigitalInputName(), kBypassParameter, 255, 1);
        mLinked = false;
    }
    mSocket = socket;
    // Linking null releases the old socket and takes no new one.
    if (!socket)
        return;
    mSRCBypassDriver->Link(socket->GetDigitalInputName(), kBypassParameter, 0, 1);
    mLinked = true;
}

void cAESInSRCBypassController::unlink()
{
    if (!mLinked)
        return;
    mSRCBypassDriver->Link(mSocket->GetDigitalInputName(), kBypassParameter, 255, 1);
    mLinked = false;
}

void cAESInSRCBypassController::setSrcBypass(bool bypass)
{
    // An unchanged value sends no signal, so a listener that sets the same value back does not
    // start a loop.
    if (bypass == mSRCBypassDriver->GetValue())
        return;
    mSRCBypassDriver->setValue(bypass);
    emit srcBypassChanged(bypass);
}
