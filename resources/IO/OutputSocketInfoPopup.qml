import QtQuick 2.0
import QZItems 1.0
import QZDrivers 1.0
import "qrc:/qml"
import "qrc:/qml/controls"

// The information popup of an output socket: its polarity, the stereo link of
// a personal monitor pair and the sample rate of a digital pair.
SocketInfoPopup {
    id: outputPopup
    objectName: "ioOutputSocketInfoPopup"
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    readonly property int socketIndex: backend ? backend.SocketIndex : 0
    readonly property int partner: socketIndex % 2 === 1 ? socketIndex : socketIndex + 2
    readonly property bool routingPermitted: !!config && config.haveOutputInsertFXRoutingPermission
    // Its height is the popup's own, which grows to hold the content and no
    // more: a second measure of it here won over that one whenever a part came
    // or went, and kept the room of the part that had gone.

    Row {
        id: outputControls
        objectName: "ioOutputControls"
        // Below the message, inside the popup, which grows to hold it.
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70 * outputPopup.s
        spacing: 16 * outputPopup.s
        // As tall as the parts it holds now: with none left a row keeps the
        // height of the last, which the warning would be put below.
        height: childrenRect.height

        SocketPartLoader {
            objectName: "ioPolarityControls"
            active: !!outputPopup.backend && outputPopup.backend.HasPolarity
            sourceComponent: Column {
                Text {
                    text: "Polarity"
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 14 * outputPopup.fs)
                    textFormat: Text.PlainText
                }
                FactoryButton {
                    objectName: "ioPolarityButton"
                    text: ""
                    width: 60 * outputPopup.s
                    height: 30 * outputPopup.s
                    on: outputPopup.backend.Polarity
                    style: "LATCHING_GREY_YELLOW_PILL"
                    havePermission: outputPopup.routingPermitted
                    onClicked: outputPopup.backend.setPolarity(!on)
                }
            }
        }
        SocketPartLoader {
            objectName: "ioStereoLinkControls"
            active: !!outputPopup.backend && outputPopup.backend.Exists && outputPopup.backend.IsXqOutputSocket
            sourceComponent: Column {
                Text {
                    text: qsTr("Stereo Link")
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 14 * outputPopup.fs)
                    textFormat: Text.PlainText
                }
                FactoryButton {
                    objectName: "ioStereoLinkButton"
                    text: ""
                    width: 60 * outputPopup.s
                    height: 30 * outputPopup.s
                    on: outputPopup.backend.XqStereoLink
                    style: "LATCHING_GREY_GREEN_PILL"
                    havePermission: outputPopup.routingPermitted
                    onClicked: outputPopup.backend.setXqStereoLink(!on)
                }
                Text {
                    text: qsTr("Stereo Link also affects Output ") + outputPopup.partner
                    color: "white"
                    wrapMode: Text.WordWrap
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 12 * outputPopup.fs)
                    textFormat: Text.PlainText
                }
            }
        }
        SocketPartLoader {
            objectName: "ioSampleRateControls"
            active: !!outputPopup.backend && outputPopup.backend.HasSRC && !outputPopup.backend.IsSurfaceDigitalOut
            sourceComponent: Column {
                Text {
                    text: qsTr("Sample Rate")
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 14 * outputPopup.fs)
                    textFormat: Text.PlainText
                }
                ListSelectionWidget {
                    objectName: "ioSampleRateList"
                    width: 120 * outputPopup.s
                    height: 30 * outputPopup.s
                    scaleFactor: outputPopup.s
                    havePermission: !!outputPopup.config && outputPopup.config.haveAudioPermission
                    popupParent: outputPopup.parent
                    driver: DigitalOutputSRCListBoxBackend {
                        id: rateBackend
                        Component.onCompleted: link(outputPopup.backend)
                    }
                }
                Text {
                    text: qsTr("Sample rate shared with Output ") + outputPopup.partner
                    color: "white"
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, 12 * outputPopup.fs)
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
