import QtQuick 2.12

// The six layer keys of the simulated Lumo6, in a row below its strips.
Rectangle {
    id: strip
    property QtObject backend: null
    property real brightness: 1.0

    objectName: "lumo6SimLayerKeysStrip"
    radius: height * 0.15
    color: Qt.lighter(Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1), brightness)

    Row {
        anchors.centerIn: parent
        spacing: strip.width * 0.03
        Repeater {
            model: 6
            IPCtlrButton {
                objectName: "layerKey" + index
                width: strip.width * 0.12
                height: strip.height * 0.5
                switchDriver: strip.backend ? strip.backend.layerSwitchDrivers[index] : null
                ledDriver: strip.backend ? strip.backend.layerLEDDrivers[index] : null
                brightness: strip.brightness
            }
        }
    }
}
