import QtQuick 2.3
import QtQuick.Window 2.0

// The compressor graph's threshold handle: a small circle on the point where
// compression begins. A press selects it, a drag reports the point moved by
// the touch, and a second tap that hardly moves deselects it.
Item {
    id: handle
    anchors.fill: parent

    signal draggedSignal(int outgoingDragXParam, int outgoingDragYParam)
    signal selectedSignal(bool bandSelectedParam)

    property point dragPoint
    property bool selected: false
    property alias pressed: touchPoint.pressed
    property alias dragHandleCircle: circle

    property real pressedSceneX: 0
    property real pressedSceneY: 0
    property point pressedDragPoint
    property bool newSelection: false

    function emitDrag() {
        draggedSignal(touchPoint.sceneX - pressedSceneX + pressedDragPoint.x,
                      touchPoint.sceneY - pressedSceneY + pressedDragPoint.y)
    }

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

    MultiPointTouchArea {
        id: touchArea
        width: 2 * circle.width
        height: 2 * circle.height
        x: handle.dragPoint.x - width / 2
        y: handle.dragPoint.y - height / 2
        mouseEnabled: true
        minimumTouchPoints: 1
        maximumTouchPoints: 1
        touchPoints: [ TouchPoint { id: touchPoint } ]

        onPressed: {
            handle.pressedSceneX = touchPoint.sceneX
            handle.pressedSceneY = touchPoint.sceneY
            handle.pressedDragPoint = handle.dragPoint
            handle.newSelection = !handle.selected
            if (handle.newSelection) {
                handle.selected = true
                handle.selectedSignal(true)
            }
        }
        onUpdated: if (touchPoint.pressed) handle.emitDrag()
        onReleased: {
            handle.emitDrag()
            if (!handle.newSelection && handle.selected
                    && Math.abs(touchPoint.sceneX - handle.pressedSceneX) < 2 * Screen.pixelDensity) {
                handle.selected = false
                handle.selectedSignal(false)
            }
        }
    }
}
