import QtQuick 2.0
import QZItems 1.0
import QZDrivers 1.0
import "qrc:/qml"
import "qrc:/qml/controls"

// The information popup of an input socket: with a preamp its 48 V, gain and
// pad, with a digital pair its sample rate converter. The controls link the
// widget's one controller of each kind to this socket while they exist.
SocketInfoPopup {
    id: inputPopup
    objectName: "ioInputSocketInfoPopup"
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property var micPre: config ? config.micPreController : null
    readonly property var srcBypass: config ? config.aesInSRCBypassController : null
    readonly property int socketIndex: backend ? backend.SocketIndex : 0
    readonly property int pairFirst: socketIndex % 2 === 0 ? socketIndex + 1 : socketIndex
    readonly property int pairSecond: socketIndex % 2 === 0 ? socketIndex + 2 : socketIndex + 1
    // Its height is the popup's own, which grows to hold the content and no
    // more: a second measure of it here won over that one whenever a part came
    // or went, and kept the room of the part that had gone.

    // In the content area, as tall as the column beside it, so the popup,
    // which grows to hold its content, holds the column too.
    Item {
        objectName: "ioMicPreStrut"
        width: 0
        height: micPreControls.height
    }

    SocketPartLoader {
        id: micPreControls
        objectName: "ioMicPreControls"
        active: !!inputPopup.backend && inputPopup.backend.HasPreamp && !!inputPopup.micPre
        // On the popup itself, left of the content area, which moves right of
        // the column once it stands: inside the content area the column lay
        // over the socket's assignments.
        property bool noReparent: true
        x: 24 * inputPopup.s
        anchors.verticalCenter: inputPopup.contentItem.verticalCenter
        // Unsized, the loader takes its item's size.
        sourceComponent: Column {
            spacing: 12 * inputPopup.s
            Component.onCompleted: {
                // After the popup has anchored its content area itself. The
                // popup may be gone by then (closed in the same pass), and its
                // ids with it: the call holds the objects, which turn null.
                var popup = inputPopup;
                var controls = micPreControls;
                Qt.callLater(function() {
                    if (popup && controls && popup.contentItem && controls.item)
                        popup.contentItem.anchors.left = controls.right;
                });
                inputPopup.micPre.link(inputPopup.backend);
            }
            Component.onDestruction: {
                if (inputPopup.contentItem)
                    inputPopup.contentItem.anchors.left = inputPopup.left;
                inputPopup.micPre.unlink();
            }
            Text {
                objectName: "ioPhantomLabel"
                text: "48V (Hold)"
                color: "white"
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * inputPopup.fs)
                textFormat: Text.PlainText
            }
            FactoryButton {
                objectName: "ioPhantomButton"
                text: ""
                width: 60 * inputPopup.s
                height: 30 * inputPopup.s
                on: inputPopup.micPre.phantomPower
                style: "LATCHING_GREY_RED_PILL"
                hold: true
                holdTimeOut: 1000
                havePermission: inputPopup.config.haveInputPreAmpPermission
                onClicked: inputPopup.micPre.setPhantomPower(!on)
            }
            LabelledRotary {
                objectName: "ioGainRotary"
                rotaryWidth: 50 * inputPopup.s
                rotaryHeight: 50 * inputPopup.s
                textLabelWidth: 80 * inputPopup.s
                havePermission: inputPopup.config.haveInputPreAmpPermission
                rotaryAlias.style: "RED"
                rotaryAlias.drawTicks: true
                rotaryAlias.driver: inputPopup.micPre.gainBackend
                // On the touch screen a tap hands the gain to the surface's
                // rotary; in the editor the mouse turns it.
                rotaryAlias.tftConnectable: !inputPopup.editorMode
                rotaryAlias.enableMouseControl: inputPopup.editorMode
                textLabelAlias.color: "#d1d3d4"
                textLabelAlias.font.pixelSize: Math.max(1, 14 * inputPopup.fs)
                textLabelAlias.text: gainFormat.interpretValue(inputPopup.micPre.gainBackend.network_value, 1.0)
                                     + gainFormat.interpretUnits(inputPopup.micPre.gainBackend.network_value, 1.0)
                QZCCFormat {
                    id: gainFormat
                    qzCCType: QZCCFormat.PADDED_GAIN_OFFSET_DB
                    decimalPlaces: QZCCFormat.NO_DECIMAL_PLACES
                    compressUnits: false
                }
            }
            Text {
                objectName: "ioPadLabel"
                text: "Pad"
                color: "white"
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * inputPopup.fs)
                textFormat: Text.PlainText
            }
            FactoryButton {
                objectName: "ioPadButton"
                text: ""
                width: 60 * inputPopup.s
                height: 30 * inputPopup.s
                on: inputPopup.micPre.pad
                style: "LATCHING_GREY_GREEN_PILL"
                havePermission: inputPopup.config.haveInputPreAmpPermission
                onClicked: inputPopup.micPre.setPad(!on)
            }
        }
    }

    SocketPartLoader {
        id: aesInControls
        objectName: "ioAesInControls"
        active: !!inputPopup.backend && inputPopup.backend.HasSRCBypass && !!inputPopup.srcBypass
        // Below the message, inside the popup, which grows to hold it.
        x: 24 * inputPopup.s
        y: 70 * inputPopup.s
        // Unsized, the loader takes its item's size.
        sourceComponent: Column {
            spacing: 12 * inputPopup.s
            Component.onCompleted: inputPopup.srcBypass.link(inputPopup.backend)
            Component.onDestruction: inputPopup.srcBypass.unlink()
            Text {
                objectName: "ioAesInTitle"
                text: qsTr("AES In %1/%2 SRC").arg(inputPopup.pairFirst).arg(inputPopup.pairSecond)
                color: "white"
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * inputPopup.fs)
                textFormat: Text.PlainText
            }
            FactoryButton {
                objectName: "ioSrcButton"
                width: 60 * inputPopup.s
                height: 30 * inputPopup.s
                on: !inputPopup.srcBypass.srcBypass
                text: on ? "In" : "Out"
                style: "LATCHING_GREY_GREEN_PILL"
                havePermission: inputPopup.config.haveInputPreAmpPermission
                onClicked: inputPopup.srcBypass.setSrcBypass(on)
            }
            Text {
                objectName: "ioSrcBypassedText"
                visible: inputPopup.srcBypass.srcBypass
                text: qsTr("SRC Bypassed")
                color: "red"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: "Arial"
                font.pixelSize: Math.max(1, 12 * inputPopup.fs)
                textFormat: Text.PlainText
            }
        }
    }
}
