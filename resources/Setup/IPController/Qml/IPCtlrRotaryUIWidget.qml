import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// One rotary: a knob ringed in the colour of its channel, with its two texts
// when filled (in the expanded strip).
Rectangle {
    id: rotary
    property int ccIndex: 0
    property color fillColour: "transparent"
    property bool fill: false
    property bool circular: true
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null

    radius: width / 2
    color: Qt.rgba(0.8, 0.8, 0.8, 0.1)

    Rectangle {
        id: knob
        anchors.fill: parent
        anchors.margins: parent.width * 0.1
        radius: width / 2
        color: Qt.rgba(0.3, 0.3, 0.3, 1)
        border.color: "black"
        border.width: 1 * rotary.s
        Rectangle {
            objectName: "overlay"
            anchors.fill: parent
            anchors.margins: knob.border.width
            radius: width / 2
            color: rotary.fill ? Qt.darker(rotary.fillColour) : rotary.fillColour
            border.color: rotary.fillColour
            border.width: 2 * rotary.s
        }
        Rectangle {
            width: 1 * rotary.s
            height: knob.height * 0.4
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            color: rotary.fill ? "transparent" : Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
        }
        Text {
            textFormat: Text.PlainText
            visible: rotary.fill
            text: rotary.text1
            color: "white"
            font.family: "Arial"
            font.pixelSize: Math.max(1, 9 * rotary.s)
            font.bold: true
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: rotary.text2 !== "" ? parent.top : undefined
            anchors.topMargin: 10 * rotary.s
            anchors.verticalCenter: rotary.text2 !== "" ? undefined : parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            visible: rotary.fill && rotary.text2 !== ""
            text: rotary.text2
            color: "white"
            font.family: "Arial"
            font.pixelSize: Math.max(1, 8 * rotary.s)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * rotary.s
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: if (rotary.backEnd) rotary.backEnd.continuousControllerWidgetPressed(rotary.ccIndex)
    }
}
