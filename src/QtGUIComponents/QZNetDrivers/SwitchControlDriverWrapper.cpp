/*
 * Owns the driver that ties a switch to the network and passes its Pressed signal on. The driver
 * is either built here or adopted from a derived wrapper, and both ways connect the same signals.
 * It is deleted under the poll lock when the switch announces its end, when another is adopted, or
 * with the wrapper. Without a driver, Link reports an error and GetAudioObject returns null.
 */
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget* widget, const char* name)
    : QObject(widget)
{
    Bind(widget, name);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject* object, const char* name)
    : QObject(object)
{
    Bind(object, name);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(QObject* parent) : QObject(parent) {}

// One body for both kinds of switch, as the signal is connected through the class of the control.
// With a null control the driver is still built and keeps the state itself.
template <typename Switch>
void cSwitchControlDriverWrapper::Bind(Switch* control, const char* name)
{
    {
        cSyscallPollLocker lock;
        mDriver = new cSwitchWidgetDriver(static_cast<cSwitchControl*>(control), name);
    }
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
    // Direct, because the driver's destructor stops a tick marker that was started on the control,
    // which must still exist then.
    if (control)
        connect(control, &Switch::AboutToBeDeleted, this, &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted,
                Qt::DirectConnection);
}

void cSwitchControlDriverWrapper::AdoptDriver(cSwitchControlWidget* widget, cSwitchWidgetDriver* driver)
{
    // The wrapper takes ownership, so the driver it already holds goes first; the new one must be
    // a different object.
    DeleteDriver();
    mDriver = driver;
    if (!mDriver)
        return;
    connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
    if (widget)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    DeleteDriver();
}

void cSwitchControlDriverWrapper::DeleteDriver()
{
    // Also reached from the destructor after the switch's signal has already cleared the pointer.
    if (!mDriver)
        return;
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    DeleteDriver();
    // The switch announces twice; only the first counts.
    if (QObject* control = sender())
        disconnect(control, nullptr, this, SLOT(SwitchControlAboutToBeDeleted()));
}

void cSwitchControlDriverWrapper::Link(const char* path, UWORD parameter, UBYTE remove, UBYTE sync)
{
    if (!mDriver) {
        QZ_ERROR("No switch driver to link to %s", path ? path : "NULL");
        return;
    }
    mDriver->Link(path, parameter, remove, sync);
}

// The net object goes with the driver, so a caller must not keep this pointer past the switch's
// end.
cNetObject* cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver ? mDriver->GetAudioObject() : nullptr;
}
