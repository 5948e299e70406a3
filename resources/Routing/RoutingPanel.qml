import QtQuick 2.5
import "qrc:/qml/controls"

// One send of the selected input or FX return to a bus, laid out across: the
// bus's names at the left, its pan and level (or the compact 5.1 controls)
// in the middle, pre/post and on at the right.
Panel {
    id: panel
    objectName: "routingPanel"

    property QtObject sendData: null
    property var rootItem: null
    property var popupParent
    property QtObject helpLinkedParent: null
    property bool haveChannelAssignmentsPermission: false

    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property bool hasPan: sendData ? sendData.hasPan : false
    readonly property bool hasLevel: sendData ? sendData.hasLevel : false
    readonly property bool hasPrePost: sendData ? sendData.hasPrePost : false
    readonly property bool is5P1: sendData ? sendData.is5P1 : false

    width: 230 * s
    height: 100 * s
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

    SendNames {
        objectName: "sendNames"
        anchors.left: parent.left
        anchors.leftMargin: 12 * panel.s
        anchors.right: control.left
        anchors.verticalCenter: parent.verticalCenter
        sendData: panel.sendData
        hideMainName: true
    }

    Item {
        id: control
        objectName: "sendControl"
        anchors.centerIn: parent
        width: panLoader.active || levelLoader.active ? 60 * panel.s : 0
        height: width + (panLoader.active ? 20 * panel.s : 0)

        Loader {
            id: panLoader
            objectName: "panLoader"
            active: panel.hasPan
            anchors.top: parent.top
            anchors.topMargin: -2 * panel.s
            anchors.horizontalCenter: parent.horizontalCenter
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
            anchors.verticalCenterOffset: panel.hasPan ? 12 * panel.s : 0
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
            anchors.horizontalCenterOffset: -12 * panel.s
            Component.onCompleted: setSource("qrc:/Routing/SurroundControlsSmall.qml", {
                "backend": Qt.binding(function() { return panel.sendData; }),
                "rootParent": Qt.binding(function() { return panel.rootItem; }),
                "nonRootParent": surroundLoader,
                "helpLinkedParent": Qt.binding(function() { return panel.helpLinkedParent; })
            })
        }
    }

    SendSwitches {
        anchors.right: parent.right
        anchors.rightMargin: 12 * panel.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10 * panel.s
        sendData: panel.sendData
        popupParent: panel.popupParent
        havePermission: panel.haveChannelAssignmentsPermission
    }
}
