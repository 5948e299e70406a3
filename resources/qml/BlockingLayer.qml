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
    // The rest: a scroll never moves the page below, nor a right-button drag
    // pans or turns what lies under the layer.
    OtherButtonsArea {}
}
