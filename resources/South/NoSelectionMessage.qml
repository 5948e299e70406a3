import QtQuick 2.3

// What the settings panel shows while no chosen view is selected.
Item {
    id: message
    property real fs: _fontScalingFactor

    Text {
        objectName: "noSelectionText"
        anchors.centerIn: parent
        text: qsTr("Select a view from the 'Chosen Views' list to configure it.")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 12 * message.fs
        color: "#d1d3d4"
    }
}
