import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The main meters (left, right, mono) with their scale, the PAFL LED and the
// PAFL clear key, which sends one press when released inside it.
Rectangle {
    id: paflPanel
    implicitWidth: 100
    implicitHeight: 513
    property real parentWidthScalingFactor: 1
    readonly property real wFactor: width / implicitWidth
    readonly property real hFactor: height / implicitHeight
    readonly property real buttonWidth: Math.min(width * 2 / 3, (height * 3 / 38) * 90 / 50)
    readonly property real buttonHeight: buttonWidth * 50 / 90
    readonly property real labelSize: Math.max(1, 20 / 90 * buttonWidth)
    readonly property real ledSize: 10 * wFactor
    readonly property color meterBackground: Qt.rgba(0.05, 0.2, 0.05, 1)

    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    border.width: 1
    border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    radius: 8 * parentWidthScalingFactor

    Repeater {
        model: [
            { x: 11, label: "L", name: QmlAssignmentsUtility.qmlControlSurfaceMainLeftMeterName() },
            { x: 43, label: "R", name: QmlAssignmentsUtility.qmlControlSurfaceMainRightMeterName() },
            { x: 75, label: "M", name: QmlAssignmentsUtility.qmlControlSurfaceMainMonoMeterName() }
        ]
        delegate: Item {
            id: meterColumn
            x: modelData.x * paflPanel.wFactor
            y: 38 * paflPanel.hFactor
            width: 16 * paflPanel.wFactor
            height: 371 * paflPanel.hFactor
            FactoryMeter {
                objectName: "mainMeter" + modelData.label
                anchors.fill: parent
                backgroundColour: paflPanel.meterBackground
                backgroundPeakColour: paflPanel.meterBackground
                driver: QtSignalSlotMeterDriver { netObjectName: modelData.name }
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                y: -16 * paflPanel.hFactor
                text: modelData.label
                color: "white"
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * paflPanel.hFactor)
            }
            Repeater {
                model: [["12", 14], ["6", 50], ["3", 85], ["0", 122], ["3", 155], ["6", 190], ["9", 224],
                        ["12", 260], ["16", 295], ["20", 329], ["40", 359]]
                delegate: Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: modelData[1] * paflPanel.hFactor - height / 2
                    text: modelData[0]
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 9 * paflPanel.hFactor)
                }
            }
        }
    }

    Rectangle {
        x: 0.1 * paflPanel.width
        y: 423 * paflPanel.hFactor
        width: 0.8 * paflPanel.width
        height: 1
        color: Qt.rgba(179 / 255, 189 / 255, 189 / 255, 1)
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 434 * paflPanel.hFactor
        text: "PAFL"
        color: "white"
        font.family: "Arial"
        font.pixelSize: paflPanel.labelSize
    }
    Led {
        id: paflLed
        objectName: "paflLed"
        x: 75 * paflPanel.wFactor
        y: 439 * paflPanel.hFactor
        width: paflPanel.ledSize
        netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLLedName()
        ledColor: "red"
        style: Rectangle {
            color: paflLed.on ? Qt.rgba(1, 87 / 255, 38 / 255, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
        }
    }
    FactoryButton2 {
        id: clearButton
        objectName: "clearButton"
        x: (paflPanel.width - width) / 2
        y: 459 * paflPanel.hFactor
        width: paflPanel.buttonWidth
        height: paflPanel.buttonHeight
        styleText: "BUTTON_EDITOR_WHITE_OVAL_BUTTON"
        buttonName: "Clear"
        textComponent.font.family: "Arial"
        textComponent.font.pixelSize: paflPanel.labelSize
        latching: false
        nonLatchingActivateOnRelease: true
        driver: QtSignalSlotSwitchNonPollingDriver { objectName: "driver"; netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLClearSwitchName() }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceMainLeftMeterLink();
        QmlAssignmentsUtility.createControlSurfaceMainRightMeterLink();
        QmlAssignmentsUtility.createControlSurfaceMainMonoMeterLink();
        QmlAssignmentsUtility.createControlSurfacePAFLClearSwitchLink();
        QmlAssignmentsUtility.createControlSurfacePAFLLedLink();
    }
}
