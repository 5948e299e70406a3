#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"

#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent), mHistory(new circular_buffer<short>(historyLength)), mHistoryLength(historyLength)
{
    connect(this, &cHistogramDriverQObject::NewNetworkValue, this, &cHistogramDriverQObject::NetworkValueRecieved,
            Qt::QueuedConnection);
    cSyscallPollLocker lock;
    mDriver = new cMeterWidgetDisplayDriver(this, name, PLUS_INFINITY, MINUS_INFINITY, false, 0);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    {
        cSyscallPollLocker lock;
        delete mDriver;
        mDriver = nullptr;
    }
    delete mHistory;
}

void cHistogramDriverQObject::LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove)
{
    if (mDriver && mDriver->GetNetObject())
        CreateAssignmentsUtility(path, parameter, mDriver->GetNetObject()->GetObjectName(), M_METER_VALUE, false,
                                 remove, 0);
}

void cHistogramDriverQObject::LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove)
{
    if (mDriver && mDriver->GetNetObject())
        CreateAssignmentsUtility(path, parameter, mDriver->GetNetObject()->GetObjectName(),
                                 M_METER_DISPLAY_STATE_TOGGLE, false, remove, 0xFF);
}

void cHistogramDriverQObject::NewMeterValueLog(GAIN level, GAIN)
{
    emit NewNetworkValue(level);
}

void cHistogramDriverQObject::NetworkValueRecieved(GAIN value)
{
    mHistory->PushBack(value);
    emit CacheUpdated(value);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool state)
{
    if (state == mDisplayState)
        return;
    mDisplayState = state;
    emit EnabledChanged(state);
}

void cHistogramDriverQObject::SetName(const char* name)
{
    setObjectName(QString::fromUtf8(name ? name : ""));
}

void cHistogramDriverQObject::Reset()
{
    for (UWORD i = 0; i < mHistoryLength; ++i)
        mHistory->PushBack(MINUS_INFINITY);
}
