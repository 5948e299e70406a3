import QtQuick 2.12

// One channel strip of the simulated Lumo6: from the top the upper key, the
// LCD screen, the lower key, then the shift rotary over the main rotary.
// Without an external controller manager the rotaries take the mouse (drag
// up to turn right); with one, a press asks to attach the external
// controller to the rotary.
Rectangle {
    id: strip
    property QtObject backend: null
    property real brightness: 1.0
    property real scaling: 1.0
    property bool connectable: false
    property color activeColour: Qt.rgba(247 / 255, 173 / 255, 52 / 255, 1)

    readonly property real gap: height * 0.02
    // Where the rotary rows sit, for the utility strip's labels beside them.
    readonly property real rotarySize: width * 0.8

    objectName: "lumo6SimChannelStrip"
    radius: width * 0.08
    color: Qt.lighter(Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1), brightness)

    component Rotary: Item {
        id: rotary
        property QtObject encoder: null
        property bool connectable: false
        readonly property real value: encoder ? encoder.value : 0
        readonly property bool attached: encoder ? encoder.displayAsConnected : false
        property real pressY: 0
        property real pressValue: 0

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: rotary.attached ? "qrc:/qml/controls/images/Lumo6PotOn.png"
                                    : "qrc:/qml/controls/images/Lumo6PotOff.png"
        }
        Image {
            objectName: "lumo6RotaryDial"
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/qml/controls/images/Lumo6PotDial.png"
            rotation: -135 + 270 * Math.max(0, Math.min(1, rotary.value))
        }
        MouseArea {
            objectName: "lumo6RotaryMouse"
            anchors.fill: parent
            onPressed: {
                if (rotary.connectable && rotary.encoder) {
                    rotary.encoder.requestToggleExternalControl()
                    return
                }
                rotary.pressY = mouse.y
                rotary.pressValue = rotary.value
            }
            onPositionChanged: {
                if (!rotary.encoder || rotary.connectable)
                    return
                rotary.encoder.setValue(Math.max(0, Math.min(1, rotary.pressValue + (rotary.pressY - mouse.y) / (rotary.height * 2))))
            }
        }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: strip.gap * 2
        spacing: strip.gap

        IPCtlrButton {
            objectName: "upperKey"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.width * 0.7
            height: strip.width * 0.3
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
            height: strip.width * 0.3
            switchDriver: strip.backend ? strip.backend.lowerSwitchDriver : null
            ledDriver: strip.backend ? strip.backend.lowerLEDDriver : null
            brightness: strip.brightness
        }
        Rotary {
            objectName: "shiftRotary"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.rotarySize
            height: strip.rotarySize
            encoder: strip.backend ? strip.backend.shiftContinuousControllerBackend : null
            connectable: strip.connectable
        }
        Rotary {
            objectName: "mainRotary"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.rotarySize
            height: strip.rotarySize
            encoder: strip.backend ? strip.backend.mainContinuousControllerBackend : null
            connectable: strip.connectable
        }
    }
}
