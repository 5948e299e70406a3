import QtQuick 2.5
import "qrc:/qml/controls"
import "qrc:/qml"

// The input view: the buses the selected input or FX return feeds, grouped
// by kind, as an overview of send bars beside a list of send panels; its DCA
// memberships; and, for an input, its direct output.
Item {
    id: view
    objectName: "routesOut"

    property var popupParent
    property QtObject helpLinkedParent: null
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property bool haveChannelAssignmentsPermission: backEnd ? backEnd.haveChannelAssignmentsPermission
                                                                     : true
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property int routingDataLength: backEnd ? backEnd.outCount : 0
    readonly property real maxBarWidth: (typeof _maxBarWidth !== "undefined" ? _maxBarWidth : 16) * s
    readonly property real channelHeight: routingDataLength > 0
                                          ? Math.min(maxBarWidth, (overview.height - 36 * s) / routingDataLength) : 0
    readonly property real panelHeight: 100 * s

    Panel {
        id: overview
        objectName: "destinationOverview"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 9 * view.s
        width: 60 * view.s + 190 * view.s + 20 * view.s
        clip: true

        Column {
            id: container
            objectName: "destinationBars"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 18 * view.s
            anchors.verticalCenter: parent.verticalCenter
            height: view.channelHeight * view.routingDataLength
            Repeater {
                model: view.backEnd ? view.backEnd.routingDataOut : null
                delegate: Item {
                    id: block
                    readonly property QtObject group: qtObject
                    readonly property int number: group ? group.number : 0
                    visible: number > 0
                    width: container.width
                    height: number * view.channelHeight
                    Rectangle {
                        anchors.fill: parent
                        color: index % 2 === 0 ? "#80000000" : "#80202020"
                    }
                    Rectangle {
                        id: header
                        width: 20 * view.s
                        height: parent.height
                        color: index % 2 === 0 ? "#000000" : "#202020"
                        Text {
                            id: groupName
                            anchors.centerIn: parent
                            rotation: -90
                            // Laid along the header: a one-row group is shorter
                            // than even some capitals ("St Aux": "SA"), which then
                            // end in an ellipsis rather than run into the next
                            // group's name.
                            width: header.height
                            readonly property string fullName: block.group ? block.group.name : ""
                            readonly property bool fits: fullMetrics.width <= header.height
                            text: fits ? fullName : fullName.replace(/[^A-Z]/g, "")
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.family: "Arial"
                            font.pixelSize: 14 * view.s
                            color: "white"
                            TextMetrics {
                                id: fullMetrics
                                font: groupName.font
                                text: groupName.fullName
                            }
                        }
                    }
                    Column {
                        anchors.left: header.right
                        anchors.leftMargin: 20 * view.s
                        spacing: 2 * view.s
                        Repeater {
                            model: block.group ? block.group.unwrap : null
                            delegate: SendLevelBar {
                                objectName: "destinationBar"
                                sendData: qtObject || null
                                width: 190 * view.s
                                height: Math.max(1, view.channelHeight - 2 * view.s)
                            }
                        }
                    }
                }
            }
        }

        // The part of the bars the detail list shows.
        Rectangle {
            id: viewport
            objectName: "viewportFrame"
            readonly property real heightRatio: detail.contentHeight > 0 ? Math.min(1, detail.height / detail.contentHeight) : 1
            visible: view.routingDataLength > 0
            x: container.x - 8
            width: container.width + 16
            y: container.y + outController.position * container.height / Math.max(1, detail.contentHeight) - 8
            height: heightRatio * container.height + 16
            color: "transparent"
            border.color: "#80ffffff"
            border.width: 3 * view.s
        }

        MouseArea {
            anchors.fill: container
            property real grab: 0
            function moveTo(y) {
                var top = Math.max(0, Math.min(container.height - viewport.heightRatio * container.height, y));
                outController.moveTo(container.height > 0 ? top * detail.contentHeight / container.height : 0);
            }
            onPressed: {
                detail.cancelFlick();
                var top = viewport.y + 8 - container.y;
                var inside = mouse.y >= top && mouse.y <= top + viewport.height - 16;
                grab = inside ? mouse.y - top : (viewport.height - 16) / 2;
                moveTo(mouse.y - grab);
            }
            onPositionChanged: moveTo(mouse.y - grab)
        }
    }

    ViewController {
        id: outController
        largestX: Math.max(0, detail.contentHeight - detail.height)
        widthRatio: detail.contentHeight > 0 ? detail.height / detail.contentHeight : 1
    }

    DetailList {
        id: detail
        objectName: "destinationDetail"
        vertical: true
        anchors.left: overview.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 9 * view.s
        width: 230 * view.s
        contentWidth: width
        contentHeight: view.routingDataLength * view.panelHeight
        controller: outController

        Column {
            Repeater {
                model: view.backEnd ? view.backEnd.routingDataOut : null
                delegate: Column {
                    id: groupPanels
                    readonly property QtObject group: qtObject
                    Repeater {
                        model: groupPanels.group ? groupPanels.group.unwrap : null
                        delegate: Loader {
                            objectName: "destinationPanelLoader"
                            visible: status === Loader.Ready
                            sourceComponent: RoutingPanel {
                                sendData: qtObject || null
                                rootItem: view.popupParent
                                popupParent: view.popupParent
                                helpLinkedParent: view.helpLinkedParent
                                haveChannelAssignmentsPermission: view.haveChannelAssignmentsPermission
                            }
                        }
                    }
                }
            }
        }
    }

    Panel {
        id: dcaPanel
        objectName: "dcaPanel"
        title: qsTr("DCA")
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.left: detail.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: directOut.top
        anchors.margins: 9 * view.s

        Grid {
            id: dcaGrid
            objectName: "dcaGrid"
            anchors.top: parent.top
            anchors.topMargin: 41 * view.s
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            rowSpacing: 7 * view.s
            columnSpacing: 4 * view.s
            // Not disabled without the right: each switch's own blocker
            // answers a touch with why it does nothing.
            Repeater {
                model: view.backEnd ? view.backEnd.dcas : null
                delegate: RoutingSwitch {
                    width: 54 * view.s
                    height: 52 * view.s
                    scaleFactor: view.s
                    backend: qtObject
                    grid: dcaGrid
                    popupParent: view.popupParent
                    havePermission: view.backEnd ? view.backEnd.haveDCAAssignmentsPermission : true
                }
            }
        }
    }

    Panel {
        id: directOut
        objectName: "directOutPanel"
        title: qsTr("Ip Direct Out")
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.left: detail.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 9 * view.s
        height: directOutColumn.height + 41 * view.s + 12 * view.s

        Column {
            id: directOutColumn
            anchors.top: parent.top
            anchors.topMargin: 41 * view.s
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4 * view.s
            Rotary {
                objectName: "directOutRotary"
                anchors.horizontalCenter: parent.horizontalCenter
                scaleFactor: view.s
                driver: view.backEnd ? view.backEnd.ipDirectOutBackend : null
                drawArc: true
                drawTicks: true
                tftConnectable: !_editor
                enableMouseControl: _editor
                popupParent: view.popupParent
            }
            Text {
                objectName: "directOutSource"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.backEnd && view.backEnd.ipDirectOutSourceBackend
                      ? view.backEnd.ipDirectOutSourceBackend.currentDescription : ""
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 12 * view.fs
                color: "white"
            }
        }
    }
}
