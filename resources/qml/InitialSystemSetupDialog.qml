import QtQuick 2.5
import QtQuick.Controls 1.4 as Controls
import QtQuick.Controls.Styles 1.4 as ControlStyles
import QZQml 1.0
import "qrc:/qml"

// The first-run question: which mix rack and which surface. Nothing is
// stored before "OK"; storing closes the dialog that holds this ("_parent").
Rectangle {
    id: initialSystemSetupDialog
    objectName: "initialSystemSetupDialog"
    readonly property real scale: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real spacing: 16 * scale
    // Every text of the dialog in its heading's size, in pixels: the
    // platform's own controls letter theirs in the application's point
    // size, which grows with the screen's density.
    readonly property real textPixelSize: 14 * scale
    color: "lightgray"
    border.color: "black"
    width: column.implicitWidth + 2 * spacing
    height: column.implicitHeight + 2 * spacing

    // The editor's group boxes in the dialog's colours.
    Component {
        id: dialogGroupBoxStyle
        EditorGroupBoxStyle {
            frameColor: "black"
            plateColor: initialSystemSetupDialog.color
            textColor: "black"
            titlePixelSize: initialSystemSetupDialog.textPixelSize
            unit: initialSystemSetupDialog.scale
        }
    }

    OfflineSystemManager {
        id: offline
        onSetupSelected: {
            if (typeof _parent !== "undefined" && _parent)
                _parent.accept();
        }
    }

    Column {
        id: column
        x: initialSystemSetupDialog.spacing
        y: initialSystemSetupDialog.spacing
        spacing: initialSystemSetupDialog.spacing

        Image {
            objectName: "logo"
            width: Math.max(1, row.implicitWidth)
            height: 80 * initialSystemSetupDialog.scale
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: "image://graphicsfactory/ICON_VORDA_LOGO"
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("Select the components of your system")
            font.family: "Arial"
            font.pixelSize: initialSystemSetupDialog.textPixelSize
        }
        Row {
            id: row
            spacing: initialSystemSetupDialog.spacing
            Controls.GroupBox {
                objectName: "mixRackGroup"
                title: qsTr("MixRack")
                style: dialogGroupBoxStyle
                Controls.ComboBox {
                    id: mixRackCombo
                    objectName: "mixRackCombo"
                    // The group box sizes itself to its content's implicit
                    // size: a plain width would overflow it.
                    implicitWidth: 200 * initialSystemSetupDialog.scale
                    model: offline.mixRackTypes
                    textRole: "name"
                    style: EditorComboBoxStyle { font.pixelSize: initialSystemSetupDialog.textPixelSize }
                    // After the combo box takes its first row on completion:
                    // a stored model the list does not offer shows empty.
                    // The call holds the box: its view may close in the pass that made it.
                    Component.onCompleted: {
                        var box = mixRackCombo;
                        Qt.callLater(function() {
                            if (box)
                                box.currentIndex = Qt.binding(function() { return offline.currentMixRackType; });
                        });
                    }
                }
            }
            Controls.GroupBox {
                objectName: "surfaceGroup"
                title: qsTr("Surface")
                style: dialogGroupBoxStyle
                Controls.ComboBox {
                    id: surfaceCombo
                    objectName: "surfaceCombo"
                    implicitWidth: 200 * initialSystemSetupDialog.scale
                    model: offline.surfaceTypes
                    textRole: "name"
                    style: EditorComboBoxStyle { font.pixelSize: initialSystemSetupDialog.textPixelSize }
                    // After the combo box takes its first row on completion:
                    // a stored model the list does not offer shows empty.
                    // The call holds the box: its view may close in the pass that made it.
                    Component.onCompleted: {
                        var box = surfaceCombo;
                        Qt.callLater(function() {
                            if (box)
                                box.currentIndex = Qt.binding(function() { return offline.currentSurfaceType; });
                        });
                    }
                }
            }
        }
        Row {
            spacing: initialSystemSetupDialog.spacing
            Controls.CheckBox {
                id: showAgainBox
                objectName: "showAgainBox"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Always show this dialog on startup")
                checked: offline.showInitialSetup
                style: EditorCheckBoxStyle { pixelSize: initialSystemSetupDialog.textPixelSize }
            }
            Controls.Button {
                objectName: "okButton"
                width: 100 * initialSystemSetupDialog.scale
                height: 30 * initialSystemSetupDialog.scale
                text: qsTr("OK")
                isDefault: true
                style: ControlStyles.ButtonStyle {
                    label: Text {
                        text: control.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: control.enabled ? "black" : "grey"
                        font.family: "Arial"
                        font.pixelSize: initialSystemSetupDialog.textPixelSize
                    }
                }
                // A stored model the lists do not offer is kept until one is picked.
                enabled: mixRackCombo.currentIndex >= 0 && surfaceCombo.currentIndex >= 0
                onClicked: offline.setBasicOfflineSetup(offline.mixRackTypes.get(mixRackCombo.currentIndex).type,
                                                        offline.surfaceTypes.get(surfaceCombo.currentIndex).type,
                                                        showAgainBox.checked)
            }
        }
    }
}
