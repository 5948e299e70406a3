import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The standard Lumo6 view strip: the view key and the markers of the two
// rows of rotaries beside it.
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
        width: 32 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.22
        fillColour: root.obj(6) ? root.obj(6).colour : "transparent"
    }
    Repeater {
        model: [qsTr("Shift"), qsTr("Main")]
        Row {
            spacing: 2 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            y: viewKey.y + viewKey.height + root.height * (index === 0 ? 0.275 : 0.415)
            Rectangle {
                width: 4 * root.s
                height: root.height * 0.03
                color: "transparent"
                border.color: "grey"
                border.width: 1 * root.s
            }
            Text {
                textFormat: Text.PlainText
                text: modelData
                color: "grey"
                font.family: "Arial Narrow"
                font.pixelSize: Math.max(1, root.height * 0.03)
            }
        }
    }
}
