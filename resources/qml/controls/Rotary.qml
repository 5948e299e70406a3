import QtQuick 2.3

// A rotary from -135 to +135 degrees showing `driver.value`; in the editor it
// follows the mouse, on the touch screen a tap attaches the external control.
Item {
    id: rotary
    // A signal/slot driver or a back end; the attachment members are optional.
    property QtObject driver: null
    property real scaleFactor: 1.0
    property bool havePermission: true
    property var popupParent
    property alias mouseAreaAlias: mouseArea
    property bool enabled: true
    property real currentValue: driver ? driver.value : 0
    property bool tftConnectable: false
    property bool enableMouseControl: false
    property bool drawArc: false
    property bool drawTicks: false
    property bool displayAsConnected: enableMouseControl ? mouseArea.pressed
                                      : (tftConnectable && driver ? driver.displayAsConnected === true : false)
    property real zeroTick: drawTicks && driver && driver.zeroValue !== undefined ? driver.zeroValue : 0
    property string style: "GREY"
    property string baseOffImageSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*OFF*"
    property string baseOnImageSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*ON*"
    property string disabledImageSource: "image://graphicsfactory/ROTARY*GLOW*" + style + "*DISABLED*"
    property string dialImageSource: "image://graphicsfactory/ROTARY_DIAL*DEFAULT"
    property real minRotation: -135
    property real maxRotation: 135
    property real totalRotation: maxRotation - minRotation
    property real potRotation: currentValue * totalRotation + minRotation
    property real glowRadius: 10 * scaleFactor

    width: 50 * scaleFactor
    height: 50 * scaleFactor

    onTftConnectableChanged: {
        if (!tftConnectable && driver && driver.displayAsConnected === true)
            driver.requestToggleExternalControl();
    }

    Item {
        id: base
        anchors.fill: parent
        anchors.margins: -rotary.glowRadius
        Image {
            id: baseImage
            objectName: "rotaryBase"
            anchors.centerIn: parent
            // Never asked at no size while the glow's margins are still being laid out.
            sourceSize.width: Math.max(1, base.width - 2 * rotary.scaleFactor)
            sourceSize.height: Math.max(1, base.height - 2 * rotary.scaleFactor)
            source: !rotary.enabled ? rotary.disabledImageSource
                    : (rotary.displayAsConnected ? rotary.baseOnImageSource : rotary.baseOffImageSource)
        }
        Image {
            id: dial
            objectName: "rotaryDial"
            anchors.centerIn: parent
            width: baseImage.sourceSize.width - 2 * rotary.scaleFactor - 2 * rotary.glowRadius
            height: width
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
            fillMode: Image.PreserveAspectFit
            source: rotary.dialImageSource
            rotation: rotary.potRotation
        }
        Canvas {
            id: ticks
            anchors.fill: parent
            visible: rotary.drawTicks
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                var r = width / 2 - rotary.glowRadius - 1;
                ctx.strokeStyle = "#303030";
                ctx.lineWidth = 2 * rotary.scaleFactor;
                var angles = [rotary.minRotation, rotary.zeroTick * rotary.totalRotation + rotary.minRotation,
                              rotary.maxRotation];
                for (var i = 0; i < angles.length; ++i) {
                    var a = (angles[i] - 90) * Math.PI / 180;
                    ctx.beginPath();
                    ctx.moveTo(width / 2 + (r + 2 * rotary.scaleFactor) * Math.cos(a),
                               height / 2 + (r + 2 * rotary.scaleFactor) * Math.sin(a));
                    ctx.lineTo(width / 2 + (r + 8 * rotary.scaleFactor) * Math.cos(a),
                               height / 2 + (r + 8 * rotary.scaleFactor) * Math.sin(a));
                    ctx.stroke();
                }
            }
        }
        Canvas {
            id: arc
            anchors.fill: parent
            anchors.margins: rotary.glowRadius - rotary.scaleFactor
            visible: rotary.drawArc
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = rotary.enabled ? "red" : "#C0C0C0";
                ctx.lineWidth = 3 * rotary.scaleFactor;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - 3 * rotary.scaleFactor,
                        (rotary.minRotation - 90) * Math.PI / 180, (rotary.potRotation - 90) * Math.PI / 180, false);
                ctx.stroke();
            }
            Connections {
                target: rotary
                function onPotRotationChanged() { if (rotary.drawArc) arc.requestPaint(); }
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "rotaryMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: rotary.enableMouseControl
        property real pressX: 0
        property real pressY: 0
        property real pressRotation: 0

        onClicked: {
            if (rotary.tftConnectable && rotary.enabled && rotary.driver)
                rotary.driver.requestToggleExternalControl();
        }
        onPressed: {
            pressX = mouse.x;
            pressY = mouse.y;
            pressRotation = rotary.potRotation;
        }
        onPositionChanged: {
            if (!rotary.enableMouseControl || !rotary.enabled || !rotary.driver)
                return;
            var dx = mouse.x - pressX;
            var dy = mouse.y - pressY;
            if (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)
                return;
            var turned = Math.max(rotary.minRotation, Math.min(rotary.maxRotation, pressRotation + dx - dy));
            rotary.driver.SetValue((turned - rotary.minRotation) / rotary.totalRotation);
        }
    }

    PermissionBlocker {
        id: blocker
        enabled: !rotary.havePermission
        visible: enabled
        popupParent: rotary.popupParent
    }
    onHavePermissionChanged: if (havePermission) blocker.hidePopup()
}
