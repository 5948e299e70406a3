import QtQuick 2.0

// The mark of a patched crosspoint, painted by the graphics factory at its
// exact size: two cells wide for a stereo patch, striped while a socket of it
// does not exist.
Image {
    id: cell
    objectName: "ioCell"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int row: 0
    property int column: 0
    property bool stereo: false
    property var socket: null
    property var socket2: null
    readonly property bool invalid: (!!socket && !socket.Exists) || (!!socket2 && !socket2.Exists)
    readonly property string styleKey: (stereo ? "CELL_STEREO" : "CELL") + (invalid ? "_INVALID" : "")

    x: column * cellSize
    y: row * cellSize
    width: (stereo ? 2 : 1) * cellSize
    height: cellSize
    sourceSize.width: width
    sourceSize.height: height
    source: "image://graphicsfactory/" + styleKey
}
