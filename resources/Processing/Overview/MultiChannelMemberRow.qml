import QtQuick 2.9

// One member of a DCA or monitor strip's list: the channel's colour, faded,
// behind its short type and name, shortened as the page's name bars are.
Rectangle {
    id: row
    property var channel: null
    // The page's root item, for its sizes and name shortening; absent when loaded alone.
    property var pageRoot: null
    property real s: pageRoot ? pageRoot.s : 1.0
    width: 52
    height: 18 * s
    radius: 4 * s
    // Reading Colour first makes the faded colour follow the channel's.
    color: channel ? (channel.Colour, channel.getQColorWithAlpha(100)) : "transparent"

    FontMetrics {
        id: metrics
        font.family: nameText.font.family
        font.pixelSize: nameText.font.pixelSize
    }
    Text {
        id: nameText
        textFormat: Text.PlainText
        objectName: "MemberName"
        anchors.centerIn: parent
        font.family: row.pageRoot ? row.pageRoot.fontFamily : "Swis721 BT"
        font.pixelSize: 12 * row.s
        color: "white"
        text: {
            if (!row.channel)
                return ""
            var full = row.channel.getChannelTypeShortName() + " " + row.channel.name
            return row.pageRoot ? row.pageRoot.shortenedName(full, row.channel.name, metrics, row.width) : full
        }
    }
}
