import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The expanded Lumo6 view strip: the view key with its texts.
Rectangle {
    id: root
    property var strip: null
    property int stripIndex: 6
    signal expand()
    signal minimise()
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    function obj(i) {
        return root.strip && root.strip.colourAndTextObjects.length > i ? root.strip.colourAndTextObjects[i] : null
    }

    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    border.color: "yellow"
    border.width: 2 * s

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 30 * root.s
        color: Qt.rgba(0.65, 0.68, 0.72, 1)
        MouseArea {
            anchors.fill: parent
            onClicked: root.minimise()
        }
    }
    IPCtlrSwitchUIWidget {
        objectName: "viewKey"
        switchIndex: root.backEnd ? root.backEnd.getViewKeyIndex() : 0
        circular: true
        expanded: true
        width: 52 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.2
        fillColour: root.obj(6) ? root.obj(6).colour : "transparent"
        text1: root.obj(6) ? root.obj(6).text1 : ""
        text2: root.obj(6) ? root.obj(6).text2 : ""
    }
}
