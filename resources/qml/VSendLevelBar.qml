import QtQuick 2.5

// One send as a vertical bar rising from the bottom: its height is the send
// level, filled in the pre or post colour while the send is on and outlined
// in it while it is off. A send without level shows nothing.
Item {
    id: bar
    property var sendData: null

    readonly property bool hasLevel: sendData ? sendData.hasLevel : false
    readonly property bool sendOn: sendData ? sendData.sendOn : false
    readonly property bool pre: sendData ? sendData.prePost : false
    readonly property real level: sendData && sendData.sendLevelBackend
                                  ? Math.max(0, Math.min(1, sendData.sendLevelBackend.value)) : 0
    readonly property color barColour: pre ? (typeof _preColour !== "undefined" ? _preColour : "#1ef01e")
                                           : (typeof _postColour !== "undefined" ? _postColour : "#b411cc")

    Rectangle {
        objectName: "sendBar"
        visible: bar.hasLevel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: bar.height * bar.level
        color: bar.sendOn ? bar.barColour : "transparent"
        border.color: bar.barColour
        border.width: bar.sendOn ? 0 : 1
    }
}
