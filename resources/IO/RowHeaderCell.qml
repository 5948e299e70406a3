import QtQuick 2.0

// The name of one row: a channel, with its stereo mark and its patch tick,
// or, on the Outputs page, the leg of a stereo output. A tap opens the
// channel's name and colour; zoomed far out, it zooms in on the row instead.
Rectangle {
    id: cell
    objectName: "ioRowHeaderCell"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property var backend: null
    property bool output: false
    property int row: 0
    readonly property real s: _screenScalingFactor

    y: row * cellSize
    width: 4 * cellSize
    height: cellSize
    visible: !!backend && (backend.LeftHandSide || output)
    color: "#333333"
    border.color: backend ? backend.Colour : "black"
    border.width: 4 * s
    radius: 6 * s

    // The zoom is read when tapped: a binding to it in every row would run
    // them all at each step of a pinch.
    function zoomItem() { return typeof zoomArea !== "undefined" ? zoomArea : null; }
    function zoom() {
        var item = zoomItem();
        return item ? item.zoom : 1.0;
    }
    function zoomIn() {
        var item = zoomItem();
        if (item)
            item.zoomToAt(0.8, Qt.point(0, ((parent ? parent.y : 0) + y) * item.zoom));
    }

    function showAssignment() {
        if (typeof confirmPopup === "undefined" || typeof matrix === "undefined" || !cell.backend)
            return;
        var b = cell.backend;
        confirmPopup.showMessage("Channel " + b.ChannelNumber + " Information",
                                 "Channel \"" + b.name + "\" (" + b.ShortName + ") is assigned to "
                                 + matrix.lookupAssignmentString(b.raw),
                                 "INFORMATION", false, null, null, "", "", true);
    }

    Text {
        id: stereoText
        objectName: "ioRowStereo"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 5 * cell.s
        anchors.topMargin: 2 * cell.s
        visible: !!cell.backend && cell.backend.Stereo
        text: qsTr("St", "Abbreviation of Stereo")
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.5 * cell.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }

    Text {
        id: nameText
        objectName: "ioRowName"
        anchors.left: parent.left
        anchors.leftMargin: stereoText.width + 8
        anchors.right: cell.output ? partText.left : parent.right
        anchors.rightMargin: cell.output ? 0 : cell.cellSize
        anchors.verticalCenter: parent.verticalCenter
        text: cell.backend ? cell.backend.name : ""
        elide: Text.ElideRight
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.7 * cell.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }

    Text {
        id: partText
        objectName: "ioRowPart"
        visible: cell.output
        anchors.right: parent.right
        anchors.rightMargin: 8 * cell.s
        anchors.verticalCenter: parent.verticalCenter
        width: 30 * cell.s
        horizontalAlignment: Text.AlignRight
        // Laid out only where it shows.
        text: cell.output && cell.backend ? cell.backend.part : ""
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.8 * cell.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }

    Image {
        id: tick
        objectName: "ioRowTick"
        // Shown while the row is patched, by the row header region (one
        // binding a row ran at every patch of a run).
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 4 * cell.s
        width: height
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/ICON_TICK"
    }

    // One area for the row and its tick: a tap on the tick while it shows
    // tells what the row is patched to.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (cell.zoom() < 0.4)
                cell.zoomIn();
            else if (tick.visible && mouse.x >= tick.x && mouse.x < tick.x + tick.width
                     && mouse.y >= tick.y && mouse.y < tick.y + tick.height)
                cell.showAssignment();
            else if (typeof _config !== "undefined" && _config && cell.backend)
                _config.requestNameAndColourPopup(cell.backend.raw);
        }
    }
}
