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
    readonly property var edges: [
        { x: x0 + r, y: y0, w: x1 - x0 - 2 * r, h: 0 },
        { x: x1, y: y0 + r, w: 0, h: y1 - y0 - 2 * r },
        { x: x1 + r, y: y1, w: x2 - x1 - 2 * r, h: 0 },
        { x: x2, y: y1 + r, w: 0, h: y2 - y1 - 2 * r },
        { x: x0 + r, y: y2, w: x2 - x0 - 2 * r, h: 0 },
        { x: x0, y: y0 + r, w: 0, h: y2 - y0 - 2 * r }
    ]
    // The corners: each arc from its start through its corner point to its
    // end, in the order the path goes round (the cut-out's inner corner is
    // the second).
    readonly property var arcs: [
        { sx: x1 - r, sy: y0, cx: x1, cy: y0, ex: x1, ey: y0 + r },
        { sx: x1, sy: y1 - r, cx: x1, cy: y1, ex: x1 + r, ey: y1 },
        { sx: x2 - r, sy: y1, cx: x2, cy: y1, ex: x2, ey: y1 + r },
        { sx: x2, sy: y2 - r, cx: x2, cy: y2, ex: x2 - r, ey: y2 },
        { sx: x0 + r, sy: y2, cx: x0, cy: y2, ex: x0, ey: y2 - r },
        { sx: x0, sy: y0 + r, cx: x0, cy: y0, ex: x0 + r, ey: y0 }
    ]

    // The pieces are made once, by position, and each follows its entry of
    // the lists above. With the lists themselves as the models, every change
    // of the outline's size, cut-out, stroke or radius made all twelve pieces
    // again, the corners' canvases with them: the window's outline was made
    // twice as the window was made, and again at each change of its size.
    Repeater {
        objectName: "lRectangleEdges"
        model: 6
        delegate: Rectangle {
            readonly property var edge: lRectangle.edges[index]
            x: edge.x - lRectangle.b / 2
            y: edge.y - lRectangle.b / 2
            width: Math.max(0, edge.w) + lRectangle.b
            height: Math.max(0, edge.h) + lRectangle.b
            visible: edge.w >= 0 && edge.h >= 0
            color: lRectangle.borderColor
        }
    }

    Repeater {
        objectName: "lRectangleCorners"
        model: 6
        delegate: Canvas {
            id: corner
            readonly property var arc: lRectangle.arcs[index]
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
