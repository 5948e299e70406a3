#pragma once
// Registers the meta-types and QML types of the widget library's QML side
// (modules "QZDrivers" 1.0, "QZQml" 1.0 and "QZItems" 1.0) and makes its QML resources
// ("qrc:/qml/...", "qrc:/Gains.js") available. The program entry and the tests
// call it before any QML is loaded; later calls do nothing.
void RegisterQtGUIComponentsQmlTypes();
// The widget library's QML bundle; safe to call more than once.
void InitQtGUIComponentsQmlResources();
