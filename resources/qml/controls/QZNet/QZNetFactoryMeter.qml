import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/Gains.js" as Gains

// A factory meter fed by a meter net object of its own.
FactoryMeter {
    property alias netObjectName: meterDriver.netObjectName
    property alias driverAlias: meterDriver
    driver: QtSignalSlotMeterDriver {
        id: meterDriver
        objectName: "driver"
        attackStep: Gains.PLUS_INFINITY
        decayStep: Gains.MINUS_1_POINT_5_DB
    }
}
