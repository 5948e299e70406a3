import QtQuick 2.0

// The number of one socket (and, on the Tie Lines page, the header of an
// input socket's row), coloured by its patch and framed by its 48 V,
// polarity or Xq stereo link. A tap opens the socket's information popup;
// zoomed far out, it zooms in on the column instead.
Rectangle {
    id: cell
    objectName: "ioColumnHeaderCell"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property var backend: null
    property int column: 1
    property int row: 1
    // Patched, with a valid patch. This, the fill, the frame's and the
    // number's colours, the stripes and the switch's frame are written by
    // the header region as the socket changes (cIOSocketCellPainter); below,
    // as without a socket.
    property bool patched: false
    // The socket exists, written with the colours too.
    property bool exists: false
    // The socket's information popup while it is open.
    property var popup: null

    // At (column, row) in cells, one cell in size, rounded 6 and framed 2
    // at the screen's scale: placed by the painter too, once, from the
    // column, row and cell size given when the cell is made. As bindings
    // these six were a seventh of what each of some thousands of cells
    // cost.
    border.color: "black"
    color: "black"

    // The frame of a switch that is on (48 V, polarity or Xq stereo link)
    // is made and shown by the painter too ("qrc:/IO/SocketOverlay.qml"),
    // below the stripes and the number.

    // The stripes shown while the socket is missing or its patch is invalid
    // (cIOSocketStripes) are made by the painter too, the first time they
    // show, between the frame and the number: a hidden picture in each of
    // some thousands of cells was a fifth of what a cell cost.

    Text {
        objectName: "ioSocketNumber"
        anchors.centerIn: parent
        text: cell.backend ? String(cell.backend.SocketIndex + 1) : ""
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.5 * cell.cellSize)
        color: "#d7d7d7"
        textFormat: Text.PlainText
    }

    // A tap, as the header region's one tap area (qrc:/IO/HeaderTapArea.qml)
    // passes it on: a mouse area in every cell was a sixth of what a cell
    // cost.
    function tap() {
        var zoomItem = typeof zoomArea !== "undefined" ? zoomArea : null;
        var zoom = zoomItem ? zoomItem.zoom : 1.0;
        if (zoom < 0.4) {
            if (zoomItem)
                zoomItem.zoomToAt(0.8, Qt.point(((cell.parent ? cell.parent.x : 0) + cell.x) * zoom, 0));
            return;
        }
        cell.openPopup();
    }

    // Made on the first tap and gone when it closes: a few hundred cells
    // would otherwise each carry a loader they almost never use.
    function openPopup() {
        if (!cell.backend || typeof ioRoot === "undefined" || !ioRoot)
            return;
        // A second tap while it is open leaves the one open; it should not
        // reach here, the popup's blocking layer lies above the cell.
        if (cell.popup) {
            console.log("wtf?");
            return;
        }
        var component = Qt.createComponent(cell.backend.IsInput ? "qrc:/IO/InputSocketInfoPopup.qml"
                                                                : "qrc:/IO/OutputSocketInfoPopup.qml");
        var b = cell.backend;
        var made = component.createObject(cell, { "parent": ioRoot, "backend": b });
        if (!made) {
            console.error(component.errorString());
            return;
        }
        cell.popup = made;
        made.visibleChanged.connect(function() {
            if (made.visible)
                return;
            if (cell.popup === made)
                cell.popup = null;
            made.destroy();
        });
        made.showMessage(b.Name + " Information", "Assignments:\n" + b.AssignmentsDescription,
                         "INFORMATION", false, null, null, "", "", true);
    }
}
