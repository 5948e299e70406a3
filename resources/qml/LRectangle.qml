import QtQuick 2.3

// An L-shaped outline: a rounded rectangle with its top-right corner cut out,
// the cut-out's own corners rounded as well.
Canvas {
    id: lRectangle
    property color borderColor: "black"
    property real borderWidth: 1
    property real cutOutWidth: width / 2
    property real cutOutHeight: height / 2
    property real radius: 0

    onBorderColorChanged: requestPaint()
    onBorderWidthChanged: requestPaint()
    onCutOutWidthChanged: requestPaint()
    onCutOutHeightChanged: requestPaint()
    onRadiusChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var b = borderWidth;
        var r = Math.round(radius);
        var x0 = b / 2, x1 = width - cutOutWidth - b / 2, x2 = width - b / 2;
        var y0 = b / 2, y1 = cutOutHeight - b / 2, y2 = height - b / 2;
        ctx.lineWidth = b;
        ctx.strokeStyle = borderColor;
        ctx.beginPath();
        ctx.moveTo(x0 + r, y0);
        ctx.lineTo(x1 - r, y0);
        ctx.arcTo(x1, y0, x1, y0 + r, r);
        ctx.lineTo(x1, y1 - r);
        ctx.arcTo(x1, y1, x1 + r, y1, r);
        ctx.lineTo(x2 - r, y1);
        ctx.arcTo(x2, y1, x2, y1 + r, r);
        ctx.lineTo(x2, y2 - r);
        ctx.arcTo(x2, y2, x2 - r, y2, r);
        ctx.lineTo(x0 + r, y2);
        ctx.arcTo(x0, y2, x0, y2 - r, r);
        ctx.lineTo(x0, y0 + r);
        ctx.arcTo(x0, y0, x0 + r, y0, r);
        ctx.closePath();
        ctx.stroke();
    }
}
