import QtQuick 2.12

// The simulated Lumo6: six channel strips and the utility strip spread evenly
// over 95 % of the width and 70 % of the height, the layer keys in a row
// below. What the simulator widget sets on its own context drives it; loaded
// alone, the picture stands empty.
Rectangle {
    id: root
    readonly property QtObject sim: typeof _parent !== "undefined" ? _parent : null
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real stripWidth: typeof _stripWidth !== "undefined" ? _stripWidth : width * 0.125
    readonly property bool connectable: typeof _tftConnectable !== "undefined" ? _tftConnectable : false
    readonly property color activeColour: typeof _tftActiveColour !== "undefined" ? _tftActiveColour
                                                                                   : Qt.rgba(247 / 255, 173 / 255, 52 / 255, 1)
    readonly property real brightness: sim && sim.brightnessDriver ? sim.brightnessDriver.brightnessValue : 1.0

    objectName: "lumo6Sim"
    width: typeof _overallWidth !== "undefined" ? _overallWidth : 510
    height: typeof _overallHeight !== "undefined" ? _overallHeight : 410
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Row {
        id: strips
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.025
        width: parent.width * 0.95
        height: parent.height * 0.7
        // Seven strips: the six channel strips and the utility strip.
        spacing: Math.max(0, (width - 7 * root.stripWidth) / 6)

        Repeater {
            model: root.sim ? root.sim.channelStrips : 0
            Lumo6SimChannelStrip {
                width: root.stripWidth
                height: strips.height
                backend: model.qtObject
                brightness: root.brightness
                scaling: root.scaling
                connectable: root.connectable
                activeColour: root.activeColour
            }
        }
        Lumo6SimUtilityStrip {
            width: root.stripWidth
            height: strips.height
            backend: root.sim ? root.sim.utilityStrip : null
            brightness: root.brightness
        }
    }
    Lumo6SimLayerKeysStrip {
        anchors.horizontalCenter: parent.horizontalCenter
        y: strips.y + strips.height + parent.height * 0.05
        width: parent.width * 0.95
        height: parent.height * 0.17
        backend: root.sim ? root.sim.utilityStrip : null
        brightness: root.brightness
    }
}
