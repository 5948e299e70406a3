import QtQuick 2.3

// A rotary above a centred label.
Item {
    id: labelled
    property real rotaryWidth: 30
    property real rotaryHeight: 30
    property real textLabelWidth: 30
    property real textLabelHeight: 20
    property bool havePermission: true
    property var popupParent
    property alias rotaryAlias: rotary
    property alias textLabelAlias: label

    width: Math.max(rotaryWidth, textLabelWidth)
    height: rotaryHeight + textLabelHeight

    Rotary {
        id: rotary
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: labelled.rotaryWidth
        height: labelled.rotaryHeight
        havePermission: labelled.havePermission
        popupParent: labelled.popupParent
    }
    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "rotaryLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: rotary.bottom
        width: labelled.textLabelWidth
        height: labelled.textLabelHeight
        horizontalAlignment: Text.AlignHCenter
        // The library's standard text, as its list items letter theirs;
        // users size their own values.
        font.family: "Arial"
        font.pixelSize: 12 * _fontScalingFactor
    }
}
