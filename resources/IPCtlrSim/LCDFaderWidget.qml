import QtQuick 2.12

// The east fader of an LCD screen: a white bar filled from the bottom up to
// the value (0..1), with a grey mark where the fader's 0 dB lies.
Rectangle {
    property real value: 0
    property real brightness: 1.0

    objectName: "lcdFader"
    color: Qt.lighter(Qt.rgba(60 / 255, 60 / 255, 60 / 255, 1), brightness)

    Rectangle {
        objectName: "lcdFaderFill"
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * Math.max(0, Math.min(1, parent.value))
        color: Qt.lighter("white", parent.brightness)
    }
    Rectangle {
        objectName: "lcdFaderMark"
        y: parent.height * 0.175
        width: parent.width
        height: Math.max(1, parent.height * 0.02)
        color: "grey"
    }
}
