import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"

// A fader bound to a controller net object of its own.
Fader {
    property alias netObjectName: faderDriver.netObjectName
    driver: QtSignalSlotContinuousControllerDriver { id: faderDriver; objectName: "driver" }
}
