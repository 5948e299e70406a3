import QtQuick 2.3
import QZDrivers 1.0

// A dot-matrix screen on a driver of its own: rows of bytes, each byte a
// column of eight dots, the first bit at the top.
Rectangle {
    id: display
    property alias driver: dotDriver
    property alias netObjectName: dotDriver.netObjectName
    property int aspectLength: 36
    property int aspectHeight: 24

    color: "#63E97E"
    radius: 4

    DotMatrixDriver { id: dotDriver; objectName: "driver" }

    Column {
        id: printArea
        anchors.centerIn: parent
        width: 0.9 * display.width
        height: width * display.aspectHeight / display.aspectLength
        Repeater {
            model: Math.floor(display.aspectHeight / 8)
            delegate: Row {
                readonly property int byteRow: index
                Repeater {
                    model: display.aspectLength
                    delegate: Column {
                        readonly property int byteIndex: byteRow * display.aspectLength + index
                        Repeater {
                            model: 8
                            delegate: Rectangle {
                                width: printArea.width / display.aspectLength
                                height: printArea.height / display.aspectHeight
                                radius: 2
                                color: dotDriver.bitData[byteIndex * 8 + index] ? "#303030" : "transparent"
                            }
                        }
                    }
                }
            }
        }
    }
}
