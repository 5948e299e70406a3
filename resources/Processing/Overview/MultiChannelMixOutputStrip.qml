import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"
import "qrc:/Gains.js" as Gains

// A mix output strip of the Bank page (group, aux, main or matrix): the
// mix's external source with its preamp indicators and meters, its EQ and
// compressor curves, the pan the selected mix gives it and its meters, as
// the back end's drivers receive them. Display only; a touch on a block of
// the selected strip opens that block's page.
Item {
    id: strip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    // The page's root item, for its sizes and texts; absent when loaded alone.
    property var pageRoot: null
    property var ownerObject: typeof owner !== "undefined" ? owner : null
    // This slot's source text. Inside the page it comes from the page's
    // list, made a script array once per change; each read of the owner's
    // list would build a new array.
    readonly property string sourceString: {
        var texts = pageRoot ? pageRoot.sourceStrings : (ownerObject ? ownerObject.sourceStrings : null)
        return texts && stripIndex >= 0 && stripIndex < texts.length ? texts[stripIndex] : ""
    }
    property real s: pageRoot ? pageRoot.s : 1.0
    property real blockHeight: pageRoot ? pageRoot.blockHeight : 74
    property real dynamicsGraphSize: pageRoot ? pageRoot.dynamicsGraphSize : 0.93 * Math.min(width, blockHeight)
    property real eqGraphWidth: pageRoot ? pageRoot.eqGraphWidth : 0.937 * width
    property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    // The pan picture's suffix and label for the back end's pan type.
    readonly property string panSuffix: backEnd.panType === MultiChannelMixOutputStripBackEnd.MainPan ? ""
                                        : backEnd.panType === MultiChannelMixOutputStripBackEnd.StereoMatrixPan ? "_MTX" : "_AUX"
    readonly property string panLabel: {
        switch (backEnd.panType) {
        case MultiChannelMixOutputStripBackEnd.AuxPan: return "Aux"
        case MultiChannelMixOutputStripBackEnd.StereoMatrixPan: return "Mtx"
        case MultiChannelMixOutputStripBackEnd.InputPan: return "Ip"
        case MultiChannelMixOutputStripBackEnd.FXReturnPan: return "FXRet"
        case MultiChannelMixOutputStripBackEnd.GroupPan: return "Grp"
        default: return "Main"
        }
    }
    visible: localMyChannel !== null && localMyChannel.isVisible
    width: pageRoot ? pageRoot.stripWidth : 60
    height: 540

    MultiChannelMixOutputStripBackEnd {
        id: backEnd
        objectName: "backEnd"
        mixOutputChannel: strip.localMyChannel
        multiChannelWidget: strip.ownerObject
    }
    QtSignalSlotSwitchDriver { id: pad }
    QtSignalSlotSwitchDriver { id: phantomPower }
    QtSignalSlotSwitchDriver { id: polarity }
    QtSignalSlotSwitchDriver { id: srcBypass }
    QtSignalSlotContinuousControllerDriver { id: pan; objectName: "panDriver" }

    // The back end names each driver once, with the index: it goes first,
    // whichever item completes first.
    function handIndex() { backEnd.stripIndex = strip.stripIndex }
    Component.onCompleted: {
        handIndex()
        backEnd.preampMeterLeftDriver = preampMeterLeft.driverAlias
        backEnd.preampMeterRightDriver = preampMeterRight.driverAlias
        backEnd.preampDriver = gain.rotaryDriver
        backEnd.padDriver = pad
        backEnd.phantomPowerDriver = phantomPower
        backEnd.polDriver = polarity
        backEnd.srcBypassDriver = srcBypass
        backEnd.compGRMeterDriver = compGR.driverAlias
        backEnd.panDriver = pan
        backEnd.channelMeterLeftDriver = channelMeterLeft.driverAlias
        backEnd.channelMeterRightDriver = channelMeterRight.driverAlias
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
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: parent.label
            color: parent.tint
            font.pixelSize: 8 * strip.s
        }
    }
    // A channel or preamp meter of the strip's range and style.
    component StripMeter: QZNetFactoryMeter {
        width: 8 * strip.s
        height: 55 * strip.s
        style: "DEFAULT_TINY_METER"
        peakThickness: 2
        border.width: 1 * strip.s
        border.color: "grey"
        // -30 dB to +18 dB, less the analogue alignment of +18 dB, in
        // 1/256 dB (an inline component does not see the file's imports).
        driverAlias.bottomOfMeter: (-30 - 18) * 256
        driverAlias.topOfMeter: (18 - 18) * 256
    }

    Item {
        id: preampBlock
        objectName: "PreampBlock"
        width: strip.width
        height: 1.797 * strip.blockHeight
        Text {
            textFormat: Text.PlainText
            objectName: "SourceText"
            y: 3 * strip.s
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 9 * strip.s
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            text: strip.sourceString
        }
        Row {
            id: preampRow
            objectName: "PreampRow"
            y: 16 * strip.s
            property int gaps: backEnd.hasPreamp ? (strip.stereo ? 4 : 3) : 0
            property real meterWidth: backEnd.hasPreamp && strip.stereo ? 6 * strip.s : 8 * strip.s
            // With a preamp the free width is shared by the gaps; without one
            // the meters sit in the middle.
            spacing: backEnd.hasPreamp
                     ? (strip.width - gain.width - (strip.stereo ? 2 : 1) * meterWidth) / gaps
                     : 5
            x: backEnd.hasPreamp ? spacing : (strip.width - width) / 2
            QZNetLabelledRotary {
                id: gain
                objectName: "GainRotary"
                visible: backEnd.hasPreamp
                width: 0.50 * strip.width
                height: 55 * strip.s
                rotaryWidth: width
                rotaryHeight: width
                textLabelWidth: width
                textLabelHeight: 14 * strip.s
                rotaryAlias.style: "RED"
                rotaryAlias.scaleFactor: strip.s
                // Display only: the strip's press area takes the touches.
                rotaryAlias.mouseAreaAlias.enabled: false
                textLabelAlias.font.pixelSize: 12 * strip.s
                textLabelAlias.color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                // The pad takes 20 dB off what the preamp's gain reads.
                exponent: pad.value ? Gains.MINUS_20_DB : Gains.ZERO_DB
                qzCCFormat: QZCCFormat {
                    qzCCType: QZCCFormat.PADDED_GAIN_OFFSET_DB
                    decimalPlaces: QZCCFormat.NO_DECIMAL_PLACES
                    compressUnits: false
                }
                // The preamp's gain range, +5 to +60 dB.
                Component.onCompleted: rotaryDriver.setRange(Gains.PLUS_5_DB_OFFSET_B, Gains.PLUS_60_DB_OFFSET_B, false)
            }
            StripMeter {
                id: preampMeterLeft
                objectName: "PreampMeterLeft"
                width: preampRow.meterWidth
            }
            StripMeter {
                id: preampMeterRight
                objectName: "PreampMeterRight"
                width: preampRow.meterWidth
                visible: strip.stereo
            }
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
            anchors.horizontalCenter: parent.horizontalCenter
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
        // The preamp above the "Pol-" row, the trim around it; a mix fed
        // without a preamp offers only the trim.
        TargetHighlight {
            objectName: "PreampTargetHighlight"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.dynamicsGraphSize
            height: 98 * strip.s
            channel: strip.localMyChannel
            target: TargetHighlightBackEnd.PREAMP_TARGET
            visibleOverride: !backEnd.hasPreamp
        }
        TargetHighlight {
            objectName: "TrimTargetHighlight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98 * strip.s
            width: strip.dynamicsGraphSize
            height: parent.height - y
            channel: strip.localMyChannel
            target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
        }
        ListenHighlight {
            objectName: "PreampListenHighlight"
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.dynamicsGraphSize
            height: 98 * strip.s
            channel: strip.localMyChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_PREAMP
            visibleOverride: !backEnd.hasPreamp
        }
        ListenHighlight {
            objectName: "TrimListenHighlight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98 * strip.s
            width: strip.dynamicsGraphSize
            height: parent.height - y
            channel: strip.localMyChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_TRIM
        }
    }

    // Level with the input strip's EQ block.
    Item {
        id: eqBlock
        objectName: "EQBlock"
        y: 263 * strip.s
        width: strip.width
        height: 0.733 * strip.blockHeight
        QZNetPEQ {
            id: eqCurve
            objectName: "EQCurve"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5 * strip.s
            width: strip.eqGraphWidth
            height: 0.38 * 1.56 * strip.blockHeight
            color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            overviewMode: true
            drawScale: false
            fillCurves: false
            combinedColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
            combinedFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
            grayFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
            grayLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
            gainRangeMin: -20
            gainRangeMax: 20
            bandList: [ PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {} ]
            Component.onCompleted: {
                strip.handIndex()
                backEnd.peqGraphDriverWrapper = driverWrapper
            }
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            pageRoot: strip.pageRoot
            stripIndex: strip.stripIndex
            onClicked: if (strip.ownerObject) strip.ownerObject.peqMousePressed(strip.localMyChannel)
        }
        TargetHighlight {
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.eqGraphWidth
            height: 54 * strip.s
            channel: strip.localMyChannel
            target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
        }
        ListenHighlight {
            anchors.horizontalCenter: parent.horizontalCenter
            width: strip.eqGraphWidth
            height: 54 * strip.s
            channel: strip.localMyChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_PEQ
        }
    }

    Item {
        id: compBlock
        objectName: "CompBlock"
        anchors.top: eqBlock.bottom
        width: strip.width
        height: strip.blockHeight
        Rectangle {
            anchors.centerIn: compGraph
            width: strip.dynamicsGraphSize
            height: width
            color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            visible: strip.localMyChannel !== null && strip.localMyChannel.HasComp
        }
        QZNetKRXCompGraph {
            id: compGraph
            objectName: "MultiChannel Mo Comp Graph " + strip.stripIndex
            anchors.centerIn: parent
            width: strip.dynamicsGraphSize
            height: width
            Component.onCompleted: {
                strip.handIndex()
                backEnd.compGraphThresholdDriver = thresholdDriverAlias
                backEnd.compGraphGainDriver = gainDriverAlias
                backEnd.compGraphRatioDriver = ratioDriverAlias
                backEnd.compGraphKneeDriver = kneeDriverAlias
                backEnd.compGraphBypassDriver = bypassDriverAlias
                backEnd.compGraphTypeDriver = typeDriverAlias
            }
        }
        QZNetFactoryMeter {
            id: compGR
            objectName: "CompGRMeter"
            x: compGraph.x
            anchors.verticalCenter: compGraph.verticalCenter
            width: 5 * strip.s
            height: compGraph.height
            inverted: true
            style: compGraph.bypassDriverAlias.value ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
            driverAlias.bottomOfMeter: -25 * 256
            driverAlias.topOfMeter: Gains.ZERO_DB
            driverAlias.decayStep: Gains.MINUS_INFINITY
            driverAlias.restAtZero: true
            visible: strip.localMyChannel !== null && strip.localMyChannel.HasComp
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            pageRoot: strip.pageRoot
            stripIndex: strip.stripIndex
            onClicked: if (strip.ownerObject) strip.ownerObject.compMousePressed(strip.localMyChannel)
        }
        TargetHighlight {
            anchors.centerIn: compGraph
            width: strip.dynamicsGraphSize
            height: width
            channel: strip.localMyChannel
            target: TargetHighlightBackEnd.COMPRESSOR_TARGET
        }
        ListenHighlight {
            anchors.centerIn: compGraph
            width: strip.dynamicsGraphSize
            height: width
            channel: strip.localMyChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_COMP
        }
    }

    Item {
        id: panArea
        objectName: "PanArea"
        anchors.top: compBlock.bottom
        width: strip.width
        height: panControl.height + 20 * strip.s
        Pan {
            id: panControl
            objectName: "Pan"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5 * strip.s
            scaleFactor: strip.s
            width: Math.min(50 * strip.s, strip.width)
            driver: pan
            visible: backEnd.hasPan
            panBaseImage.source: "image://graphicsfactory/PAN_INACTIVE" + strip.panSuffix
        }
        Text {
            textFormat: Text.PlainText
            objectName: "PanLabel"
            visible: backEnd.hasPan
            anchors.right: parent.right
            anchors.rightMargin: 2 * strip.s
            anchors.bottom: parent.bottom
            font.pixelSize: 8 * strip.s
            color: "white"
            text: strip.panLabel
        }
    }

    Row {
        objectName: "ChannelMeters"
        anchors.top: panArea.bottom
        anchors.topMargin: 5 * strip.s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5 * strip.s
        StripMeter { id: channelMeterLeft; objectName: "ChannelMeterLeft" }
        StripMeter { id: channelMeterRight; objectName: "ChannelMeterRight"; visible: strip.stereo }
    }
}
