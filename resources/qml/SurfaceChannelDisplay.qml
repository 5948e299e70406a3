import QtQuick 2.3

// The backlit name display of a strip: the channel type small and bold at the
// top, the name in the middle (left-aligned once it is wider than the display).
Rectangle {
    id: display
    property string channelName: ""
    property string channelType: ""
    property color textColor: "white"
    property string fontFamily: "Arial"
    readonly property real r: width / 66

    Text {
        id: typeText
        textFormat: Text.PlainText
        objectName: "channelTypeText"
        x: 2 * display.r
        y: 0
        text: display.channelType
        color: display.textColor
        font.family: display.fontFamily
        font.bold: true
        font.pixelSize: Math.max(1, Math.floor(20 * display.r))
    }
    Text {
        id: nameText
        textFormat: Text.PlainText
        objectName: "channelNameText"
        anchors.verticalCenter: parent.verticalCenter
        x: implicitWidth > display.width ? 0 : (display.width - implicitWidth) / 2
        // A name wider than the display is cut at its right edge rather than
        // drawn past it; only such a name clips, so that the strips' names
        // stay in one batch.
        width: Math.min(implicitWidth, display.width)
        clip: implicitWidth > display.width
        text: display.channelName
        color: display.textColor
        font.family: display.fontFamily
        font.pixelSize: Math.max(1, Math.floor(20 * display.r))
    }
}
