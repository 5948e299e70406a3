import QtQuick 2.3
import QtQuick.Window 2.0
import QZQml 1.0

// The parametric EQ graph: the curve item draws bands, combined curve, 0 dB
// line and handles; this adds the scale, its labels, a touch handle per band
// and the two-finger pinch that changes the selected band's width. Give it an
// objectName so that code can find it.
Rectangle {
    id: peq
    color: "black"
    width: 800
    height: 400

    property real dragPointRadius: 5 * Screen.pixelDensity
    property color grayFill: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property color grayLine: Qt.rgba(0.5, 0.5, 0.5, 1)
    property color combinedColor: Qt.rgba(1, 1, 0, 1)
    property color combinedFillColor: Qt.rgba(1, 1, 0, 0.5)
    property real thickLineWidth: 1 * Screen.pixelDensity
    property bool fillCurves: true
    property bool overviewMode: false
    property bool drawScale: !overviewMode
    property bool showDragHandles: !overviewMode
    property bool fillFromMin: false
    property bool drawCombinedCurve: true
    property bool singleSelection: false
    property bool pinchWidthEnabled: true
    property bool allowSizeChanges: true
    property int pressedHandles: 0
    property bool dragging: pressedHandles > 0
    property alias gainRangeMin: backEnd.gainRangeMin
    property alias gainRangeMax: backEnd.gainRangeMax
    property alias bandList: backEnd.bandList
    property alias driver: backEnd.driver
    property alias scaleText: scaleFontText

    function isBandPressed(bandIndex) {
        if (bandIndex < 0 || bandIndex >= bandList.length)
            return false
        var h = handles.itemAt(bandIndex)
        return h !== null && h.pressed
    }

    function enableBandDrag(bandIndex, dragEnabled) {
        var h = handles.itemAt(bandIndex)
        if (h !== null)
            h.enabled = dragEnabled
    }

    // Carries the scale font. Its id is not "scaleText": inside the label
    // delegates that name is the label's own text.
    Text {
        id: scaleFontText
        textFormat: Text.PlainText
        visible: false
        text: "12"
        font.pixelSize: 12 * _fontScalingFactor
    }

    PEQQmlBackEnd {
        id: backEnd
        objectName: "peqBackEnd"
        anchors.fill: parent
        anchors.margins: peq.border.width
        combinedColor: peq.combinedColor
        combinedFillColor: peq.combinedFillColor
        fillCurves: peq.fillCurves
        overviewMode: peq.overviewMode
        thickLineWidth: peq.thickLineWidth
        dragPointRadius: peq.dragPointRadius
        grayFillColor: peq.grayFill
        grayLineColor: peq.grayLine
        fillFromMin: peq.fillFromMin
        allowSizeChanges: peq.allowSizeChanges
        showDragHandles: peq.showDragHandles
        drawCombinedCurve: peq.drawCombinedCurve
        xScaleMargin: 1.2 * scaleFontText.height
        yScaleMargin: 1.2 * scaleFontText.width
    }

    Loader {
        id: scaleLines
        anchors.fill: backEnd
        active: peq.drawScale
        sourceComponent: Canvas {
            id: canvas
            property string minorPath: backEnd.svgPathDataScaleMinor
            property string majorPath: backEnd.svgPathDataScaleMajor
            onMinorPathChanged: requestPaint()
            onMajorPathChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 1
                ctx.strokeStyle = peq.overviewMode ? Qt.darker(peq.grayLine, 2.0) : peq.grayLine
                ctx.beginPath()
                ctx.path = minorPath
                ctx.stroke()
                ctx.strokeStyle = Qt.lighter(peq.grayLine, 2.0)
                ctx.beginPath()
                ctx.path = majorPath
                ctx.stroke()
            }
        }
    }

    Repeater {
        model: peq.drawScale ? backEnd.scaleTextList : []
        Text {
            textFormat: Text.PlainText
            color: "white"
            font: scaleFontText.font
            text: modelData.scaleText
            x: backEnd.x + modelData.position.x - width / 2
            y: backEnd.y + modelData.position.y - height / 2
        }
    }

    MultiPointTouchArea {
        id: pinchArea
        anchors.fill: backEnd
        enabled: peq.showDragHandles && peq.pinchWidthEnabled
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        touchPoints: [ TouchPoint { id: finger1 }, TouchPoint { id: finger2 } ]
        property real previousDistance: 0
        function distance() {
            return Math.sqrt(Math.pow(finger1.x - finger2.x, 2) + Math.pow(finger1.y - finger2.y, 2))
        }
        onPressed: previousDistance = distance()
        onUpdated: {
            if (!finger1.pressed || !finger2.pressed)
                return
            var d = distance()
            backEnd.setPinchDelta((d - previousDistance) / Screen.pixelDensity)
            previousDistance = d
        }
    }

    Item {
        anchors.fill: backEnd
        Repeater {
        id: handles
        model: peq.bandList
        PEQBandDragHandle {
            visible: peq.showDragHandles
            enabled: peq.showDragHandles
            dragPoint: modelData.graphDragPoint
            dragPointTouchWidth: 4 * peq.dragPointRadius
            dragPointTouchHeight: 4 * peq.dragPointRadius
            selected: modelData.bandSelected
            onPressedChanged: peq.pressedHandles += pressed ? 1 : -1
            onDraggedSignal: modelData.setDragPos(outgoingDragXParam, outgoingDragYParam)
            onSelectedSignal: {
                modelData.bandSelected = bandSelectedParam
                if (!bandSelectedParam || !peq.singleSelection)
                    return
                for (var i = 0; i < peq.bandList.length; ++i) {
                    if (i === index)
                        continue
                    peq.bandList[i].bandSelected = false
                    var other = handles.itemAt(i)
                    if (other !== null)
                        other.selected = false
                }
            }
        }
        }
    }

    Component.onCompleted: backEnd.setQMLPEQObjectAndStart(peq)
}
