import QtQuick 2.3

// Takes every button but the left, and the wheel, and does nothing with them.
// Over a layer whose touch area has the left button only, right and middle
// clicks and wheel turns would otherwise reach what lies beneath and act on it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons & ~Qt.LeftButton
    onWheel: wheel.accepted = true
}
