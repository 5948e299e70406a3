import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The keys beside the touch screen: libraries, setup, listen, view and help.
Item {
    id: specificPanel
    implicitWidth: 150
    implicitHeight: 500
    property real parentWidthScalingFactor: 1
    readonly property real buttonHeight: width * 50 / 90

    Rectangle {
        x: -0.1 * specificPanel.width
        y: -0.1 * specificPanel.buttonHeight
        width: 1.2 * specificPanel.width
        height: keyColumn.height + 0.2 * specificPanel.buttonHeight
        radius: 4 * specificPanel.parentWidthScalingFactor
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
        MultiPointTouchArea { anchors.fill: parent; mouseEnabled: true }
    }

    Column {
        id: keyColumn
        spacing: specificPanel.buttonHeight / 3
        Repeater {
            model: [
                ["Lib", QmlAssignmentsUtility.qmlControlSurfaceLibrariesSwitchName()],
                ["Setup", QmlAssignmentsUtility.qmlControlSurfaceSetupSwitchName()],
                ["Listen", QmlAssignmentsUtility.qmlControlSurfaceListenSwitchName()],
                ["View", QmlAssignmentsUtility.qmlControlSurfaceSettingsViewSwitchName()],
                ["Help", QmlAssignmentsUtility.qmlControlSurfaceSettingsHelpSwitchName()]
            ]
            delegate: FactoryButton2 {
                objectName: "key" + modelData[0]
                width: specificPanel.width
                height: specificPanel.buttonHeight
                styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
                buttonName: modelData[0]
                textComponent.font.family: "Arial"
                textComponent.font.pixelSize: Math.max(1, specificPanel.width * 18 / 90)
                driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: modelData[1] }
            }
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceLibrariesSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceSetupSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceListenSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceSettingsViewSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceSettingsHelpSwitchLink();
    }
}
