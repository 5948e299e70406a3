import QtQuick 2.12

// A button of an LCD screen area: its on colour while its buttonState is true, its
// off colour otherwise, lightened by the unit's brightness.
Rectangle {
    property color offColour: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    property color onColour: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    property bool buttonState: false
    property string text: ""
    property real pixelSize: 8
    property real brightness: 1.0

    objectName: "lcdButton"
    radius: height * 0.2
    color: Qt.lighter(buttonState ? onColour : offColour, brightness)

    Text {
        anchors.fill: parent
        text: parent.text
        color: "black"
        font.family: "Arial Narrow"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: parent.pixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
