import QtQuick 2.3

// The compressor graph's threshold handle: the EQ band handle's gesture
// around a small circle, filled while selected.
PEQBandDragHandle {
    id: handle
    property alias dragHandleCircle: circle

    Rectangle {
        id: circle
        objectName: "dragHandleCircle"
        width: 10
        height: 10
        radius: 5
        x: handle.dragPoint.x - width / 2
        y: handle.dragPoint.y - height / 2
        color: handle.selected ? "#700000FF" : "transparent"
        border.width: 2
        border.color: "blue"
    }
}
