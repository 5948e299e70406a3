import QtQuick 2.5
import "qrc:/qml/controls"

// The compact 5.1 controls of a send inside its panel: the surround mode over
// the position display, and divergence (only in "LCR+"), LFE and non-LFE. A
// click beside the controls opens the full surround popup over rootParent.
Item {
    id: small
    objectName: "surroundControlsSmall"

    property var rootParent: null
    property var nonRootParent: null
    property QtObject backend: null
    property QtObject helpLinkedParent: null
    property var popup: null
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    property real potSize: 24 * s

    readonly property QtObject modeList: backend ? backend.surroundModeListBackend : null
    readonly property bool divergenceShown: modeList ? modeList.currentIndex === 2 : false
    readonly property real panX: backend && backend.surroundPanXBackend ? backend.surroundPanXBackend.value : 0.5
    readonly property real panY: backend && backend.surroundPanYBackend ? backend.surroundPanYBackend.value : 0.5

    function openPopup() {
        if (popup) {
            popup.visible = true;
            return;
        }
        if (!rootParent)
            return;
        var component = Qt.createComponent("SurroundControls.qml");
        if (component.status !== Component.Ready)
            return;
        var made = component.createObject(rootParent, {
            "backend": Qt.binding(function() { return small.backend; }),
            "helpLinkedParent": Qt.binding(function() { return small.helpLinkedParent; })
        });
        if (made) {
            popup = made;
            popup.visible = true;
        }
    }

    width: 100 * s
    height: 90 * s

    onVisibleChanged: if (popup) popup.visible = false
    Component.onDestruction: if (popup) popup.destroy()

    MouseArea {
        objectName: "openSurroundPopup"
        anchors.fill: parent
        onClicked: small.openPopup()
    }

    Row {
        spacing: 6
        Column {
            Text {
                objectName: "surroundMode"
                text: small.modeList ? small.modeList.currentDescription : ""
                textFormat: Text.PlainText
                font.family: "Arial"
                font.pixelSize: 12 * small.fs
                color: "#d1d3d4"
            }
            SurroundPositionDisplay {
                width: 68 * small.s
                height: 68 * small.s
                panX: small.panX
                panY: small.panY
            }
        }
        Column {
            spacing: 4 * small.s
            Rotary {
                objectName: "divergenceRotary"
                visible: small.divergenceShown
                scaleFactor: small.potSize / 50
                driver: small.backend ? small.backend.divergenceBackend : null
                enableMouseControl: _editor
            }
            Rotary {
                objectName: "lfeRotary"
                scaleFactor: small.potSize / 50
                drawArc: true
                driver: small.backend ? small.backend.lfeBackend : null
                enableMouseControl: _editor
            }
            Rotary {
                objectName: "nonLfeRotary"
                scaleFactor: small.potSize / 50
                drawArc: true
                driver: small.backend ? small.backend.nonLFEBackend : null
                enableMouseControl: _editor
            }
        }
    }
}
