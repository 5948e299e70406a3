import QtQuick 2.12
import "qrc:/Gains.js" as Gains

// The Bank page: up to twelve strips of the surface's current bank and
// layer, centred when the bank is smaller, each with a frame, a name bar and
// a hidden source text shown by a downward drag.
Item {
    id: root
    width: 770
    height: 540

    // The widget that hosts this page; absent when the file is loaded alone.
    property var ownerObject: typeof owner !== "undefined" ? owner : null
    property real s: ownerObject ? ownerObject.screenScalingFactor : 1.0
    property string fontFamily: "Swis721 BT"
    property int maximumStrips: 12
    property real borderWidth: 3 * s
    property real stripWidth: (width - 11 * borderWidth) / maximumStrips
    property real hiddenAreaHeight: 52 * s
    property real nameBarHeight: 24 * s
    property real blockHeight: 74 * s
    property real meterWidth: 8 * s
    property real thinMeterWidth: 6 * s
    property real meterHeight: 55 * s
    property real dynamicsGraphSize: 0.93 * Math.min(stripWidth, blockHeight)
    property real eqGraphWidth: 0.937 * stripWidth
    property real eqGraphHeightCoefficient: 0.38
    property color dividerColour: "transparent"
    property real preampRotaryWidthCoefficient: 0.50
    property int analogueAlignment: Gains.PLUS_18_DB
    property real boxWidthCoefficient: 0.42
    property int selectedStripIndex: -1
    property int numberOfStrips: ownerObject ? ownerObject.numberOfStrips : 0
    property bool highlightsVisible: ownerObject ? ownerObject.highlightWidgetsVisible : false
    property var selectedChannel: ownerObject ? ownerObject.selectedChannel : null
    property var sourceStrings: ownerObject ? ownerObject.sourceStrings : []
    property bool hiddenAreaShown: false
    // The strips' vertical travel while a finger drags over the page.
    property real dragOffset: 0

    state: "displayingProcessing"
    states: [
        State { name: "displayingProcessing" },
        State { name: "displayingRouting" }
    ]
    transitions: Transition {
        NumberAnimation { properties: "y"; duration: 240; easing.type: Easing.InOutQuad }
    }

    // A slot's horizontal position: a smaller bank is centred.
    function slotPosition(index) {
        var a = index
        if (numberOfStrips < maximumStrips)
            a = index + (maximumStrips - numberOfStrips) / 2
        return a * (stripWidth + borderWidth)
    }

    // The text for a name bar: type and name, then the name alone, then cut.
    // The owner shortens in one call and measures each text once: a layer
    // shown again brings the same names back.
    // The owner reads the metrics' font itself; its height, read here, has
    // the font's notifier, so the text still follows a change of font.
    function shortenedName(full, name, metrics, available) {
        if (ownerObject && metrics.height > 0)
            return ownerObject.shortenedText(metrics, full, name, available)
        if (metrics.advanceWidth(full) <= available)
            return full
        var text = name
        if (metrics.advanceWidth(text) <= available)
            return text
        while (text.length > 0 && metrics.advanceWidth(text + "...") > available)
            text = text.substring(0, text.length - 1)
        return text + "..."
    }

    Image {
        objectName: "Background"
        x: -(ownerObject ? ownerObject.backgroundOffsetX : 0)
        y: -(ownerObject ? ownerObject.backgroundOffsetY : 0)
        source: "qrc:/Backgrounds/Background01.png"
        width: sourceSize.width * root.s
        height: sourceSize.height * root.s
    }

    // The vertical gesture, watched alongside whatever the finger presses:
    // the handler only observes (a passive grab), so strips and blocks under
    // the finger still take their touches. A touch that travelled selects
    // nothing when it ends.
    Item {
        id: pageTouch
        objectName: "PageTouchArea"
        anchors.fill: parent
        z: 100
        readonly property real dragThreshold: 10 * root.s
        property real travel: 0
        property bool pressed: gesture.active
        // Set once the touch has travelled; kept until the next touch.
        property bool dragged: false
        PointHandler {
            id: gesture
            onActiveChanged: {
                if (active) {
                    pageTouch.travel = 0
                    pageTouch.dragged = false
                    return
                }
                // The release's own position ends the travel.
                pageTouch.travel = point.position.y - point.pressPosition.y
                root.dragOffset = 0
                if (pageTouch.travel > root.hiddenAreaHeight)
                    root.hiddenAreaShown = !root.hiddenAreaShown
                if (Math.abs(pageTouch.travel) > pageTouch.dragThreshold)
                    pageTouch.dragged = true
                pageTouch.travel = 0
            }
            onPointChanged: {
                if (!active)
                    return
                pageTouch.travel = point.position.y - point.pressPosition.y
                root.dragOffset = pageTouch.travel / 2
                if (Math.abs(pageTouch.travel) > pageTouch.dragThreshold)
                    pageTouch.dragged = true
            }
        }
    }

    Repeater {
        id: strips
        model: ownerObject ? ownerObject.channelSlots : 0
        delegate: Item {
            id: strip
            objectName: "Strip" + index
            property int stripIndex: index
            property var channel: modelData.channel
            property bool isSelected: channel !== null && channel === root.selectedChannel
            // The kinds of strip body the channel wants, one bit each. The
            // loaders follow these bits, not the channel, so another channel
            // of the same kinds re-evaluates this binding alone.
            readonly property int bodies: channel === null ? 0
                : (channel.isInput ? 1 : 0) | (channel.isMixOutput && !channel.isFX ? 2 : 0) | (channel.isFX ? 4 : 0)
                  | (channel.isDCA ? 8 : 0) | (channel.isMonitor ? 16 : 0)
            x: root.slotPosition(index)
            width: root.stripWidth
            height: root.height
            z: index === root.selectedStripIndex ? 1 : 0
            visible: channel !== null
            clip: true

            Item {
                id: body
                width: parent.width
                height: parent.height + root.hiddenAreaHeight
                y: (root.hiddenAreaShown ? 0 : -root.hiddenAreaHeight) + root.dragOffset

                Rectangle {
                    objectName: "Frame"
                    anchors.fill: parent
                    radius: 5 * root.s
                    border.width: 1 * root.s
                    border.color: strip.isSelected ? Qt.rgba(108 / 255, 189 / 255, 69 / 255, 1) : "black"
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: strip.isSelected ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                        GradientStop { position: 0.5; color: strip.isSelected ? Qt.rgba(70 / 255, 110 / 255, 85 / 255, 1) : Qt.rgba(71 / 255, 81 / 255, 84 / 255, 1) }
                        GradientStop { position: 1.0; color: strip.isSelected ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                    }
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "SourceText"
                    visible: root.hiddenAreaShown
                    width: parent.width
                    height: root.hiddenAreaHeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.family: root.fontFamily
                    font.pixelSize: 11 * root.s
                    color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                    // Laid out only while the hidden area shows: a text set while
                    // hidden would be shaped on every change for nothing.
                    text: root.hiddenAreaShown && strip.stripIndex < root.sourceStrings.length
                          ? root.sourceStrings[strip.stripIndex] : ""
                }

                Rectangle {
                    id: nameBar
                    objectName: "NameBar"
                    y: root.hiddenAreaHeight
                    width: parent.width
                    height: root.nameBarHeight
                    radius: 5 * root.s
                    color: strip.channel ? strip.channel.Colour : "grey"

                    FontMetrics {
                        id: nameMetrics
                        font.family: root.fontFamily
                        font.pixelSize: 15 * root.s
                    }
                    Text {
                        id: nameText
                        textFormat: Text.PlainText
                        objectName: "NameText " + (strip.stripIndex + 1)
                        anchors.centerIn: parent
                        font.family: root.fontFamily
                        font.pixelSize: 15 * root.s
                        color: strip.channel && strip.channel.getContrastRatio("white", nameBar.color) < 4.5 ? "black" : "white"
                        text: strip.channel ? root.shortenedName(strip.channel.getChannelTypeShortName() + " " + strip.channel.name,
                                                                 strip.channel.name, nameMetrics, nameBar.width)
                                            : ""
                    }
                }
            }

            // The strip body of each kind, loaded the first time the slot
            // shows a channel of that kind and kept.
            Loader {
                id: inputLoader
                objectName: "InputStripLoader"
                y: body.y + root.hiddenAreaHeight + root.nameBarHeight + root.borderWidth
                width: parent.width
                height: parent.height - y - root.borderWidth
                property bool wanted: (strip.bodies & 1) !== 0
                function load() {
                    if (wanted && !item)
                        setSource("MultiChannelInputStrip.qml", {"stripIndex": strip.stripIndex, "pageRoot": root})
                }
                onWantedChanged: load()
                Component.onCompleted: load()
            }
            Binding {
                target: inputLoader.item
                when: inputLoader.item !== null
                property: "localMyChannel"
                value: inputLoader.wanted ? strip.channel : null
            }
            Binding {
                target: inputLoader.item
                when: inputLoader.item !== null
                property: "selected"
                value: strip.isSelected
            }
            // Mixes of their own: groups, auxes, mains and matrices.
            Loader {
                id: mixOutputLoader
                objectName: "MixOutputStripLoader"
                y: inputLoader.y
                width: parent.width
                height: inputLoader.height
                property bool wanted: (strip.bodies & 2) !== 0
                function load() {
                    if (wanted && !item)
                        setSource("MultiChannelMixOutputStrip.qml", {"stripIndex": strip.stripIndex, "pageRoot": root})
                }
                onWantedChanged: load()
                Component.onCompleted: load()
            }
            Binding {
                target: mixOutputLoader.item
                when: mixOutputLoader.item !== null
                property: "localMyChannel"
                value: mixOutputLoader.wanted ? strip.channel : null
            }
            Binding {
                target: mixOutputLoader.item
                when: mixOutputLoader.item !== null
                property: "selected"
                value: strip.isSelected
            }
            // FX sends and FX returns.
            Loader {
                id: fxLoader
                objectName: "FXStripLoader"
                y: inputLoader.y
                width: parent.width
                height: inputLoader.height
                property bool wanted: (strip.bodies & 4) !== 0
                function load() {
                    if (wanted && !item)
                        setSource("MultiChannelFXStrip.qml", {"stripIndex": strip.stripIndex, "pageRoot": root})
                }
                onWantedChanged: load()
                Component.onCompleted: load()
            }
            Binding {
                target: fxLoader.item
                when: fxLoader.item !== null
                property: "localMyChannel"
                value: fxLoader.wanted ? strip.channel : null
            }
            Binding {
                target: fxLoader.item
                when: fxLoader.item !== null
                property: "selected"
                value: strip.isSelected
            }

            Loader {
                id: dcaLoader
                objectName: "DCAStripLoader"
                y: inputLoader.y
                width: parent.width
                height: inputLoader.height
                property bool wanted: (strip.bodies & 8) !== 0
                function load() {
                    if (wanted && !item)
                        setSource("MultiChannelDCAStrip.qml", {"stripIndex": strip.stripIndex, "pageRoot": root})
                }
                onWantedChanged: load()
                Component.onCompleted: load()
            }
            Binding {
                target: dcaLoader.item
                when: dcaLoader.item !== null
                property: "localMyChannel"
                value: dcaLoader.wanted ? strip.channel : null
            }
            Loader {
                id: monitorLoader
                objectName: "MonitorStripLoader"
                y: inputLoader.y
                width: parent.width
                height: inputLoader.height
                property bool wanted: (strip.bodies & 16) !== 0
                function load() {
                    if (wanted && !item)
                        setSource("MultiChannelMonitorStrip.qml", {"stripIndex": strip.stripIndex, "pageRoot": root})
                }
                onWantedChanged: load()
                Component.onCompleted: load()
            }
            Binding {
                target: monitorLoader.item
                when: monitorLoader.item !== null
                property: "localMyChannel"
                value: monitorLoader.wanted ? strip.channel : null
            }

            MouseArea {
                objectName: "StripPressArea"
                anchors.fill: parent
                enabled: !strip.isSelected && !root.highlightsVisible
                pressAndHoldInterval: 600
                property bool selectedByHold: false
                onPressed: selectedByHold = false
                onPressAndHold: {
                    if (!pageTouch.dragged && root.ownerObject) {
                        selectedByHold = true
                        root.ownerObject.selectStrip(strip.stripIndex)
                    }
                }
                onReleased: {
                    if (!selectedByHold && !pageTouch.dragged && root.ownerObject)
                        root.ownerObject.selectStrip(strip.stripIndex)
                }
            }
        }
    }
}
