import QtQuick 2.3
import QZDrivers 1.0

// A lamp on a switch object: its integer value picks the colour.
Item {
    id: led
    property alias netObjectName: ledDriver.netObjectName
    property alias driver: ledDriver
    property bool on: ledDriver.integerValue > 0
    property color ledColor: ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"][
        ledDriver.integerValue >= 1 && ledDriver.integerValue <= 7 ? ledDriver.integerValue : 0]
    property Component style: Rectangle {
        width: led.width
        height: led.width
        radius: led.width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: led.on ? Qt.lighter(led.ledColor, 2.0) : "lightgrey" }
            GradientStop { position: 1.0; color: led.on ? led.ledColor : "grey" }
        }
    }
    height: width

    QtSignalSlotSwitchDriver { id: ledDriver; objectName: "driver" }
    Loader { anchors.fill: parent; sourceComponent: led.style }
}
