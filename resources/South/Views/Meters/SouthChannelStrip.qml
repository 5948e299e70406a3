import QtQuick 2.3
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"
import "qrc:/Gains.js" as Gains

// One strip of a south meter bank: level meters (two for a stereo pair),
// compressor and gate gain reduction, grey while the block is out, the
// channel's short name and its name turned on its side.
Item {
    id: strip
    objectName: "southChannelStrip"
    property var channel: null
    property var drivers: null
    property real s: 1.0
    property bool compIn: drivers && drivers.compInBackend ? drivers.compInBackend.value : false
    property bool gateIn: drivers && drivers.gateInBackend ? drivers.gateInBackend.value : false
    property bool stereo: channel ? channel.Stereo : false
    property color channelColour: channel ? channel.Colour : "grey"
    // The drivers' ranges (-48 dB and -25 dB to 0 dB), which their GAIN
    // properties cannot hand to QML.
    readonly property int levelBottom: -12288
    readonly property int grBottom: -6400

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1 * strip.s
        radius: 6 * strip.s
        color: Qt.darker(strip.channelColour, 3.0)
    }

    Row {
        id: meterRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: shortName.top
        anchors.margins: 4 * strip.s
        spacing: 4 * strip.s

        Rectangle {
            color: "black"
            radius: 4 * strip.s
            width: levelRow.width + 2 * strip.s
            height: parent.height
            Row {
                id: levelRow
                x: 1 * strip.s
                y: 1 * strip.s
                height: parent.height - 2 * strip.s
                spacing: 1 * strip.s
                FactoryMeter {
                    objectName: "leftLevelMeter"
                    width: (strip.stereo ? 4 : 9) * strip.s
                    height: parent.height
                    style: strip.stereo ? "METER_STEREO_STYLE_DEFAULT LEFT" : "METER_STYLE_DEFAULT Mono"
                    min: strip.levelBottom
                    max: 0
                    driver: strip.drivers ? strip.drivers.leftMeterBackend : null
                }
                FactoryMeter {
                    objectName: "rightLevelMeter"
                    visible: strip.stereo
                    width: 4 * strip.s
                    height: parent.height
                    style: "METER_STEREO_STYLE_DEFAULT RIGHT"
                    min: strip.levelBottom
                    max: 0
                    driver: strip.drivers ? strip.drivers.rightMeterBackend : null
                }
            }
        }

        Item {
            width: 7 * strip.s
            height: parent.height
            FactoryMeter {
                objectName: "compGRMeter"
                visible: strip.channel ? strip.channel.HasComp : false
                width: 7 * strip.s
                height: parent.height / 3
                anchors.verticalCenter: parent.verticalCenter
                inverted: true
                style: strip.compIn ? "GR_METER Mono" : "GREY_GR_METER Mono"
                min: strip.grBottom
                max: 0
                border.color: "black"
                border.width: 1
                radius: 4 * strip.s
                driver: strip.drivers ? strip.drivers.compGRMeterBackend : null
            }
            FactoryMeter {
                objectName: "gateGRMeter"
                visible: strip.channel ? strip.channel.HasGate : false
                width: 7 * strip.s
                height: 7 * strip.s
                radius: width / 2
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                inverted: true
                style: strip.gateIn ? "GR_METER Mono" : "GREY_GR_METER Mono"
                min: strip.grBottom
                max: 0
                border.color: "black"
                border.width: 1
                driver: strip.drivers ? strip.drivers.gateGRMeterBackend : null
            }
        }
    }

    // A short name as wide as the strip ("FXR16", "SAux32") would meet its
    // neighbours': it takes the name label's width, and a smaller size where
    // it needs to. Its line stays as high as the full size's (a fitted
    // text's implicit height is its full size's), so every strip's meters
    // stand as high as the scales beside them.
    Text {
        id: shortName
        objectName: "stripShortName"
        anchors.bottom: nameLabel.top
        anchors.bottomMargin: 4 * strip.s
        anchors.left: nameLabel.left
        anchors.right: nameLabel.right
        text: strip.channel ? strip.channel.reallyShortName : ""
        font.family: "Arial"
        font.pixelSize: 10 * strip.s
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, 6 * strip.s)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        color: "white"
        textFormat: Text.PlainText
    }

    Rectangle {
        id: nameLabel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2 * strip.s
        height: 40 * strip.s
        color: "#303030"
        border.width: 1
        border.color: strip.channelColour
        radius: 6 * strip.s

        Text {
            id: nameText
            objectName: "stripName"
            anchors.centerIn: parent
            rotation: 90
            font.family: "Arial"
            font.pixelSize: 12 * strip.s
            color: "white"
            textFormat: Text.PlainText
            // The first five characters, fewer while they do not fit the
            // label's height, never fewer than one.
            function fit() {
                var name = strip.channel ? strip.channel.name : "";
                for (var n = 5; n >= 1; --n) {
                    text = name.substring(0, n);
                    if (n === 1 || contentWidth < nameLabel.height - 2)
                        break;
                }
            }
            Connections {
                target: strip.channel
                ignoreUnknownSignals: true
                function onNameChanged() { nameText.fit(); }
            }
            Component.onCompleted: fit()
        }
    }
}
