import QtQuick 2.3
import QZQml 1.0
import "qrc:/qml/controls"

// One fader strip of the surface picture, drawn small in the row of banks or
// large in the enlarged bank. Everything it shows comes from its strip back
// end (`channel`), whose drivers are linked to the surface's strip.
Item {
    id: strip
    property var channel: null
    property string fontFamily: "Arial"
    property bool smallView: true
    property alias faderContainerY: faderContainer.y
    // The design sizes of the two views; the user sizes the strip.
    readonly property real baseWidth: smallView ? 68 : 147
    readonly property real baseHeight: smallView ? 483 : 1337
    implicitWidth: 68
    implicitHeight: 483
    readonly property real ws: width / baseWidth
    readonly property real hs: height / baseHeight
    readonly property real ms: Math.min(ws, hs)
    readonly property var mixChannel: channel ? channel.mixChannel : null
    readonly property color highlightColour: mixChannel ? Qt.darker(mixChannel.Colour) : "black"
    readonly property real keyTextSize: Math.max(1, (smallView ? 12 : 32) * ms)

    function pick(small, large) { return smallView ? small : large; }

    QmlGeneralUtility { id: lcdColours }

    SurfaceChannelDisplay {
        id: nameDisplay
        objectName: "nameDisplay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: strip.baseWidth * strip.ms
        height: width
        radius: 6 * strip.ms
        fontFamily: strip.fontFamily
        readonly property var colourDriver: strip.channel ? strip.channel.channelColorDriver : null
        channelName: strip.channel && strip.channel.channelNameDriver ? strip.channel.channelNameDriver.value.substring(0, 6) : ""
        channelType: strip.channel ? strip.channel.channelTypeName.substring(0, 6) : ""
        color: colourDriver ? lcdColours.getLCDColor(colourDriver.integerValue) : "black"
        textColor: colourDriver ? lcdColours.getTextColorForLCDColor(colourDriver.integerValue) : "white"
    }

    // Pre/post and on keys, on a darkened copy of the mix's colour while they
    // act on the selected mix.
    Item {
        id: prePostOnPair
        readonly property real keyWidth: 0.6 * strip.pick(50, 105) * strip.ms
        readonly property real gap: (strip.baseWidth * strip.ms - 2 * keyWidth) / 3
        x: (strip.width - strip.baseWidth * strip.ms) / 2
        y: strip.pick(78, 186) * strip.hs
        width: strip.baseWidth * strip.ms
        height: strip.pick(26, 57) * strip.ms

        Rectangle {
            objectName: "prePostOnHighlight"
            x: 0
            y: -strip.pick(6, 10) * strip.ms
            width: parent.width
            height: parent.height + 2 * strip.pick(6, 10) * strip.ms
            radius: 6 * strip.ms
            color: strip.highlightColour
            visible: strip.channel ? strip.channel.highlightPrePostOn : false
        }
        FactoryButton2 {
            id: prePostKey
            objectName: "prePostKey"
            labelLayer: keyLabels
            readonly property int mode: strip.channel && strip.channel.prePostModeDriver ? strip.channel.prePostModeDriver.integerValue : 0
            property bool value: strip.channel && strip.channel.prePostLEDDriver ? strip.channel.prePostLEDDriver.value : false
            function setValue(newValue) { if (strip.channel && strip.channel.prePostSwitchDriver) strip.channel.prePostSwitchDriver.setValue(newValue); }
            x: prePostOnPair.gap
            width: prePostOnPair.keyWidth
            height: prePostOnPair.height
            driver: prePostKey
            latching: false
            nonLatchingActivateOnRelease: true
            enabled: mode !== 2
            styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
            buttonName: mode === 0 ? "Pre" : (mode === 1 ? "All" : "")
            textComponent.color: on ? "white" : "black"
            textComponent.font.family: strip.fontFamily
            textComponent.font.pixelSize: strip.keyTextSize
            touchArea.anchors.leftMargin: -prePostOnPair.gap
            touchArea.anchors.topMargin: -20 * strip.ms
            touchArea.anchors.bottomMargin: -20 * strip.ms
        }
        FactoryButton2 {
            id: onKey
            objectName: "onKey"
            labelLayer: keyLabels
            readonly property int mode: strip.channel && strip.channel.onModeDriver ? strip.channel.onModeDriver.integerValue : 0
            property bool value: strip.channel && strip.channel.onLEDDriver ? strip.channel.onLEDDriver.value : false
            function setValue(newValue) { if (strip.channel && strip.channel.onSwitchDriver) strip.channel.onSwitchDriver.setValue(newValue); }
            x: 2 * prePostOnPair.gap + prePostOnPair.keyWidth
            width: prePostOnPair.keyWidth
            height: prePostOnPair.height
            driver: onKey
            latching: false
            nonLatchingActivateOnRelease: true
            enabled: mode !== 2
            styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
            buttonName: mode === 0 ? "On" : (mode === 1 ? "All" : "")
            textComponent.color: on ? "white" : "black"
            textComponent.font.family: strip.fontFamily
            textComponent.font.pixelSize: strip.keyTextSize
            touchArea.anchors.rightMargin: -prePostOnPair.gap
            touchArea.anchors.topMargin: -20 * strip.ms
            touchArea.anchors.bottomMargin: -20 * strip.ms
        }
    }

    FactoryButton2 {
        id: muteKey
        objectName: "muteKey"
        labelLayer: keyLabels
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.pick(114, 287) * strip.hs
        width: strip.pick(50, 105) * strip.ms
        height: strip.pick(26, 57) * strip.ms
        driver: strip.channel ? strip.channel.muteSwitchDriver : null
        styleText: "BUTTON_EDITOR_RED_RECT_BUTTON"
        buttonName: "Mute"
        textComponent.font.family: strip.fontFamily
        textComponent.font.pixelSize: strip.keyTextSize
        touchArea.anchors.leftMargin: -9 * strip.ms
        touchArea.anchors.rightMargin: -9 * strip.ms
        touchArea.anchors.topMargin: -7 * strip.ms
        touchArea.anchors.bottomMargin: -5.5 * strip.ms
    }
    Item {
        id: dcaMute
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: muteKey.bottom
        width: strip.pick(30, 75) * strip.ms
        height: strip.pick(12, 36) * strip.ms
        Rectangle {
            objectName: "dcaMuteLed"
            anchors.verticalCenter: parent.verticalCenter
            width: strip.pick(8, 15) * strip.ms
            height: width
            color: strip.channel && strip.channel.dcaMuteLEDDriver && strip.channel.dcaMuteLEDDriver.value
                   ? "red" : Qt.rgba(139 / 255, 139 / 255, 139 / 255, 1)
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: strip.pick(2, 4) * strip.ms
            anchors.verticalCenter: parent.verticalCenter
            text: "DCA"
            color: "white"
            font.family: strip.fontFamily
            font.pixelSize: Math.max(1, strip.pick(8, 24) * strip.ms)
        }
    }
    FactoryButton2 {
        id: selKey
        objectName: "selKey"
        labelLayer: keyLabels
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.pick(155, 393) * strip.hs
        width: strip.pick(50, 105) * strip.ms
        height: strip.pick(28, 62) * strip.ms
        driver: strip.channel ? strip.channel.selSwitchDriver : null
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        buttonName: "Sel"
        textComponent.font.family: strip.fontFamily
        textComponent.font.pixelSize: strip.keyTextSize
        touchArea.anchors.leftMargin: -9 * strip.ms
        touchArea.anchors.rightMargin: -9 * strip.ms
        touchArea.anchors.topMargin: -5.5 * strip.ms
        touchArea.anchors.bottomMargin: -5.5 * strip.ms
    }
    FactoryButton2 {
        id: mixKey
        objectName: "mixKey"
        labelLayer: keyLabels
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.pick(191, 494) * strip.hs
        width: strip.pick(50, 105) * strip.ms
        height: strip.pick(26, 57) * strip.ms
        driver: strip.channel ? strip.channel.mixSwitchDriver : null
        styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
        buttonName: "Mix"
        textComponent.font.family: strip.fontFamily
        textComponent.font.pixelSize: strip.keyTextSize
        touchArea.anchors.leftMargin: -9 * strip.ms
        touchArea.anchors.rightMargin: -9 * strip.ms
        touchArea.anchors.topMargin: -5.5 * strip.ms
        touchArea.anchors.bottomMargin: -5 * strip.ms
    }
    FactoryButton2 {
        id: paflKey
        objectName: "paflKey"
        labelLayer: keyLabels
        anchors.horizontalCenter: parent.horizontalCenter
        y: strip.pick(228, 597) * strip.hs
        width: strip.pick(46, 96) * strip.ms
        height: width
        driver: strip.channel ? strip.channel.paflSwitchDriver : null
        styleText: "BUTTON_EDITOR_ORANGE_ROUND_BUTTON"
        buttonName: "PAFL"
        textComponent.font.family: strip.fontFamily
        textComponent.font.pixelSize: strip.keyTextSize
        touchArea.anchors.leftMargin: -11 * strip.ms
        touchArea.anchors.rightMargin: -11 * strip.ms
        touchArea.anchors.topMargin: -5 * strip.ms
        touchArea.anchors.bottomMargin: -5.5 * strip.ms
    }

    Item {
        id: faderContainer
        objectName: "faderContainer"
        y: strip.pick(286, 731) * strip.hs
        width: strip.width
        height: strip.pick(197, 606) * strip.hs
        readonly property real meterWidth: Math.round(Math.max(strip.pick(6, 14) * strip.ms, 1))
        readonly property real knobHeight: strip.pick(58, 122) * strip.ms

        Rectangle {
            objectName: "levelHighlight"
            x: fader.x
            y: fader.y - faderContainer.meterWidth
            width: fader.width
            height: fader.height + faderContainer.meterWidth
            color: strip.highlightColour
            visible: strip.channel ? strip.channel.highlightLevel : false
        }
        FactoryFaderMeter {
            id: fader
            objectName: "fader"
            x: strip.pick(8, 14) * strip.ws
            width: faderContainer.width - x - strip.pick(12, 26) * strip.ws
            height: faderContainer.height
            style: strip.smallView ? "FADER_STYLE_EDITOR_FADER"
                                   : "FADER_STYLE_EDITOR_FADER SCALE **" + strip.ms + "** **" + faderContainer.knobHeight + "**"
            driver: strip.channel ? strip.channel.faderDriver : null
            // The small fader has no scale: the factory's picture of its
            // background is empty, and drawing it would blend that many
            // transparent pixels into every frame.
            faderBackground.visible: !strip.smallView
            faderKnob.width: strip.pick(24, 52) * strip.ms
            faderKnob.height: faderContainer.knobHeight
            glowOnTouch: true
            meter.style: "METER_STYLE_EDITOR_FADER_STRIP"
            meter.width: faderContainer.meterWidth
            meter.driver: strip.channel ? strip.channel.channelMeterDriver : null
            meter.backgroundColour: Qt.rgba(0.05, 0.2, 0.05, 1)
            meter.backgroundPeakColour: Qt.rgba(0.05, 0.2, 0.05, 1)
        }
        Rectangle {
            id: peakLed
            objectName: "peakLed"
            x: fader.x + fader.meter.x
            y: fader.y - height
            width: faderContainer.meterWidth
            height: width
            color: strip.channel && strip.channel.channelPeakLEDDriver && strip.channel.channelPeakLEDDriver.integerValue > 0
                   ? Qt.rgba(1, 0, 0, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
        }
        FactoryMeter {
            id: grMeter
            objectName: "grMeter"
            x: strip.pick(47, 100) * strip.ws
            y: strip.pick(84, 366) * strip.hs
            width: faderContainer.meterWidth
            height: Math.round(Math.max(strip.pick(76, 162) * strip.ms, 1))
            driver: strip.channel ? strip.channel.channelGRMeterDriver : null
            style: "EDITOR_FADER_GR_METER Mono"
            inverted: true
            backgroundColour: Qt.rgba(0.18, 0.11, 0.05, 1)
            backgroundPeakColour: Qt.rgba(0.18, 0.11, 0.05, 1)
        }
        Rectangle {
            id: gateLed
            objectName: "gateLed"
            x: strip.pick(47, 100) * strip.ws
            y: strip.pick(180, 569) * strip.hs
            width: grMeter.width
            height: width
            color: strip.channel && strip.channel.channelGateActiveLEDDriver && strip.channel.channelGateActiveLEDDriver.integerValue > 0
                   ? Qt.rgba(221 / 255, 123 / 255, 50 / 255, 1) : Qt.rgba(45 / 255, 28 / 255, 12 / 255, 1)
        }
    }

    // Where the keys' labels are drawn (see Button): a layer above every key
    // face of the strip, the strip's own unless its bank gives it one above
    // all of the bank's strips (`keyLabelHost`), where the strip's origin is
    // `keyLabelOrigin`. In the bank's layer the labels of all its strips draw
    // together instead of a strip's labels between its faces and the next
    // strip's.
    property Item keyLabelHost: null
    property point keyLabelOrigin: Qt.point(0, 0)
    Item {
        id: keyLabels
        parent: strip.keyLabelHost ? strip.keyLabelHost : strip
        x: strip.keyLabelHost ? strip.keyLabelOrigin.x : 0
        y: strip.keyLabelHost ? strip.keyLabelOrigin.y : 0
        width: strip.width
        height: strip.height
    }
}
