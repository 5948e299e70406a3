import QtQuick 2.5
import "qrc:/qml/controls"

// The group view: which inputs and which (visible) FX returns feed the group.
Item {
    id: view
    objectName: "groupMembers"

    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property real s: _screenScalingFactor
    // Where a refused switch explains itself; the screen sets it.
    property var popupParent
    readonly property bool havePermission: backEnd ? backEnd.haveChannelAssignmentsPermission : true

    Panel {
        id: inputs
        title: qsTr("Inputs")
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: fxReturns.left
        anchors.margins: 10 * view.s
        anchors.rightMargin: 6 * view.s

        Grid {
            id: inputGrid
            objectName: "inputGrid"
            anchors.top: parent.top
            anchors.topMargin: 41 * view.s
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 13
            spacing: 2 * view.s
            Repeater {
                model: view.backEnd ? view.backEnd.routingDataInToGroupInputs : null
                delegate: RoutingSwitch {
                    scaleFactor: view.s
                    backend: qtObject
                    grid: inputGrid
                    havePermission: view.havePermission
                    popupParent: view.popupParent
                }
            }
        }
    }

    Panel {
        id: fxReturns
        title: qsTr("FX Returns")
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        width: 112 * view.s
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 10 * view.s

        Grid {
            id: fxGrid
            objectName: "fxReturnGrid"
            anchors.top: parent.top
            anchors.topMargin: 41 * view.s
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 2 * view.s
            Repeater {
                model: view.backEnd ? view.backEnd.routingDataInToGroupFXReturns : null
                delegate: RoutingSwitch {
                    scaleFactor: view.s
                    backend: qtObject
                    grid: fxGrid
                    havePermission: view.havePermission
                    popupParent: view.popupParent
                }
            }
        }
    }
}
