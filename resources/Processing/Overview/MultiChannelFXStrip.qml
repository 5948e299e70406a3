import QtQuick 2.9
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"

// An FX strip of the Bank page (an FX send or an FX return): the logo of the
// effect in the channel's FX unit, the FX return's EQ curve, the pan the
// selected mix gives the strip and the channel's meters. Display only; a
// touch on the logo or the EQ of the selected strip opens that page.
Item {
    id: strip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    // The page's root item, for its sizes; absent when loaded alone.
    property var pageRoot: null
    property var ownerObject: typeof owner !== "undefined" ? owner : null
    property real s: pageRoot ? pageRoot.s : 1.0
    property real blockHeight: pageRoot ? pageRoot.blockHeight : 74
    property real eqGraphWidth: pageRoot ? pageRoot.eqGraphWidth : 0.937 * width
    property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    readonly property bool isFXReturn: localMyChannel !== null && localMyChannel.isFXReturn
    readonly property string panSuffix: backEnd.panType === MultiChannelFXStripBackEnd.MainPan ? "" : "_AUX"
    readonly property string panLabel: {
        switch (backEnd.panType) {
        case MultiChannelFXStripBackEnd.AuxPan: return "Aux"
        case MultiChannelFXStripBackEnd.InputPan: return "Ip"
        case MultiChannelFXStripBackEnd.FXReturnPan: return "FXRet"
        case MultiChannelFXStripBackEnd.GroupPan: return "Grp"
        default: return "Main"
        }
    }
    visible: localMyChannel !== null && localMyChannel.isVisible
    width: pageRoot ? pageRoot.stripWidth : 60
    height: 540

    MultiChannelFXStripBackEnd {
        id: backEnd
        objectName: "backEnd"
        fxChannel: strip.localMyChannel
        multiChannelWidget: strip.ownerObject
    }
    QtSignalSlotContinuousControllerDriver { id: pan; objectName: "panDriver" }

    // The back end takes its index once and names each driver with it.
    function handIndex() { backEnd.stripIndex = strip.stripIndex }
    Component.onCompleted: {
        handIndex()
        backEnd.panDriver = pan
        backEnd.channelMeterLeftDriver = channelMeterLeft.driverAlias
        backEnd.channelMeterRightDriver = channelMeterRight.driverAlias
    }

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
        id: logoBlock
        objectName: "LogoBlock"
        y: 37 * strip.s
        width: strip.width
        height: (backEnd.fxUnitType !== 0 ? logo.height : noEffect.height) + 10 * strip.s
        Image {
            id: logo
            objectName: "FXLogo"
            anchors.centerIn: parent
            visible: backEnd.fxUnitType !== 0
            // No picture is asked for while the unit is empty.
            source: backEnd.fxUnitType !== 0
                    ? "image://fximages/FX_BUTTON_LOGO_OFF UnitType: **" + backEnd.fxUnitType + "**" : ""
            width: sourceSize.width * strip.s
            height: sourceSize.height * strip.s
        }
        Text {
            id: noEffect
            textFormat: Text.PlainText
            objectName: "NoFXText"
            anchors.centerIn: parent
            visible: backEnd.fxUnitType === 0
            width: strip.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12 * strip.s
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            text: qsTr("No FX\nAssigned")
        }
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: strip.selected
            pageRoot: strip.pageRoot
            stripIndex: strip.stripIndex
            onClicked: if (strip.ownerObject) strip.ownerObject.fxMousePressed(strip.localMyChannel)
        }
    }

    Item {
        id: eqItem
        objectName: "EQBlock"
        y: 268 * strip.s
        width: strip.width
        height: eqCurve.height + 10 * strip.s
        visible: strip.isFXReturn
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
            target: TargetHighlightBackEnd.FX_UNIT_PEQ_TARGET
        }
    }

    Item {
        id: panArea
        objectName: "PanArea"
        // Where it stands whether or not the EQ shows.
        y: eqItem.y + eqItem.height + 79 * strip.s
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
        y: 446 * strip.s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5 * strip.s
        StripMeter { id: channelMeterLeft; objectName: "ChannelMeterLeft" }
        StripMeter { id: channelMeterRight; objectName: "ChannelMeterRight"; visible: strip.stereo }
    }
}
