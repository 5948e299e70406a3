import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"

// The "Main" tab: the row of fader banks, the enlarged bank, the side panels
// and the touch screen, small as a picture or large as the live dialog.
Item {
    id: overviewTab
    implicitWidth: 2732
    implicitHeight: 1959
    activeFocusOnTab: true
    readonly property real s: width / implicitWidth
    readonly property real h: height / implicitHeight
    readonly property var application: (typeof _application !== "undefined" && _application) ? _application : null
    readonly property var backEnd: application ? application.surfaceQmlBackEnd : null
    readonly property real screenScaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real maxButtonSizeMM: application ? application.maxButtonSizeMM : 15
    readonly property color backgroundColour: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    readonly property color topAreaColour: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)
    readonly property color frameColour: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    // The side panels and the touch-screen picture's frame stand on the
    // window's own clear, which is their colour: they draw their frames and
    // titles but no fill over it (Mesa shades every pixel of a fill in
    // software, in every frame).
    readonly property color panelFill: "transparent"
    readonly property bool imageLarge: touchScreenImage.state === "large"
    property bool transitionRunning: false

    Keys.onTabPressed: { if (visible && backEnd) backEnd.tabPressed(); }
    Keys.onBacktabPressed: { if (visible && backEnd) backEnd.backTabPressed(); }
    Component.onCompleted: forceActiveFocus()

    function chooseBank(index) {
        if (!backEnd)
            return;
        var bank = backEnd.bankList.get(index);
        if (!backEnd.selectedBankVisible || backEnd.selectedBank !== bank) {
            backEnd.selectedBank = bank;
            backEnd.selectedBankVisible = true;
        }
    }

    // Below the top area the window's own background shows through.
    Item {
        id: bankContainer
        objectName: "bankContainer"
        readonly property real cutOutWidth: 180 * overviewTab.s
        readonly property real cutOutHeight: 800 * overviewTab.h
        x: 10 * overviewTab.s
        width: 2018 * overviewTab.s
        height: 1406 * overviewTab.h
        y: overviewTab.height - 10 * overviewTab.h - height
        LRectangle {
            anchors.fill: parent
            borderColor: "white"
            borderWidth: Math.max(1 * overviewTab.s, 1)
            radius: 8
            cutOutWidth: bankContainer.cutOutWidth
            cutOutHeight: bankContainer.cutOutHeight
        }
        SurfaceStripBank {
            id: largeBank
            objectName: "largeBank"
            x: 10 * overviewTab.s
            y: 10 * overviewTab.h
            width: bankContainer.width - 20 * overviewTab.s
            height: bankContainer.height - 20 * overviewTab.h
            smallView: false
            bank: overviewTab.backEnd ? overviewTab.backEnd.selectedBank : null
            visible: overviewTab.backEnd !== null && overviewTab.backEnd.selectedBankVisible && bank !== null
        }
    }

    Rectangle {
        id: imageFrame
        objectName: "touchScreenImageFrame"
        x: bankContainer.x + bankContainer.width - bankContainer.cutOutWidth + 20 * overviewTab.s
        y: bankContainer.y
        width: Math.max(0, paflPanel.x - 20 * overviewTab.s - x)
        height: Math.max(0, talkPanel.y - 20 * overviewTab.h - y)
        color: overviewTab.panelFill
        border.width: 1
        border.color: overviewTab.frameColour
        radius: 8

        readonly property real smallWidth: Math.max(0, Math.min(width - 20 * overviewTab.s, (height - 40 * overviewTab.h) * 1024 / 768))
        readonly property real smallHeight: smallWidth * 768 / 1024

        TouchScreenImageCopy {
            id: touchScreenImage
            objectName: "touchScreenImage"
            visible: state !== "large" || overviewTab.transitionRunning
            states: [
                State {
                    name: "small"
                    PropertyChanges {
                        target: touchScreenImage
                        x: (imageFrame.width - imageFrame.smallWidth) / 2
                        y: (imageFrame.height - imageFrame.smallHeight) / 2
                        width: imageFrame.smallWidth
                        height: imageFrame.smallHeight
                    }
                },
                State {
                    name: "large"
                    PropertyChanges {
                        target: touchScreenImage
                        x: touchScreen.x - imageFrame.x
                        y: touchScreen.y - imageFrame.y
                        width: touchScreen.width
                        height: touchScreen.height
                    }
                }
            ]
            transitions: Transition {
                from: "small"
                to: "large"
                SequentialAnimation {
                    ScriptAction { script: overviewTab.transitionRunning = true }
                    NumberAnimation { properties: "x,y,width,height"; duration: 100 }
                    ScriptAction { script: overviewTab.transitionRunning = false }
                }
            }
        }
        Canvas {
            id: cornerTriangle
            readonly property real side: Math.min(50 * overviewTab.s, 50 * overviewTab.h)
            width: side
            height: side
            x: overviewTab.imageLarge ? imageFrame.width - 10 - side : 10
            y: overviewTab.imageLarge ? 10 : imageFrame.height - 10 - side
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.fillStyle = overviewTab.frameColour;
                ctx.beginPath();
                if (overviewTab.imageLarge) {
                    // Pointing to the upper right.
                    ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width, height);
                } else {
                    // Pointing to the lower right.
                    ctx.moveTo(0, height); ctx.lineTo(width, height); ctx.lineTo(0, 0);
                }
                ctx.closePath();
                ctx.fill();
            }
            Connections {
                target: touchScreenImage
                function onStateChanged() { cornerTriangle.requestPaint(); }
            }
        }
        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
            maximumTouchPoints: 1
            onReleased: {
                if (touchPoints.length === 1)
                    touchScreenImage.state = touchScreenImage.state === "large" ? "small" : "large";
            }
        }
    }

    // Dims the surface picture while the touch screen is large: from the left
    // edge to beside the mode switches, and the bank row above to the right
    // edge, so that no strip is cut by the edge; the side panels (talk,
    // scenes, PAFL, soft keys) stay in reach.
    Rectangle {
        id: blockingLayer
        objectName: "blockingLayer"
        z: 1
        width: modeSwitches.x + modeSwitches.width + 10 * overviewTab.s
        height: overviewTab.height
        color: overviewTab.backgroundColour
        opacity: 0.9
        visible: overviewTab.imageLarge
        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
            maximumTouchPoints: 1
            onReleased: {
                if (touchPoints.length === 1)
                    touchScreenImage.state = "small";
            }
        }
        // Right clicks and wheel turns went through to the strips of the
        // bank row beneath and acted on them.
        OtherButtonsArea {}
    }
    Rectangle {
        id: blockingLayerTop
        objectName: "blockingLayerTop"
        z: 1
        x: blockingLayer.width
        width: Math.max(0, overviewTab.width - x)
        height: topArea.y + topArea.height
        color: overviewTab.backgroundColour
        opacity: 0.9
        visible: overviewTab.imageLarge
        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
            maximumTouchPoints: 1
            onReleased: {
                if (touchPoints.length === 1)
                    touchScreenImage.state = "small";
            }
        }
        // Right clicks and wheel turns went through to the strips of the
        // bank row beneath and acted on them.
        OtherButtonsArea {}
    }

    Rectangle {
        id: topLine
        width: overviewTab.width
        height: 1
        color: overviewTab.frameColour
    }
    Rectangle {
        id: topArea
        objectName: "topArea"
        y: topLine.height
        width: overviewTab.width
        height: bankRow.y + bankRow.height + 21 * overviewTab.h - y
        color: overviewTab.topAreaColour
    }
    Rectangle {
        y: topArea.y + topArea.height
        width: overviewTab.width
        height: 1
        color: overviewTab.frameColour
    }

    Rectangle {
        id: touchScreenBorder
        z: 1
        x: Math.floor(touchScreen.x) - 2
        y: Math.floor(touchScreen.y) - 2
        width: Math.floor(1024 * overviewTab.screenScaling) + 4
        height: Math.floor(768 * overviewTab.screenScaling) + 4
        color: "black"
        border.width: 1
        border.color: overviewTab.frameColour
        visible: touchScreen.visible
    }
    UserInterfaceDialogWrapper {
        id: touchScreen
        objectName: "touchScreen"
        z: 1
        width: 1024 * overviewTab.screenScaling
        height: 768 * overviewTab.screenScaling
        x: modeSwitches.x - 10 * overviewTab.s - width
        y: overviewTab.height - 22 * overviewTab.h - height
        visible: overviewTab.imageLarge && !overviewTab.transitionRunning
    }

    SurfaceStrips {
        id: bankRow
        objectName: "bankRow"
        x: 45 * overviewTab.s
        y: 21 * overviewTab.h
        width: 2686 * overviewTab.s
        height: 483 * overviewTab.h
        onBankPressed: overviewTab.chooseBank(bankIndex)
    }

    SoftkeysPanel {
        id: softkeysPanel
        objectName: "softkeysPanel"
        color: overviewTab.panelFill
        width: 175 * overviewTab.s
        x: overviewTab.width - 10 * overviewTab.s - width
        y: bankContainer.y
        height: overviewTab.height - 10 * overviewTab.h - y
        parentWidthScalingFactor: overviewTab.s
        parentHeightScalingFactor: overviewTab.h
    }
    PAFLPanel {
        id: paflPanel
        objectName: "paflPanel"
        color: overviewTab.panelFill
        width: 145 * overviewTab.s
        height: 900 * overviewTab.h
        x: softkeysPanel.x - 20 * overviewTab.s - width
        y: bankContainer.y
        parentWidthScalingFactor: overviewTab.s
    }
    CopyPasteResetPanel {
        id: cprPanel
        objectName: "cprPanel"
        color: overviewTab.panelFill
        width: 145 * overviewTab.s
        x: paflPanel.x - 20 * overviewTab.s - width
        y: bankContainer.y + (440 + 20) * overviewTab.h
        height: paflPanel.y + paflPanel.height - y
        parentWidthScalingFactor: overviewTab.s
        parentHeightScalingFactor: overviewTab.h
    }
    TalkPanel {
        id: talkPanel
        objectName: "talkPanel"
        color: overviewTab.panelFill
        width: 145 * overviewTab.s
        x: cprPanel.x - 20 * overviewTab.s - width
        y: cprPanel.y
        height: cprPanel.height
        parentWidthScalingFactor: overviewTab.s
        parentHeightScalingFactor: overviewTab.h
    }
    ScenePanel {
        id: scenePanel
        objectName: "scenePanel"
        color: overviewTab.panelFill
        x: talkPanel.x
        width: softkeysPanel.x - 20 * overviewTab.s - x
        y: paflPanel.y + paflPanel.height + 20 * overviewTab.h
        height: overviewTab.height - 10 * overviewTab.h - y
        parentWidthScalingFactor: overviewTab.s
        parentHeightScalingFactor: overviewTab.h
    }

    TouchscreenSpecificPanel {
        id: touchScreenKeys
        objectName: "touchScreenKeys"
        z: 1
        width: modeSwitches.width
        x: touchScreen.x - 10 * overviewTab.s - width
        y: touchScreen.y
        parentWidthScalingFactor: overviewTab.s
        visible: overviewTab.imageLarge
    }
    TouchscreenModeSwitches {
        id: modeSwitches
        objectName: "modeSwitches"
        z: 1
        readonly property real t: 2 * 10 * overviewTab.s + touchScreen.width + touchScreenKeys.width
        readonly property real r: bankContainer.x + bankContainer.width
        x: width + t > r ? t : r - width
        y: touchScreen.y
        targetWidth: Math.min(implicitWidth * overviewTab.s, 1.75 * overviewTab.maxButtonSizeMM * Screen.pixelDensity)
        targetHeight: touchScreen.height
        parentWidthScalingFactor: overviewTab.s
        visible: overviewTab.imageLarge
    }

    onHeightChanged: touchScreen.windowGeometryChanged()
}
