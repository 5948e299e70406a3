import QtQuick 2.12

// One channel strip of the simulated Lumo8: from the top the upper key, the
// LCD screen, the lower key and the fader. Without an external controller
// manager the fader takes the mouse; with one, a press asks to attach the
// external controller to it.
Rectangle {
    id: strip
    property QtObject backend: null
    property real brightness: 1.0
    property real scaling: 1.0
    property bool connectable: false
    property color activeColour: Qt.rgba(247 / 255, 173 / 255, 52 / 255, 1)

    readonly property QtObject encoder: backend ? backend.mainContinuousControllerBackend : null
    readonly property real gap: height * 0.015

    objectName: "lumo8SimChannelStrip"
    radius: width * 0.08
    color: Qt.lighter(Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1), brightness)

    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: strip.gap * 2
        spacing: strip.gap

        IPCtlrButton {
            objectName: "upperKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.7
            height: strip.width * 0.35
            switchDriver: strip.backend ? strip.backend.upperSwitchDriver : null
            ledDriver: strip.backend ? strip.backend.upperLEDDriver : null
            brightness: strip.brightness
        }
        LCDScreen {
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.9
            height: width
            driver: strip.backend ? strip.backend.lcdScreenDriver : null
            brightness: strip.brightness
            scaling: strip.scaling
        }
        IPCtlrButton {
            objectName: "lowerKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.7
            height: strip.width * 0.35
            switchDriver: strip.backend ? strip.backend.lowerSwitchDriver : null
            ledDriver: strip.backend ? strip.backend.lowerLEDDriver : null
            brightness: strip.brightness
        }
        Item {
            id: fader
            objectName: "lumo8Fader"
            width: strip.width
            height: column.height - y - strip.gap * 3
            readonly property real knobHeight: width * 0.5 * 70 / 40
            readonly property real travel: Math.max(1, height - knobHeight)
            readonly property real value: strip.encoder ? strip.encoder.value : 0
            readonly property bool attached: strip.encoder ? strip.encoder.displayAsConnected : false

            Rectangle {
                objectName: "lumo8FaderGroove"
                anchors.horizontalCenter: parent.horizontalCenter
                y: fader.knobHeight / 2
                width: Math.max(2, strip.width * 0.06)
                height: fader.travel
                radius: width / 2
                color: fader.attached ? strip.activeColour : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
            }
            Image {
                objectName: "lumo8FaderKnob"
                anchors.horizontalCenter: parent.horizontalCenter
                y: fader.travel * (1 - Math.max(0, Math.min(1, fader.value)))
                width: fader.width * 0.5
                height: fader.knobHeight
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/Fader_knob.svg"
            }
            MouseArea {
                objectName: "lumo8FaderMouse"
                anchors.fill: parent
                function moveTo(mouseY) {
                    if (!strip.encoder || strip.connectable)
                        return
                    strip.encoder.setValue(Math.max(0, Math.min(1, 1 - (mouseY - fader.knobHeight / 2) / fader.travel)))
                }
                onPressed: {
                    if (strip.connectable && strip.encoder)
                        strip.encoder.requestToggleExternalControl()
                    else
                        moveTo(mouse.y)
                }
                onPositionChanged: moveTo(mouse.y)
            }
        }
    }
}
