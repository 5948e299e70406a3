import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"
import "qrc:/Gains.js" as Gains

// An input strip of the Bank page: the channel's source, preamp, gate,
// filters, EQ, compressor, pan and meters as its back end's drivers receive
// them. Display only; a touch on a block of the selected strip opens that
// block's page.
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
    property real blockHeight: pageRoot ? pageRoot.blockHeight : 74 * s
    property real dynamicsGraphSize: pageRoot ? pageRoot.dynamicsGraphSize : 0.93 * Math.min(width, blockHeight)
    property real eqGraphWidth: pageRoot ? pageRoot.eqGraphWidth : 0.937 * width
    property real eqGraphHeightCoefficient: pageRoot ? pageRoot.eqGraphHeightCoefficient : 0.38
    property real meterWidth: pageRoot ? pageRoot.meterWidth : 8 * s
    property real thinMeterWidth: pageRoot ? pageRoot.thinMeterWidth : 6 * s
    property real meterHeight: pageRoot ? pageRoot.meterHeight : 55 * s
    property real preampRotaryWidthCoefficient: pageRoot ? pageRoot.preampRotaryWidthCoefficient : 0.50
    property real boxWidthCoefficient: pageRoot ? pageRoot.boxWidthCoefficient : 0.42
    property int analogueAlignment: pageRoot ? pageRoot.analogueAlignment : Gains.PLUS_18_DB
    property string fontFamily: pageRoot ? pageRoot.fontFamily : "Swis721 BT"
    // The meters' scales, here for the inline components below.
    readonly property int meterBottom: Gains.MINUS_30_DB - analogueAlignment
    readonly property int meterTop: Gains.PLUS_18_DB - analogueAlignment
    readonly property int gainReductionBottom: Gains.MINUS_25_DB
    readonly property int gainReductionTop: Gains.ZERO_DB
    readonly property int gainReductionDecay: Gains.MINUS_INFINITY
    // The graphs' own scale: the filter and EQ curves are drawn 1.56 blocks
    // high in the channel pages; the strip shows them at a fraction of that.
    readonly property real curveScale: 1.56 * blockHeight
    readonly property color graphBackground: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
    readonly property color graphBorder: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
    readonly property color curveGrayFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
    readonly property color curveLine: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1)
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    property bool hasPreamp: stripBackEnd.hasPreamp
    visible: localMyChannel !== null && localMyChannel.isVisible
    width: pageRoot ? pageRoot.stripWidth : 60
    height: 540

    MultiChannelInputStripBackEnd {
        id: stripBackEnd
        objectName: "inputStripBackEnd"
        // Bound here, so it is set before any item hands over a driver.
        stripIndex: strip.stripIndex
        inputChannel: strip.localMyChannel
        multiChannelWidget: strip.ownerObject
    }
    QtSignalSlotSwitchDriver { id: pad }
    QtSignalSlotSwitchDriver { id: phantomPower }
    QtSignalSlotSwitchDriver { id: polarity }
    QtSignalSlotSwitchDriver { id: srcBypass }
    QtSignalSlotSwitchDriver { id: preampModelType }
    QtSignalSlotContinuousControllerDriver { id: pan; objectName: "panDriver" }

    // The copy and listen highlights over the blocks show the strip's channel.
    // The back end hands it to them whenever it is given the channel:
    // fourteen bindings of the same value, and then a script writing each
    // highlight by name, cost more on every change than its loop.
    readonly property var highlightBackEnds: [
        preampTarget.backEnd, attenuatorTarget.backEnd, preampListen.backEnd, trimListen.backEnd,
        gateTarget.backEnd, gateListen.backEnd, combinedFilterTarget.backEnd, combinedFilterListen.backEnd,
        hpfTarget.backEnd, lpfTarget.backEnd, hpfListen.backEnd, lpfListen.backEnd,
        peqTarget.backEnd, peqListen.backEnd, compTarget.backEnd, compListen.backEnd
    ]

    // The back end names every driver with the index: it must have it first,
    // whichever item completes first.
    function handOver() {
        if (stripBackEnd.stripIndex !== strip.stripIndex)
            stripBackEnd.stripIndex = strip.stripIndex
        return stripBackEnd
    }

    Component.onCompleted: {
        var b = handOver()
        b.preampMeterLeftDriver = preampMeterLeft.driverAlias
        b.preampMeterRightDriver = preampMeterRight.driverAlias
        b.preampDriver = gainRotary.rotaryDriver
        b.padDriver = pad
        b.phantomPowerDriver = phantomPower
        b.polDriver = polarity
        b.srcBypassDriver = srcBypass
        b.prempModelTypeDriver = preampModelType
        b.gateGRMeterDriver = gateGRMeter.driverAlias
        b.gateGraphThresholdDriver = gateGraph.thresholdDriverAlias
        b.gateGraphDepthDriver = gateGraph.depthDriverAlias
        b.gateGraphByPassDriver = gateGraph.bypassDriverAlias
        b.compGRMeterDriver = compGRMeter.driverAlias
        b.panDriver = pan
        b.channelMeterLeftDriver = channelMeterLeft.driverAlias
        b.channelMeterRightDriver = channelMeterRight.driverAlias
        // With the strip's channel now: one given at creation came first.
        b.showChannelInHighlights(highlightBackEnds, localMyChannel)
    }

    // A lit or dimmed indicator box.
    component IndicatorBox: Rectangle {
        property string label: ""
        property color tint: "white"
        property bool lit: false
        property alias labelItem: boxText
        width: strip.boxWidthCoefficient * strip.width
        height: 12 * strip.s
        color: "transparent"
        radius: 2 * strip.s
        border.width: 2 * strip.s
        border.color: tint
        opacity: lit ? 1.0 : 0.2
        Text {
            id: boxText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: parent.label
            color: parent.tint
            font.family: strip.fontFamily
            font.pixelSize: 8 * strip.s
        }
    }
    // A meter of the strip's range: the page's scale with the analogue
    // alignment taken off, so 0 dBFS reads at the top.
    component StripMeter: QZNetFactoryMeter {
        width: strip.meterWidth
        height: strip.meterHeight
        style: "DEFAULT_TINY_METER"
        peakThickness: 2
        border.width: 1 * strip.s
        border.color: "grey"
        driverAlias.bottomOfMeter: strip.meterBottom
        driverAlias.topOfMeter: strip.meterTop
    }
    // A gain-reduction meter inside a dynamics graph's left edge.
    component GainReductionMeter: QZNetFactoryMeter {
        property bool active: false
        width: 5 * strip.s
        inverted: true
        style: active ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
        driverAlias.bottomOfMeter: strip.gainReductionBottom
        driverAlias.topOfMeter: strip.gainReductionTop
        driverAlias.decayStep: strip.gainReductionDecay
        driverAlias.restAtZero: true
    }

    Column {
        id: blocks
        width: parent.width

        // ---- preamp ----
        Item {
            id: preampBlock
            objectName: "PreampBlock"
            width: strip.width
            height: 1.797 * strip.blockHeight
            Text {
                id: sourceText
                textFormat: Text.PlainText
                objectName: "SourceText"
                y: 3 * strip.s
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: strip.fontFamily
                font.pixelSize: 9 * strip.s
                color: strip.textColour
                text: strip.sourceString
            }
            Item {
                id: preampRow
                objectName: "PreampRow"
                y: sourceText.y + 12 * strip.s
                width: parent.width
                height: gainRotary.height
                readonly property real meterWidth: strip.hasPreamp && strip.stereo ? strip.thinMeterWidth : strip.meterWidth
                readonly property int meterCount: strip.stereo ? 2 : 1
                // With a preamp the free width is shared by the gaps left of
                // the rotary, between it and the meters, and after each meter.
                readonly property real gap: (width - gainRotary.width - meterCount * meterWidth) / (meterCount + 2)
                QZNetLabelledRotary {
                    id: gainRotary
                    objectName: "GainRotary"
                    visible: strip.hasPreamp
                    x: preampRow.gap
                    rotaryWidth: strip.preampRotaryWidthCoefficient * strip.width
                    rotaryHeight: rotaryWidth
                    textLabelWidth: rotaryWidth
                    textLabelHeight: 14 * strip.s
                    rotaryAlias.style: "RED"
                    rotaryAlias.scaleFactor: strip.s
                    // Display only: the strip's press area takes the touches.
                    rotaryAlias.mouseAreaAlias.enabled: false
                    textLabelAlias.font.family: strip.fontFamily
                    textLabelAlias.font.pixelSize: 12 * strip.s
                    textLabelAlias.color: strip.textColour
                    exponent: pad.value ? Gains.MINUS_20_DB : Gains.ZERO_DB
                    qzCCFormat: QZCCFormat {
                        qzCCType: QZCCFormat.PADDED_GAIN_OFFSET_DB
                        decimalPlaces: QZCCFormat.NO_DECIMAL_PLACES
                        compressUnits: false
                    }
                    Component.onCompleted: rotaryDriver.setRange(Gains.PLUS_5_DB_OFFSET_B, Gains.PLUS_60_DB_OFFSET_B, false)
                }
                Item {
                    id: preampMeters
                    objectName: "PreampMeters"
                    readonly property real spacing: strip.hasPreamp ? preampRow.gap : 5
                    x: strip.hasPreamp ? gainRotary.x + gainRotary.width + preampRow.gap : (parent.width - width) / 2
                    width: strip.stereo ? 2 * preampRow.meterWidth + spacing : preampRow.meterWidth
                    height: preampRow.height
                    StripMeter {
                        id: preampMeterLeft
                        objectName: "PreampMeterLeft"
                        width: preampRow.meterWidth
                        height: preampRow.height
                    }
                    StripMeter {
                        id: preampMeterRight
                        objectName: "PreampMeterRight"
                        x: preampRow.meterWidth + preampMeters.spacing
                        width: preampRow.meterWidth
                        height: preampRow.height
                        visible: strip.stereo
                    }
                }
            }
            Item {
                id: switchRow
                objectName: "SwitchRow"
                y: preampRow.y + preampRow.height + 10 * strip.s
                width: parent.width
                height: 12 * strip.s
                IndicatorBox {
                    objectName: "PhantomPowerBox"
                    label: "+48V"
                    tint: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
                    lit: phantomPower.value
                    visible: strip.hasPreamp
                }
                IndicatorBox {
                    id: srcBox
                    objectName: "SRCBox"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "SRC"
                    tint: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                    lit: srcBypass.value
                    visible: stripBackEnd.hasSRCBypass
                    labelItem.style: Text.Outline
                    labelItem.styleColor: "black"
                    // The bypassed converter is struck through.
                    onLitChanged: srcLine.requestPaint()
                    Canvas {
                        id: srcLine
                        anchors.fill: parent
                        onPaint: {
                            var ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = srcBox.tint
                            ctx.lineWidth = 3
                            ctx.beginPath()
                            ctx.moveTo(0, height)
                            ctx.lineTo(width, 0)
                            ctx.stroke()
                        }
                    }
                }
                IndicatorBox {
                    objectName: "PadBox"
                    x: parent.width - width
                    label: "Pad"
                    tint: Qt.rgba(76 / 255, 255 / 255, 0, 1)
                    lit: pad.value
                    visible: strip.hasPreamp
                }
            }
            Item {
                id: polarityRow
                objectName: "PolarityRow"
                y: switchRow.y + switchRow.height + 7 * strip.s
                width: parent.width
                height: 12 * strip.s
                IndicatorBox {
                    objectName: "PolarityBox"
                    label: "Pol-"
                    tint: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                    lit: polarity.value
                }
                Image {
                    objectName: "DSVLogo"
                    x: parent.width - width
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    fillMode: Image.PreserveAspectFit
                    visible: stripBackEnd.hasPrempModelDSVType
                    source: visible ? "image://processingimages/PREAMP_MODEL_DSV_LOGO" : ""
                }
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.preampMousePressed(strip.localMyChannel)
            }
            TargetHighlight {
                id: preampTarget
                objectName: "PreampTargetHighlight"
                x: (parent.width - width) / 2
                width: strip.dynamicsGraphSize
                height: polarityRow.y - 2 * strip.s
                target: TargetHighlightBackEnd.PREAMP_TARGET
                visibleOverride: !strip.hasPreamp
            }
            TargetHighlight {
                id: attenuatorTarget
                objectName: "DigitalAttenuatorTargetHighlight"
                x: (parent.width - width) / 2
                y: polarityRow.y - 2 * strip.s
                width: strip.dynamicsGraphSize
                height: polarityRow.height + 4 * strip.s
                target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
            }
            ListenHighlight {
                id: preampListen
                objectName: "PreampListenHighlight"
                x: (parent.width - width) / 2
                width: strip.dynamicsGraphSize
                height: polarityRow.y - 2 * strip.s
                sourcePoint: ListenHighlightBackEnd.MONITOR_PREAMP
                visibleOverride: !strip.hasPreamp
            }
            ListenHighlight {
                id: trimListen
                objectName: "TrimListenHighlight"
                x: (parent.width - width) / 2
                y: polarityRow.y - 2 * strip.s
                width: strip.dynamicsGraphSize
                height: polarityRow.height + 4 * strip.s
                sourcePoint: ListenHighlightBackEnd.MONITOR_TRIM
            }
        }

        // ---- gate ----
        Item {
            id: gateBlock
            objectName: "GateBlock"
            width: strip.width
            height: 1.027 * strip.blockHeight
            readonly property bool hasGate: strip.localMyChannel !== null && strip.localMyChannel.HasGate
            Rectangle {
                objectName: "GateBackground"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                color: strip.graphBackground
                visible: gateBlock.hasGate
                GateGraph {
                    id: gateGraph
                    objectName: "Multichannel IP Gate Graph " + strip.stripIndex
                    anchors.fill: parent
                    border.width: 1 * strip.s
                    border.color: strip.graphBorder
                    radius: 4 * strip.s
                }
                GainReductionMeter {
                    id: gateGRMeter
                    objectName: "GateGRMeter"
                    x: gateGraph.border.width
                    y: gateGraph.border.width
                    height: parent.height - 2 * gateGraph.border.width
                    active: gateGraph.bypassDriverAlias.value
                }
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.gateMousePressed(strip.localMyChannel)
            }
            TargetHighlight {
                id: gateTarget
                objectName: "GateTargetHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                target: TargetHighlightBackEnd.GATE_TARGET
            }
            ListenHighlight {
                id: gateListen
                objectName: "GateListenHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                sourcePoint: ListenHighlightBackEnd.MONITOR_GATE
            }
        }

        // ---- filters ----
        Item {
            id: filtersBlock
            objectName: "FiltersBlock"
            width: strip.width
            height: 0.732 * strip.blockHeight
            QZNetPEQ {
                id: filtersGraph
                objectName: "FiltersGraph"
                x: 2 * strip.s
                y: 0.075 * strip.curveScale
                width: parent.width - 4 * strip.s
                height: 0.25 * strip.curveScale
                visible: strip.localMyChannel !== null && strip.localMyChannel.HasHPF && strip.localMyChannel.HasLPF
                overviewMode: false
                drawScale: false
                showDragHandles: false
                drawCombinedCurve: false
                color: strip.graphBackground
                border.width: 1 * strip.s
                border.color: strip.graphBorder
                grayFill: strip.curveGrayFill
                grayLine: strip.graphBorder
                gainRangeMin: -25
                gainRangeMax: 6
                bandList: [
                    HPFQmlBand {
                        frequencyRangeMin: 20
                        frequencyRangeMax: 2000
                        bandLineColor: strip.curveLine
                        bandLineWidth: 3 * strip.s
                        bandFillColor: Qt.rgba(65 / 255, 108 / 255, 50 / 255, 0.7)
                        addToCombined: false
                    },
                    PEQQmlBand {
                        type: PEQQmlBand.LPASS
                        flatWhenBypassed: true
                        frequencyRangeMin: 20
                        frequencyRangeMax: 20000
                        bandLineColor: strip.curveLine
                        bandLineWidth: 2.5 * strip.s
                        bandFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
                        addToCombined: false
                    }
                ]
                Component.onCompleted: strip.handOver().filtersGraphDriverWrapper = driverWrapper
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.filtersMousePressed(strip.localMyChannel)
            }
            // The place of the combined filter highlights, in strip coordinates.
            Item {
                id: filtersHighlightPlace
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: 55 * strip.s
            }
        }

        // ---- parametric EQ ----
        Item {
            id: eqBlock
            objectName: "EQBlock"
            width: strip.width
            height: 0.733 * strip.blockHeight
            QZNetPEQ {
                id: eqGraph
                objectName: "EQGraph"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 5 * strip.s
                width: strip.eqGraphWidth
                height: strip.eqGraphHeightCoefficient * strip.curveScale
                overviewMode: true
                drawScale: false
                showDragHandles: false
                fillCurves: false
                combinedColor: strip.curveLine
                combinedFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4)
                grayFill: strip.curveGrayFill
                grayLine: strip.graphBorder
                color: strip.graphBackground
                gainRangeMin: -20
                gainRangeMax: 20
                bandList: [ PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {} ]
                Component.onCompleted: strip.handOver().peqGraphDriverWrapper = driverWrapper
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.peqMousePressed(strip.localMyChannel)
            }
            TargetHighlight {
                id: peqTarget
                objectName: "PEQTargetHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: 54 * strip.s
                target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
            }
            ListenHighlight {
                id: peqListen
                objectName: "PEQListenHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: 54 * strip.s
                sourcePoint: ListenHighlightBackEnd.MONITOR_PEQ
            }
        }

        // ---- compressor ----
        Item {
            id: compBlock
            objectName: "CompBlock"
            width: strip.width
            height: strip.blockHeight
            readonly property bool hasComp: strip.localMyChannel !== null && strip.localMyChannel.HasComp
            Item {
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                Rectangle {
                    objectName: "CompBackground"
                    anchors.fill: parent
                    color: strip.graphBackground
                    visible: compBlock.hasComp
                }
                QZNetKRXCompGraph {
                    id: compGraph
                    objectName: "Multichannel Ip Comp Graph " + strip.stripIndex
                    anchors.fill: parent
                    border.color: strip.graphBorder
                    bypassedFill: strip.curveGrayFill
                    bypassedLine: strip.graphBorder
                    activeFill: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
                    activeLine: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
                    Component.onCompleted: {
                        var b = strip.handOver()
                        b.compGraphThresholdDriver = thresholdDriverAlias
                        b.compGraphGainDriver = gainDriverAlias
                        b.compGraphRatioDriver = ratioDriverAlias
                        b.compGraphKneeDriver = kneeDriverAlias
                        b.compGraphBypassDriver = bypassDriverAlias
                        b.compGraphTypeDriver = typeDriverAlias
                    }
                }
                GainReductionMeter {
                    id: compGRMeter
                    objectName: "CompGRMeter"
                    x: compGraph.border.width
                    y: compGraph.border.width
                    height: parent.height - 2 * compGraph.border.width
                    visible: compBlock.hasComp
                    active: compGraph.bypassDriverAlias.value
                }
            }
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: strip.selected
                pageRoot: strip.pageRoot
                stripIndex: strip.stripIndex
                onClicked: if (strip.ownerObject) strip.ownerObject.compMousePressed(strip.localMyChannel)
            }
            TargetHighlight {
                id: compTarget
                objectName: "CompTargetHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                target: TargetHighlightBackEnd.COMPRESSOR_TARGET
            }
            ListenHighlight {
                id: compListen
                objectName: "CompListenHighlight"
                anchors.centerIn: parent
                width: strip.dynamicsGraphSize
                height: width
                sourcePoint: ListenHighlightBackEnd.MONITOR_COMP
            }
        }

        // ---- pan ----
        Item {
            id: panArea
            objectName: "PanArea"
            width: strip.width
            height: panControl.height + 20 * strip.s
            Pan {
                id: panControl
                objectName: "PanControl"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10 * strip.s
                scaleFactor: strip.s
                driver: pan
                visible: stripBackEnd.hasPan
                panBaseImage.source: "image://graphicsfactory/PAN_INACTIVE" + (stripBackEnd.panIsAux ? "_AUX" : "")
            }
            Text {
                textFormat: Text.PlainText
                objectName: "PanLabel"
                visible: stripBackEnd.hasPan
                anchors.right: parent.right
                anchors.rightMargin: 2 * strip.s
                anchors.bottom: parent.bottom
                font.family: strip.fontFamily
                font.pixelSize: 8 * strip.s
                color: strip.textColour
                text: stripBackEnd.panIsAux ? "Aux" : "Main"
            }
        }

        // ---- output ----
        Item {
            id: outputArea
            objectName: "OutputArea"
            width: strip.width
            height: 5 * strip.s + channelMeters.height
            Row {
                id: channelMeters
                objectName: "ChannelMeters"
                y: 5 * strip.s
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5 * strip.s
                StripMeter { id: channelMeterLeft; objectName: "ChannelMeterLeft" }
                StripMeter { id: channelMeterRight; objectName: "ChannelMeterRight"; visible: strip.stereo }
            }
        }
    }

    // ---- the filter highlights: one over the block, split on demand into
    // a high-pass and a low-pass one ----
    property bool filterTargetsSuppressed: true
    property bool filterListensSuppressed: true
    property bool combinedFilterListenHidden: false
    readonly property real combinedFilterY: filtersBlock.y + filtersHighlightPlace.y
    readonly property real combinedFilterX: filtersHighlightPlace.x
    readonly property bool filterTargetsMoved: hpfTarget.visible && hpfTarget.pendingNotPaste
    readonly property bool filterListensMoved: hpfListen.visible && lpfListen.visible
    function joinFilterHighlights() {
        filterTargetsSuppressed = true
        filterListensSuppressed = true
        combinedFilterListenHidden = false
    }

    Rectangle {
        id: filterDarkLayer
        objectName: "FilterDarkLayer"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        visible: strip.filterTargetsMoved || strip.filterListensMoved
        MouseArea {
            anchors.fill: parent
            onPressed: strip.joinFilterHighlights()
        }
    }
    TargetHighlight {
        id: combinedFilterTarget
        objectName: "FiltersTargetHighlight"
        x: strip.combinedFilterX
        y: strip.combinedFilterY
        width: filtersHighlightPlace.width
        height: filtersHighlightPlace.height
        target: TargetHighlightBackEnd.HPF_LPF_TARGET
        inhibitMousePress: true
        visibleOverride: !strip.filterTargetsSuppressed
        onPressed: {
            var task = combinedFilterTarget.backEnd.pendingTask
            if (task === TargetHighlightBackEnd.COPY_TASK) {
                strip.filterTargetsSuppressed = false
                combinedFilterTarget.backEnd.mousePressed()
            } else if (task === TargetHighlightBackEnd.PASTE_TASK) {
                combinedFilterTarget.backEnd.mousePressed()
            } else if (task === TargetHighlightBackEnd.RESET_TASK) {
                strip.filterTargetsSuppressed = false
            }
        }
        Connections {
            target: combinedFilterTarget.backEnd
            function onVisibleChanged() {
                if (!combinedFilterTarget.backEnd.visible)
                    strip.filterTargetsSuppressed = true
            }
        }
    }
    ListenHighlight {
        id: combinedFilterListen
        objectName: "FiltersListenHighlight"
        x: strip.combinedFilterX
        y: strip.combinedFilterY
        width: filtersHighlightPlace.width
        height: filtersHighlightPlace.height
        sourcePoint: ListenHighlightBackEnd.MONITOR_HPF
        inhibitMousePress: true
        visibleOverride: strip.combinedFilterListenHidden
        onPressed: {
            strip.combinedFilterListenHidden = true
            strip.filterListensSuppressed = false
        }
        Connections {
            target: combinedFilterListen.backEnd
            function onVisibleChanged() {
                if (!combinedFilterListen.backEnd.visible) {
                    strip.combinedFilterListenHidden = false
                    strip.filterListensSuppressed = true
                }
            }
        }
    }
    component SeparateFilterTarget: TargetHighlight {
        id: separateTarget
        property real direction: -1
        readonly property bool pendingNotPaste: separateTarget.backEnd.pendingTask !== TargetHighlightBackEnd.PASTE_TASK
        property string suffix: ""
        x: strip.combinedFilterX
        width: filtersHighlightPlace.width
        height: 1.2 * filtersHighlightPlace.height
        y: visible && pendingNotPaste ? strip.combinedFilterY + direction * height / 2
                                      : strip.combinedFilterY - 6 * strip.s
        text.text: separateTarget.backEnd.text + "\n" + suffix
        visible: separateTarget.backEnd.visible && (!strip.filterTargetsSuppressed || !pendingNotPaste)
        Behavior on y { NumberAnimation { duration: 200 } }
    }
    SeparateFilterTarget {
        id: hpfTarget
        objectName: "HPFTargetHighlight"
        target: TargetHighlightBackEnd.HPF_TARGET
        suffix: "HPF"
        direction: -1
    }
    SeparateFilterTarget {
        id: lpfTarget
        objectName: "LPFTargetHighlight"
        target: TargetHighlightBackEnd.LPF_TARGET
        suffix: "LPF"
        direction: 1
    }
    component SeparateFilterListen: ListenHighlight {
        id: separateListen
        property real direction: -1
        property string suffix: ""
        property bool partnerShown: false
        x: strip.combinedFilterX
        width: filtersHighlightPlace.width
        height: (partnerShown && visible ? 1.2 : 1) * filtersHighlightPlace.height
        y: partnerShown && visible ? strip.combinedFilterY + direction * height / 2 : strip.combinedFilterY
        text.text: separateListen.backEnd.text + "\n" + suffix
        visible: separateListen.backEnd.visible && (!strip.filterListensSuppressed || separateListen.backEnd.highlighted)
                 && strip.combinedFilterListenHidden
        Behavior on y { NumberAnimation { duration: 200 } }
    }
    SeparateFilterListen {
        id: hpfListen
        objectName: "HPFListenHighlight"
        sourcePoint: ListenHighlightBackEnd.MONITOR_HPF
        suffix: "HPF"
        direction: -1
        partnerShown: lpfListen.visible
    }
    SeparateFilterListen {
        id: lpfListen
        objectName: "LPFListenHighlight"
        sourcePoint: ListenHighlightBackEnd.MONITOR_LPF
        suffix: "LPF"
        direction: 1
        partnerShown: hpfListen.visible
    }
}
