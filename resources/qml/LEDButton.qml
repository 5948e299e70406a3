import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"

// A key that presses one net object and lights from another: its own driver,
// it shows the LED driver's value and writes presses to the switch driver.
FactoryButton2 {
    id: ledButton
    property string ledNetObjectName: ""
    property string switchNetObjectName: ""
    property bool value: ledDriver.value
    property alias ledDriver: ledDriver
    property alias switchDriver: switchDriver

    function setValue(newValue) { switchDriver.setValue(newValue); }

    driver: ledButton

    QtSignalSlotSwitchDriver { id: ledDriver; objectName: "ledDriver"; netObjectName: ledButton.ledNetObjectName }
    QtSignalSlotSwitchDriver { id: switchDriver; objectName: "switchDriver"; netObjectName: ledButton.switchNetObjectName }
}
