import QtQuick 2.5

// One send as a horizontal bar: its length is the send level, filled in the
// pre or post colour while the send is on and outlined in it while it is off.
// A send without level shows a dot while it is on and nothing while it is off.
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
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: bar.width * bar.level
        color: bar.sendOn ? bar.barColour : "transparent"
        border.color: bar.barColour
        border.width: bar.sendOn ? 0 : 1
    }

    Rectangle {
        objectName: "sendDot"
        visible: !bar.hasLevel && bar.sendOn
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(2, Math.min(bar.height, 6))
        height: width
        radius: width / 2
        color: bar.barColour
    }
}
