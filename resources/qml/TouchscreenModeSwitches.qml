import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import "qrc:/qml/controls"

// The column of touch-screen mode keys: each presses the surface's mode key
// and lights from the mode's LED. Ten keys with nine gaps of a third of a key
// fill at most the target rectangle.
Item {
    id: modeSwitches
    implicitWidth: 150
    implicitHeight: 1000
    property real targetWidth: implicitWidth
    property real targetHeight: implicitHeight
    property real parentWidthScalingFactor: 1
    readonly property int buttonCount: 10
    readonly property real heightToWidth: 50 / 90
    readonly property real gapRatio: 3

    function heightForWidth(w) {
        var b = w * heightToWidth;
        return b * buttonCount + b / gapRatio * (buttonCount - 1);
    }
    function widthForHeight(h) {
        var section = h / (buttonCount * gapRatio + (buttonCount - 1));
        return gapRatio * section / heightToWidth;
    }

    width: heightForWidth(targetWidth) > targetHeight ? widthForHeight(targetHeight) : targetWidth
    height: heightForWidth(width)
    readonly property real buttonHeight: width * heightToWidth

    Rectangle {
        x: -0.1 * modeSwitches.width
        y: -0.1 * modeSwitches.buttonHeight
        width: 1.2 * modeSwitches.width
        height: modeSwitches.height + 0.2 * modeSwitches.buttonHeight
        radius: 4 * modeSwitches.parentWidthScalingFactor
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
        // Touches between the keys stop here.
        MultiPointTouchArea { anchors.fill: parent; mouseEnabled: true }
    }

    Grid {
        columns: 1
        spacing: modeSwitches.buttonHeight / modeSwitches.gapRatio
        Repeater {
            model: [
                ["Meters", QmlAssignmentsUtility.qmlControlSurfaceMetersLEDName(), QmlAssignmentsUtility.qmlControlSurfaceMetersSwitchName()],
                ["FX", QmlAssignmentsUtility.qmlControlSurfaceFXLEDName(), QmlAssignmentsUtility.qmlControlSurfaceFXSwitchName()],
                ["I/O", QmlAssignmentsUtility.qmlControlSurfaceIOLEDName(), QmlAssignmentsUtility.qmlControlSurfaceIOSwitchName()],
                ["Scenes", QmlAssignmentsUtility.qmlControlSurfaceScenesLEDName(), QmlAssignmentsUtility.qmlControlSurfaceScenesSwitchName()],
                ["Ganging", QmlAssignmentsUtility.qmlControlSurfaceGangingLEDName(), QmlAssignmentsUtility.qmlControlSurfaceGangingSwitchName()],
                ["Mixrack", QmlAssignmentsUtility.qmlControlSurfaceSetupMixrackLEDName(), QmlAssignmentsUtility.qmlControlSurfaceSetupMixrackSwitchName()],
                ["Surface", QmlAssignmentsUtility.qmlControlSurfaceSetupSurfaceLEDName(), QmlAssignmentsUtility.qmlControlSurfaceSetupSurfaceSwitchName()],
                ["Utility", QmlAssignmentsUtility.qmlControlSurfaceSetupUtilityLEDName(), QmlAssignmentsUtility.qmlControlSurfaceSetupUtilitySwitchName()],
                ["Routing", QmlAssignmentsUtility.qmlControlSurfaceRoutingLEDName(), QmlAssignmentsUtility.qmlControlSurfaceRoutingSwitchName()],
                ["Processing", QmlAssignmentsUtility.qmlControlSurfaceProcessingLEDName(), QmlAssignmentsUtility.qmlControlSurfaceProcessingSwitchName()]
            ]
            delegate: LEDButton {
                objectName: "mode" + modelData[0]
                width: modeSwitches.width
                height: modeSwitches.buttonHeight
                latching: false
                styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
                buttonName: modelData[0]
                ledNetObjectName: modelData[1]
                switchNetObjectName: modelData[2]
                textComponent.font.family: "Arial"
                textComponent.font.pixelSize: Math.max(1, modeSwitches.width * 18 / 90)
            }
        }
    }

    Component.onCompleted: {
        var u = QmlAssignmentsUtility;
        u.createControlSurfaceMetersSwitchLink(); u.createControlSurfaceMetersLEDLink();
        u.createControlSurfaceFXSwitchLink(); u.createControlSurfaceFXLEDLink();
        u.createControlSurfaceIOSwitchLink(); u.createControlSurfaceIOLEDLink();
        u.createControlSurfaceScenesSwitchLink(); u.createControlSurfaceScenesLEDLink();
        u.createControlSurfaceGangingSwitchLink(); u.createControlSurfaceGangingLEDLink();
        u.createControlSurfaceSetupMixrackSwitchLink(); u.createControlSurfaceSetupMixrackLEDLink();
        u.createControlSurfaceSetupSurfaceSwitchLink(); u.createControlSurfaceSetupSurfaceLEDLink();
        u.createControlSurfaceSetupUtilitySwitchLink(); u.createControlSurfaceSetupUtilityLEDLink();
        u.createControlSurfaceRoutingSwitchLink(); u.createControlSurfaceRoutingLEDLink();
        u.createControlSurfaceProcessingSwitchLink(); u.createControlSurfaceProcessingLEDLink();
    }
}
