import QtQuick 2.0

// The title of a block of columns. It stays inside the visible part of its
// block while the matrix pans.
Rectangle {
    id: header
    objectName: "ioGroupHeader"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property alias titleText: title.text
    property int widthInCells: 1
    readonly property real s: _screenScalingFactor
    readonly property bool alternate: !!parent && parent.alternateColour === true
    readonly property var zoomItem: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property var clipItem: typeof columnHeaderClip !== "undefined" ? columnHeaderClip : null

    width: widthInCells * cellSize
    height: cellSize
    color: alternate ? "#20ffffff" : "#20000000"
    Behavior on color { ColorAnimation { duration: 300 } }
    border.color: "black"
    border.width: 2 * s

    function titleOffset() {
        if (!zoomItem || !clipItem || !parent || zoomItem.zoom <= 0)
            return 0;
        var left = -parent.x - (zoomItem.offset.x + (1 - zoomItem.zoom) * zoomItem.origin.x) / zoomItem.zoom;
        var right = left + clipItem.width / zoomItem.zoom;
        var offset = (Math.min(right - width, 0) + Math.max(left, 0)) / 2;
        var high = (width - title.width) / 2 - 4 * s;
        var low = (title.width - width) / 2 + 4 * s;
        if (offset > high)
            offset = high;
        else if (offset < low)
            offset = low;
        return offset;
    }

    Text {
        id: title
        objectName: "ioGroupTitle"
        anchors.verticalCenter: parent.verticalCenter
        x: (header.width - width) / 2 + header.titleOffset()
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.8 * header.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }
}
