#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"

cPEQQmlDriverWrapper::cPEQQmlDriverWrapper(QObject* parent, int numberOfBands, const char* netObjectName)
    : QObject(parent), mNumberOfBands(numberOfBands)
{
    if (netObjectName)
        setNetObjectName(QString::fromLocal8Bit(netObjectName));
}

cPEQQmlDriverWrapper::~cPEQQmlDriverWrapper()
{
    cPEQNetObject* netObject = mNetObject;
    mNetObject = nullptr;
    emit driverChanged();
    if (netObject) {
        cSyscallPollLocker lock;
        delete netObject;
    }
}

void cPEQQmlDriverWrapper::setNetObjectName(const QString& name)
{
    if (mNetObject) {
        QZ_ERROR("Cannot change net object name once set");
        return;
    }
    mNetObjectName = name;
    emit netObjectNameChanged();
    if (mNumberOfBands == 0)
        return;
    CreateNetObject();
}

void cPEQQmlDriverWrapper::setNumberOfBands(int numberOfBands)
{
    if (mNetObject) {
        QZ_ERROR("Cannot change number of bands once net object has been created");
        return;
    }
    mNumberOfBands = numberOfBands;
    if (mNetObjectName.isEmpty())
        return;
    CreateNetObject();
}

void cPEQQmlDriverWrapper::CreateNetObject()
{
    if (mNetObjectName.isEmpty() || mNumberOfBands == 0)
        return;
    {
        const QByteArray name = mNetObjectName.toLocal8Bit();
        cSyscallPollLocker lock;
        mNetObject = new cPEQNetObject(nullptr, name.constData(), mNumberOfBands);
    }
    emit driverChanged();
}
