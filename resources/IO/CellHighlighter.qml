import QtQuick 2.0

// The preview of a drag over one crosspoint: green where the release will
// patch, red where it will unpatch.
Rectangle {
    objectName: "ioCellHighlighter"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property int row: 0
    property int column: 0
    property bool stereo: false
    property bool assign: true

    x: column * cellSize
    y: row * cellSize
    width: (stereo ? 2 : 1) * cellSize
    height: cellSize
    radius: 4
    color: assign ? "#6000ff00" : "#60ff0000"
}
