import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The standard Lumo6 layer strip: the six layer keys in a row and, at
// its right end, the button that expands it.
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
    border.color: "black"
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
                expanded: false
                radius: 3 * root.s
                fillColour: root.obj(index) ? root.obj(index).colour : "transparent"
            }
        }
    }
    Rectangle {
        objectName: "header"
        width: 30 * root.s
        height: parent.height
        anchors.right: parent.right
        color: Qt.rgba(0.45, 0.48, 0.52, 1)
        MouseArea {
            anchors.fill: parent
            onClicked: root.expand()
        }
    }
}
