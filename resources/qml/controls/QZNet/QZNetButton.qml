import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"

// A button bound to a switch net object of its own.
Button {
    property alias netObjectName: buttonDriver.netObjectName
    driver: QtSignalSlotSwitchDriver { id: buttonDriver; objectName: "driver" }
}
