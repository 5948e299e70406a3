import QtQuick 2.5
import QtQuick.Controls 1.4 as Controls
import QtQuick.Controls.Styles 1.4 as ControlStyles
import "qrc:/qml"

// One Zv32 expander port of the offline setup: whether an expander is
// connected and the cards in its four slots. Ports 0, 1 and 2 show as the
// port pairs 1/2, 3/4 and 5/6. It reads and is applied through the offline
// system manager of the page that holds it.
Controls.GroupBox {
    id: zvSetupItem
    objectName: "zvSetupItem"
    property int number: 0
    property var manager: null
    readonly property bool connected: zvSwitch.checked
    // The rows of the four slots' combo boxes.
    readonly property var cards: [slot0.currentIndex, slot1.currentIndex, slot2.currentIndex, slot3.currentIndex]
    readonly property bool changed: manager !== null
                                    && (zvSwitch.checked !== manager.currentZv32Connected(number)
                                        || slot0.currentIndex !== manager.currentZv32CardIndex(number, 0)
                                        || slot1.currentIndex !== manager.currentZv32CardIndex(number, 1)
                                        || slot2.currentIndex !== manager.currentZv32CardIndex(number, 2)
                                        || slot3.currentIndex !== manager.currentZv32CardIndex(number, 3))

    title: qsTr("Zv32 - Zv Port ") + (2 * number + 1) + "/" + (2 * number + 2)
    style: EditorGroupBoxStyle {}

    component SlotRow: Row {
        id: slotRow
        property int slot: 0
        property alias currentIndex: slotCombo.currentIndex
        spacing: 8
        enabled: zvSwitch.checked
        Text {
            textFormat: Text.PlainText
            width: 60
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Card ") + (slotRow.slot + 1)
            color: "white"
            font.family: "Arial"
            font.pixelSize: 15
        }
        Controls.ComboBox {
            id: slotCombo
            objectName: "cardCombo"
            width: 160
            model: zvSetupItem.manager ? zvSetupItem.manager.zv32CardTypes : null
            textRole: "name"
            style: EditorComboBoxStyle {}
            // Bound after the combo box has completed (it takes its first
            // row then), so a stored card the list does not offer shows empty.
            // The call holds the box: its view may close in the pass that made it.
            Component.onCompleted: {
                var box = slotCombo;
                Qt.callLater(function() {
                    if (box)
                        box.currentIndex = Qt.binding(function() {
                            return zvSetupItem.manager ? zvSetupItem.manager.currentZv32CardIndex(zvSetupItem.number, slotRow.slot) : -1;
                        });
                });
            }
        }
    }

    Column {
        spacing: 8
        Controls.Switch {
            id: zvSwitch
            objectName: "zvSwitch"
            checked: zvSetupItem.manager ? zvSetupItem.manager.currentZv32Connected(zvSetupItem.number) : false
            style: ControlStyles.SwitchStyle {
                groove: Rectangle {
                    objectName: "zvSwitchGroove"
                    implicitWidth: 200
                    implicitHeight: 30
                    color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
                    border.color: "black"
                    border.width: 1
                    radius: 2
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width / 2
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Connected")
                        color: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
                        font.family: "Arial"
                        font.pixelSize: 15
                    }
                    Text {
                        textFormat: Text.PlainText
                        x: parent.width / 2
                        width: parent.width / 2
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Not connected")
                        color: "white"
                        font.family: "Arial"
                        font.pixelSize: 15
                    }
                }
                handle: Rectangle {
                    implicitWidth: 100
                    implicitHeight: 30
                    color: "grey"
                    border.color: "black"
                    border.width: 1
                    radius: 2
                }
            }
        }
        SlotRow { id: slot0; slot: 0 }
        SlotRow { id: slot1; slot: 1 }
        SlotRow { id: slot2; slot: 2 }
        SlotRow { id: slot3; slot: 3 }
    }
}
