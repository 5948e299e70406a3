import QtQuick 2.5
import "qrc:/qml/controls"

// The full 5.1 popup of one send: its level, the surround mode and the pad
// that places the send between the speakers, and divergence (only in
// "LCR+"), LFE and non-LFE. A click beside the panel closes it.
Item {
    id: popup
    objectName: "surroundControls"

    property QtObject backend: null
    property QtObject helpLinkedParent: null
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property QtObject modeList: backend ? backend.surroundModeListBackend : null
    readonly property bool divergenceShown: modeList ? modeList.currentIndex === 2 : false
    readonly property real panX: backend && backend.surroundPanXBackend ? backend.surroundPanXBackend.value : 0.5
    readonly property real panY: backend && backend.surroundPanYBackend ? backend.surroundPanYBackend.value : 0.5

    // The pad's position for a drag from a press: each side kept within 0 to 1.
    function padPosition(pressDot, moved, size) {
        return Math.max(0, Math.min(1, (pressDot + moved) / size));
    }

    z: 10
    visible: false
    anchors.fill: parent
    anchors.topMargin: -41 * s

    onVisibleChanged: if (helpLinkedParent) helpLinkedParent.surroundPopupShowing(visible)

    Rectangle {
        objectName: "surroundBlockingLayer"
        anchors.fill: parent
        color: typeof _blockingLayerColour !== "undefined" ? _blockingLayerColour : "#80000000"
        // Every button and the wheel end here: a right-button drag turned a
        // send rotary of the screen beneath and the wheel scrolled its sends.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: popup.visible = false
            onWheel: wheel.accepted = true
        }
    }

    Panel {
        id: panel
        objectName: "surroundPanel"
        title: qsTr("5.1 Surround")
        style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -100 * popup.s
        width: controls.width + 32 * popup.s
        height: controls.height + 57 * popup.s

        // Takes every press and the wheel on the panel, so that only a touch
        // beside it closes the popup and nothing reaches the screen beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        SendNames {
            objectName: "surroundSendNames"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 8 * popup.s
            // Below the title bar, where the panel's contents begin.
            anchors.topMargin: 41 * popup.s
            width: 110 * popup.s
            sendData: popup.backend
            hideMainName: true
        }

        Row {
            id: controls
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 12 * popup.s
            spacing: 32 * popup.s

            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Level")
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 12 * popup.fs
                    color: "white"
                }
                Rotary {
                    objectName: "surroundLevelRotary"
                    width: 50 * popup.s
                    height: 50 * popup.s
                    scaleFactor: popup.s
                    drawArc: true
                    drawTicks: true
                    driver: popup.backend ? popup.backend.sendLevelBackend : null
                    tftConnectable: popup.visible && !_editor
                    enableMouseControl: _editor
                }
            }

            Column {
                spacing: 8 * popup.s
                ListSelectionWidget {
                    objectName: "surroundModeList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    scaleFactor: popup.s
                    driver: popup.modeList
                    popupParent: panel
                }
                Item {
                    id: pad
                    objectName: "surroundPad"
                    width: 160 * popup.s
                    height: 160 * popup.s
                    Image {
                        anchors.fill: parent
                        anchors.margins: -8 * popup.s
                        source: "qrc:/qml/controls/images/SurroundBackgroundInverted.png"
                    }
                    Rectangle {
                        id: dot
                        objectName: "surroundPadDot"
                        width: 6 * popup.s
                        height: 6 * popup.s
                        radius: 3 * popup.s
                        color: "red"
                        x: pad.width * popup.panX - width / 2
                        y: pad.height * popup.panY - height / 2
                    }
                    MouseArea {
                        objectName: "surroundPadArea"
                        anchors.fill: parent
                        property real pressX: 0
                        property real pressY: 0
                        property real dotX: 0
                        property real dotY: 0
                        onPressed: {
                            pressX = mouse.x;
                            pressY = mouse.y;
                            dotX = dot.x;
                            dotY = dot.y;
                        }
                        onPositionChanged: {
                            if (!popup.backend)
                                return;
                            popup.backend.surroundPanXBackend.setValue(
                                popup.padPosition(dotX, mouse.x - pressX, pad.width));
                            popup.backend.surroundPanYBackend.setValue(
                                popup.padPosition(dotY, mouse.y - pressY, pad.height));
                        }
                    }
                }
            }

            Column {
                id: rotaries
                spacing: 16 * popup.s
                width: divergenceWidth.width
                height: 240 * popup.s
                Text {
                    id: divergenceWidth
                    visible: popup.divergenceShown
                    text: qsTr("Divergence")
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 12 * popup.fs
                    color: "white"
                }
                Rotary {
                    objectName: "surroundDivergenceRotary"
                    visible: popup.divergenceShown
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40 * popup.s
                    height: 40 * popup.s
                    scaleFactor: popup.s
                    drawTicks: true
                    zeroTick: 0.5
                    driver: popup.backend ? popup.backend.divergenceBackend : null
                    tftConnectable: popup.visible && !_editor
                    enableMouseControl: _editor
                }
                Text {
                    text: qsTr("LFE")
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 12 * popup.fs
                    color: "white"
                }
                Rotary {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40 * popup.s
                    height: 40 * popup.s
                    scaleFactor: popup.s
                    drawTicks: true
                    drawArc: true
                    driver: popup.backend ? popup.backend.lfeBackend : null
                    tftConnectable: popup.visible && !_editor
                    enableMouseControl: _editor
                }
                Text {
                    text: qsTr("Non-LFE")
                    textFormat: Text.PlainText
                    font.family: "Arial"
                    font.pixelSize: 12 * popup.fs
                    color: "white"
                }
                Rotary {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40 * popup.s
                    height: 40 * popup.s
                    scaleFactor: popup.s
                    drawTicks: true
                    drawArc: true
                    driver: popup.backend ? popup.backend.nonLFEBackend : null
                    tftConnectable: popup.visible && !_editor
                    enableMouseControl: _editor
                }
            }
        }
    }
}
