import QtQuick 2.0

// The grid of one block: the factory's three by three cells tiled from the
// top left, so the block gets exactly as many cells as it is wide and high.
// A tiled image is one quad whose texture repeats; a border image with
// repeated edges and middle made a quad per cell, and the largest matrices'
// grids held some eighty megabytes of vertices.
Image {
    objectName: "ioCellRegion"
    // The factory draws its cells at the I/O screen's cell size; the region
    // passes its own, the same.
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    anchors.fill: parent
    source: "image://graphicsfactory/BI_CELLREGION"
    fillMode: Image.Tile
    horizontalAlignment: Image.AlignLeft
    verticalAlignment: Image.AlignTop
}
