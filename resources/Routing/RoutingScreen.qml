import QtQuick 2.5
import "qrc:/qml/controls"

// The routing screen: the title and the selected channel's name over the view
// of its routing type. Without a channel with routing only the notice shows.
// A view is made when its kind is selected and goes when another is.
Item {
    id: screen
    objectName: "routingScreen"

    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    // 0 None, 2 Group, 6 DCA, 7 Monitor (the widget's routing types).
    readonly property int routingType: backEnd ? backEnd.type : 0
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor

    Image {
        source: "qrc:/Backgrounds/Background01.png"
        width: 1024 * screen.s
        height: 768 * screen.s
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: title
        objectName: "routingTitle"
        visible: screen.routingType !== 0
        width: 115 * screen.s
        height: 36 * screen.s
        radius: 4 * screen.s
        color: "#d1d3d4"
        Text {
            anchors.centerIn: parent
            text: qsTr("Routing", "Screen title")
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pointSize: 20 * screen.fs
            color: "black"
        }
    }

    Text {
        objectName: "channelName"
        visible: screen.routingType !== 0
        anchors.left: title.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        height: title.height
        verticalAlignment: Text.AlignVCenter
        text: screen.backEnd ? screen.backEnd.title.replace(/\n/g, " ") : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 20 * screen.fs
        color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
        elide: Text.ElideMiddle
    }

    Item {
        id: content
        anchors.top: title.bottom
        anchors.topMargin: 4 * screen.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Image {
            objectName: "noChannelImage"
            visible: screen.routingType === 0
            anchors.fill: parent
            source: "qrc:/Backgrounds/No Channel.png"
        }

        Loader {
            objectName: "groupMembersView"
            anchors.fill: parent
            visible: screen.routingType === 2
            active: visible
            source: "GroupMembers.qml"
        }

        Loader {
            objectName: "dcaView"
            anchors.fill: parent
            visible: screen.routingType === 6
            active: visible
            source: "DCAs.qml"
            onLoaded: item.dcaOrMon = false
        }

        Loader {
            objectName: "monitorView"
            anchors.fill: parent
            visible: screen.routingType === 7
            active: visible
            source: "DCAs.qml"
            onLoaded: item.dcaOrMon = true
        }
    }

    Text {
        objectName: "noChannelSelected"
        visible: screen.routingType === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380 * screen.s
        text: qsTr("No Channel Selected")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 20 * screen.fs
        color: "#d1d3d4"
    }
}
