import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// One fader: its groove and a thumb in the colour of its channel, with its
// two texts on the thumb when filled (in the expanded strip).
Rectangle {
    id: fader
    property int ccIndex: 0
    property color fillColour: "transparent"
    property bool fill: false
    property bool circular: false
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null

    color: Qt.rgba(0.8, 0.8, 0.8, 0.1)
    radius: 3 * s

    Rectangle {
        width: fader.width * 0.075
        height: fader.height * 0.9
        anchors.centerIn: parent
        color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    }
    Rectangle {
        id: thumb
        // Drawn across the groove: its length runs along the fader's width.
        width: fader.height * (fader.fill ? 0.2 : 0.15)
        height: fader.width * 1.2
        x: (fader.width - width) / 2
        y: fader.height * 0.7 - (width + height) / 2
        rotation: -90
        color: Qt.rgba(0.3, 0.3, 0.3, 1)
        border.color: "black"
        border.width: 1 * fader.s
        Rectangle {
            objectName: "overlay"
            anchors.fill: parent
            anchors.margins: thumb.border.width
            color: fader.fill ? Qt.darker(fader.fillColour) : fader.fillColour
            border.color: fader.fillColour
            border.width: 2 * fader.s
            Row {
                visible: fader.fill
                anchors.centerIn: parent
                spacing: 5 * fader.s
                rotation: 90
                Text {
                    textFormat: Text.PlainText
                    text: fader.text1
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 9 * fader.s)
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    text: fader.text2
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 8 * fader.s)
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: if (fader.backEnd) fader.backEnd.continuousControllerWidgetPressed(fader.ccIndex)
    }
}
