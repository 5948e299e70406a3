import QtQuick 2.3

// Dims what lies under a popup and keeps touches from reaching it. A tap on
// it asks the popup to close; the popup decides whether it may.
Rectangle {
    id: layer
    signal closeRequest()
    color: _blockingLayerColour
    visible: false

    MultiPointTouchArea {
        anchors.fill: parent
        onReleased: layer.closeRequest()
    }
    // Takes the wheel only, so a scroll never moves the page below; presses
    // still reach the touch area.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {}
    }
}
