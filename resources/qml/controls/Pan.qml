import QtQuick 2.3

// A pan on `driver.value`: an eyebrow-shaped band over the base picture, lit
// in red from its left end to the pan angle. In the editor it follows the
// mouse, one degree a pixel; on the touch screen a tap attaches the external
// control.
Item {
    id: pan
    property QtObject driver: null
    property real scaleFactor: 1.0
    property real currentValue: driver ? driver.value : 0
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool displayAsConnected: enableMouseControl ? mouseArea.pressed
                                      : (tftConnectable && driver ? driver.displayAsConnected === true : false)
    property alias panBaseImage: baseImage
    property real glowRadius: 20 * scaleFactor
    // The pan widget of the processing graphs draws with the same measures.
    readonly property real panWidgetAngle: Math.PI / 3
    readonly property real eyeBrowWidth: 8 * scaleFactor
    readonly property real textMargin: 10 * scaleFactor
    readonly property real borderWidth: 3 * scaleFactor
    readonly property real minAngle: -Math.PI / 6
    readonly property real maxAngle: Math.PI / 6
    property real panAngle: currentValue * panWidgetAngle + minAngle
    // The glow is made the first time it could be needed, then kept.
    property bool glowWanted: false

    width: 50 * scaleFactor
    height: 30 * scaleFactor

    onTftConnectableChanged: {
        if (tftConnectable)
            glowWanted = true;
        else if (driver && driver.displayAsConnected === true)
            driver.requestToggleExternalControl();
    }
    onEnableMouseControlChanged: if (enableMouseControl) glowWanted = true
    Component.onCompleted: if (tftConnectable || enableMouseControl) glowWanted = true

    IncubatingLoader {
        id: glowLoader
        objectName: "panGlowLoader"
        anchors.fill: parent
        anchors.margins: -pan.glowRadius
        active: pan.glowWanted
        asynchronous: true
        visible: pan.displayAsConnected
        sourceComponent: Image {
            sourceSize.width: Math.max(1, glowLoader.width)
            sourceSize.height: Math.max(1, glowLoader.height)
            source: "image://graphicsfactory/GLOW_EFFECT_PAN"
        }
    }

    Image {
        id: baseImage
        objectName: "panBase"
        anchors.centerIn: parent
        sourceSize.width: Math.max(1, pan.width)
        sourceSize.height: Math.max(1, pan.height)
        source: pan.displayAsConnected ? "image://graphicsfactory/PAN_ACTIVE" : "image://graphicsfactory/PAN_INACTIVE"
    }

    Canvas {
        id: band
        objectName: "panBand"
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var reach = (width / 2 - pan.eyeBrowWidth) / Math.sin(pan.panWidgetAngle / 2);
            var r = pan.eyeBrowWidth / 2 + reach;
            var cx = width / 2;
            var cy = r + pan.textMargin + pan.eyeBrowWidth / 2;
            var outer = r + pan.eyeBrowWidth / 2 - pan.borderWidth / 2;
            var inner = r - pan.eyeBrowWidth / 2 + pan.borderWidth / 2;
            var start = pan.minAngle - Math.PI / 2;
            var end = pan.maxAngle - Math.PI / 2;
            ctx.beginPath();
            ctx.arc(cx, cy, outer, start, end, false);
            ctx.arc(cx, cy, inner, end, start, true);
            ctx.closePath();
            ctx.clip();
            // A sector from beyond the left end to the pan angle, filled so
            // that the clipped band is lit up to the angle.
            ctx.strokeStyle = "red";
            ctx.fillStyle = "red";
            ctx.lineWidth = 4 * pan.scaleFactor;
            ctx.beginPath();
            ctx.arc(cx, cy, 2 * r, pan.minAngle - Math.PI, pan.panAngle - Math.PI / 2, false);
            ctx.lineTo(cx, pan.textMargin + pan.eyeBrowWidth / 2 + reach);
            ctx.closePath();
            ctx.fill();
            ctx.stroke();
        }
        Connections {
            target: pan
            function onCurrentValueChanged() { band.requestPaint(); }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "panMouseArea"
        anchors.fill: parent
        preventStealing: pan.enableMouseControl
        cursorShape: pressed ? Qt.BlankCursor : Qt.ArrowCursor
        property real pressX: 0
        property real pressAngle: 0

        onClicked: {
            if (pan.tftConnectable && pan.enabled && pan.driver)
                pan.driver.requestToggleExternalControl();
        }
        onPressed: {
            pressX = mouse.x;
            pressAngle = pan.panAngle;
        }
        onPositionChanged: {
            if (!pan.enableMouseControl || !pan.enabled || !pan.driver)
                return;
            var dx = mouse.x - pressX;
            if (Math.abs(dx) <= 1)
                return;
            var angle = Math.max(pan.minAngle, Math.min(pan.maxAngle, pressAngle + dx * Math.PI / 180));
            pan.driver.SetValue((angle - pan.minAngle) / pan.panWidgetAngle);
        }
    }
}
