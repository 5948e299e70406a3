import QtQuick 2.3

// The PEQ values view has nothing to set.
Item {
    Text {
        anchors.centerIn: parent
        text: qsTr("This view does not have any configurable settings")
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pixelSize: 12 * _fontScalingFactor
        color: "#d1d3d4"
    }
}
