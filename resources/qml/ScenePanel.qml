import QtQuick 2.5
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"

// The scene keys around the auto-store LED, and the names of the current and
// the next scene.
BasePanel {
    id: scenePanel
    implicitWidth: 683
    implicitHeight: 389
    readonly property real wFactor: width / implicitWidth
    readonly property real hFactor: height / implicitHeight
    readonly property real buttonWidth: Math.min(0.204 * width, (height / 6) * 90 / 50)
    readonly property real buttonHeight: buttonWidth * 50 / 90
    readonly property real labelSize: Math.max(1, 20 / 90 * buttonWidth)
    readonly property real ledSize: 20 / 90 * buttonWidth
    readonly property var backEnd: (typeof _application !== "undefined" && _application) ? _application.surfaceQmlBackEnd : null
    readonly property real ledCentreY: 162 * hFactor

    panelTextAlias.text: "Scene"

    component SceneKey: FactoryButton2 {
        property string driverName: ""
        width: scenePanel.buttonWidth
        height: scenePanel.buttonHeight
        latching: false
        textComponent.font.family: "Arial"
        textComponent.font.pixelSize: scenePanel.labelSize
        driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: driverName }
    }

    SceneKey {
        id: storeKey
        objectName: "storeKey"
        x: 35 * scenePanel.wFactor
        y: scenePanel.ledCentreY - height / 2
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: "Store"
        driverName: QmlAssignmentsUtility.qmlControlSurfaceStoreSwitchName()
    }
    SceneKey {
        id: newKey
        objectName: "newKey"
        x: 0.33 * scenePanel.width - width / 2
        y: 55 * scenePanel.hFactor
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        buttonName: "New"
        driverName: QmlAssignmentsUtility.qmlControlSurfaceNewSwitchName()
    }
    SceneKey {
        id: updateKey
        objectName: "updateKey"
        x: newKey.x
        y: 238 * scenePanel.hFactor
        latching: true
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: "Update"
        driverName: QmlAssignmentsUtility.qmlControlSurfaceUpdateSwitchName()
    }
    SceneKey {
        id: previousKey
        objectName: "previousKey"
        x: 0.66 * scenePanel.width - width / 2
        y: newKey.y
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        buttonName: "Prev"
        driverName: QmlAssignmentsUtility.qmlControlSurfacePreviousSwitchName()
    }
    SceneKey {
        id: nextKey
        objectName: "nextKey"
        x: previousKey.x
        y: updateKey.y
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        buttonName: "Next"
        driverName: QmlAssignmentsUtility.qmlControlSurfaceNextSwitchName()
    }
    SceneKey {
        id: goKey
        objectName: "goKey"
        x: scenePanel.width - 35 * scenePanel.wFactor - width
        y: storeKey.y
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        buttonName: "Go"
        driverName: QmlAssignmentsUtility.qmlControlSurfaceGoSwitchName()
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: goKey.horizontalCenter
        anchors.bottom: goKey.top
        text: "Scene"
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.8 * scenePanel.labelSize)
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: goKey.horizontalCenter
        anchors.top: goKey.bottom
        text: "Reset for Undo"
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.8 * scenePanel.labelSize)
    }

    Led {
        id: autoLed
        objectName: "autoLed"
        x: (scenePanel.width - width) / 2
        y: scenePanel.ledCentreY - height / 2
        width: scenePanel.ledSize
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceAutoLedName()
        ledColor: "yellow"
    }
    Text {
        id: autoLabel
        textFormat: Text.PlainText
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.bottom: autoLed.top
        text: "Auto"
        color: "white"
        font.family: "Arial"
        font.pixelSize: scenePanel.labelSize
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.top: autoLed.bottom
        text: "Store"
        color: "white"
        font.family: "Arial"
        font.pixelSize: scenePanel.labelSize
    }
    // The lines joining the keys to the LED.
    Rectangle {
        x: storeKey.x + storeKey.width + 20 * scenePanel.wFactor
        y: scenePanel.ledCentreY
        width: Math.max(0, autoLed.x - 20 * scenePanel.wFactor - x)
        height: 1
        color: "white"
    }
    Rectangle {
        x: autoLed.x + autoLed.width + 20 * scenePanel.wFactor
        y: scenePanel.ledCentreY
        width: Math.max(0, goKey.x - 20 * scenePanel.wFactor - x)
        height: 1
        color: "white"
    }
    Rectangle {
        x: autoLed.x + autoLed.width / 2
        y: newKey.y + newKey.height / 2
        width: 1
        height: Math.max(0, autoLed.y - autoLabel.height - 10 * scenePanel.hFactor - y)
        color: "white"
    }
    Rectangle {
        x: autoLed.x + autoLed.width / 2
        y: autoLed.y + autoLed.height + autoLabel.height + 10 * scenePanel.hFactor
        width: 1
        height: Math.max(0, updateKey.y + updateKey.height / 2 - y)
        color: "white"
    }

    Text {
        textFormat: Text.PlainText
        x: 15 * scenePanel.wFactor
        y: 310 * scenePanel.hFactor
        text: "Selected:"
        color: "grey"
        font.family: "Arial"
        font.pixelSize: scenePanel.labelSize
    }
    Text {
        textFormat: Text.PlainText
        x: 349 * scenePanel.wFactor
        y: 310 * scenePanel.hFactor
        text: "Next:"
        color: "grey"
        font.family: "Arial"
        font.pixelSize: scenePanel.labelSize
    }
    Text {
        textFormat: Text.PlainText
        objectName: "currentSceneName"
        x: 15 * scenePanel.wFactor
        y: 340 * scenePanel.hFactor
        width: 319 * scenePanel.wFactor
        height: 40 * scenePanel.hFactor
        text: scenePanel.backEnd ? scenePanel.backEnd.currentSceneName : ""
        color: "yellow"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 1.5 * scenePanel.labelSize)
        fontSizeMode: Text.Fit
        // Qt stops shrinking at 12 pixels unless told: a long name must fit.
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        textFormat: Text.PlainText
        objectName: "goSceneName"
        x: 349 * scenePanel.wFactor
        y: 340 * scenePanel.hFactor
        width: 319 * scenePanel.wFactor
        height: 40 * scenePanel.hFactor
        text: scenePanel.backEnd ? scenePanel.backEnd.goSceneName : ""
        color: "green"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 1.5 * scenePanel.labelSize)
        fontSizeMode: Text.Fit
        // Qt stops shrinking at 12 pixels unless told: a long name must fit.
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceStoreSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceNewSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceUpdateSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceAutoLedLink();
        QmlAssignmentsUtility.createControlSurfacePreviousSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceNextSwitchLink();
        QmlAssignmentsUtility.createControlSurfaceGoSwitchLink();
    }
}
