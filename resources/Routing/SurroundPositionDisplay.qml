import QtQuick 2.5

// Where a 5.1 send sits between the speakers: five speaker marks around a
// square and a red dot at (panX, panY), each 0 to 1 across and down.
Item {
    id: display
    property real panX: 0.5
    property real panY: 0.5
    readonly property real s: _screenScalingFactor
    readonly property color borderColour: Qt.rgba(0.58, 0.58, 0.60, 1)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3 * display.s
        color: Qt.rgba(0.14, 0.12, 0.13, 1)
        border.width: 2 * display.s
        border.color: display.borderColour
    }
    Repeater {
        // Top left, top centre, top right, bottom right, bottom left.
        model: [[0, 0], [0.5, 0], [1, 0], [1, 1], [0, 1]]
        delegate: Rectangle {
            width: 8 * display.s
            height: 8 * display.s
            color: display.borderColour
            x: modelData[0] * display.width - width / 2 + (modelData[0] - 0.5) * 6 * display.s
            y: modelData[1] * display.height - height / 2 + (modelData[1] - 0.5) * 6 * display.s
        }
    }
    Rectangle {
        objectName: "surroundDot"
        width: 6 * display.s
        height: 6 * display.s
        radius: 3 * display.s
        color: "red"
        x: display.width * Math.max(0, Math.min(1, display.panX)) - width / 2
        y: display.height * Math.max(0, Math.min(1, display.panY)) - height / 2
    }
}
