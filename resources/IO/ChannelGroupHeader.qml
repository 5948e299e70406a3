import QtQuick 2.0

// The title of a block of rows, reading upwards. It stays inside the visible
// part of its block while the matrix pans.
Rectangle {
    id: header
    objectName: "ioChannelGroupHeader"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property alias titleText: title.text
    property int heightInCells: 1
    readonly property real s: _screenScalingFactor
    readonly property bool alternate: !!parent && parent.alternateColour === true
    readonly property var zoomItem: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property var clipItem: typeof rowHeaderClip !== "undefined" ? rowHeaderClip : null

    width: cellSize
    height: heightInCells * cellSize
    color: alternate ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * s

    function titleOffset() {
        if (!zoomItem || !clipItem || !parent || zoomItem.zoom <= 0)
            return 0;
        var top = -parent.y - (zoomItem.offset.y + (1 - zoomItem.zoom) * zoomItem.origin.y) / zoomItem.zoom;
        var bottom = top + clipItem.height / zoomItem.zoom;
        var offset = (Math.min(bottom - height, 0) + Math.max(top, 0)) / 2;
        var high = (height - title.width) / 2 - 4 * s;
        var low = (title.width - height) / 2 + 4 * s;
        if (offset > high)
            offset = high;
        else if (offset < low)
            offset = low;
        return offset;
    }

    Text {
        id: title
        objectName: "ioChannelGroupTitle"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.titleOffset()
        rotation: -90
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.8 * header.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }
}
