/*
 * Makes two C++ items creatable from QML under one module version.
 */
#include "QtGUIComponents/qml/QZItemsRegistration.h"

#include "QtGUIComponents/qml/QuickPinchZoom.h"
#include "QtGUIComponents/qml/QuickPopupMessage.h"

#include <QQmlEngine>

void RegisterQZItemsQmlTypes()
{
    // The static's initialiser runs the lambda at the first call only.
    static const bool sRegistered = [] {
        qmlRegisterType<cQuickPopupMessage>("QZItems", 1, 0, "PopupBase");
        qmlRegisterType<cQuickPinchZoom>("QZItems", 1, 0, "PinchZoom");
        return true;
    }();
    (void)sRegistered;
}
