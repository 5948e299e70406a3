import QtQuick 2.12

// The east meter of an LCD screen: red at the top 3 %, yellow below for 15 %
// and lime for the rest, covered from the top by the screen's background
// down to the value (0..1).
Item {
    property real value: 0
    property color background: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    property real brightness: 1.0

    objectName: "lcdMeter"
    Column {
        anchors.fill: parent
        Rectangle { width: parent.width; height: parent.height * 0.03; color: Qt.lighter("red", brightness) }
        Rectangle { width: parent.width; height: parent.height * 0.15; color: Qt.lighter("yellow", brightness) }
        Rectangle { width: parent.width; height: parent.height * 0.82; color: Qt.lighter("lime", brightness) }
    }
    Rectangle {
        objectName: "lcdMeterCover"
        width: parent.width
        height: parent.height * (1 - Math.max(0, Math.min(1, parent.value)))
        color: parent.background
    }
}
