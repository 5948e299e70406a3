import QtQuick 2.3
import QZDrivers 1.0

// A rotating control above a centred label showing its network value in the
// given format.
Rectangle {
    id: labelled
    color: "transparent"
    property real rotatingControlWidth: 30
    property real rotatingControlHeight: 30
    property real textLabelWidth: 30
    property real textLabelHeight: 20
    property QZCCFormat qzCCFormat: null
    property alias rotatingControlAlias: control
    property alias textLabelAlias: label

    width: Math.max(rotatingControlWidth, textLabelWidth)
    height: rotatingControlHeight + textLabelHeight

    RotatingControl {
        id: control
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: labelled.rotatingControlWidth
        height: labelled.rotatingControlHeight
    }
    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "rotatingControlLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: control.bottom
        width: labelled.textLabelWidth
        height: labelled.textLabelHeight
        horizontalAlignment: Text.AlignHCenter
        // The library's standard text, as its list items letter theirs.
        font.family: "Arial"
        font.pixelSize: 12 * _fontScalingFactor
        text: labelled.qzCCFormat ? labelled.qzCCFormat.interpretValue(control.currentNetworkValue)
                                    + labelled.qzCCFormat.interpretUnits(control.currentNetworkValue) : ""
    }
}
