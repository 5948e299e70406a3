import QtQuick 2.5
import "qrc:/qml"

// The matrix view's overview: one named block per run of sources of one kind
// above the upright send bars of every source, with the viewport frame over
// the sources the detail list shows.
Item {
    id: row
    objectName: "matrixInputsRow"

    property QtObject model: null
    property QtObject groupings: null
    property QtObject controller: null
    property real detailContentWidth: 1
    property int mixesPerRow: 1
    property real rowHeight: 120

    readonly property real s: _screenScalingFactor
    readonly property real barWidth: width / Math.max(1, mixesPerRow)
    readonly property real widthRatio: controller ? Math.min(1, controller.widthRatio) : 1
    readonly property real viewportWidth: widthRatio * width
    readonly property real viewportX: controller && detailContentWidth > 0 ? controller.position * width / detailContentWidth : 0

    function moveViewportTo(position) {
        if (!controller)
            return;
        var left = Math.max(0, Math.min(width - viewportWidth, position));
        controller.moveTo(width > 0 ? left * detailContentWidth / width : 0);
    }

    Row {
        id: blocks
        objectName: "groupingBlocks"
        anchors.top: parent.top
        anchors.bottom: bars.top
        Repeater {
            model: row.groupings
            delegate: Item {
                id: block
                readonly property QtObject grouping: qtObject
                width: (grouping ? grouping.number : 0) * row.barWidth
                height: blocks.height
                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: header.height
                    color: index % 2 === 0 ? "#80000000" : "#80202020"
                }
                Rectangle {
                    id: header
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 20
                    color: index % 2 === 0 ? "#000000" : "#202020"
                    Text {
                        id: groupingName
                        objectName: "groupingName"
                        anchors.centerIn: parent
                        // Capitals wider still than a one-source header end in
                        // an ellipsis rather than run into the next name.
                        width: header.width
                        readonly property string fullName: block.grouping ? block.grouping.name : ""
                        // A name wider than its header shows only its capitals ("St Grp": "SG").
                        text: fullMetrics.width > header.width ? fullName.replace(/[^A-Z]/g, "") : fullName
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: "Arial"
                        font.pixelSize: 14 * row.s
                        color: "white"
                        TextMetrics {
                            id: fullMetrics
                            font: groupingName.font
                            text: groupingName.fullName
                        }
                    }
                }
            }
        }
    }

    Row {
        id: bars
        objectName: "matrixBars"
        anchors.bottom: parent.bottom
        height: row.rowHeight
        Repeater {
            model: row.model
            delegate: Item {
                width: row.barWidth
                height: bars.height
                VSendLevelBar {
                    sendData: qtObject
                    anchors.fill: parent
                    anchors.rightMargin: 2
                }
            }
        }
    }

    Rectangle {
        objectName: "viewportFrame"
        visible: row.mixesPerRow > 0 && row.model !== null
        x: row.viewportX - 8
        y: -8
        width: row.viewportWidth + 16
        height: row.height + 16
        color: "transparent"
        border.color: "#80ffffff"
        border.width: 3 * row.s
    }

    MouseArea {
        anchors.fill: parent
        property real grab: 0
        onPressed: {
            var inside = mouse.x >= row.viewportX && mouse.x <= row.viewportX + row.viewportWidth;
            grab = inside ? mouse.x - row.viewportX : row.viewportWidth / 2;
            row.moveViewportTo(mouse.x - grab);
        }
        onPositionChanged: row.moveViewportTo(mouse.x - grab)
    }
}
