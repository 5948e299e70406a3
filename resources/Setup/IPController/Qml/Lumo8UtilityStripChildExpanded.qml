import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The expanded Lumo8 utility strip: the view key and the column of the six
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
        id: viewKey
        objectName: "viewKey"
        switchIndex: root.backEnd ? root.backEnd.getViewKeyIndex() : 0
        circular: true
        expanded: true
        width: 52 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.08
        fillColour: root.obj(6) ? root.obj(6).colour : "transparent"
        text1: root.obj(6) ? root.obj(6).text1 : ""
        text2: root.obj(6) ? root.obj(6).text2 : ""
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: viewKey.bottom
        anchors.topMargin: root.height * 0.08
        spacing: root.height * 0.02
        Repeater {
            model: 6
            IPCtlrSwitchUIWidget {
                objectName: "layerKey" + index
                switchIndex: index + (root.backEnd ? root.backEnd.getLayerKeyStartIndex() : 0)
                expanded: true
                fillColour: root.obj(index) ? root.obj(index).colour : "transparent"
                text1: root.obj(index) ? root.obj(index).text1 : ""
                text2: root.obj(index) ? root.obj(index).text2 : ""
                radius: 3
            }
        }
    }
}
