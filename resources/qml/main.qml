import QtQuick 2.15

// The editor's main window: filled in as the window's pages arrive.
Item {
    id: mainApplicationWindow
    objectName: "mainApplicationWindow"
    property bool connectedStateFlag: false
    property real mainApplicationWindowWidthRatio: width > 0 ? width / 1920 : 1
    property real mainApplicationWindowHeightRatio: height > 0 ? height / 1200 : 1

    // The application object is set by the program; a view without it (a test
    // loading the file alone) binds nothing.
    readonly property var applicationObject: typeof _application !== "undefined" ? _application : null
    Binding { target: mainApplicationWindow.applicationObject; when: mainApplicationWindow.applicationObject !== null; property: "widthScalingFactor"; value: mainApplicationWindow.mainApplicationWindowWidthRatio }
    Binding { target: mainApplicationWindow.applicationObject; when: mainApplicationWindow.applicationObject !== null; property: "heightScalingFactor"; value: mainApplicationWindow.mainApplicationWindowHeightRatio }
}
