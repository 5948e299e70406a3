import QtQuick 2.3

// An L-shaped outline: a rounded rectangle with its top-right corner cut out,
// the cut-out's own corners rounded as well.
//
// It lies around the largest area of the editor window, drawn again in every
// frame of the window, and Mesa draws in software: only the outline's own
// pixels are drawn. The six straight edges are plain rectangles and each
// rounded corner a canvas just the size of its arc, where one canvas over
// the whole area had every frame blend a texture of the area's size, nearly
// all of it transparent.
Item {
    id: lRectangle
    property color borderColor: "black"
    property real borderWidth: 1
    property real cutOutWidth: width / 2
    property real cutOutHeight: height / 2
    property real radius: 0

    // The outline's path: the stroke's middle line, half a stroke inside the
    // item's edges.
    readonly property real b: borderWidth
    readonly property real r: Math.max(0, Math.round(radius))
    readonly property real x0: b / 2
    readonly property real x1: width - cutOutWidth - b / 2
    readonly property real x2: width - b / 2
    readonly property real y0: b / 2
    readonly property real y1: cutOutHeight - b / 2
    readonly property real y2: height - b / 2

    // The straight edges, each from the end of one corner's arc to the start
    // of the next one's, centred on the path.
    Repeater {
        objectName: "lRectangleEdges"
        model: [
            { x: lRectangle.x0 + lRectangle.r, y: lRectangle.y0, w: lRectangle.x1 - lRectangle.x0 - 2 * lRectangle.r, h: 0 },
            { x: lRectangle.x1, y: lRectangle.y0 + lRectangle.r, w: 0, h: lRectangle.y1 - lRectangle.y0 - 2 * lRectangle.r },
            { x: lRectangle.x1 + lRectangle.r, y: lRectangle.y1, w: lRectangle.x2 - lRectangle.x1 - 2 * lRectangle.r, h: 0 },
            { x: lRectangle.x2, y: lRectangle.y1 + lRectangle.r, w: 0, h: lRectangle.y2 - lRectangle.y1 - 2 * lRectangle.r },
            { x: lRectangle.x0 + lRectangle.r, y: lRectangle.y2, w: lRectangle.x2 - lRectangle.x0 - 2 * lRectangle.r, h: 0 },
            { x: lRectangle.x0, y: lRectangle.y0 + lRectangle.r, w: 0, h: lRectangle.y2 - lRectangle.y0 - 2 * lRectangle.r }
        ]
        delegate: Rectangle {
            x: modelData.x - lRectangle.b / 2
            y: modelData.y - lRectangle.b / 2
            width: Math.max(0, modelData.w) + lRectangle.b
            height: Math.max(0, modelData.h) + lRectangle.b
            visible: modelData.w >= 0 && modelData.h >= 0
            color: lRectangle.borderColor
        }
    }

    // The corners: each arc from its start through its corner point to its
    // end, in the order the path goes round (the cut-out's inner corner is
    // the second).
    Repeater {
        objectName: "lRectangleCorners"
        model: [
            { sx: lRectangle.x1 - lRectangle.r, sy: lRectangle.y0, cx: lRectangle.x1, cy: lRectangle.y0, ex: lRectangle.x1, ey: lRectangle.y0 + lRectangle.r },
            { sx: lRectangle.x1, sy: lRectangle.y1 - lRectangle.r, cx: lRectangle.x1, cy: lRectangle.y1, ex: lRectangle.x1 + lRectangle.r, ey: lRectangle.y1 },
            { sx: lRectangle.x2 - lRectangle.r, sy: lRectangle.y1, cx: lRectangle.x2, cy: lRectangle.y1, ex: lRectangle.x2, ey: lRectangle.y1 + lRectangle.r },
            { sx: lRectangle.x2, sy: lRectangle.y2 - lRectangle.r, cx: lRectangle.x2, cy: lRectangle.y2, ex: lRectangle.x2 - lRectangle.r, ey: lRectangle.y2 },
            { sx: lRectangle.x0 + lRectangle.r, sy: lRectangle.y2, cx: lRectangle.x0, cy: lRectangle.y2, ex: lRectangle.x0, ey: lRectangle.y2 - lRectangle.r },
            { sx: lRectangle.x0, sy: lRectangle.y0 + lRectangle.r, cx: lRectangle.x0, cy: lRectangle.y0, ex: lRectangle.x0 + lRectangle.r, ey: lRectangle.y0 }
        ]
        delegate: Canvas {
            id: corner
            readonly property var arc: modelData
            // The arc's box, grown by half a stroke and out to whole pixels
            // of the item, so that the stroke's edge pixels are not cut.
            x: Math.floor(Math.min(arc.sx, arc.ex) - lRectangle.b / 2 - 1)
            y: Math.floor(Math.min(arc.sy, arc.ey) - lRectangle.b / 2 - 1)
            width: Math.ceil(Math.max(arc.sx, arc.ex) + lRectangle.b / 2 + 1) - x
            height: Math.ceil(Math.max(arc.sy, arc.ey) + lRectangle.b / 2 + 1) - y
            visible: lRectangle.r > 0
            onArcChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            Connections {
                target: lRectangle
                function onBorderColorChanged() { corner.requestPaint(); }
            }
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.translate(-x, -y);
                ctx.lineWidth = lRectangle.b;
                ctx.strokeStyle = lRectangle.borderColor;
                ctx.beginPath();
                ctx.moveTo(arc.sx, arc.sy);
                ctx.arcTo(arc.cx, arc.cy, arc.ex, arc.ey, lRectangle.r);
                ctx.stroke();
            }
        }
    }
}
