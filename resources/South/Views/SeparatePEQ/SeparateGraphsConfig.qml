import QtQuick 2.3
import "qrc:/qml/controls"

// The setting of a PEQ graph view in the south area setup: whether the
// graphs show their values at once when the selected channel changes.
Item {
    id: page
    property QtObject config: null
    property real s: _screenScalingFactor
    readonly property bool showValues: config ? config.ShowValuesOnChannelSelect : false

    Grid {
        anchors.centerIn: parent
        rows: 1
        spacing: 10 * page.s
        verticalItemAlignment: Grid.AlignVCenter

        Text {
            text: qsTr("Show values when changing channel")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font.family: "Arial"
            font.pixelSize: 12 * _fontScalingFactor
            color: "#d1d3d4"
        }
        FactoryButton {
            objectName: "showValuesButton"
            scaleFactor: page.s
            on: page.showValues
            text: on ? qsTr("On") : qsTr("Off")
            onClicked: if (page.config) page.config.setShowValuesOnChannelSelect(!page.showValues)
        }
    }
}
