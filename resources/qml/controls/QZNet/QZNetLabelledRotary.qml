import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"

// A labelled rotary on a controller net object of its own; the label shows
// the value and units of its code in the given format.
LabelledRotary {
    id: labelled
    property alias rotaryDriver: ownDriver
    property QZCCFormat qzCCFormat: null
    property real exponent: 1.0
    rotaryAlias.driver: ownDriver
    textLabelAlias.text: qzCCFormat ? qzCCFormat.interpretValue(ownDriver.network_value, exponent)
                                      + qzCCFormat.interpretUnits(ownDriver.network_value, exponent) : ""

    QtSignalSlotContinuousControllerDriver { id: ownDriver; objectName: "driver" }
}
