#include "QtGUIComponents/QZNetDrivers/InfiniteDeltaDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver)
    : cNetObject(name, 1, false, false), mDriver(driver)
{
}

cInfiniteDeltaNetObject::~cInfiniteDeltaNetObject()
{
    Unregister();
}

void cInfiniteDeltaNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kDeltaParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(2, mObjectName))
        return;
    if (mDriver)
        mDriver->WriteDelta(message.GetDataBufferSWORD(0));
}

cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char* name)
{
    cSyscallPollLocker lock;
    mAudioObject = new cInfiniteDeltaNetObject(name, this);
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    DestroyNetObject();
}

void cInfiniteDeltaDriver::DestroyNetObject()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* widget, const char* name,
                                                         cExternalControllerManagerBase* manager)
    : QObject(widget), cInfiniteDeltaDriver(name), mWidget(widget), mManager(manager)
{
    if (!mWidget) {
        QZ_ERROR("Infinite delta driver %s has no widget", name ? name : "");
        return;
    }
    mWidget->SetMouseControlSuspended(false);
    mWidget->setObjectName(name);
    connect(mWidget, &cInfiniteRotaryWidget::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(mWidget, &cInfiniteRotaryWidget::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(mWidget, &cInfiniteRotaryWidget::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
    // Direct: the widget's destructor runs before Qt deletes its children.
    connect(mWidget, &cInfiniteRotaryWidget::AboutToBeDeleted, this,
            &cInfiniteDeltaDriverQObject::WidgetAboutToBeDeleted, Qt::DirectConnection);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    if (mManager && mWidget)
        mManager->WidgetDriverDeleted(mWidget);
    // While this driver is whole: a delta delivered now would call WriteDelta.
    DestroyNetObject();
}

void cInfiniteDeltaDriverQObject::WidgetAboutToBeDeleted()
{
    DestroyNetObject();
}

const char* cInfiniteDeltaDriverQObject::NetObjectName() const
{
    const cNetObject* object = GetNetObject();
    return object ? object->GetObjectName() : nullptr;
}

void cInfiniteDeltaDriverQObject::WriteDelta(short delta)
{
    if (mWidget)
        mWidget->ApplyDelta(delta);
}

void cInfiniteDeltaDriverQObject::Connect()
{
    const char* name = NetObjectName();
    if (!name)
        return;
    mManager->ConnectWidget(mWidget, name, cInfiniteDeltaNetObject::kDeltaParameter, 0,
                            cExternalControllerManagerBase::DELTA_CONTROL);
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    if (!mManager || !mWidget)
        return;
    if (mWidget->IsAttached())
        mManager->DisconnectWidget(mWidget);
    else
        Connect();
}

void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    if (mManager && mWidget && !mWidget->IsAttached())
        Connect();
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    if (mManager && mWidget && mWidget->IsAttached())
        mManager->DisconnectWidget(mWidget);
}
