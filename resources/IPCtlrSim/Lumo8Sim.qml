import QtQuick 2.12

// The simulated Lumo8: eight channel strips and the utility strip spread
// evenly over 95 % of the width and height. What the simulator widget sets
// on its own context drives it; loaded alone, the picture stands empty.
Rectangle {
    id: root
    readonly property QtObject sim: typeof _parent !== "undefined" ? _parent : null
    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real stripWidth: typeof _stripWidth !== "undefined" ? _stripWidth : width * 0.1
    readonly property bool connectable: typeof _tftConnectable !== "undefined" ? _tftConnectable : false
    readonly property color activeColour: typeof _tftActiveColour !== "undefined" ? _tftActiveColour
                                                                                   : Qt.rgba(247 / 255, 173 / 255, 52 / 255, 1)
    readonly property real brightness: sim && sim.brightnessDriver ? sim.brightnessDriver.brightnessValue : 1.0

    objectName: "lumo8Sim"
    width: typeof _overallWidth !== "undefined" ? _overallWidth : 640
    height: typeof _overallHeight !== "undefined" ? _overallHeight : 430
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Row {
        id: strips
        anchors.centerIn: parent
        width: parent.width * 0.95
        height: parent.height * 0.95
        // Nine strips: the eight channel strips and the utility strip.
        spacing: Math.max(0, (width - 9 * root.stripWidth) / 8)

        Repeater {
            model: root.sim ? root.sim.channelStrips : 0
            Lumo8SimChannelStrip {
                width: root.stripWidth
                height: strips.height
                backend: model.qtObject
                brightness: root.brightness
                scaling: root.scaling
                connectable: root.connectable
                activeColour: root.activeColour
            }
        }
        Lumo8SimUtilityStrip {
            width: root.stripWidth
            height: strips.height
            backend: root.sim ? root.sim.utilityStrip : null
            brightness: root.brightness
        }
    }
}
