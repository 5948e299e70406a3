import QtQuick 2.0

// The grid of one block: a square of three by three cells whose edges are
// one cell wide and whose middle is tiled, so the block gets exactly as many
// cells as it is wide and high.
BorderImage {
    objectName: "ioCellRegion"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    anchors.fill: parent
    source: "image://graphicsfactory/BI_CELLREGION"
    border.left: cellSize
    border.right: cellSize
    border.top: cellSize
    border.bottom: cellSize
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat
}
