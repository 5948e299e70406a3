import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The standard Lumo8 utility strip: the view key and the column of the six
// layer keys below it.
Rectangle {
    id: root
    property var strip: null
    property int stripIndex: 8
    signal expand()
    signal minimise()
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    function obj(i) {
        return root.strip && root.strip.colourAndTextObjects.length > i ? root.strip.colourAndTextObjects[i] : null
    }

    color: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
    border.color: "black"
    border.width: 2 * s

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 30 * root.s
        color: Qt.rgba(0.45, 0.48, 0.52, 1)
        MouseArea {
            anchors.fill: parent
            onClicked: root.expand()
        }
    }
    IPCtlrSwitchUIWidget {
        id: viewKey
        objectName: "viewKey"
        switchIndex: root.backEnd ? root.backEnd.getViewKeyIndex() : 0
        circular: true
        expanded: false
        width: 32 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.18
        fillColour: root.obj(6) ? root.obj(6).colour : "transparent"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: viewKey.bottom
        anchors.topMargin: root.height * 0.12
        spacing: root.height * 0.03
        Repeater {
            model: 6
            IPCtlrSwitchUIWidget {
                objectName: "layerKey" + index
                switchIndex: index + (root.backEnd ? root.backEnd.getLayerKeyStartIndex() : 0)
                expanded: false
                fillColour: root.obj(index) ? root.obj(index).colour : "transparent"
            }
        }
    }
}
