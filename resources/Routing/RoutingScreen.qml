import QtQuick 2.5

// The routing screen: the selected channel's name over its view. Until a
// channel with routing is selected only the notice shows.
Rectangle {
    id: screen
    objectName: "routingScreen"
    color: "black"

    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property bool channelSelected: backEnd !== null && backEnd.type !== 0

    Text {
        objectName: "routingTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        visible: screen.channelSelected
        text: screen.backEnd ? screen.backEnd.title : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 18
        color: "white"
    }

    Text {
        objectName: "noChannelSelected"
        anchors.centerIn: parent
        visible: !screen.channelSelected
        text: qsTr("No Channel Selected")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 18
        color: "#d1d3d4"
    }
}
