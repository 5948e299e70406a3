import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The expanded Lumo6 layer strip: the six layer keys in a row and, at
// its right end, the button that collapses it.
Rectangle {
    id: root
    property var strip: null
    property int stripIndex: 7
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

    Row {
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.05
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.width * 0.03
        Repeater {
            model: 6
            IPCtlrSwitchUIWidget {
                objectName: "layerKey" + index
                switchIndex: index + (root.backEnd ? root.backEnd.getLayerKeyStartIndex() : 0)
                expanded: true
                radius: 3 * root.s
                fillColour: root.obj(index) ? root.obj(index).colour : "transparent"
            text1: root.obj(index) ? root.obj(index).text1 : ""
            text2: root.obj(index) ? root.obj(index).text2 : ""
            }
        }
    }
    Rectangle {
        objectName: "header"
        width: 30 * root.s
        height: parent.height
        anchors.right: parent.right
        color: Qt.rgba(0.65, 0.68, 0.72, 1)
        MouseArea {
            anchors.fill: parent
            onClicked: root.minimise()
        }
    }
}
