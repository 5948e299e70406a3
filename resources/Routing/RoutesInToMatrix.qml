import QtQuick 2.5
import "qrc:/qml/controls"

// The matrix view: the groups, auxes and mains that feed the selected
// matrix, as an overview of send bars above their send panels.
Item {
    id: view
    objectName: "routesInToMatrix"

    property var popupParent
    property QtObject helpLinkedParent: null
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property bool haveChannelAssignmentsPermission: backEnd ? backEnd.haveChannelAssignmentsPermission
                                                                     : true
    readonly property real s: _screenScalingFactor
    readonly property QtObject model: backEnd ? backEnd.routingDataIn : null
    readonly property int mixesPerRow: model ? model.count : 0
    readonly property real rowHeight: 120 * s

    Panel {
        id: overview
        objectName: "matrixOverview"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 9 * view.s
        height: view.rowHeight + 56 * view.s
        clip: true

        MatrixInputsRow {
            anchors.fill: parent
            anchors.margins: 16 * view.s
            model: view.model
            groupings: view.backEnd ? view.backEnd.groupingsIn : null
            controller: matrixController
            detailContentWidth: detail.contentWidth
            mixesPerRow: view.mixesPerRow
            rowHeight: view.rowHeight - 20
        }
    }

    ViewController {
        id: matrixController
        largestX: Math.max(0, detail.contentWidth - detail.width)
        widthRatio: detail.contentWidth > 0 ? detail.width / detail.contentWidth : 1
    }

    DetailList {
        id: detail
        objectName: "matrixDetail"
        anchors.top: overview.bottom
        anchors.topMargin: 9 * view.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: 210 * view.s
        contentWidth: panels.width
        controller: matrixController
        Row {
            id: panels
            Repeater {
                model: view.model
                delegate: VRoutingPanel {
                    sendData: qtObject || null
                    modelIndex: index
                    rootItem: view.popupParent
                    popupParent: view.popupParent
                    helpLinkedParent: view.helpLinkedParent
                    haveChannelAssignmentsPermission: view.haveChannelAssignmentsPermission
                }
            }
        }
    }
}
