import QtQuick 2.5
import QtQml 2.15

// A list of send panels that follows its view controller while it is not
// being flicked and moves the controller while it is. Presses of several
// fingers (a trackpad's) do not move its controls.
Flickable {
    id: list

    property QtObject controller: null
    property bool vertical: false

    flickableDirection: vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    contentHeight: vertical ? 0 : height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Binding {
        target: list
        property: list.vertical ? "contentY" : "contentX"
        value: list.controller ? list.controller.position : 0
        when: list.controller !== null && !list.moving
        // A flick leaves the list where it ends; the controller has followed.
        restoreMode: Binding.RestoreNone
    }
    onContentXChanged: if (!vertical && moving && controller) controller.position = contentX
    onContentYChanged: if (vertical && moving && controller) controller.position = contentY

    MultiPointTouchArea {
        objectName: "multiFingerGuard"
        enabled: Qt.platform.os === "osx"
        anchors.fill: parent
        minimumTouchPoints: 2
        maximumTouchPoints: 10
        mouseEnabled: false
    }
}
