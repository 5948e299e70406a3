import QtQuick 2.3
import QZDrivers 1.0

// A dial on a controller net object of its own, turned from -150 to +150
// degrees; its pictures are given by its user. The touch area turns back
// against the dial so that it stays upright.
Rectangle {
    id: control
    color: "transparent"
    property bool enabled: true
    property bool displayAsConnected: false
    property real minRotation: -150
    property real maxRotation: 150
    property real potRotation: rotatingDriver.value * 300 - 150
    property alias netObjectName: rotatingDriver.netObjectName
    property alias currentValue: rotatingDriver.value
    property alias currentNetworkValue: rotatingDriver.network_value
    property alias driverAlias: rotatingDriver
    property string baseOffImageSource: ""
    property string baseOnImageSource: ""
    property string disabledImageSource: ""
    property string dialImageSource: ""
    readonly property real side: Math.min(width, height)

    QtSignalSlotContinuousControllerDriver { id: rotatingDriver; objectName: "driver" }

    Image {
        anchors.centerIn: parent
        width: control.side; height: control.side
        visible: control.enabled && !control.displayAsConnected && source != ""
        source: control.baseOffImageSource
    }
    Image {
        anchors.centerIn: parent
        width: control.side; height: control.side
        visible: control.enabled && control.displayAsConnected && source != ""
        source: control.baseOnImageSource
    }
    Image {
        anchors.centerIn: parent
        width: control.side; height: control.side
        visible: !control.enabled && source != ""
        source: control.disabledImageSource
    }
    Image {
        id: dial
        anchors.centerIn: parent
        width: control.side; height: control.side
        visible: source != ""
        source: control.dialImageSource
        rotation: control.potRotation

        MouseArea {
            objectName: "rotatingMouseArea"
            anchors.fill: parent
            rotation: -control.potRotation
            property real pressX: 0
            property real pressY: 0
            property real pressRotation: 0
            onPressed: {
                var p = mapToItem(control, mouse.x, mouse.y);
                pressX = p.x;
                pressY = p.y;
                pressRotation = control.potRotation;
            }
            onPositionChanged: {
                if (!control.enabled)
                    return;
                var p = mapToItem(control, mouse.x, mouse.y);
                var dx = p.x - pressX;
                var dy = p.y - pressY;
                if (Math.abs(dx) <= 1 && Math.abs(dy) <= 1)
                    return;
                var turned = Math.max(-150, Math.min(150, pressRotation + dx - dy));
                rotatingDriver.SetValue((turned + 150) / 300);
            }
        }
    }
}
