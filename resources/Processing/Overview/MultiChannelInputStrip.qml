import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0

// An input strip of the Bank page: the channel's source, preamp indicators,
// meters and pan as its back end's drivers receive them. Display only; a
// touch on a block of the selected strip opens that block's page.
Item {
    id: strip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    // The page's root item, for its sizes and texts; absent when loaded alone.
    property var pageRoot: null
    property var ownerObject: typeof owner !== "undefined" ? owner : null
    property real s: pageRoot ? pageRoot.s : 1.0
    property real blockHeight: pageRoot ? pageRoot.blockHeight : 74
    property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    visible: localMyChannel !== null && localMyChannel.isVisible
    width: pageRoot ? pageRoot.stripWidth : 60
    height: 540

    MultiChannelInputStripBackEnd {
        id: backEnd
        inputChannel: strip.localMyChannel
        multiChannelWidget: strip.ownerObject
    }
    QtSignalSlotMeterDriver { id: preampMeterLeft }
    QtSignalSlotMeterDriver { id: preampMeterRight }
    QtSignalSlotContinuousControllerDriver { id: preampGain }
    QtSignalSlotSwitchDriver { id: pad }
    QtSignalSlotSwitchDriver { id: phantomPower }
    QtSignalSlotSwitchDriver { id: polarity }
    QtSignalSlotSwitchDriver { id: srcBypass }
    QtSignalSlotSwitchDriver { id: preampModelType }
    QtSignalSlotMeterDriver { id: gateGR }
    QtSignalSlotMeterDriver { id: compGR }
    QtSignalSlotContinuousControllerDriver { id: pan; objectName: "panDriver" }
    QtSignalSlotMeterDriver { id: channelMeterLeft }
    QtSignalSlotMeterDriver { id: channelMeterRight }

    // The index first: the back end names each driver once, with it.
    Component.onCompleted: {
        backEnd.stripIndex = stripIndex
        backEnd.preampMeterLeftDriver = preampMeterLeft
        backEnd.preampMeterRightDriver = preampMeterRight
        backEnd.preampDriver = preampGain
        backEnd.padDriver = pad
        backEnd.phantomPowerDriver = phantomPower
        backEnd.polDriver = polarity
        backEnd.srcBypassDriver = srcBypass
        backEnd.prempModelTypeDriver = preampModelType
        backEnd.gateGRMeterDriver = gateGR
        backEnd.compGRMeterDriver = compGR
        backEnd.panDriver = pan
        backEnd.channelMeterLeftDriver = channelMeterLeft
        backEnd.channelMeterRightDriver = channelMeterRight
    }

    // A lit or dimmed indicator box.
    component IndicatorBox: Rectangle {
        property string label: ""
        property color tint: "white"
        property bool lit: false
        width: 0.42 * strip.width
        height: 12 * strip.s
        color: "transparent"
        radius: 2 * strip.s
        border.width: 2 * strip.s
        border.color: tint
        opacity: lit ? 1.0 : 0.2
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: parent.tint
            font.pixelSize: 8 * strip.s
        }
    }
    // A vertical bar meter fed by a driver's position (0 to 1).
    component BarMeter: Rectangle {
        property real level: 0
        width: 8 * strip.s
        color: "black"
        border.width: 1 * strip.s
        border.color: "grey"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * Math.max(0, Math.min(1, parent.level))
            color: Qt.rgba(76 / 255, 255 / 255, 0, 1)
        }
    }

    Column {
        width: parent.width
        Item {
            id: preampBlock
            objectName: "PreampBlock"
            width: strip.width
            height: 1.797 * strip.blockHeight
            Text {
                objectName: "SourceText"
                y: 3 * strip.s
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 9 * strip.s
                color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                text: strip.ownerObject && strip.stripIndex >= 0 && strip.stripIndex < strip.ownerObject.sourceStrings.length
                      ? strip.ownerObject.sourceStrings[strip.stripIndex] : ""
            }
            Row {
                objectName: "PreampMeters"
                y: 16 * strip.s
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                BarMeter { height: 55 * strip.s; level: preampMeterLeft.value }
                BarMeter { height: 55 * strip.s; level: preampMeterRight.value; visible: strip.stereo }
            }
            IndicatorBox {
                objectName: "PhantomPowerBox"
                x: 2 * strip.s
                y: 81 * strip.s
                label: "+48V"
                tint: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
                lit: phantomPower.value
                visible: backEnd.hasPreamp
            }
            IndicatorBox {
                objectName: "SRCBox"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 81 * strip.s
                label: "SRC"
                tint: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                lit: srcBypass.value
                visible: backEnd.hasSRCBypass
            }
            IndicatorBox {
                objectName: "PadBox"
                x: parent.width - width - 2 * strip.s
                y: 81 * strip.s
                label: "Pad"
                tint: Qt.rgba(76 / 255, 255 / 255, 0, 1)
                lit: pad.value
                visible: backEnd.hasPreamp
            }
            IndicatorBox {
                objectName: "PolarityBox"
                x: 2 * strip.s
                y: 100 * strip.s
                label: "Pol-"
                tint: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                lit: polarity.value
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.preampMousePressed(strip.localMyChannel)
            }
        }
        Item {
            objectName: "GateBlock"
            width: strip.width
            height: 1.027 * strip.blockHeight
            BarMeter {
                x: 4 * strip.s
                anchors.verticalCenter: parent.verticalCenter
                width: 5 * strip.s
                height: 0.8 * parent.height
                level: gateGR.value
                visible: strip.localMyChannel !== null && strip.localMyChannel.HasGate
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.gateMousePressed(strip.localMyChannel)
            }
        }
        Item {
            objectName: "FiltersBlock"
            width: strip.width
            height: 0.732 * strip.blockHeight
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.filtersMousePressed(strip.localMyChannel)
            }
        }
        Item {
            objectName: "EQBlock"
            width: strip.width
            height: 0.733 * strip.blockHeight
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.peqMousePressed(strip.localMyChannel)
            }
        }
        Item {
            objectName: "CompBlock"
            width: strip.width
            height: strip.blockHeight
            BarMeter {
                x: 4 * strip.s
                anchors.verticalCenter: parent.verticalCenter
                width: 5 * strip.s
                height: 0.8 * parent.height
                level: compGR.value
                visible: strip.localMyChannel !== null && strip.localMyChannel.HasComp
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.compMousePressed(strip.localMyChannel)
            }
        }
        Item {
            objectName: "PanArea"
            width: strip.width
            height: 40 * strip.s
            Rectangle {
                objectName: "PanPosition"
                visible: backEnd.hasPan
                y: 8 * strip.s
                x: 4 * strip.s + (parent.width - 12 * strip.s) * pan.value
                width: 4 * strip.s
                height: 16 * strip.s
                color: "white"
            }
            Text {
                objectName: "PanLabel"
                visible: backEnd.hasPan
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                font.pixelSize: 8 * strip.s
                color: "white"
                text: backEnd.panIsAux ? "Aux" : "Main"
            }
        }
        Row {
            objectName: "ChannelMeters"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5 * strip.s
            BarMeter { height: 55 * strip.s; level: channelMeterLeft.value }
            BarMeter { height: 55 * strip.s; level: channelMeterRight.value; visible: strip.stereo }
        }
    }
}
