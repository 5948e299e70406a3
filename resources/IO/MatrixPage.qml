import QtQuick 2.0
import QZItems 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml"

// One page of the I/O screen: the matrix inside a pinch-zoom area, with
// clipped header strips that follow the zoom along their own axis, the
// location tab bar above, the channel kind tab bar beside it, the zoom
// buttons and the reassignment popup. The matrix makes its headers, grid and
// marks itself, in this document's context, so they see its ids.
Item {
    id: root
    objectName: "ioMatrixPage"
    // 0 Outputs, 1 Inputs, 2 Tie Lines.
    property int pageType: 0
    property var popupParent: root
    readonly property var matrix: matrixLoader.item
    readonly property int patchMatrixType: matrix ? matrix.type : pageType
    property alias zoomFactor: zoomArea.zoom
    readonly property bool havePermission: !!matrix && matrix.havePermission
    readonly property real s: _screenScalingFactor
    readonly property var screen: typeof ioRoot !== "undefined" ? ioRoot : null
    readonly property int cellSize: screen ? screen.cellSize
                                           : (typeof _ioCellSize !== "undefined" ? _ioCellSize : 50)
    readonly property bool assignMode: !!screen && screen.assignMode
    readonly property bool assignModeOn: !!screen && screen.assignModeOn
    readonly property var config: typeof _config !== "undefined" ? _config : null
    readonly property int rowHeaderCells: pageType === 2 ? 2 : 5

    signal auto()
    signal clear()

    function zoomIn() { zoomArea.zoomTo(0.8); }
    function zoomMid() { zoomArea.zoomTo(0.5); }
    function zoomOut() { zoomArea.zoomTo(0.2); }

    Component {
        id: outputMatrix
        OutputMatrix { id: matrix }
    }
    Component {
        id: inputMatrix
        InputMatrix { id: matrix }
    }
    Component {
        id: tieLineMatrix
        TieLineMatrix { id: matrix }
    }

    Item {
        id: matrixArea
        objectName: "ioMatrixArea"
        anchors.left: channelTabs.right
        anchors.leftMargin: 12 * root.s
        anchors.top: socketTabs.bottom
        anchors.topMargin: 12 * root.s
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        PinchZoom {
            id: zoomArea
            objectName: "ioZoomArea"
            anchors.fill: parent
            contentWidth: (root.matrix ? root.matrix.implicitWidth : 0) + rowHeaderClip.width / Math.max(zoom, 0.01)
            contentHeight: (root.matrix ? root.matrix.implicitHeight : 0)
                           + columnHeaderClip.height / Math.max(zoom, 0.01)
            cellSize: root.cellSize
            navigationEnabled: !root.assignMode

            Item {
                id: matrixClip
                objectName: "ioMatrixClip"
                anchors.fill: parent
                anchors.leftMargin: rowHeaderClip.width
                anchors.topMargin: columnHeaderClip.height
                clip: true
                Loader {
                    id: matrixLoader
                    sourceComponent: root.pageType === 1 ? inputMatrix : (root.pageType === 2 ? tieLineMatrix : outputMatrix)
                    onLoaded: {
                        item.cellSize = root.cellSize;
                        item.mayAssign = Qt.binding(function() { return root.assignMode || !root.assignModeOn; });
                        item.dragAssignActive = Qt.binding(function() { return root.assignModeOn && root.assignMode; });
                        item.columnHeaderSurface = columnHeaderSurface;
                        item.rowHeaderSurface = rowHeaderSurface;
                        item.transform = [matrixScale, matrixShift];
                        item.updateChildren();
                    }
                }
                Scale {
                    id: matrixScale
                    origin.x: zoomArea.origin.x
                    origin.y: zoomArea.origin.y
                    xScale: zoomArea.zoom
                    yScale: zoomArea.zoom
                }
                Translate {
                    id: matrixShift
                    x: zoomArea.offset.x
                    y: zoomArea.offset.y
                }
            }

            Item {
                id: rowHeaderClip
                objectName: "ioRowHeaderClip"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: columnHeaderClip.height
                anchors.bottom: parent.bottom
                width: root.rowHeaderCells * root.cellSize * zoomArea.zoom
                clip: true
                Item {
                    id: rowHeaderSurface
                    objectName: "ioRowHeaderSurface"
                    anchors.fill: parent
                    transform: [
                        Scale { origin.y: zoomArea.origin.y; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                        Translate { y: zoomArea.offset.y }
                    ]
                }
            }

            Item {
                id: columnHeaderClip
                objectName: "ioColumnHeaderClip"
                anchors.left: parent.left
                anchors.leftMargin: rowHeaderClip.width
                anchors.top: parent.top
                anchors.right: parent.right
                height: 2 * root.cellSize * zoomArea.zoom
                clip: true
                Item {
                    id: columnHeaderSurface
                    objectName: "ioColumnHeaderSurface"
                    anchors.fill: parent
                    transform: [
                        Scale { origin.x: zoomArea.origin.x; xScale: zoomArea.zoom; yScale: zoomArea.zoom },
                        Translate { x: zoomArea.offset.x }
                    ]
                }
            }
        }
    }

    Connections {
        target: root.config
        ignoreUnknownSignals: true
        function onInputConfigurationChanged() { if (root.matrix) root.matrix.inputConfigurationChanged(); }
        function onMixerConfigurationChanged() { if (root.matrix) root.matrix.mixerConfigurationChanged(); }
        function onRadioModeChanged(RadioMode) { if (root.matrix) root.matrix.radioModeChanged(RadioMode); }
    }

    SocketTabBar {
        id: socketTabs
        objectName: "ioSocketTabs"
        anchors.top: parent.top
        anchors.left: matrixArea.left
        anchors.margins: 4 * root.s
        anchors.leftMargin: root.pageType === 2 ? -63 * root.s : 4 * root.s
        scaleFactor: root.s
        inputs: root.pageType === 1
        tabCount1: root.pageType === 1 ? 6 : 7
        tabNameList: root.matrix ? root.matrix.socketLocations : []
        tabDataList: root.matrix ? root.matrix.socketLocationsData : []
        onTabPressed: if (root.matrix) root.matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }

    Connections {
        target: root.matrix
        ignoreUnknownSignals: true
        function onSocketTabChangeResponse(tabId, active) { socketTabs.tabChange(tabId, active); }
        function onChannelTabChangeResponse(tabId, active) {
            if (channelTabs.item)
                channelTabs.item.tabChange(tabId, active);
        }
    }

    Loader {
        id: channelTabs
        objectName: "ioChannelTabs"
        anchors.left: parent.left
        anchors.top: matrixArea.top
        anchors.margins: 4 * root.s
        // Unsized, the loader takes its item's size.
        sourceComponent: root.pageType === 2 ? verticalSocketTabs : kindTabs
    }

    Component {
        id: kindTabs
        MultiTabBar {
            vertical: true
            reverseOrder: true
            scaleFactor: root.s
            tabNameList: root.matrix ? root.matrix.channelTypes : []
            tabDataList: root.matrix ? root.matrix.channelTypesData : []
            onTabPressed: if (root.matrix) root.matrix.channelTypeTabActivated(tabId, active)
        }
    }
    Component {
        id: verticalSocketTabs
        SocketTabBar {
            vertical: true
            inputs: true
            tabCount1: 6
            scaleFactor: root.s
            tabNameList: root.matrix ? root.matrix.channelTypes : []
            tabDataList: root.matrix ? root.matrix.channelTypesData : []
            onTabPressed: if (root.matrix) root.matrix.channelTypeTabActivated(tabId, active, noRelayout)
        }
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 4 * root.s
        spacing: 8 * root.s
        FactoryButton {
            objectName: "ioZoomInButton"
            text: ""
            width: 40 * root.s
            height: 40 * root.s
            style: "ROUND_ICON_DEFAULT_PLUS"
            onClicked: root.zoomIn()
        }
        FactoryButton {
            objectName: "ioZoomOutButton"
            text: ""
            width: 40 * root.s
            height: 40 * root.s
            style: "ROUND_ICON_DEFAULT_MINUS"
            onClicked: root.zoomOut()
        }
    }

    PopupMessage {
        id: confirmPopup
        objectName: "ioConfirmPopup"
        parent: root.popupParent
        okText: "Reassign"
        message: ""
        icon: "QUESTION"

        function singleText(channel, socket) {
            if (root.pageType === 1)
                return channel.ShortName + " is already assigned to " + channel.AssignmentString
                        + "!\nDo you want to reassign it to " + socket.Name + "?";
            if (root.pageType === 2)
                return socket.Name + " is already assigned to " + socket.AssignmentsDescription
                        + "!\nDo you want to reassign it to " + channel.name + "?";
            return socket.Name + " is already assigned to " + socket.AssignmentsDescription
                    + "!\nDo you want to reassign it to " + channel.ShortName + " (\"" + channel.name + "\")?";
        }

        function showConfirmationMessage(channel, socket) {
            var text = singleText(channel, socket);
            showMessage("Reassignment", text, "QUESTION", true,
                        function() { root.matrix.assign(channel, socket, true); }, function() {},
                        "Reassign", "Cancel", false);
        }

        function showMultipleConfirmationMessage(messageString) {
            showMessage("Reassignment", messageString, "QUESTION", true,
                        function() { root.matrix.assignMultiple(); },
                        function() { root.matrix.cancelPending(); },
                        "Reassign", "Cancel", false);
        }
    }
}
