import QtQuick 2.3
import "qrc:/qml/controls"

// One list of south views under its heading. Entries dragged over it open a
// gap where they would land; a drop inserts a copy from the other list, moves
// an entry of this list, or, released outside, removes it. A list takes at
// most five entries from the other list.
Item {
    id: list
    property real s: _screenScalingFactor
    readonly property int itemHeight: 60 * s
    readonly property int maxEntries: 5
    property alias model: repeater.model
    property string titleText: "Title"
    property bool copyOnDrag: false
    property var otherListView: null
    property bool selectable: false
    // Whether the list's panel may be drawn yet.
    property bool drawn: true
    // -2 no gap, -1 before the first entry, i after entry i.
    property int hoverIndex: -2
    property int tempHoverIndex: -2
    property Item currentItem: null
    property alias maxIndex: repeater.count
    property bool droppingInProgress: false
    property bool draggingStarted: false

    function holds(point) {
        return point !== null && point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
    }
    // Full for copies: moving within the list stays possible.
    function refusesCopy(move) {
        return !move && maxIndex >= maxEntries;
    }
    function hover(point, item, move) {
        if (!holds(point) || refusesCopy(move)) {
            hoverIndex = -2;
            return;
        }
        tempHoverIndex = Math.floor(point.y / itemHeight - 1.5);
        // The dragged entry's own slot has collapsed.
        if (move && tempHoverIndex >= item.draggingIndex)
            tempHoverIndex += 1;
        hoverIndex = Math.max(-1, Math.min(tempHoverIndex, maxIndex - 1));
        draggingStarted = true;
    }
    function drop(point, item, move) {
        if (refusesCopy(move))
            return;
        if (!holds(point)) {
            if (move) {
                hoverIndex = -2;
                model.removeView(item.draggingIndex);
                droppingInProgress = false;
                draggingStarted = false;
            }
            return;
        }
        droppingInProgress = true;
        var row = Math.floor(point.y / itemHeight - 0.5);
        if (move && row >= item.draggingIndex)
            row += 1;
        row = Math.max(0, Math.min(row, maxIndex));
        if (move)
            model.moveView(item.draggingIndex, row);
        else
            model.insertView(row, item.config ? item.config.Type : -1);
        hoverIndex = -2;
        droppingInProgress = false;
        draggingStarted = false;
    }

    Text {
        id: heading
        objectName: "listHeading"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // The entries start one entry height below the list's top.
        height: list.itemHeight - 4 * list.s
        text: list.titleText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: "Arial"
        font.pixelSize: 16 * _fontScalingFactor
        color: "white"
    }

    Panel {
        id: panel
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 5 * list.itemHeight + 8 * list.s
        style: list.copyOnDrag ? "PS_TRANSPARENT" : "PS_LIST_POPUP_PANEL"
        source: list.drawn ? "image://graphicsfactory/PANEL_" + style : ""

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 4 * list.s

            Rectangle {
                objectName: "gapBeforeFirst"
                width: column.width
                height: list.hoverIndex === -1 ? list.itemHeight : 0
                radius: 4
                color: Qt.hsla(0.3, 1, 0.5, 0.6)
                Behavior on height {
                    enabled: list.draggingStarted && !list.droppingInProgress
                    NumberAnimation { duration: 100 }
                }
            }
            Repeater {
                id: repeater
                delegate: Column {
                    id: slot
                    width: column.width
                    z: entry.z
                    SouthListItem {
                        id: entry
                        objectName: "southListItem"
                        width: slot.width
                        config: model.qtObject
                        draggingIndex: index
                        dropList: list
                        otherListView: list.otherListView
                        copyOnDrag: list.copyOnDrag
                        selectable: list.selectable
                    }
                    Rectangle {
                        objectName: "gapAfter"
                        width: slot.width
                        height: list.hoverIndex === index ? list.itemHeight : 0
                        radius: 4
                        color: Qt.hsla(0.3, 1, 0.5, 0.6)
                        Behavior on height {
                            enabled: list.draggingStarted && !list.droppingInProgress
                            NumberAnimation { duration: 100 }
                        }
                    }
                }
            }
        }
    }
}
