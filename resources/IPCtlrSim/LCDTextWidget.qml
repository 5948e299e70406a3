import QtQuick 2.12

// One line of centred text of an LCD screen area.
Item {
    property string text: ""
    property real pixelSize: 9
    property color textColour: "white"

    Text {
        objectName: "lcdText"
        anchors.fill: parent
        text: parent.text
        color: parent.textColour
        font.family: "Arial Narrow"
        textFormat: Text.PlainText
        font.pixelSize: parent.pixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
    }
}
