import QtQuick 2.15

// The editor's main window: filled in as the window's pages arrive.
Item {
    id: mainApplicationWindow
    objectName: "mainApplicationWindow"
    property bool connectedStateFlag: false
    property real mainApplicationWindowWidthRatio: width > 0 ? width / 1920 : 1
    property real mainApplicationWindowHeightRatio: height > 0 ? height / 1200 : 1

    Binding { target: _application; property: "widthScalingFactor"; value: mainApplicationWindow.mainApplicationWindowWidthRatio }
    Binding { target: _application; property: "heightScalingFactor"; value: mainApplicationWindow.mainApplicationWindowHeightRatio }
}
