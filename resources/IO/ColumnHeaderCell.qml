import QtQuick 2.0

// The number of one socket (and, on the Tie Lines page, the header of an
// input socket's row), coloured by its patch and framed by its 48 V,
// polarity and stereo link. A tap opens the socket's information popup;
// zoomed far out, it zooms in on the column instead.
Rectangle {
    id: cell
    objectName: "ioColumnHeaderCell"
    property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    property var backend: null
    property int column: 1
    property int row: 1
    readonly property real s: _screenScalingFactor
    readonly property bool exists: !!backend && backend.Exists
    readonly property bool patched: !!backend && backend.Assigned && !backend.AssignedInvalid
    readonly property var zoomItem: typeof zoomArea !== "undefined" ? zoomArea : null
    readonly property real zoom: zoomItem ? zoomItem.zoom : 1.0
    readonly property var popupRoot: typeof ioRoot !== "undefined" ? ioRoot : null

    x: column * cellSize
    y: row * cellSize
    width: cellSize
    height: cellSize
    radius: 6 * s
    border.width: 2 * s
    border.color: patched ? "#101010" : "black"
    color: !exists ? "black" : (patched ? Qt.hsla(0, 0, 0.1, 0.5) : "transparent")

    // Three fixed overlays: an index model keeps the repeater from turning a
    // list of maps into new script objects at every lookup, which made a
    // matrix of a few hundred sockets spend half its build in the collector.
    Repeater {
        model: 3
        Rectangle {
            objectName: "ioSocketOverlay" + index
            visible: !!cell.backend && (index === 0 ? cell.backend.IsXqOutputSocket && cell.backend.XqStereoLink
                                      : index === 1 ? cell.backend.HasPolarity && cell.backend.Polarity
                                                    : cell.backend.HasPreamp && cell.backend.PhantomPower)
            anchors.fill: parent
            anchors.margins: 2 * cell.s
            radius: 6 * cell.s
            border.width: 4 * cell.s
            color: index === 0 ? "#100000ff" : index === 1 ? "#10ffff00" : "#10ff0000"
            border.color: index === 0 ? "#600000ff" : index === 1 ? "#60ffff00" : "#60ff0000"
        }
    }

    Image {
        objectName: "ioSocketStripes"
        visible: !!cell.backend && (cell.backend.AssignedInvalid || !cell.exists)
        anchors.fill: parent
        anchors.margins: 6 * cell.s
        opacity: 0.2
        source: "qrc:/IOScreen/IO/InvalidStripes.png"
    }

    Text {
        objectName: "ioSocketNumber"
        anchors.centerIn: parent
        text: cell.backend ? String(cell.backend.SocketIndex + 1) : ""
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.5 * cell.cellSize)
        color: cell.patched ? Qt.hsla(0, 0, 0.35, 1) : "#d7d7d7"
        textFormat: Text.PlainText
    }

    Loader {
        id: popupLoader
        objectName: "ioSocketPopupLoader"
        active: false
        onLoaded: {
            var b = cell.backend;
            item.showMessage(b.Name + " Information", "Assignments:\n" + b.AssignmentsDescription,
                             "INFORMATION", false, null, null, "", "", true);
        }
        Connections {
            target: popupLoader.item
            ignoreUnknownSignals: true
            function onVisibleChanged() {
                if (popupLoader.item && !popupLoader.item.visible) {
                    popupLoader.source = "";
                    popupLoader.active = false;
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (cell.zoom < 0.4) {
                if (cell.zoomItem)
                    cell.zoomItem.zoomToAt(0.8, Qt.point(((cell.parent ? cell.parent.x : 0) + cell.x) * cell.zoom, 0));
                return;
            }
            if (!cell.backend || !cell.popupRoot)
                return;
            if (popupLoader.active) {
                console.log("wtf?");
                return;
            }
            var source = cell.backend.IsInput ? "qrc:/IO/InputSocketInfoPopup.qml" : "qrc:/IO/OutputSocketInfoPopup.qml";
            popupLoader.setSource(source, { "parent": cell.popupRoot, "backend": cell.backend });
            popupLoader.active = true;
        }
    }
}
