import QtQuick 2.3
import QZQml 1.0

// The "System" tab. It tells the window whether a unit is connected (a dot on
// the tab) and asks for the tab bar to be blocked while a connection is made.
Rectangle {
    id: systemSetupPage
    property var backEnd: null
    readonly property bool connected: backEnd !== null && backEnd.connectionState === RemoteConnectionManagerInterface.Connected
    readonly property bool blockTabBar: backEnd !== null && backEnd.connectionState === RemoteConnectionManagerInterface.Connecting
    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    Text {
        anchors.centerIn: parent
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, systemSetupPage.height / 40)
        text: systemSetupPage.connected ? qsTr("Connected") : qsTr("Offline")
    }
}
