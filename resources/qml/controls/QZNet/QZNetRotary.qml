import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"

// A rotary bound to a controller net object of its own.
Rotary {
    property alias currentNetworkValue: rotaryDriver.network_value
    property alias driverAlias: rotaryDriver
    property alias netObjectName: rotaryDriver.netObjectName
    driver: QtSignalSlotContinuousControllerDriver { id: rotaryDriver; objectName: "driver" }
}
