/*
 * Gives QML a choice from a list by passing index and value writes to an owned driver and reading
 * the state back from it, so only the texts are stored here. The driver's two change signals both
 * end in driverValueChanged, which announces the new state. Attaching to the external controller
 * goes through the base class.
 */
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"

cQMLListBoxBackend::cQMLListBoxBackend(const char* name, const QStringList& descriptions, const QList<UBYTE>& values,
                                       cExternalControllerManagerBase* manager, QObject* parent)
    : cQMLUserControl(manager, parent),
      mDriver(new cQtSignalSlotListBoxDriver(name, values, cQtSignalSlotListBoxDriver::kDefaultReadSignalDivider)),
      mDescriptions(descriptions)
{
    // Both driver signals lead to one slot without parameters, which reads the current state from
    // the driver instead of using a signal's argument.
    connect(mDriver, &cQtSignalSlotListBoxDriver::ValueChanged, this, &cQMLListBoxBackend::driverValueChanged);
    connect(mDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cQMLListBoxBackend::driverValueChanged);
}

// The base destructor emits AboutToBeDeleted after this body, so by then the driver is already
// gone.
cQMLListBoxBackend::~cQMLListBoxBackend() { delete mDriver; }

int cQMLListBoxBackend::currentIndex() const { return mDriver->GetCurrentIndex(); }

UBYTE cQMLListBoxBackend::value() const { return mDriver->GetValue(); }

QString cQMLListBoxBackend::currentDescription() const
{
    const int index = mDriver->GetCurrentIndex();
    // The texts are a list apart from the driver's values, and setDescriptions can change their
    // number. With 3 texts, an index of 3 or -1 is logged and gives an empty string.
    if (index < 0 || index >= mDescriptions.size()) {
        QZ_ERROR("List box index out of range");
        return QString();
    }
    return mDescriptions.at(index);
}

void cQMLListBoxBackend::driverValueChanged()
{
    emit currentIndexChanged(mDriver->GetCurrentIndex());
    emit currentDescriptionChanged(currentDescription());
    emit valueChanged(mDriver->GetValue());
}

void cQMLListBoxBackend::setCurrentIndex(int index) { mDriver->SetCurrentIndex(index); }

void cQMLListBoxBackend::setValue(UBYTE value) { mDriver->SetValue(value); }

void cQMLListBoxBackend::setDescriptions(const QStringList& descriptions)
{
    if (descriptions == mDescriptions)
        return;
    mDescriptions = descriptions;
    emit descriptionsChanged(mDescriptions);
}

void cQMLListBoxBackend::requestToggleExternalControl()
{
    RequestToggleExternalControl(mDriver->GetObjectName(), 0x1001, 0, cExternalControllerManagerBase::DELTA_CONTROL);
}

void cQMLListBoxBackend::requestDisconnectExternalControl()
{
    if (GetManager() && IsControlConnected())
        GetManager()->DisconnectThisWidget(this);
}

void cQMLListBoxBackend::Link(const char* objectName, UWORD parameter, UBYTE remove, UBYTE sync)
{
    mDriver->Link(objectName, parameter, remove, sync);
}
