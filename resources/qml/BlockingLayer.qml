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
    // Takes the wheel and every button but the left, which the touch area
    // has: a scroll never moves the page below, and a right-button drag no
    // longer panned or turned what lies under the layer.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons & ~Qt.LeftButton
        onWheel: {}
    }
}
