import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0

// A monitor strip of the Bank page: one row for every channel that can feed
// a monitor, shown while that channel is routed to the strip's monitor.
// Routing changes only show or hide rows. Display only.
Item {
    id: strip
    property var localMyChannel: null
    property int stripIndex: -1
    // The page's root item, for its sizes and texts; absent when loaded alone.
    property var pageRoot: null
    property real s: pageRoot ? pageRoot.s : 1.0
    property string fontFamily: pageRoot ? pageRoot.fontFamily : "Swis721 BT"
    visible: localMyChannel !== null
    width: pageRoot ? pageRoot.stripWidth : 60
    height: 540

    MultiChannelMonitorStripBackEnd {
        id: backEnd
        monitorChannel: strip.localMyChannel
    }

    // The back end names its drivers with the index.
    Component.onCompleted: backEnd.stripIndex = stripIndex

    Text {
        id: title
        textFormat: Text.PlainText
        objectName: "MembersTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3 * strip.s
        text: qsTr("Members")
        font.family: strip.fontFamily
        font.pixelSize: 12 * strip.s
        color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    }

    Flickable {
        id: members
        objectName: "MemberList"
        x: 4 * strip.s
        y: title.y + title.height + 4 * strip.s
        width: parent.width - 8 * strip.s
        height: Math.max(0, parent.height - y)
        clip: true
        contentHeight: memberColumn.height
        Column {
            id: memberColumn
            width: parent.width
            spacing: 1 * strip.s
            Repeater {
                model: backEnd.relevantChannels
                delegate: MultiChannelMemberRow {
                    width: memberColumn.width
                    channel: modelData
                    pageRoot: strip.pageRoot
                    visible: index < backEnd.drivers.length && backEnd.drivers[index].value
                }
            }
        }
    }
}
