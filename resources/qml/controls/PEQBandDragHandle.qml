import QtQuick 2.3
import QtQuick.Window 2.0

// The drag handle of one EQ band: a touch area centred on the band's point.
// A press selects, a drag reports positions relative to where the handle was,
// and a second tap without movement deselects.
Item {
    id: handle
    anchors.fill: parent

    signal draggedSignal(int outgoingDragXParam, int outgoingDragYParam)
    signal selectedSignal(bool bandSelectedParam)

    property point dragPoint
    property alias dragPointTouchWidth: touchArea.width
    property alias dragPointTouchHeight: touchArea.height
    property bool selected: false
    property alias pressed: touchPoint.pressed

    property real pressedSceneX: 0
    property real pressedSceneY: 0
    property point pressedDragPoint
    property bool newSelection: false

    function emitDrag() {
        draggedSignal(touchPoint.sceneX - pressedSceneX + pressedDragPoint.x,
                      touchPoint.sceneY - pressedSceneY + pressedDragPoint.y)
    }

    MultiPointTouchArea {
        id: touchArea
        width: 10
        height: 10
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
            if (!handle.selected) {
                handle.selected = true
                handle.selectedSignal(true)
                handle.newSelection = true
            } else {
                handle.newSelection = false
            }
        }
        onUpdated: handle.emitDrag()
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
