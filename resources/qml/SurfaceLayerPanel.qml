import QtQuick 2.3
import "qrc:/qml/controls"

// The layer keys of a bank (A to F) beside the layer peak LEDs.
Item {
    id: layerPanel
    property var bank: null
    property bool smallView: true
    // The scale bases of the two views; the user sizes the panel.
    readonly property real baseWidth: smallView ? 50 : 152
    readonly property real baseHeight: smallView ? 166 : 533
    implicitWidth: 50
    implicitHeight: 166
    readonly property real lw: width / baseWidth
    readonly property real lh: height / baseHeight
    readonly property real lm: Math.min(lw, lh)

    Row {
        spacing: (layerPanel.smallView ? 10 : 40) * layerPanel.lw
        Column {
            spacing: (layerPanel.smallView ? 14 : 44) * layerPanel.lh
            Repeater {
                objectName: "layerKeys"
                model: layerPanel.bank ? layerPanel.bank.layerSwitchDrivers : null
                delegate: FactoryButton2 {
                    width: (layerPanel.smallView ? 28 : 91) * layerPanel.lm
                    height: (layerPanel.smallView ? 16 : 52) * layerPanel.lm
                    driver: qtObject
                    // The console's layer key never switches its layer off:
                    // switched off from here, the layer group would go back
                    // to the layer before while the key reports this layer
                    // pressed, which the touch screen's bank view follows.
                    keepsOn: true
                    styleText: "BUTTON_EDITOR_GREEN_WHITE_RECT_BUTTON"
                    buttonName: layerPanel.smallView ? "" : String.fromCharCode("A".charCodeAt(0) + index)
                    textComponent.font.pixelSize: Math.max(1, 32 * layerPanel.lm)
                }
            }
        }
        Column {
            spacing: (layerPanel.smallView ? 14 : 44) * layerPanel.lh
            Repeater {
                objectName: "layerPeakLeds"
                model: layerPanel.bank ? layerPanel.bank.peakLEDDrivers : null
                delegate: Item {
                    width: (layerPanel.smallView ? 12 : 21) * layerPanel.lm
                    height: (layerPanel.smallView ? 16 : 52) * layerPanel.lm
                    Rectangle {
                        objectName: "layerPeakLed"
                        anchors.verticalCenter: parent.verticalCenter
                        width: (layerPanel.smallView ? 12 : 21) * layerPanel.lm
                        height: width
                        color: qtObject.value ? Qt.rgba(1, 87 / 255, 38 / 255, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
                    }
                }
            }
        }
    }
}
