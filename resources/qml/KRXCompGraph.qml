import QtQuick 2.3
import QZQml 1.0

// A channel's compressor curve as the multi-channel strips show it: the rows
// come from the back end for the graph's size, the area below the curve is
// filled, and the make-up gain line is drawn over it. Scale and handle are
// off in every strip; the back end's 92 dB window places them when wanted.
Rectangle {
    id: comp
    color: "transparent"
    border.color: "white"
    border.width: borderWidth
    width: 50
    height: 50

    property real threshold: 0
    property int ratio: 0
    property bool bypass: false
    property bool knee: false
    property real gain: 0
    property int type: 0
    property color bypassedFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color bypassedLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color activeFill: Qt.rgba(0.42, 0.776, 1, 0.5)
    property color activeLine: Qt.rgba(0.42, 0.776, 1, 1)
    property color minorScaleLine: "gray"
    property color majorScaleLine: "white"
    property color currentFill: bypass ? bypassedFill : activeFill
    property color currentLine: bypass ? bypassedLine : activeLine
    property int borderWidth: 1
    property real lineWidth: 1
    property bool drawScale: false
    property bool enableDragHandle: false
    property bool drawDragHandle: false
    property var scaleLabels: ["-60", "-40", "-20", "0"]
    property var minorScaleLines: [-60, -40, -20]
    property var majorScaleLines: [0]
    property real scaleFontPixelSize: 10
    property real xScaleMargin: 1.5 * scaleFontPixelSize
    property real yScaleMargin: 1.5 * scaleFontPixelSize
    property alias krxCompQMLBackEndAlias: backEnd
    property alias compDragHandleCircle: handle.dragHandleCircle

    signal thresholdUpdated(real thresholdParam)

    // The curve's window: input minDB at the left, maxDB at the right; output
    // maxDB at the top. The knee sits 18 dB below the threshold.
    readonly property real kneeBelowThreshold: 18
    function xOf(dB) { return ((dB - backEnd.minDB) / (backEnd.maxDB - backEnd.minDB)) * width; }
    function yOf(dB) { return (1 - (dB - backEnd.minDB) / (backEnd.maxDB - backEnd.minDB)) * height; }
    function dBOfX(x) { return (x / width) * (backEnd.maxDB - backEnd.minDB) + backEnd.minDB; }

    // The back end computes the curve again as each value reaches it, and
    // the make-up line moves without a new curve.
    onBypassChanged: curve.requestPaint()

    KRXCompQmlBackEnd {
        id: backEnd
        objectName: "krxCompBackEnd"
        widthInPixels: comp.parent ? comp.parent.width : comp.width
        heightInPixels: comp.parent ? comp.parent.height : comp.height
        makeUpGain: comp.gain
        ratio: comp.ratio
        threshold: comp.threshold
        bypassed: comp.bypass
        softKnee: comp.knee
        type: comp.type
        onYPixelCoordsChanged: curve.requestPaint()
        onYPixelMakeupGainChanged: curve.requestPaint()
    }

    Canvas {
        id: scale
        objectName: "krxCompScale"
        anchors.fill: parent
        visible: comp.drawScale
        onWidthChanged: requestPaint()
        onVisibleChanged: if (visible) requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = 1;
            var sets = [[comp.minorScaleLines, comp.minorScaleLine], [comp.majorScaleLines, comp.majorScaleLine]];
            for (var s = 0; s < sets.length; ++s) {
                ctx.strokeStyle = sets[s][1];
                ctx.beginPath();
                for (var i = 0; i < sets[s][0].length; ++i) {
                    var y = comp.yOf(sets[s][0][i]);
                    var x = comp.xOf(sets[s][0][i]);
                    ctx.moveTo(comp.xScaleMargin, y);
                    ctx.lineTo(width, y);
                    ctx.moveTo(x, 0);
                    ctx.lineTo(x, height - comp.yScaleMargin);
                }
                ctx.stroke();
            }
            ctx.fillStyle = "white";
            ctx.font = comp.scaleFontPixelSize + "px sans-serif";
            ctx.textAlign = "center";
            ctx.textBaseline = "middle";
            for (var k = 0; k < comp.scaleLabels.length; ++k) {
                var value = Number(comp.scaleLabels[k]);
                ctx.fillText(comp.scaleLabels[k], comp.xOf(value), height - comp.yScaleMargin / 2);
                ctx.fillText(comp.scaleLabels[k], comp.xScaleMargin / 2, comp.yOf(value));
            }
        }
    }

    Canvas {
        id: curve
        objectName: "krxCompCurve"
        anchors.fill: parent
        anchors.margins: comp.borderWidth
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var ys = backEnd.getYPixelCoords();
            if (!ys || ys.length === 0)
                return;
            ctx.lineWidth = comp.lineWidth;
            ctx.strokeStyle = comp.bypassedLine;
            ctx.beginPath();
            ctx.moveTo(0, ys[0]);
            for (var i = 1; i < ys.length; ++i)
                ctx.lineTo(i, ys[i]);
            if (comp.currentFill.a > 0) {
                ctx.lineTo(comp.width, comp.height);
                ctx.stroke();
                ctx.closePath();
                ctx.fillStyle = comp.currentFill;
                ctx.fill();
            } else {
                ctx.stroke();
            }
            ctx.strokeStyle = comp.currentLine;
            ctx.beginPath();
            ctx.moveTo(0, ys[0] + backEnd.yPixelMakeupGain);
            for (var j = 1; j < ys.length; ++j)
                ctx.lineTo(j, ys[j] + backEnd.yPixelMakeupGain);
            ctx.stroke();
        }
    }

    KRXCompDragHandle {
        id: handle
        objectName: "krxCompDragHandle"
        enabled: comp.enableDragHandle
        visible: comp.drawDragHandle
        dragPoint: backEnd.thresholdDragPoint
        onDraggedSignal: comp.thresholdUpdated(comp.dBOfX(outgoingDragXParam) + comp.kneeBelowThreshold)
        // The handle never stays selected.
        onSelectedSignal: if (bandSelectedParam) handle.selected = false
    }
}
