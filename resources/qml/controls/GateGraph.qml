import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/Gains.js" as Gains
import "UtilMethods.js" as Util

// A gate's transfer curve on three drivers of its own: the line follows the
// diagonal down to the threshold, then drops by the depth; the area below it
// is filled. Its owner names and links the drivers.
Rectangle {
    id: gate
    color: "transparent"
    border.width: 1
    border.color: "white"
    width: 400
    height: 400

    property color bypassedFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
    property color bypassedLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255)
    property color activeFill: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
    property color activeLine: Qt.rgba(5 / 255, 151 / 255, 192 / 255)
    property int maxGraphdB: Gains.PLUS_20_DB
    property int minGraphdB: Gains.MINUS_72_DB
    property int maxThresholddB: Gains.PLUS_12_DB
    property int minThresholddB: Gains.MINUS_72_DB
    property int maxDepthdB: Gains.PLUS_60_DB
    property int minDepthdB: Gains.ZERO_DB
    property int dBGraphRange: maxGraphdB - minGraphdB
    property int thresholdRange: maxThresholddB - minThresholddB
    property int depthRange: maxDepthdB - minDepthdB
    property int thresholdXPos: ((thresholdDriver.value * thresholdRange) / dBGraphRange) * width
    property int depthYPos: Math.min((height - thresholdXPos) + ((depthDriver.value * depthRange) / dBGraphRange) * height,
                                     height - border.width)
    property color currentFill: bypassDriver.value ? activeFill : bypassedFill
    property color currentLine: bypassDriver.value ? activeLine : bypassedLine
    property alias thresholdDriverAlias: thresholdDriver
    property alias depthDriverAlias: depthDriver
    property alias bypassDriverAlias: bypassDriver

    QtSignalSlotContinuousControllerDriver {
        id: thresholdDriver
        objectName: "thresholdDriver"
        Component.onCompleted: setRange(Util.gainToUWORD(Gains.MINUS_72_DB), Util.gainToUWORD(Gains.PLUS_12_DB), false)
    }
    QtSignalSlotContinuousControllerDriver {
        id: depthDriver
        objectName: "depthDriver"
        Component.onCompleted: setRange(Util.gainToUWORD(Gains.ZERO_DB), Util.gainToUWORD(Gains.PLUS_60_DB), false)
    }
    // True while the gate is in.
    QtSignalSlotSwitchDriver { id: bypassDriver; objectName: "bypassDriver" }

    Canvas {
        id: curve
        objectName: "gateCurve"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            // Keeps the corners inside a rounded border.
            var a = 0.293 * gate.radius;
            var h = gate.height;
            ctx.beginPath();
            ctx.moveTo(gate.width - a, a);
            ctx.lineTo(gate.thresholdXPos, h - gate.thresholdXPos);
            ctx.lineTo(gate.thresholdXPos, gate.depthYPos);
            ctx.lineTo(gate.thresholdXPos - (h - gate.depthYPos) + a, h - a);
            ctx.strokeStyle = gate.currentLine;
            ctx.lineWidth = 1;
            ctx.stroke();
            ctx.lineTo(gate.width - a, h - a);
            ctx.closePath();
            ctx.fillStyle = gate.currentFill;
            ctx.fill();
        }
        Connections {
            target: gate
            function onThresholdXPosChanged() { curve.requestPaint(); }
            function onDepthYPosChanged() { curve.requestPaint(); }
            function onCurrentFillChanged() { curve.requestPaint(); }
        }
    }
}
