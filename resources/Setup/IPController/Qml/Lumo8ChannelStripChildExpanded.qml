import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The expanded picture of one Lumo8 channel strip: its header, the upper
// key, the screen, the lower key and its fader.
Rectangle {
    id: root
    property var strip: null
    property int stripIndex: 0
    signal expand()
    signal minimise()
    readonly property real s: _screenScalingFactor
    function obj(i) {
        return root.strip && root.strip.colourAndTextObjects.length > i ? root.strip.colourAndTextObjects[i] : null
    }

    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    border.color: "yellow"
    border.width: 2 * s
    radius: 3 * s

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 30 * root.s
        color: Qt.rgba(0.65, 0.68, 0.72, 1)
        radius: 3 * root.s
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.stripIndex + 1
            color: "white"
            opacity: 1.0
            font.family: "Arial"
            font.pixelSize: Math.max(1, 10 * root.s)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.minimise()
        }
    }
    IPCtlrSwitchUIWidget {
        id: upperKey
        objectName: "upperKey"
        switchIndex: root.stripIndex
        expanded: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.02
        fillColour: root.obj(0) ? root.obj(0).colour : "transparent"
        text1: root.obj(0) ? root.obj(0).text1 : ""
        text2: root.obj(0) ? root.obj(0).text2 : ""
    }
    Rectangle {
        id: screen
        width: root.width * 0.7
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: upperKey.bottom
        anchors.topMargin: root.height * 0.02
        color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    }
    IPCtlrSwitchUIWidget {
        id: lowerKey
        objectName: "lowerKey"
        switchIndex: root.stripIndex + 8
        expanded: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: screen.bottom
        anchors.topMargin: root.height * 0.02
        fillColour: root.obj(1) ? root.obj(1).colour : "transparent"
        text1: root.obj(1) ? root.obj(1).text1 : ""
        text2: root.obj(1) ? root.obj(1).text2 : ""
    }
    IPCtlrFaderUIWidget {
        objectName: "fader"
        ccIndex: root.stripIndex
        width: root.width * 0.6
        height: root.height * 0.4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.03
        fill: true
        fillColour: root.obj(2) ? root.obj(2).colour : "transparent"
        text1: root.obj(2) ? root.obj(2).text1 : ""
        text2: root.obj(2) ? root.obj(2).text2 : ""
    }
}
