import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The surface's copy, paste and reset keys.
BasePanel {
    id: cprPanel
    implicitWidth: 78
    implicitHeight: 196
    readonly property real wFactor: width / implicitWidth
    readonly property real hFactor: height / implicitHeight
    readonly property real buttonWidth: Math.min(width * 2 / 3, (height / 6) * 90 / 50)
    readonly property real buttonHeight: buttonWidth * 50 / 90
    readonly property real labelSize: Math.max(1, 20 / 90 * buttonWidth)

    panelTextAlias.text: "CPR"

    Repeater {
        model: [
            { label: "Copy", y: 35, style: "BUTTON_EDITOR_WHITE_OVAL_BUTTON", name: QmlAssignmentsUtility.qmlControlSurfaceCopySwitchName() },
            { label: "Paste", y: 87.5, style: "BUTTON_EDITOR_RED_OVAL_BUTTON", name: QmlAssignmentsUtility.qmlControlSurfacePasteSwitchName() },
            { label: "Reset", y: 140, style: "BUTTON_EDITOR_RED_OVAL_BUTTON", name: QmlAssignmentsUtility.qmlControlSurfaceResetSwitchName() }
        ]
        delegate: FactoryButton2 {
            objectName: modelData.label.toLowerCase() + "Button"
            x: (cprPanel.width - width) / 2
            y: modelData.y * cprPanel.hFactor
            width: cprPanel.buttonWidth
            height: cprPanel.buttonHeight
            styleText: modelData.style
            buttonName: modelData.label
            textComponent.font.family: "Arial"
            textComponent.font.pixelSize: cprPanel.labelSize
            driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: modelData.name }
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceCopySwitchLink();
        QmlAssignmentsUtility.createControlSurfacePasteSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceResetSwitchLink();
    }
}
