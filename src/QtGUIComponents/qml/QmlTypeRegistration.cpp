/*
 * Makes the driver classes usable from QML in a single pass: it loads the library's QML resources,
 * names value types and list models to Qt's meta-type system, then registers the drivers as
 * creatable types of one module. It has to run before any QML that imports that module is loaded.
 */
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/qml/PEQQmlRegistration.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QList>
#include <QQmlEngine>

// Outside any namespace, as the resource system requires.
void InitQtGUIComponentsQmlResources() { Q_INIT_RESOURCE(QtGUIComponentsQml); }

void RegisterQtGUIComponentsQmlTypes()
{
    // A function-local static is initialised once, even when first calls overlap, so later calls
    // skip the whole pass.
    static const bool sDone = [] {
        InitQtGUIComponentsQmlResources();
        // The text must match the spelling used in signal and slot signatures, since queued calls
        // look argument types up by name.
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<GAIN>("GAIN");
        qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
        // The full template spelling lets properties and arguments declared with these pointer
        // types be resolved by name.
        qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(
            "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
        qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*>(
            "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*");

        qmlRegisterType<cQtSignalSlotSwitchDriver>("QZDrivers", 1, 0, "QtSignalSlotSwitchDriver");
        qmlRegisterType<cQtSignalSlotSwitchNonPollingDriver>("QZDrivers", 1, 0, "QtSignalSlotSwitchNonPollingDriver");
        qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("QZDrivers", 1, 0,
                                                                 "QtSignalSlotContinuousControllerDriver");
        qmlRegisterType<cQtSignalSlotMeterDriver>("QZDrivers", 1, 0, "QtSignalSlotMeterDriver");
        qmlRegisterType<cQtSignalSlotStringDriver>("QZDrivers", 1, 0, "QtSignalSlotStringDriver");
        qmlRegisterType<cQZCCFormat>("QZDrivers", 1, 0, "QZCCFormat");
        RegisterPEQQmlTypes();
        return true;
    }();
    (void)sDone;
}
