import QtQuick 2.3

// A fader on `driver.value` (0 at the bottom, or at the left when
// horizontal). A drag moves the knob once it has passed the thresholds or the
// touch has been held; straying sideways damps the movement, so a finger
// drifting off the fader slows it down rather than jumping it.
Item {
    id: fader
    property bool horizontal: false
    property real maxPosition: 0
    property real minPosition: horizontal ? faderBackground.width - faderKnob.width
                                          : faderBackground.height - faderKnob.height
    property real totalRange: minPosition - maxPosition
    property real sliderPixelPosition: horizontal ? minPosition - (1 - currentValue) * totalRange
                                                  : minPosition - currentValue * totalRange
    property real currentValue: driver ? driver.value : 0
    property bool moved: false
    property real faderYThreshold: 0
    property real faderXYThresholdRatio: 1.0
    property var driver: QtObject {
        property real value: 0
        function setValue(v) { value = v; }
    }
    property alias faderKnob: faderKnob
    property alias faderBackground: faderBackground
    property alias touchArea: touchArea
    property alias glow: glow
    property bool glowOnTouch: false
    property bool tftConnectable: false
    property bool externalCancel: false
    property bool touched: touchPoint.pressed

    signal doubleClicked()

    function cancelPressAndHold() { holdTimer.stop(); }

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected === true)
            driver.requestToggleExternalControl();
    }

    Image {
        id: faderBackground
        objectName: "faderBackground"
        anchors.fill: parent
        source: fader.tftConnectable && fader.driver && fader.driver.displayAsConnected === true
                ? "images/FaderBackgroundOn.png" : "images/FaderBackground.png"
    }

    Image {
        id: faderKnob
        objectName: "faderKnob"
        source: "images/Fader_Knob.png"
        width: faderBackground.implicitWidth > 0 ? faderBackground.width * implicitWidth / faderBackground.implicitWidth : 0
        height: faderBackground.implicitHeight > 0 ? faderBackground.height * implicitHeight / faderBackground.implicitHeight : 0
        x: fader.horizontal ? fader.sliderPixelPosition : (faderBackground.width - width) / 2
        y: fader.horizontal ? (faderBackground.height - height) / 2 : fader.sliderPixelPosition

        Rectangle {
            id: glow
            anchors.fill: parent
            color: "#ffffd000"
            opacity: touchArea.damping
            visible: fader.glowOnTouch && fader.touched
        }
    }

    Timer {
        id: holdTimer
        interval: 250
        onTriggered: fader.moved = true
    }

    MultiPointTouchArea {
        id: touchArea
        objectName: "faderTouchArea"
        anchors.fill: faderBackground
        maximumTouchPoints: 1
        mouseEnabled: true
        touchPoints: [ TouchPoint { id: touchPoint } ]

        property real pressX: 0
        property real pressY: 0
        property real pressKnob: 0
        property int pressesWithoutMove: 0
        property real firstPressTime: 0
        property real damping: 1

        function start() {
            pressX = touchPoint.x;
            pressY = touchPoint.y;
            pressKnob = fader.sliderPixelPosition;
            fader.moved = false;
            pressesWithoutMove += 1;
            damping = 1;
            if (pressesWithoutMove === 1)
                firstPressTime = Date.now();
            holdTimer.restart();
        }

        onPressed: {
            if (fader.tftConnectable) {
                if (fader.driver)
                    fader.driver.requestToggleExternalControl();
                return;
            }
            start();
        }

        onUpdated: {
            if (fader.tftConnectable || !fader.driver)
                return;
            if (fader.externalCancel) {
                start();
                fader.externalCancel = false;
            }
            var along = fader.horizontal ? touchPoint.x - pressX : touchPoint.y - pressY;
            var across = fader.horizontal ? touchPoint.y - pressY : touchPoint.x - pressX;
            if (!fader.moved) {
                if (Math.abs(along) > fader.faderYThreshold
                        && Math.abs(along) > fader.faderXYThresholdRatio * Math.abs(across)) {
                    pressesWithoutMove = 0;
                    fader.moved = true;
                } else {
                    return;
                }
            }
            damping = Math.exp(-Math.abs(across) / (fader.horizontal ? height : width));
            along = along * damping;
            if (Math.abs(along) <= 1)
                return;
            if (fader.horizontal)
                pressX = touchPoint.x;
            else
                pressY = touchPoint.y;
            var position = Math.max(fader.maxPosition, Math.min(fader.minPosition, pressKnob + along));
            var value = (fader.minPosition - position) / fader.totalRange;
            fader.driver.setValue(fader.horizontal ? 1 - value : value);
            pressKnob = position;
        }

        onReleased: {
            holdTimer.stop();
            fader.moved = false;
            if (pressesWithoutMove >= 2) {
                if (Date.now() - firstPressTime < 500) {
                    fader.doubleClicked();
                    pressesWithoutMove = 0;
                } else {
                    pressesWithoutMove = 1;
                    firstPressTime = Date.now();
                }
            }
        }
    }
}
