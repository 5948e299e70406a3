import QtQuick 2.5
import "qrc:/qml"

// One row of up to 64 upright send bars of the inputs' overview, those from
// offset × 64 on, numbered under the first, every 16th and the last; with
// the viewport frame when the detail list shows inputs of this row.
Item {
    id: row
    objectName: "inputsRow"

    property QtObject model: null
    property int offset: 0
    property QtObject controller: null
    // One detail panel's width, in pixels.
    property real panelWidth: 110
    property real detailWidth: 1

    readonly property real s: _screenScalingFactor
    readonly property int count: model ? model.count : 0
    readonly property int first: offset * 64
    readonly property int shown: Math.max(0, Math.min(64, count - first))
    readonly property real slotWidth: width / 64
    readonly property real firstVisible: controller ? controller.position / panelWidth : 0
    readonly property real visibleCount: detailWidth / panelWidth
    readonly property bool holdsViewport: shown > 0 && Math.floor(firstVisible / 64) === offset
    property real viewportX: (firstVisible - first) * slotWidth
    Behavior on viewportX {
        enabled: hover.containsMouse
        SmoothedAnimation { duration: 200 }
    }

    Row {
        objectName: "inputBars"
        spacing: 0
        height: parent.height
        Repeater {
            // Only this row's sends are made: the model is asked for them by index.
            model: row.shown
            delegate: Item {
                readonly property QtObject send: row.model ? row.model.get(row.first + index) : null
                width: row.slotWidth
                height: row.height
                VSendLevelBar {
                    sendData: parent.send
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14 * row.s
                    width: Math.max(1, parent.width - 2)
                }
                Text {
                    visible: index % 16 === 0 || index === row.shown - 1
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    text: parent.send ? (parent.send.stereo ? parent.send.number + "/" + (parent.send.number + 1)
                                                            : parent.send.number) : ""
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 10 * row.s
                    color: "#d1d3d4"
                }
            }
        }
    }

    Rectangle {
        objectName: "viewportFrame"
        visible: row.holdsViewport
        x: row.viewportX - 8
        y: -8
        width: row.visibleCount * row.slotWidth + 16
        height: row.height + 16
        color: "transparent"
        border.color: "#80ffffff"
        border.width: 3 * row.s
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
