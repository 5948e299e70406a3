import QtQuick 2.3
import QZDrivers 1.0

// A surround position on two controller net objects of its own: the dot on
// the field is dragged, each axis on its own once it has moved past a pixel.
// The top of the field is y value 0.
Rectangle {
    id: surround
    color: "transparent"
    anchors.fill: parent
    property alias xnetObjectName: xDriver.netObjectName
    property alias ynetObjectName: yDriver.netObjectName
    readonly property real xTravel: background.width - dot.width
    readonly property real yTravel: background.height - dot.height

    QtSignalSlotContinuousControllerDriver { id: xDriver; objectName: "xDriver" }
    QtSignalSlotContinuousControllerDriver { id: yDriver; objectName: "yDriver" }

    Image {
        id: background
        objectName: "surroundBackground"
        anchors.fill: parent
        source: "images/SurroundBackground.png"
    }
    Image {
        id: dot
        objectName: "surroundDot"
        source: "images/ImageDot.png"
        x: Math.round(xDriver.value * surround.xTravel)
        y: Math.round(yDriver.value * surround.yTravel)
    }

    MouseArea {
        anchors.fill: parent
        property real pressX: 0
        property real pressY: 0
        property real pressDotX: 0
        property real pressDotY: 0
        onPressed: {
            pressX = mouse.x;
            pressY = mouse.y;
            pressDotX = dot.x;
            pressDotY = dot.y;
        }
        onPositionChanged: {
            var dx = mouse.x - pressX;
            var dy = mouse.y - pressY;
            if (Math.abs(dx) > 1 && surround.xTravel > 0)
                xDriver.SetValue(Math.max(0, Math.min(surround.xTravel, pressDotX + dx)) / surround.xTravel);
            if (Math.abs(dy) > 1 && surround.yTravel > 0)
                yDriver.SetValue(Math.max(0, Math.min(surround.yTravel, pressDotY + dy)) / surround.yTravel);
        }
    }
}
