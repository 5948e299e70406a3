import QtQuick 2.0
import QtGraphicalEffects 1.0

// The press area a strip places over one of its blocks: on the selected
// strip a press darkens the block inside a white glow, and a release inside
// it opens the block's page.
Item {
    id: area
    property bool selected: false
    property var pageRoot: null
    property int stripIndex: -1
    property bool highlightsVisible: pageRoot ? pageRoot.highlightsVisible : false
    readonly property bool active: mouse.pressed && mouse.containsMouse && selected && !highlightsVisible
    signal clicked()

    RectangularGlow {
        x: -2.5
        y: -2.5
        width: parent.width + 5
        height: parent.height + 5
        visible: area.active
        glowRadius: 15
        spread: 0.2
        color: "white"
        cornerRadius: 40
    }
    Rectangle {
        anchors.fill: parent
        radius: 5
        visible: area.active
        color: Qt.rgba(0, 0, 0, 0.7)
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onPressed: if (area.pageRoot) area.pageRoot.selectedStripIndex = area.stripIndex
        onReleased: if (containsMouse && area.selected && !area.highlightsVisible) area.clicked()
    }
}
