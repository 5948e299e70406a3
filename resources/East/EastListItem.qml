import QtQuick 2.3
import QtGraphicalEffects 1.0
import EastConfig 1.0

// A view tile of the soft rotary setup: the view's picture and name. A
// draggable tile lifts itself onto the page's root while it is pressed so it
// can move over the whole page, and goes back where it was on release.
Image {
    id: tile
    property real s: _screenScalingFactor
    property int type: EastSetupQuickForm.None
    property bool draggable: false
    property bool mousePressed: false
    property bool hasAssociatedPage: false
    property int pageIndex: -1
    property string dragIndicatorIconType: "None"
    property Item dragRoot: null
    property var dragKey: hasAssociatedPage ? "eastSetupDragDropMove" : "eastSetupDragDropNew"
    property bool glowing: false
    // Set on release: whether the tile was dragged, and over a drop area.
    property bool wasDragged: false
    property bool droppedOnTarget: false
    property color glowColour: "blue"

    signal pressed()
    signal released()
    signal clicked()
    signal positionChanged()

    readonly property var images: ["qrc:/Images/East/None.png", "qrc:/Images/East/CompressorAndGate.png",
        "qrc:/Images/East/Compressor.png", "qrc:/Images/East/Gate.png", "qrc:/Images/East/SendLevels.png",
        "qrc:/Images/East/FX.png", "qrc:/Images/East/Scenes.png"]
    readonly property var texts: ["", qsTr("Gate\nand\nComp"), qsTr("Comp"), qsTr("Gate"), qsTr("Send\nLevels"),
        qsTr("FX"), qsTr("Scenes")]

    source: type >= 0 && type < images.length ? images[type] : images[0]
    width: 56 * s
    height: 268 * s
    fillMode: Image.Stretch

    Drag.active: dragArea.drag.active
    Drag.keys: [dragKey]
    Drag.hotSpot.x: dragArea.mouseX
    Drag.hotSpot.y: dragArea.mouseY

    property Item startParent: null
    property real startX: 0
    property real startY: 0

    RectangularGlow {
        anchors.fill: parent
        visible: tile.glowing || (tile.mousePressed && tile.draggable)
        glowRadius: 10
        spread: 0.2
        cornerRadius: 10
        color: tile.glowing ? tile.glowColour : "blue"
        z: -1
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: tile.texts[tile.type] !== undefined ? tile.texts[tile.type] : ""
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.3 * tile.width)
        color: "white"
        style: Text.Outline
        styleColor: "black"
    }
    Image {
        width: 37 * tile.s
        height: 37 * tile.s
        // The factory paints at the size asked for: none asked, no picture.
        sourceSize: Qt.size(width, height)
        x: -width / 2
        y: -height / 2
        visible: tile.dragIndicatorIconType !== "None"
        source: {
            switch (tile.dragIndicatorIconType) {
            case "Tick": return "image://graphicsfactory/ICON_TICK_LIST";
            case "Delete": return "image://graphicsfactory/ICON_DELETE_LIST";
            case "Swap": return "image://graphicsfactory/ICON_SWAP";
            default: return "";
            }
        }
    }
    // Not "mouse": that is the handlers' own event parameter.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        drag.target: tile.draggable ? tile : null
        onPressed: {
            tile.mousePressed = true
            if (!tile.draggable)
                return
            tile.startParent = tile.parent
            tile.startX = tile.x
            tile.startY = tile.y
            tile.pressed()
            if (tile.dragRoot) {
                var at = tile.mapToItem(tile.dragRoot, 0, 0)
                tile.parent = tile.dragRoot
                tile.x = at.x
                tile.y = at.y
            }
        }
        onPositionChanged: tile.positionChanged()
        onClicked: tile.clicked()
        onReleased: {
            tile.mousePressed = false
            if (!tile.draggable)
                return
            tile.wasDragged = dragArea.drag.active
            tile.droppedOnTarget = tile.Drag.target !== null
            tile.Drag.drop()
            tile.released()
            if (tile.startParent) {
                tile.parent = tile.startParent
                tile.x = tile.startX
                tile.y = tile.startY
            }
            tile.dragIndicatorIconType = "None"
        }
    }
}
