import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The talk keys: assign, the talk-active LED and the talk key, which latches
// or not as the surface's talkback setting says.
BasePanel {
    id: talkPanel
    implicitWidth: 78
    implicitHeight: 196
    readonly property real hFactor: height / implicitHeight
    readonly property real buttonWidth: Math.min(width * 2 / 3, (height / 6) * 90 / 50)
    readonly property real buttonHeight: buttonWidth * 50 / 90
    readonly property real labelSize: Math.max(1, 20 / 90 * buttonWidth)
    readonly property real ledSize: 20 / 90 * buttonWidth

    panelTextAlias.text: "Talk"

    // The mix rack's talk input follows the talk key's mode.
    readonly property bool talkLatching: talkLatchingDriver.value
    onTalkLatchingChanged: QmlAssignmentsUtility.relinkSurfaceTalkbackSwitch(talkLatching)

    FactoryButton2 {
        id: assignButton
        objectName: "assignButton"
        x: (talkPanel.width - width) / 2
        y: 35 * talkPanel.hFactor
        width: talkPanel.buttonWidth
        height: talkPanel.buttonHeight
        styleText: "BUTTON_EDITOR_BLUE_OVAL_BUTTON"
        buttonName: "Assign"
        textComponent.font.family: "Arial"
        textComponent.font.pixelSize: talkPanel.labelSize
        driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkAssignLevelSwitchName() }
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: talkLed.top
        text: "Talk"
        color: "white"
        font.family: "Arial"
        font.pixelSize: talkPanel.labelSize
    }
    Led {
        id: talkLed
        objectName: "talkActiveLed"
        x: (talkPanel.width - width) / 2
        y: 103 * talkPanel.hFactor - height / 2
        width: talkPanel.ledSize
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkActiveLedName()
        ledColor: "yellow"
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: talkLed.bottom
        text: "Active"
        color: "white"
        font.family: "Arial"
        font.pixelSize: talkPanel.labelSize
    }
    FactoryButton2 {
        id: talkButton
        objectName: "talkButton"
        x: (talkPanel.width - width) / 2
        y: 140 * talkPanel.hFactor
        width: talkPanel.buttonWidth
        height: talkPanel.buttonHeight
        styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
        buttonName: "Talk"
        textComponent.font.family: "Arial"
        textComponent.font.pixelSize: talkPanel.labelSize
        latching: talkLatchingDriver.value
        driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkSwitchName() }
        QtSignalSlotSwitchDriver {
            id: talkLatchingDriver
            objectName: "talkLatchingDriver"
            netObjectName: QmlAssignmentsUtility.qmlTalkbackSettingsLatchingName()
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceTalkAssignLevelSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceTalkActiveLedLink();
        QmlAssignmentsUtility.createControlSurfaceTalkSwitchLink();
        QmlAssignmentsUtility.createTalkbackSettingsLatchingLink();
    }
}
