import QtQuick 2.5
import "qrc:/qml/controls"

// One source of the selected mix, main or matrix, laid out upright: its names
// at the top, its pan above its level (or the compact 5.1 controls), and
// pre/post above on at the bottom.
Panel {
    id: panel
    objectName: "vRoutingPanel"

    property QtObject sendData: null
    property var rootItem: null
    property var popupParent
    property QtObject helpLinkedParent: null
    property bool haveChannelAssignmentsPermission: false
    property int modelIndex: 0

    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property bool hasPan: sendData ? sendData.hasPan : false
    readonly property bool hasLevel: sendData ? sendData.hasLevel : false
    readonly property bool is5P1: sendData ? sendData.is5P1 : false

    width: 110 * s
    height: 210 * s
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

    SendNames {
        id: names
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8 * panel.s
        sendData: panel.sendData
    }

    Item {
        id: control
        objectName: "sendControl"
        anchors.top: names.bottom
        anchors.bottom: switches.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8 * panel.s

        // Made only for a send with a pan: nothing is made in the background.
        Loader {
            id: panLoader
            objectName: "panLoader"
            active: panel.hasPan
            visible: panel.hasPan
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -28 * panel.s
            sourceComponent: Pan {
                driver: panel.sendData ? panel.sendData.panBackend : null
                scaleFactor: panel.s
                tftConnectable: panel.hasPan && !_editor
                enableMouseControl: _editor
            }
        }
        Loader {
            id: levelLoader
            objectName: "levelLoader"
            active: panel.hasLevel && !panel.is5P1
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10 * panel.s
            sourceComponent: Rotary {
                driver: panel.sendData ? panel.sendData.sendLevelBackend : null
                scaleFactor: panel.s
                drawArc: true
                drawTicks: true
                tftConnectable: !_editor
                enableMouseControl: _editor
                popupParent: panel.popupParent
            }
        }
        Loader {
            id: surroundLoader
            objectName: "surroundLoader"
            active: panel.is5P1
            anchors.centerIn: parent
            Component.onCompleted: setSource("qrc:/Routing/SurroundControlsSmall.qml", {
                "backend": Qt.binding(function() { return panel.sendData; }),
                "rootParent": Qt.binding(function() { return panel.rootItem; }),
                "nonRootParent": surroundLoader,
                "helpLinkedParent": Qt.binding(function() { return panel.helpLinkedParent; })
            })
        }
    }

    SendSwitches {
        id: switches
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 8 * panel.s
        spacing: 4 * panel.s
        sendData: panel.sendData
        popupParent: panel.popupParent
        havePermission: panel.haveChannelAssignmentsPermission
    }
}
