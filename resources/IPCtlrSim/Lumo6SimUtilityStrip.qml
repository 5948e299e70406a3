import QtQuick 2.12

// The utility strip of the simulated Lumo6: the round dimmer key (a switch
// without LED, at half opacity), the round view key with its LED, and the
// labels "Shift" and "Main" beside the channel strips' two rows of rotaries.
// Its column matches a channel strip's, so the labels line up.
Rectangle {
    id: strip
    property QtObject backend: null
    property real brightness: 1.0

    readonly property real gap: height * 0.02
    readonly property real rotarySize: width * 0.8

    objectName: "lumo6SimUtilityStrip"
    radius: width * 0.08
    color: Qt.lighter(Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1), brightness)

    Column {
        anchors.fill: parent
        anchors.topMargin: strip.gap * 2
        spacing: strip.gap

        IPCtlrButton {
            objectName: "dimmerKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.3
            height: width
            round: true
            opacity: 0.5
            switchDriver: strip.backend ? strip.backend.dimmerSwitchDriver : null
            brightness: strip.brightness
        }
        Item {
            width: strip.width
            height: strip.width * 0.9
            IPCtlrButton {
                objectName: "viewKey"
                anchors.centerIn: parent
                width: strip.width * 0.45
                height: width
                round: true
                switchDriver: strip.backend ? strip.backend.viewSwitchDriver : null
                ledDriver: strip.backend ? strip.backend.viewLEDDriver : null
                brightness: strip.brightness
            }
        }
        Item { width: strip.width; height: strip.width * 0.3 }
        Repeater {
            model: ["Shift", "Main"]
            Text {
                textFormat: Text.PlainText
                objectName: "rotaryLabel" + index
                width: strip.width
                height: strip.rotarySize
                text: modelData
                color: "white"
                font.family: "Arial Narrow"
                // At least a pixel: a strip not laid out yet has no width,
                // and a size of 0 would fall back to the application's points.
                font.pixelSize: Math.max(1, strip.width * 0.18)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
