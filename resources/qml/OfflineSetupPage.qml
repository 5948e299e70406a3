import QtQuick 2.5
import QtQuick.Controls 1.4 as Controls
import QZQml 1.0
import "qrc:/qml"

// The "Offline" tab: the mix rack and surface the editor runs unconnected,
// the cards of I/O ports 1 to 5 and the three Zv32 expander ports. "Apply"
// loads changed expanders at once, then stores new models or cards, which
// restarts the system; so it comes last. Nothing is applied while a unit is
// connected.
Rectangle {
    id: offlineSetupPage
    objectName: "offlineSetupPage"
    implicitWidth: 2732
    implicitHeight: 1600
    color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    readonly property int spacing: 16
    readonly property int smallSpacing: 8
    readonly property real wRatio: width > 0 ? width / implicitWidth : 1

    // True while the window is connected to a unit.
    property bool connectedStateFlag: false

    readonly property var ioPortCombos: [ioPort1, ioPort2, ioPort3, ioPort4, ioPort5]
    readonly property var zvItems: [zvPort0, zvPort1, zvPort2]
    readonly property bool expandersChanged: zvPort0.changed || zvPort1.changed || zvPort2.changed
    readonly property bool otherChanged: mixRackCombo.currentIndex !== offline.currentMixRackType
                                         || surfaceCombo.currentIndex !== offline.currentSurfaceType
                                         || ioPort1.currentIndex !== offline.currentOptionCardIndex(1)
                                         || ioPort2.currentIndex !== offline.currentOptionCardIndex(2)
                                         || ioPort3.currentIndex !== offline.currentOptionCardIndex(3)
                                         || ioPort4.currentIndex !== offline.currentOptionCardIndex(4)
                                         || ioPort5.currentIndex !== offline.currentOptionCardIndex(5)
    // Models a store can name: a stored model the lists do not offer leaves
    // its combo empty, and stays stored until the user picks one.
    readonly property bool modelsChosen: mixRackCombo.currentIndex >= 0 && surfaceCombo.currentIndex >= 0
    readonly property bool applyEnabled: !connectedStateFlag
                                         && (expandersChanged || (otherChanged && modelsChosen))

    OfflineSystemManager { id: offline }

    function apply() {
        if (!applyEnabled)
            return;
        if (expandersChanged) {
            for (var i = 0; i < zvItems.length; ++i) {
                var item = zvItems[i];
                if (!item.changed)
                    continue;
                offline.setZv32Setup(item.number, item.connected, offline.zv32CardTypes.get(item.cards[0]),
                                     offline.zv32CardTypes.get(item.cards[1]), offline.zv32CardTypes.get(item.cards[2]),
                                     offline.zv32CardTypes.get(item.cards[3]));
            }
        }
        if (otherChanged && modelsChosen) {
            // An I/O port showing no card passes none: it stores as no card.
            offline.setOfflineSetup(offline.mixRackTypes.get(mixRackCombo.currentIndex).type,
                                    offline.surfaceTypes.get(surfaceCombo.currentIndex).type,
                                    offline.ioPortCardTypes.get(ioPort1.currentIndex),
                                    offline.ioPortCardTypes.get(ioPort2.currentIndex),
                                    offline.ioPortCardTypes.get(ioPort3.currentIndex),
                                    offline.ioPortCardTypes.get(ioPort4.currentIndex),
                                    offline.ioPortCardTypes.get(ioPort5.currentIndex));
        }
    }

    component Label: Text {
        color: "white"
        font.family: "Arial"
        font.pixelSize: 15
        textFormat: Text.PlainText
    }

    component LabelledCombo: Row {
        id: labelledCombo
        property alias label: labelText.text
        property alias model: combo.model
        property alias currentIndex: combo.currentIndex
        property alias comboName: combo.objectName
        // The stored row, -1 when the lists do not offer the stored value.
        property int storedRow: -1
        spacing: offlineSetupPage.smallSpacing
        Label { id: labelText; textFormat: Text.PlainText; width: 90; anchors.verticalCenter: parent.verticalCenter }
        Controls.ComboBox {
            id: combo
            width: 180
            textRole: "name"
            style: EditorComboBoxStyle {}
            // The combo box takes its first row when it completes without
            // one; the stored row, empty included, is bound only after that.
            // The call holds the box: its view may close in the pass that made it.
            Component.onCompleted: {
                var box = combo;
                Qt.callLater(function() {
                    if (box)
                        box.currentIndex = Qt.binding(function() { return labelledCombo.storedRow; });
                });
            }
        }
    }

    Controls.ScrollView {
        anchors.fill: parent
        anchors.margins: offlineSetupPage.spacing
        anchors.bottomMargin: 120 * offlineSetupPage.wRatio + offlineSetupPage.spacing

        Column {
            spacing: offlineSetupPage.spacing
            Text {
                textFormat: Text.PlainText
                text: qsTr("Select components for offline use")
                color: "white"
                font.family: "Arial"
                font.pixelSize: 20
            }
            Row {
                spacing: offlineSetupPage.spacing
                Controls.GroupBox {
                    title: qsTr("MixRack")
                    style: EditorGroupBoxStyle {}
                    Row {
                        spacing: offlineSetupPage.spacing
                        Column {
                            spacing: offlineSetupPage.spacing
                            LabelledCombo {
                                id: mixRackCombo
                                label: qsTr("Model")
                                comboName: "mixRackCombo"
                                model: offline.mixRackTypes
                                storedRow: offline.currentMixRackType
                            }
                            Controls.GroupBox {
                                title: qsTr("I/O Port cards")
                                style: EditorGroupBoxStyle {}
                                Column {
                                    spacing: offlineSetupPage.smallSpacing
                                    LabelledCombo { id: ioPort1; label: qsTr("I/O Port 1"); comboName: "ioPort1Combo"; model: offline.ioPortCardTypes; storedRow: offline.currentOptionCardIndex(1) }
                                    LabelledCombo { id: ioPort2; label: qsTr("I/O Port 2"); comboName: "ioPort2Combo"; model: offline.ioPortCardTypes; storedRow: offline.currentOptionCardIndex(2) }
                                    LabelledCombo { id: ioPort3; label: qsTr("I/O Port 3"); comboName: "ioPort3Combo"; model: offline.ioPortCardTypes; storedRow: offline.currentOptionCardIndex(3) }
                                }
                            }
                        }
                        Column {
                            spacing: offlineSetupPage.spacing
                            ZvSetupItem { id: zvPort0; objectName: "zvPort0"; number: 0; manager: offline }
                            ZvSetupItem { id: zvPort1; objectName: "zvPort1"; number: 1; manager: offline }
                        }
                    }
                }
                Controls.GroupBox {
                    title: qsTr("Surface")
                    style: EditorGroupBoxStyle {}
                    Row {
                        spacing: offlineSetupPage.spacing
                        Column {
                            spacing: offlineSetupPage.spacing
                            LabelledCombo {
                                id: surfaceCombo
                                label: qsTr("Model")
                                comboName: "surfaceCombo"
                                model: offline.surfaceTypes
                                storedRow: offline.currentSurfaceType
                            }
                            Controls.GroupBox {
                                title: qsTr("I/O Port cards")
                                style: EditorGroupBoxStyle {}
                                Column {
                                    spacing: offlineSetupPage.smallSpacing
                                    LabelledCombo { id: ioPort4; label: qsTr("I/O Port 4"); comboName: "ioPort4Combo"; model: offline.ioPortCardTypes; storedRow: offline.currentOptionCardIndex(4) }
                                    LabelledCombo { id: ioPort5; label: qsTr("I/O Port 5"); comboName: "ioPort5Combo"; model: offline.ioPortCardTypes; storedRow: offline.currentOptionCardIndex(5) }
                                }
                            }
                        }
                        ZvSetupItem { id: zvPort2; objectName: "zvPort2"; number: 2; manager: offline }
                    }
                }
            }
        }
    }

    Controls.CheckBox {
        id: showInitialSetupBox
        objectName: "showInitialSetupBox"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: offlineSetupPage.spacing
        checked: offline.showInitialSetup
        onClicked: offline.setShowInitialSetup(checked)
        text: qsTr("Show basic setup dialog on application start")
        style: EditorCheckBoxStyle { textColor: "white" }
    }

    ActionButton {
        id: applyButton
        objectName: "applyButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: offlineSetupPage.spacing
        width: 360 * offlineSetupPage.wRatio
        height: 80 * offlineSetupPage.wRatio
        styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
        buttonName: qsTr("Apply")
        textComponent.font.pixelSize: Math.max(1, 32 * offlineSetupPage.wRatio)
        enabled: offlineSetupPage.applyEnabled
        onClicked: offlineSetupPage.apply()
    }
}
