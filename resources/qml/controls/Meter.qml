import QtQuick 2.3
import QZDrivers 1.0

// A plain bar meter on a meter net object of its own: a red, yellow and green
// gradient, dimmed above the reading.
Rectangle {
    id: meter
    property alias netObjectName: meterDriver.netObjectName
    property alias driver: meterDriver
    property real maxPosition: 0
    property real minPosition: height
    property int meterPosition: Math.round(minPosition - meterDriver.value * (minPosition - maxPosition))
    property real redLevel: 0.7
    property real yellowLevel: 0.5
    property real gradientHeight: 0.05

    function clampStop(position) { return Math.max(0, Math.min(1, position)); }

    // A mark at a position 0..1 from the bottom, with its picture below it.
    function appendScaleImage(imageSource, position) {
        var top = Math.round(bar.height * (1 - position)) - 2;
        var mark = markComponent.createObject(meter, { "y": top });
        scaleImageComponent.createObject(meter, { "y": top + 4, "source": imageSource });
        return mark;
    }

    width: 100
    height: 100
    color: "#000000"

    QtSignalSlotMeterDriver { id: meterDriver; objectName: "driver" }

    Component {
        id: markComponent
        Rectangle {
            x: bar.x - 1
            width: bar.width + 2
            height: 3
            color: "transparent"
            border.color: "black"
            border.width: 1
            opacity: 0.43
        }
    }
    Component {
        id: scaleImageComponent
        Image { x: bar.x; width: bar.width; fillMode: Image.PreserveAspectFit }
    }

    Rectangle {
        id: bar
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#ff0000" }
            GradientStop { position: meter.clampStop(1 - meter.redLevel - meter.gradientHeight); color: "#ff0000" }
            GradientStop { position: meter.clampStop(1 - meter.redLevel + meter.gradientHeight); color: "#ffff00" }
            GradientStop { position: meter.clampStop(1 - meter.yellowLevel); color: "#ffff00" }
            GradientStop { position: meter.clampStop(1 - meter.yellowLevel + 2 * meter.gradientHeight); color: "#00ff00" }
            GradientStop { position: 1.0; color: "#00ff00" }
        }
    }
    Rectangle {
        id: dimmer
        objectName: "meterDimmer"
        anchors.top: parent.top
        width: parent.width
        height: meter.meterPosition
        color: meter.color
        opacity: 0.8
    }
}
