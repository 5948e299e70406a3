import QtQuick 2.3
import QZDrivers 1.0

// A compressor's transfer curve, computed by a back end item for the graph's
// size: the curve with the area below it, the make-up gain line, a dB scale
// and a threshold handle.
Rectangle {
    id: comp
    color: "transparent"
    border.color: "white"
    border.width: borderWidth
    width: 50
    height: 50

    property color bypassedFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color bypassedLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color activeFill: Qt.rgba(0.42, 0.776, 1, 0.5)
    property color activeLine: Qt.rgba(0.42, 0.776, 1, 1)
    property color minorScaleLine: "gray"
    property color majorScaleLine: "white"
    property int borderWidth: 1
    property real lineWidth: 1
    property bool drawScale: false
    property bool enableDragHandle: false
    property bool drawDragHandle: false
    property color currentFill: bypass ? bypassedFill : activeFill
    property color currentLine: bypass ? bypassedLine : activeLine
    property real threshold: 0
    property int ratio: 0
    property bool bypass: false
    property bool knee: false
    property real gain: 0
    property var ratios: []
    property alias compQMLBackEndAlias: backEnd
    property ListModel xAxisScaleLabels: ListModel {
        ListElement { label: "-60"; value: -60 }
        ListElement { label: "-40"; value: -40 }
        ListElement { label: "-20"; value: -20 }
        ListElement { label: "0"; value: 0 }
    }
    property ListModel yAxisScaleLabels: xAxisScaleLabels
    property var horizontalMinorScaleLines: [-60, -40, -20]
    property var horizontalMajorScaleLines: [0]
    property var verticalMinorScaleLines: horizontalMinorScaleLines
    property var verticalMajorScaleLines: horizontalMajorScaleLines
    property string scaleFontFamily: ""
    property real scaleFontPixelSize: 10
    property real xScaleMargin: 1.5 * scaleFontPixelSize
    property real yScaleMargin: 1.5 * scaleFontPixelSize
    property alias compDragHandleCircle: handle.dragHandleCircle
    readonly property real maxDB: 20
    readonly property real minDB: -72

    signal thresholdUpdated(real thresholdParam)

    function xOf(dB) { return ((dB - minDB) / (maxDB - minDB)) * width; }
    function yOf(dB) { return (1 - (dB - minDB) / (maxDB - minDB)) * height; }

    onGainChanged: backEnd.updateLineCalculation()
    onRatioChanged: backEnd.updateLineCalculation()
    onThresholdChanged: backEnd.updateLineCalculation()
    onKneeChanged: backEnd.updateLineCalculation()

    CompQmlBackEnd {
        id: backEnd
        objectName: "compBackEnd"
        maxDB: comp.maxDB
        minDB: comp.minDB
        maxMakeupGainDB: 20
        minMakeupGainDB: -72
        maxThresholdDB: 18
        minThresholdDB: 0
        widthInPixels: comp.width
        heightInPixels: comp.height
        makeUpGain: comp.gain
        ratio: comp.ratio
        threshold: comp.threshold
        bypassed: comp.bypass
        softKnee: comp.knee
        ratios: comp.ratios
    }

    Canvas {
        id: scale
        objectName: "compScale"
        anchors.fill: parent
        visible: comp.drawScale
        onWidthChanged: requestPaint()
        onVisibleChanged: if (visible) requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = 1;
            var sets = [[comp.horizontalMinorScaleLines, comp.verticalMinorScaleLines, comp.minorScaleLine],
                        [comp.horizontalMajorScaleLines, comp.verticalMajorScaleLines, comp.majorScaleLine]];
            for (var s = 0; s < sets.length; ++s) {
                ctx.strokeStyle = sets[s][2];
                ctx.beginPath();
                for (var i = 0; i < sets[s][0].length; ++i) {
                    var y = comp.yOf(sets[s][0][i]);
                    ctx.moveTo(comp.xScaleMargin, y);
                    ctx.lineTo(width, y);
                }
                for (var j = 0; j < sets[s][1].length; ++j) {
                    var x = comp.xOf(sets[s][1][j]);
                    ctx.moveTo(x, 0);
                    ctx.lineTo(x, height - comp.yScaleMargin);
                }
                ctx.stroke();
            }
            ctx.fillStyle = "white";
            ctx.font = comp.scaleFontPixelSize + "px " + (comp.scaleFontFamily !== "" ? comp.scaleFontFamily : "sans-serif");
            ctx.textAlign = "center";
            ctx.textBaseline = "middle";
            for (var k = 0; k < comp.xAxisScaleLabels.count; ++k) {
                var xl = comp.xAxisScaleLabels.get(k);
                ctx.fillText(xl.label, comp.xOf(xl.value), height - comp.yScaleMargin / 2);
            }
            for (var m = 0; m < comp.yAxisScaleLabels.count; ++m) {
                var yl = comp.yAxisScaleLabels.get(m);
                ctx.fillText(yl.label, comp.xScaleMargin / 2, comp.yOf(yl.value));
            }
        }
    }

    Canvas {
        id: curve
        objectName: "compCurve"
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
                ctx.lineTo(width, height);
                ctx.stroke();
                ctx.closePath();
                ctx.fillStyle = comp.currentFill;
                ctx.fill();
            } else {
                ctx.stroke();
            }
            // The make-up gain lifts the whole curve.
            ctx.strokeStyle = comp.currentLine;
            ctx.beginPath();
            ctx.moveTo(0, ys[0] + backEnd.yPixelMakeupGain);
            for (var j = 1; j < ys.length; ++j)
                ctx.lineTo(j, ys[j] + backEnd.yPixelMakeupGain);
            ctx.stroke();
        }
        Connections {
            target: backEnd
            function onYPixelCoordsChanged() { curve.requestPaint(); }
        }
        Connections {
            target: comp
            function onBypassChanged() { curve.requestPaint(); }
        }
    }

    CompDragHandle {
        id: handle
        objectName: "compDragHandle"
        enabled: comp.enableDragHandle
        visible: comp.drawDragHandle
        dragPoint: backEnd.thresholdDragPoint
        onDraggedSignal: comp.thresholdUpdated((outgoingDragXParam / comp.width) * (comp.maxDB - comp.minDB) + comp.minDB)
        // The handle never stays selected.
        onSelectedSignal: if (bandSelectedParam) handle.selected = false
    }
}
