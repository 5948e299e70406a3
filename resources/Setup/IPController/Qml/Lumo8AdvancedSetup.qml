import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The picture of a Lumo8 on the customise page: its eight channel strips and
// the utility strip in a row. One strip at a time can be expanded to show
// what each of its controls does.
Item {
    id: root
    objectName: "lumo8AdvancedSetup"
    readonly property real s: _screenScalingFactor
    readonly property var backEnd: typeof _parent !== "undefined" ? _parent : null
    readonly property real stripWidth: typeof _channelStripWidth !== "undefined" ? _channelStripWidth : 40 * s

    width: typeof _overallWidth !== "undefined" ? _overallWidth : 590 * s
    height: typeof _overallHeight !== "undefined" ? _overallHeight : 410 * s

    function expandStrip(i) {
        for (var n = 0; n < channelStrips.count; ++n) {
            var strip = channelStrips.itemAt(n)
            if (strip)
                strip.expand = (n === i)
        }
        utilityStrip.expand = (i === channelStrips.count)
    }
    function minimiseStrips() {
        for (var n = 0; n < channelStrips.count; ++n) {
            var strip = channelStrips.itemAt(n)
            if (strip)
                strip.expand = false
        }
        utilityStrip.expand = false
    }

    Rectangle {
        id: strips
        objectName: "strips"
        anchors.fill: parent
        color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)
        readonly property real standardHeight: height - 30 * root.s

        Row {
            anchors.centerIn: parent
            Repeater {
                id: channelStrips
                model: root.backEnd ? root.backEnd.channelStrips : 0
                Lumo8ChannelStripParent {
                    anchors.verticalCenter: parent.verticalCenter
                    stripIndex: index
                    strip: model.qtObject
                    standardStripWidth: root.stripWidth
                    standardStripHeight: strips.standardHeight
                    expandedStripWidth: root.stripWidth * 1.7
                    expandedStripHeight: root.height
                    onExpandRequested: root.expandStrip(index)
                    onMinimiseRequested: root.minimiseStrips()
                }
            }
            Lumo8UtilityStripParent {
                id: utilityStrip
                objectName: "utilityStrip"
                anchors.verticalCenter: parent.verticalCenter
                stripIndex: 8
                strip: root.backEnd ? root.backEnd.utilityStrip : null
                standardStripWidth: root.stripWidth
                standardStripHeight: strips.standardHeight
                expandedStripWidth: root.stripWidth * 1.7
                expandedStripHeight: root.height
                onExpandRequested: root.expandStrip(index)
                onMinimiseRequested: root.minimiseStrips()
            }
        }
    }
}
