#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"

#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"

cQMLContinuousControllerBackend::cQMLContinuousControllerBackend(const char* name, UWORD minimum, UWORD maximum,
                                                                 bool levelType,
                                                                 cExternalControllerManagerBase* manager)
    : cQMLUserControl(manager, nullptr),
      mDriver(new cQtSignalSlotContinuousControllerDriver(
          name, minimum, maximum, levelType, cQtSignalSlotContinuousControllerDriver::kDefaultReadSignalDivider))
{
    connect(mDriver, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
            &cQMLContinuousControllerBackend::ValueChanged);
    connect(mDriver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, this,
            &cQMLContinuousControllerBackend::ValuePropertyChanged);
}

cQMLContinuousControllerBackend::~cQMLContinuousControllerBackend() { DestroyDriver(); }

double cQMLContinuousControllerBackend::Value() const { return mDriver ? mDriver->GetValue() : 0.0; }

int cQMLContinuousControllerBackend::NetworkValue() const { return mDriver ? mDriver->GetNetworkValue() : 0; }

double cQMLContinuousControllerBackend::zeroValue() const
{
    return mDriver ? mDriver->GetFloatForUWORD(kZeroCode) : 0.0;
}

void cQMLContinuousControllerBackend::Link(const char* objectName, UWORD parameter, UBYTE remove, bool twoWay)
{
    if (mDriver)
        mDriver->Link(objectName, parameter, remove, twoWay);
}

void cQMLContinuousControllerBackend::ReverseLink(const char* objectName, UWORD parameter, UBYTE remove,
                                                  bool twoWay)
{
    if (mDriver)
        mDriver->ReverseLink(objectName, parameter, remove, twoWay);
}

void cQMLContinuousControllerBackend::DestroyDriver()
{
    delete mDriver;
    mDriver = nullptr;
}

void cQMLContinuousControllerBackend::requestToggleExternalControl()
{
    if (mDriver)
        RequestToggleExternalControl(mDriver->GetObjectName(), 0x1000, 0x1002,
                                     cExternalControllerManagerBase::CONTINUOUS_CONTROL);
}

void cQMLContinuousControllerBackend::setValue(double value)
{
    if (mDriver)
        mDriver->SetValue(float(value));
}

void cQMLContinuousControllerBackend::SetNetworkValue(int value)
{
    if (mDriver)
        mDriver->SetNetworkValue(value);
}
