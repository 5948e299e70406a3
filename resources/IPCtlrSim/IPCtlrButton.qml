import QtQuick 2.12

// A key of the simulated controller: lit in its LED's colour while the LED
// driver's value is above 0, dark otherwise, both lightened by the unit's
// brightness. Every key is momentary: pressed sets the switch, released
// clears it.
Rectangle {
    id: key
    property QtObject switchDriver: null
    property QtObject ledDriver: null
    property real brightness: 1.0
    property bool round: false

    // What a key without drivers reads and presses.
    QtObject {
        id: inert
        property int integerValue: 0
        function setValue(on) {}
    }
    readonly property QtObject effectiveSwitch: switchDriver ? switchDriver : inert
    readonly property QtObject effectiveLED: ledDriver ? ledDriver : inert
    readonly property int ledValue: effectiveLED.integerValue
    readonly property color unlitColour: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)

    function ledColour(value) {
        switch (value) {
        case 1: return Qt.rgba(255 / 255, 69 / 255, 74 / 255, 1)
        case 2: return Qt.rgba(46 / 255, 204 / 255, 113 / 255, 1)
        case 3: return Qt.rgba(245 / 255, 215 / 255, 110 / 255, 1)
        case 4: return Qt.rgba(68 / 255, 108 / 255, 179 / 255, 1)
        case 5: return Qt.rgba(200 / 255, 80 / 255, 200 / 255, 1)
        case 6: return Qt.rgba(78 / 255, 205 / 255, 196 / 255, 1)
        case 7: return "white"
        default: return unlitColour
        }
    }

    objectName: "ipCtlrButton"
    radius: round ? width / 2 : width * 0.12
    color: Qt.lighter(ledValue > 0 ? ledColour(ledValue) : unlitColour, brightness)
    border.width: 1
    border.color: Qt.lighter(Qt.rgba(60 / 255, 62 / 255, 66 / 255, 1), brightness)

    MouseArea {
        id: press
        objectName: "ipCtlrButtonMouse"
        anchors.fill: parent
        onPressed: key.effectiveSwitch.setValue(true)
        onReleased: key.effectiveSwitch.setValue(false)
        onCanceled: key.effectiveSwitch.setValue(false)
    }
}
