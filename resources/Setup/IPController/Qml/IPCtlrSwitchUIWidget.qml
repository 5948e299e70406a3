import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// One key of the remote controller: its body, the colour of what it is
// assigned to, and (expanded) the two texts saying what that is.
Rectangle {
    id: key
    property int switchIndex: 0
    property color fillColour: "transparent"
    property bool circular: false
    property bool expanded: false
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null

    width: (expanded ? 58 : 36) * s
    height: circular ? width : 0.62 * width
    color: Qt.rgba(0.3, 0.3, 0.3, 1)
    border.color: "black"
    border.width: 1 * s
    radius: circular ? width / 2 : 3 * s

    Rectangle {
        objectName: "overlay"
        anchors.fill: parent
        anchors.margins: key.border.width
        radius: key.circular ? width / 2 : 3 * key.s
        color: key.expanded ? Qt.darker(key.fillColour) : key.fillColour
        border.color: key.fillColour
        border.width: 2 * key.s
    }
    Text {
        textFormat: Text.PlainText
        visible: key.expanded
        text: key.text1
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 9 * key.s)
        font.bold: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: key.text2 !== "" ? parent.top : undefined
        anchors.topMargin: 3 * key.s
        anchors.verticalCenter: key.text2 !== "" ? undefined : parent.verticalCenter
    }
    Text {
        textFormat: Text.PlainText
        visible: key.expanded && key.text2 !== ""
        text: key.text2
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 8 * key.s)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * key.s
    }
    MouseArea {
        anchors.fill: parent
        onPressed: if (key.backEnd) key.backEnd.switchWidgetPressed(key.switchIndex)
    }
}
