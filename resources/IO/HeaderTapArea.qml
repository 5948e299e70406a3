import QtQuick 2.0

// The one tap area of a header region, below its cells: a press on a cell
// that takes taps (it has a tap() function) is taken, and a release on the
// same cell taps it, as a mouse area of the cell's own would. A press
// anywhere else is left to what lies below. The cell is told where in it
// the tap landed.
MouseArea {
    objectName: "ioHeaderTapArea"
    anchors.fill: parent
    // How far the cells reach past the region's right edge: a channel row's
    // name is wider than its region, up to the tick at its right end.
    property real reach: 0
    anchors.rightMargin: -reach
    property var pressedCell: null

    function cellAt(x, y) {
        var item = parent ? parent.childAt(x, y) : null;
        return item && item !== this && typeof item.tap === "function" ? item : null;
    }

    onPressed: {
        pressedCell = cellAt(mouse.x, mouse.y);
        mouse.accepted = pressedCell !== null;
    }
    onCanceled: pressedCell = null
    onClicked: {
        var pressed = pressedCell;
        pressedCell = null;
        if (pressed && cellAt(mouse.x, mouse.y) === pressed)
            pressed.tap(mapToItem(pressed, mouse.x, mouse.y));
    }
}
