import QtQuick 2.0

// The tick of a patched row, at the right end of its row header cell
// (qrc:/IO/RowHeaderCell.qml), which it fills top to bottom but for its
// margins.
Image {
    objectName: "ioRowTick"
    readonly property real margin: 4 * _screenScalingFactor
    x: parent ? parent.width - margin - width : 0
    y: margin
    height: parent ? parent.height - 2 * margin : 0
    width: height
    sourceSize.width: Math.max(1, width)
    sourceSize.height: Math.max(1, height)
    source: "image://graphicsfactory/ICON_TICK"
}
