import QtQuick 2.0

// The header of one FX unit on the Outputs page: the unit's name and effect
// beside one box per output, covering the unit's two rows.
Rectangle {
    id: header
    objectName: "ioRackFXHeader"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property var backend: null
    property bool output: false
    property int row: 0
    readonly property int numberOfFXOuts: backend ? backend.numberOfFXOuts : 2
    readonly property real s: _screenScalingFactor
    readonly property var zoomItem: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property real zoom: zoomItem ? zoomItem.zoom : 1.0

    visible: !!backend && (backend.LeftHandSide || output)
    x: 0
    y: row * numberOfFXOuts * cellSize
    width: 5 * cellSize
    height: numberOfFXOuts * cellSize
    color: "#333333"
    border.color: backend ? backend.Colour : "black"
    border.width: 4 * s
    radius: 6 * s

    Text {
        objectName: "ioRackFXName"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 3.5 * header.cellSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: header.backend ? header.backend.UnitName : ""
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.55 * header.cellSize)
        color: "#d1d3d4"
        textFormat: Text.PlainText
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: header.numberOfFXOuts
            Rectangle {
                width: 1.5 * header.cellSize
                height: header.cellSize
                color: "#333333"
                border.color: header.border.color
                border.width: 4 * header.s
                radius: 6 * header.s
                Text {
                    anchors.centerIn: parent
                    text: "OP" + (index + 1)
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 0.6 * header.cellSize)
                    color: "#d1d3d4"
                    textFormat: Text.PlainText
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (header.zoom < 0.4) {
                console.log("row header cell clicked. row:", header.row, "cellSize:", header.cellSize);
                if (header.zoomItem)
                    header.zoomItem.zoomToAt(0.8, Qt.point(0, ((parent ? parent.y : 0) + header.y) * header.zoom));
                return;
            }
            console.log("row header clicked");
            // Only a channel has a name and colour popup: the widget passes none on.
            if (typeof _config !== "undefined" && _config && header.backend)
                _config.requestNameAndColourPopup(header.backend.raw);
        }
    }
}
