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

    // The tick shown while the row is patched ("qrc:/IO/RowTick.qml",
    // "ioRowTick") is made and dropped by the row header region as the
    // patch comes and goes, on top at the right end: a hidden picture in
    // each of some hundreds of rows was a good part of what a row cost.

    // A tap, as the header region's one tap area (qrc:/IO/HeaderTapArea.qml)
    // passes it on, at `at` in the cell: a mouse area in every row cost it
    // as much again. On the tick it tells what the row is patched to.
    function tap(at) {
        if (cell.zoom() < 0.4) {
            cell.zoomIn();
            return;
        }
        var hit = at ? cell.childAt(at.x, at.y) : null;
        if (hit && hit.objectName === "ioRowTick")
            cell.showAssignment();
        else if (typeof _config !== "undefined" && _config && cell.backend)
            _config.requestNameAndColourPopup(cell.backend.raw);
    }
}
