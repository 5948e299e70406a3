#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

cExternalControllerManagerBase::cExternalControllerManagerBase()
    : QWidget(nullptr), mConnectedWidget(nullptr), mNetObjectName(nullptr), mValueParameter(0), mRangeParameter(0),
      mExternalParameter(0)
{
}

cExternalControllerManagerBase::~cExternalControllerManagerBase() = default;

void cExternalControllerManagerBase::ConnectWidget(QObject* widget, const char* name, UWORD valueParameter,
                                                   UWORD rangeParameter, eControlType type)
{
    if (mConnectedWidget)
        DetachCurrent();

    mConnectedWidget = widget;
    mNetObjectName = name;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;

    connect(this, SIGNAL(ConnectedToExternalControlSignal()), widget, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), widget, SLOT(DisconnectedFromExternalControl()));
    connect(widget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);

    const char* external = GetExternalControlNetObjectName();
    if (rangeParameter != 0)
        CreateAssignmentsUtility(name, rangeParameter, external, kExternalRangeParameter, false, 0, 1);

    UBYTE sync = 0;
    switch (type) {
    case CONTINUOUS_CONTROL:
        mExternalParameter = kExternalValueParameter;
        sync = 1;
        break;
    case DELTA_CONTROL:
        mExternalParameter = kExternalDeltaParameter;
        break;
    default:
        mExternalParameter = 0;
        QZ_ERROR("Unhandled eControlType");
        break;
    }
    CreateAssignmentsUtility(name, valueParameter, external, mExternalParameter, true, 0, sync);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DetachCurrent()
{
    const char* external = GetExternalControlNetObjectName();
    if (mRangeParameter != 0)
        CreateAssignmentsUtility(mNetObjectName, mRangeParameter, external, kExternalRangeParameter, false, 1, 0);
    CreateAssignmentsUtility(mNetObjectName, mValueParameter, external, mExternalParameter, true, 1, 0);
    emit DisconnectedFromExternalControlSignal();
    disconnect(this, SIGNAL(ConnectedToExternalControlSignal()), mConnectedWidget, nullptr);
    disconnect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mConnectedWidget, nullptr);
    disconnect(mConnectedWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* widget)
{
    if (!mConnectedWidget || widget != mConnectedWidget) {
        QZ_ERROR("Attempt to disconnect widget which is not currently connected");
        return;
    }
    DetachCurrent();
    SetNULL();
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject* widget)
{
    if (mConnectedWidget && widget == mConnectedWidget)
        DisconnectWidget(widget);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mConnectedWidget)
        DisconnectWidget(mConnectedWidget);
}

void cExternalControllerManagerBase::WidgetDriverDeleted(QWidget* widget)
{
    if (mConnectedWidget && widget == mConnectedWidget) {
        disconnect(this, nullptr, mConnectedWidget, nullptr);
        disconnect(mConnectedWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
        SetNULL();
    }
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* widget)
{
    if (mConnectedWidget && widget == mConnectedWidget)
        SetNULL();
}

void cExternalControllerManagerBase::SetNULL()
{
    mConnectedWidget = nullptr;
    mNetObjectName = nullptr;
    mValueParameter = 0;
    mRangeParameter = 0;
    mExternalParameter = 0;
}
