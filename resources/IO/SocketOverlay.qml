import QtQuick 2.0

// The frame over a socket's header cell of the one switch a socket of its
// kind can have, while that switch is on: an Xq output's stereo link (kind
// 0), another output's polarity (1), an input's 48 V (2). Made by the cell's
// painter (cIOSocketCellPainter) the first time the switch is on, and then
// shown and hidden by it: hundreds of cells whose switch is off carried one
// each, with its bindings.
Rectangle {
    objectName: "ioSocketOverlay"
    property int kind: 2
    readonly property real s: _screenScalingFactor
    anchors.fill: parent
    anchors.margins: 2 * s
    radius: 6 * s
    border.width: 4 * s
    color: kind === 0 ? "#100000ff" : kind === 1 ? "#10ffff00" : "#10ff0000"
    border.color: kind === 0 ? "#600000ff" : kind === 1 ? "#60ffff00" : "#60ff0000"
}
