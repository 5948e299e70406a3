import QtQuick 2.3
import QZDrivers 1.0
import ".."

// The EQ graph with its own net object: name it through netObjectName and
// link the bands of the wrapper's driver to an engine EQ.
PEQ {
    id: root
    property alias netObjectName: driverWrapper.netObjectName
    property alias qzNetDriver: driverWrapper.driver
    property alias driverWrapper: driverWrapper
    driver: driverWrapper.driver

    PEQQmlDriverWrapper {
        id: driverWrapper
        objectName: "driverWrapper"
        numberOfBands: root.bandList.length
    }
}
