import QtQuick 2.5

// A send's channel name (white, 14 pt, elided; left out for a main where
// asked) above its short name without line breaks (12 pt).
Column {
    id: names
    property QtObject sendData: null
    property bool hideMainName: false
    readonly property real fs: _fontScalingFactor

    Text {
        objectName: "sendName"
        width: names.width
        visible: names.hideMainName && names.sendData ? !names.sendData.isMain : true
        text: names.sendData ? names.sendData.name : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: "Arial"
        font.pixelSize: 14 * names.fs
        color: "white"
    }
    Text {
        objectName: "sendShortName"
        width: names.width
        text: names.sendData ? names.sendData.shortName.replace(/\n/g, "") : ""
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 12 * names.fs
        color: "#d1d3d4"
    }
}
