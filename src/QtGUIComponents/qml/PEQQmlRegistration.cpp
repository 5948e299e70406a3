/*
 * Makes the EQ graph, its bands and the driver objects known to Qt in one pass: resources first,
 * then meta types, then the QML types of two modules. Types that QML may not create are registered
 * too, so that it can still use their properties.
 */
#include "QtGUIComponents/qml/PEQQmlRegistration.h"

#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/qml/HPFQmlBand.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBand.h"
#include "QtGUIComponents/qml/PEQScaleText.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QtQml>

void RegisterPEQQmlTypes()
{
    // The control library is in a static library: its resources are
    // registered by hand.
    InitQtGUIComponentsQmlResources();
    // Queued connections look an argument's type up by name, so these strings match the spelling
    // in signatures such as SetGain(UWORD).
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<cPEQDriverInterface*>("cPEQDriverInterfacePtr");
    qRegisterMetaType<cPEQNetObject*>("cPEQNetObjectPtr");

    qmlRegisterType<cPEQQmlDriverWrapper>("QZDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("QZDrivers", 1, 0, "PEQDriverInterface",
                                                    "Cannot instantiate this abstract interface");
    qmlRegisterUncreatableType<cPEQNetObject>("QZDrivers", 1, 0, "PEQNetObject",
                                              "Cannot instantiate this driver - use the wrapper");

    // It has no default constructor, which qmlRegisterType would need.
    qmlRegisterUncreatableType<cPEQScaleText>("QZQml", 1, 0, "PEQScaleText",
                                              "This type should not be used directly in qml");
    // Abstract, since three of its methods are pure virtual; PEQQmlBand below inherits its
    // properties.
    qmlRegisterUncreatableType<cPEQQmlBandBase>("QZQml", 1, 0, "PEQQmlBandBase", "Cannot instantiate base class");
    qmlRegisterType<cPEQQmlBackEnd>("QZQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("QZQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("QZQml", 1, 0, "HPFQmlBand");
}
