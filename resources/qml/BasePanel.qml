import QtQuick 2.3

// The framed, titled panel the side panels of the overview stand on: the
// title bar has the panel's rounded corners at its top and square ones at its
// bottom.
Rectangle {
    id: basePanel
    property real parentWidthScalingFactor: 1
    property real parentHeightScalingFactor: 1
    property alias panelTextAlias: panelText
    property alias panelTitleRectAlias: titleRect
    readonly property color borderColour: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    // The panel's own colour, for what must cover the panel's content even
    // where the panel leaves its fill to a background of that colour.
    readonly property color fillColour: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)

    color: fillColour
    border.width: 1
    border.color: borderColour
    radius: 8 * parentWidthScalingFactor

    Rectangle {
        id: titleRect
        objectName: "panelTitle"
        width: basePanel.width
        height: 40 * basePanel.parentHeightScalingFactor
        radius: basePanel.radius
        color: Qt.rgba(50 / 255, 100 / 255, 115 / 255, 1)
        Rectangle {
            y: 20 * basePanel.parentHeightScalingFactor
            width: parent.width
            height: Math.max(0, parent.height - y)
            color: parent.color
        }
        Text {
            id: panelText
            textFormat: Text.PlainText
            objectName: "panelTitleText"
            anchors.centerIn: parent
            color: "white"
            font.family: "Arial"
            font.pixelSize: Math.max(1, Math.min(32 * basePanel.parentWidthScalingFactor, 0.9 * titleRect.height))
        }
    }
    Rectangle {
        y: titleRect.height
        width: basePanel.width
        height: 1
        color: basePanel.borderColour
    }
}
