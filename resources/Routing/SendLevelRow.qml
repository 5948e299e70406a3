import QtQuick 2.5
import "qrc:/qml"

// A row of upright send bars with a framed viewport over the sends the
// detail list shows; dragging the viewport or pressing beside it moves the
// list.
Item {
    id: row
    objectName: "sendLevelRow"

    property QtObject model: null
    property QtObject controller: null
    // Width of the detail list's content, in pixels.
    property real detailContentWidth: 1
    property bool controlling: area.pressed

    readonly property real s: _screenScalingFactor
    readonly property int count: model ? model.count : 0
    readonly property real maxBarWidth: (typeof _maxBarWidth !== "undefined" ? _maxBarWidth : 16) * s
    readonly property real barWidth: count > 0 ? Math.min(maxBarWidth, (width - 36 * s) / count) : 0
    readonly property real barsWidth: barWidth * count
    readonly property real widthRatio: controller ? Math.min(1, controller.widthRatio) : 1
    readonly property real viewportWidth: widthRatio * barsWidth
    readonly property real viewportX: controller && detailContentWidth > 0
                                      ? controller.position * barsWidth / detailContentWidth : 0

    function moveViewportTo(position) {
        if (!controller)
            return;
        var left = Math.max(0, Math.min(barsWidth - viewportWidth, position));
        controller.moveTo(barsWidth > 0 ? left * detailContentWidth / barsWidth : 0);
    }

    Rectangle {
        anchors.fill: parent
        color: "#80202020"
    }

    Row {
        id: bars
        objectName: "sendLevelBars"
        height: parent.height
        Repeater {
            model: row.model
            delegate: Item {
                width: row.barWidth
                height: bars.height
                VSendLevelBar {
                    sendData: qtObject
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14 * row.s
                    width: Math.max(1, parent.width - 2)
                }
                Text {
                    visible: index === 0 || index === row.count - 1 || (!!qtObject && qtObject.number % 16 === 0)
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    text: qtObject ? qtObject.number : ""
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
        visible: row.count > 0
        x: row.viewportX - 8
        y: -8
        width: row.viewportWidth + 16
        height: row.height + 16
        color: "transparent"
        border.color: "#80ffffff"
        border.width: 3 * row.s
    }

    MouseArea {
        id: area
        anchors.fill: parent
        property real grab: 0
        onPressed: {
            var inside = mouse.x >= row.viewportX && mouse.x <= row.viewportX + row.viewportWidth;
            grab = inside ? mouse.x - row.viewportX : row.viewportWidth / 2;
            row.moveViewportTo(mouse.x - grab);
        }
        onPositionChanged: row.moveViewportTo(mouse.x - grab)
        onReleased: row.moveViewportTo(mouse.x - grab)
    }
}
