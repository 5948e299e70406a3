import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The picture of a Lumo6 on the customise page: its six channel strips and
// the view strip in a row, the layer strip below. One strip at a time can
// be expanded to show what each of its controls does.
Rectangle {
    id: root
    objectName: "lumo6AdvancedSetup"
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property real stripWidth: typeof _channelStripWidth !== "undefined" ? _channelStripWidth : 40 * s

    width: typeof _overallWidth !== "undefined" ? _overallWidth : 480 * s
    height: typeof _overallHeight !== "undefined" ? _overallHeight : 400 * s
    color: Qt.rgba(10 / 255, 11 / 255, 12 / 255, 1)

    function expandStrip(i) {
        strips.z = 0
        layers.z = 0
        for (var n = 0; n < channelStrips.count; ++n) {
            var strip = channelStrips.itemAt(n)
            if (strip)
                strip.expand = (n === i)
        }
        if (i >= 0 && i < channelStrips.count)
            strips.z = 1
        viewStrip.expand = (i === 6)
        if (i === 6)
            strips.z = 1
        layerStrip.expand = (i === 7)
        if (i === 7)
            layers.z = 1
    }
    function minimiseStrips() {
        for (var n = 0; n < channelStrips.count; ++n) {
            var strip = channelStrips.itemAt(n)
            if (strip)
                strip.expand = false
        }
        viewStrip.expand = false
        layerStrip.expand = false
    }

    Rectangle {
        id: strips
        objectName: "strips"
        width: parent.width
        height: parent.height * 0.8
        color: root.color
        readonly property real standardHeight: height - 30 * root.s

        Row {
            anchors.centerIn: parent
            Repeater {
                id: channelStrips
                model: root.backEnd ? root.backEnd.channelStrips : 0
                Lumo6ChannelStripParent {
                    anchors.verticalCenter: parent.verticalCenter
                    stripIndex: index
                    strip: model.qtObject
                    standardStripWidth: root.stripWidth
                    standardStripHeight: strips.standardHeight
                    expandedStripWidth: root.stripWidth * 1.7
                    expandedStripHeight: strips.height
                    onExpandRequested: root.expandStrip(index)
                    onMinimiseRequested: root.minimiseStrips()
                }
            }
            Lumo6ViewStripParent {
                id: viewStrip
                objectName: "viewStrip"
                anchors.verticalCenter: parent.verticalCenter
                stripIndex: 6
                strip: root.backEnd ? root.backEnd.utilityStrip : null
                standardStripWidth: root.stripWidth
                standardStripHeight: strips.standardHeight
                expandedStripWidth: root.stripWidth * 1.7
                expandedStripHeight: strips.height
                onExpandRequested: root.expandStrip(index)
                onMinimiseRequested: root.minimiseStrips()
            }
        }
    }
    Rectangle {
        id: layers
        objectName: "layers"
        width: parent.width
        height: parent.height * 0.2
        y: strips.height - 15 * root.s
        color: "transparent"

        Lumo6LayerStripParent {
            id: layerStrip
            objectName: "layerStrip"
            anchors.centerIn: parent
            stripIndex: 7
            strip: root.backEnd ? root.backEnd.utilityStrip : null
            standardStripWidth: root.stripWidth * 6
            standardStripHeight: root.stripWidth
            expandedStripWidth: layers.width
            expandedStripHeight: layers.height
            onExpandRequested: root.expandStrip(index)
            onMinimiseRequested: root.minimiseStrips()
        }
    }
}
