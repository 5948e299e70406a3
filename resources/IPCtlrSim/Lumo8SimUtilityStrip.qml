import QtQuick 2.12

// The utility strip of the simulated Lumo8: the round dimmer key (a switch
// without LED, at half opacity), the round view key with its LED, and the
// six layer keys in a column.
Rectangle {
    id: strip
    property QtObject backend: null
    property real brightness: 1.0

    readonly property real gap: height * 0.015

    objectName: "lumo8SimUtilityStrip"
    radius: width * 0.08
    color: Qt.lighter(Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1), brightness)

    Column {
        anchors.fill: parent
        anchors.topMargin: strip.gap * 2
        spacing: strip.gap * 2

        IPCtlrButton {
            objectName: "dimmerKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.45
            height: width
            round: true
            opacity: 0.5
            switchDriver: strip.backend ? strip.backend.dimmerSwitchDriver : null
            brightness: strip.brightness
        }
        IPCtlrButton {
            objectName: "viewKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.45
            height: width
            round: true
            switchDriver: strip.backend ? strip.backend.viewSwitchDriver : null
            ledDriver: strip.backend ? strip.backend.viewLEDDriver : null
            brightness: strip.brightness
        }
        Repeater {
            model: 6
            IPCtlrButton {
                objectName: "layerKey" + index
                anchors.horizontalCenter: parent.horizontalCenter
                width: strip.width * 0.7
                height: strip.width * 0.35
                switchDriver: strip.backend ? strip.backend.layerSwitchDrivers[index] : null
                ledDriver: strip.backend ? strip.backend.layerLEDDrivers[index] : null
                brightness: strip.brightness
            }
        }
    }
}
