import QtQuick 2.3

// A panel painted by the graphics factory, with a title bar at the top.
Image {
    id: panel
    property string style: "DEFAULT"
    property alias title: titleText.text
    sourceSize.width: Math.max(1, width)
    sourceSize.height: Math.max(1, height)
    source: "image://graphicsfactory/PANEL_" + style

    Text {
        id: titleText
        textFormat: Text.PlainText
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32 * _screenScalingFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Arial"
        font.pixelSize: 14 * _fontScalingFactor
        color: "#d1d3d4"
    }
}
