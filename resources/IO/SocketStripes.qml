import QtQuick 2.0

// The stripes over a socket's header cell while the socket is missing or its
// patch is invalid. Made by the cell's painter (cIOSocketCellPainter) the
// first time they show, then shown and hidden by it.
Image {
    objectName: "ioSocketStripes"
    anchors.fill: parent
    anchors.margins: 6 * _screenScalingFactor
    opacity: 0.2
    source: "qrc:/IOScreen/IO/InvalidStripes.png"
}
