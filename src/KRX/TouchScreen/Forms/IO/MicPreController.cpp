/*
 * Passes pad, phantom power and gain between QML and the drivers linked to a socket's preamp
 * parameters. MakeLinks both makes and removes the links, working on mSocket, while mLinked
 * records whether there are any to remove. Changes reported by the two switch drivers are
 * forwarded as the property signals QML listens to.
 */
#include "KRX/TouchScreen/Forms/IO/MicPreController.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

cMicPreController::cMicPreController(QObject* parent)
    : QObject(parent),
      mPadDriver(new cQtSignalSlotSwitchDriver(kPadName, 50, this)),
      mPhantomPowerDriver(new cQtSignalSlotSwitchDriver(kPhantomPowerName, 50, this)),
      mGainBackend(new cQMLContinuousControllerBackend(kGainName, kLowestGain, kHighestGain, false,
                                                       cUIManagerHolder::Instance()->GetExternalControllerManager()))
{
    // Ties the backend's lifetime to the controller's.
    mGainBackend->setParent(this);
    connect(mPadDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMicPreController::padChanged);
    connect(mPhantomPowerDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMicPreController::phantomPowerChanged);
}

cMicPreController::~cMicPreController() = default;

bool cMicPreController::pad() const { return mPadDriver->GetValue(); }
bool cMicPreController::phantomPower() const { return mPhantomPowerDriver->GetValue(); }
QObject* cMicPreController::gainBackend() const { return mGainBackend; }

// Makes the three links with `remove` 0 and takes them away with 255. mSocket must not be null.
void cMicPreController::MakeLinks(unsigned char remove)
{
    const char* preamp = mSocket->GetPreampName();
    mPadDriver->Link(preamp, kPadParameter, remove, 1);
    mPhantomPowerDriver->Link(preamp, kPhantomPowerParameter, remove, 1);
    mGainBackend->Link(preamp, kGainParameter, remove, true);
}

void cMicPreController::link(cSocket* socket)
{
    if (mLinked) {
        // Has to run before mSocket changes, as the preamp name to unlink is read from the old
        // socket.
        MakeLinks(255);
        mLinked = false;
    }
    mSocket = socket;
    if (!socket)
        return;
    MakeLinks(0);
    mLinked = true;
}

void cMicPreController::unlink()
{
    if (!mLinked)
        return;
    MakeLinks(255);
    // mSocket is kept, so GetSocket() still gives the last socket.
    mLinked = false;
}

void cMicPreController::setPad(bool pad)
{
    // Writing the value already held stops here, so a control bound both ways does not echo its
    // own change.
    if (pad == mPadDriver->GetValue())
        return;
    mPadDriver->setValue(pad);
    emit padChanged(pad);
}

void cMicPreController::setPhantomPower(bool on)
{
    if (on == mPhantomPowerDriver->GetValue())
        return;
    mPhantomPowerDriver->setValue(on);
    emit phantomPowerChanged(on);
}
