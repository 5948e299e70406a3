/*
 * Builds one of two list box drivers under the poll lock and passes links, posted values and net
 * object queries to whichever exists. The driver lives until the list box announces its deletion
 * or the wrapper is destroyed, whichever comes first. From then on both pointers are null and the
 * calls do nothing.
 */
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxDrivers.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget* listbox, const char* name,
                                                           cExternalControllerManagerBase* manager,
                                                           eListboxType type)
    : QObject(listbox), mSwitchDriver(nullptr), mCCDeltaDriver(nullptr), mListboxType(type)
{
    {
        cSyscallPollLocker lock;
        switch (type) {
        case SWITCH_DRIVER:
            mSwitchDriver = new cListboxSwitchDriverQObject(listbox, name, manager);
            // Owned by this wrapper alone, deleted under the lock.
            mSwitchDriver->setParent(nullptr);
            break;
        case CC_DELTA_DRIVER:
            mCCDeltaDriver = new cListboxCCDeltaDriverQObject(listbox, name, manager);
            // The driver's constructor made the list box its parent; left so, Qt's child cleanup
            // could delete it outside the lock and leave this pointer dangling.
            mCCDeltaDriver->setParent(nullptr);
            break;
        default:
            QZ_ERROR("Unknown list box driver type %d for %s", int(type), name ? name : "NULL");
            break;
        }
    }
    // Direct, so that the driver is gone before the signal returns; its destructor still hands the
    // list box to the manager.
    connect(listbox, &cUserControl::AboutToBeDeleted, this, &cListboxControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    DeleteDriver();
}

void cListboxControlDriverWrapper::DeleteDriver()
{
    // A second call, as from the destructor after the signal, ends here without taking the lock.
    if (!mSwitchDriver && !mCCDeltaDriver)
        return;
    cSyscallPollLocker lock;
    delete mSwitchDriver;
    mSwitchDriver = nullptr;
    delete mCCDeltaDriver;
    mCCDeltaDriver = nullptr;
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DeleteDriver();
}

void cListboxControlDriverWrapper::Link(const char* path, UWORD parameter, UBYTE remove)
{
    if (mSwitchDriver)
        mSwitchDriver->Link(path, parameter, remove, 1);
    else if (mCCDeltaDriver)
        mCCDeltaDriver->Link(path, parameter, remove, true);
}

void cListboxControlDriverWrapper::PostValue(int value)
{
    // A switch takes an index of 0 to 255, a controller a position of 0 to 65535; the casts keep
    // just the low bits.
    if (mSwitchDriver)
        mSwitchDriver->WriteSwitch(UBYTE(value));
    else if (mCCDeltaDriver)
        mCCDeltaDriver->PostContinuousControllerValue(UWORD(value));
}

cNetObject* cListboxControlDriverWrapper::GetAudioObject() const
{
    if (mSwitchDriver)
        return mSwitchDriver->GetAudioObject();
    return mCCDeltaDriver ? mCCDeltaDriver->GetAudioObject() : nullptr;
}
