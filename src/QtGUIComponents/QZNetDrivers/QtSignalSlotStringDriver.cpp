/*
 * Holds one text and exchanges it with an owned string net object. Texts from Qt and from the
 * object's signal both pass through SetValue, which stores, announces and then sends a changed
 * text.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"

#include "Common/Qt/LocalName.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"
#include "QtGUIComponents/QZNetDrivers/StringNetObject.h"

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(QObject* parent) : cQtSignalSlotStringDriver(nullptr, parent) {}

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char* name, QObject* parent)
    : QObject(parent), mNetObject(nullptr)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver()
{
    cSyscallPollLocker lock;
    // An unnamed driver holds a null pointer here, which delete accepts.
    delete mNetObject;
}

QString cQtSignalSlotStringDriver::GetNetObjectName() const
{
    return QString::fromLocal8Bit(QtSignalSlotDriverSupport::NameOf(mNetObject));
}

void cQtSignalSlotStringDriver::setNetObjectName(const QString& name)
{
    NameNetObject(LocalName(name).constData());
}

void cQtSignalSlotStringDriver::NameNetObject(const char* name)
{
    // The helper needs a reference to a base-class pointer, which the typed member cannot bind to;
    // the cast back holds because the lambda makes a cStringNetObject.
    cNetObject* object = mNetObject;
    if (!QtSignalSlotDriverSupport::CreateNetObjectOnce(
            object, name, [](const char* objectName) { return new cStringNetObject(objectName); }))
        return;
    mNetObject = static_cast<cStringNetObject*>(object);
    // Texts arrive on the dispatch thread: the driver takes them on its own.
    connect(mNetObject, &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValue);
}

void cQtSignalSlotStringDriver::SetValue(const QString& Value)
{
    // Ends the round when the object signals a text already held; otherwise it would be announced
    // and sent again.
    if (Value == mValue)
        return;
    mValue = Value;
    emit ValueChanged();
    if (mNetObject) {
        cSyscallPollLocker lock;
        mNetObject->SendStringMessage(Value);
    }
}
