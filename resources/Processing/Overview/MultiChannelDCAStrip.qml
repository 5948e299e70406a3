import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0

// A DCA strip of the Bank page: the DCA's member channels and whether its
// fader sits at 0 dB. Display only: it has no block presses.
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

    MultiChannelDCAStripBackEnd {
        id: backEnd
        dcaChannel: strip.localMyChannel
    }

    // The index first: the back end names the driver with it.
    Component.onCompleted: {
        backEnd.stripIndex = stripIndex
        backEnd.dcaFaderToZeroDriver = faderToZero
    }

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
        height: Math.max(0, indicator.y - y)
        clip: true
        contentHeight: memberColumn.height
        Column {
            id: memberColumn
            width: parent.width
            spacing: 1 * strip.s
            Repeater {
                model: backEnd.onChannelList
                delegate: MultiChannelMemberRow {
                    width: memberColumn.width
                    channel: model.qtObject
                    pageRoot: strip.pageRoot
                }
            }
        }
    }

    Item {
        id: indicator
        width: parent.width
        height: 0.75 * parent.width
        anchors.bottom: parent.bottom

        Rectangle {
            id: faderToZeroBox
            objectName: "FaderToZeroBox"
            property bool lit: faderToZero.value
            anchors.centerIn: parent
            width: parent.width - 6 * strip.s
            height: faderToZeroText.implicitHeight + 8 * strip.s
            color: "transparent"
            radius: 5 * strip.s
            border.width: 2 * strip.s
            border.color: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            opacity: lit ? 1.0 : 0.2

            QtSignalSlotSwitchDriver { id: faderToZero }

            Text {
                id: faderToZeroText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Fader to\nZero dB")
                font.family: strip.fontFamily
                font.pixelSize: 12 * strip.s
                color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            }
        }
    }
}
