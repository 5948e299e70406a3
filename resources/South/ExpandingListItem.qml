import QtQuick 2.0
import QtGraphicalEffects 1.0

// One entry of a drop list: a picture with its title, selected by a tap in a
// selectable list and dragged by a copy of itself. Dragged within its own
// list the entry's slot collapses while it is away; dragged from a copying
// list it stays and the copy is dropped into the other list.
Item {
    id: entry
    property var config: null
    property color color: "#303030"
    property string imagePath: ""
    property string titleText: ""
    property real s: _screenScalingFactor
    property int itemHeight: 60 * s
    property var dropList: null
    property var otherListView: null
    property bool copyOnDrag: false
    property bool selectable: false
    readonly property bool selected: dropList !== null && dropList.currentItem === entry
    property int draggingIndex: -1
    // Down under a finger: drawn above its neighbours and the other list.
    property bool held: false
    // Set while the copy follows the finger.
    property bool dragging: false
    // The list a drop lands in: its own when moving, the other when copying.
    readonly property var targetList: copyOnDrag ? otherListView : dropList

    signal select()

    width: 100 * s
    z: held ? 3 : (selected ? 2 : 1)
    state: "Normal"
    states: [
        State {
            name: "Normal"
            PropertyChanges { target: entry; height: entry.itemHeight }
            PropertyChanges { target: face; visible: true }
        },
        State {
            name: "Dragged"
            PropertyChanges { target: entry; height: 0 }
            PropertyChanges { target: face; visible: false }
        }
    ]

    // Where the finger holds the copy, from its centre, taken at the press.
    property point grabOffset: Qt.point(0, 0)
    // The centre of the copy in the target list's coordinates. Taken from
    // the finger, which the copy follows: the lists' own layout may move
    // the entry, and so the copy, between two moves of the finger.
    function copyCentreIn(list, mouse) {
        return touch.mapToItem(list, mouse.x + grabOffset.x, mouse.y + grabOffset.y);
    }
    function startDrag() {
        dragging = true;
        if (!copyOnDrag)
            state = "Dragged";
        if (dropList)
            dropList.currentItem = null;
        copy.visible = true;
        if (otherListView)
            otherListView.draggingStarted = true;
    }
    function endDrag(mouse) {
        var list = targetList;
        var point = list ? copyCentreIn(list, mouse) : null;
        dragging = false;
        copy.x = 0;
        copy.y = 0;
        copy.visible = false;
        state = "Normal";
        // Last: the drop may change the model and so the entry itself.
        if (list)
            list.drop(point, entry, !copyOnDrag);
    }

    RectangularGlow {
        anchors.fill: face
        visible: entry.selected && face.visible
        glowRadius: 10
        spread: 0.2
        color: "yellow"
        cornerRadius: face.radius + glowRadius
    }

    Rectangle {
        id: face
        objectName: "entryFace"
        anchors.fill: parent
        radius: 4
        color: entry.color
        Image {
            anchors.fill: parent
            anchors.margins: 4 * entry.s
            source: entry.imagePath
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignRight
        }
        Text {
            objectName: "entryTitle"
            x: 4 * entry.s
            y: 2 * entry.s
            text: entry.titleText
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: Math.max(1, 0.3 * entry.itemHeight)
            color: "white"
            style: Text.Outline
            styleColor: "black"
        }
    }

    // What the finger carries: the same face, free of the list's layout.
    Rectangle {
        id: copy
        objectName: "dragCopy"
        visible: false
        z: 2
        width: entry.width
        height: entry.itemHeight
        radius: 4
        color: entry.color
        Image {
            anchors.fill: parent
            anchors.margins: 4 * entry.s
            source: entry.imagePath
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignRight
        }
        Text {
            x: 4 * entry.s
            y: 2 * entry.s
            text: entry.titleText
            textFormat: Text.PlainText
            font.family: "Arial"
            font.pixelSize: Math.max(1, 0.3 * entry.itemHeight)
            color: "white"
            style: Text.Outline
            styleColor: "black"
        }
    }

    // Not inside the face: hiding the face while dragged must not take the
    // finger away from the area.
    MouseArea {
        id: touch
        objectName: "entryTouch"
        anchors.fill: parent
        drag.target: copy
        drag.threshold: 10
        // The copy stays under the finger, so it lands where the finger is.
        drag.smoothed: false
        onPressed: {
            entry.grabOffset = Qt.point(copy.width / 2 - mouse.x, copy.height / 2 - mouse.y);
            entry.held = true;
            if (entry.dropList)
                entry.dropList.z = 2;
        }
        onPositionChanged: {
            if (!entry.dragging && drag.active)
                entry.startDrag();
            if (entry.dragging && entry.targetList)
                entry.targetList.hover(entry.copyCentreIn(entry.targetList, mouse), entry, !entry.copyOnDrag);
        }
        onReleased: {
            entry.held = false;
            if (entry.dropList)
                entry.dropList.z = 0;
            if (entry.dragging) {
                entry.endDrag(mouse);
            } else if (entry.selectable && entry.dropList) {
                entry.dropList.currentItem = entry;
                entry.dropList.z = 1;
                entry.select();
            }
        }
        onCanceled: {
            entry.held = false;
            if (entry.dropList)
                entry.dropList.z = 0;
            if (entry.dragging) {
                entry.dragging = false;
                copy.x = 0;
                copy.y = 0;
                copy.visible = false;
                entry.state = "Normal";
                if (entry.targetList)
                    entry.targetList.hoverIndex = -2;
            }
        }
    }
}
