import QtQuick 2.3

// One send of the routing page: an assign key with the send's short name and
// name below it, tinted in the send's colour while it is on. The key takes
// touches anywhere in its grid cell.
Rectangle {
    id: routingSwitch
    property real scaleFactor: 1.0
    property var popupParent
    property QtObject backend: null
    property QtObject grid: null
    property bool havePermission: true
    readonly property real rowSpacing: grid ? grid.rowSpacing : 0
    readonly property real columnSpacing: grid ? grid.columnSpacing : 0
    readonly property color sendColour: backend ? backend.colour : "transparent"

    width: 46 * scaleFactor
    height: 46 * scaleFactor
    radius: 3 * scaleFactor
    color: "#464646"
    border.width: 2 * scaleFactor
    border.color: sendColour

    Rectangle {
        objectName: "sendOnTint"
        anchors.fill: parent
        radius: parent.radius
        visible: routingSwitch.backend ? routingSwitch.backend.sendOn === true : false
        color: Qt.rgba(routingSwitch.sendColour.r, routingSwitch.sendColour.g, routingSwitch.sendColour.b, 0.4)
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: routingSwitch.height / 24
        spacing: -routingSwitch.height / 33

        FactoryButton {
            id: assign
            objectName: "assignButton"
            anchors.horizontalCenter: parent.horizontalCenter
            style: "LATCHING_ASSIGN_LED"
            text: ""
            width: routingSwitch.width / 2.3
            height: routingSwitch.height / 4.6
            scaleFactor: routingSwitch.scaleFactor
            popupParent: routingSwitch.popupParent
            havePermission: routingSwitch.havePermission
            on: routingSwitch.backend ? routingSwitch.backend.sendOn === true : false
            extendedMargins.topMargin: -column.anchors.topMargin - 3 * routingSwitch.scaleFactor
                                       - routingSwitch.rowSpacing / 2
            extendedMargins.leftMargin: -(routingSwitch.width - width + routingSwitch.columnSpacing) / 2
            extendedMargins.rightMargin: -(routingSwitch.width - width + routingSwitch.columnSpacing) / 2
            extendedMargins.bottomMargin: -(routingSwitch.height - height + column.anchors.topMargin)
                                          - routingSwitch.rowSpacing
            onClicked: if (routingSwitch.backend) routingSwitch.backend.setSendOn(!on)
        }
        Text {
            textFormat: Text.PlainText
            objectName: "shortName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: routingSwitch.backend ? routingSwitch.backend.reallyShortName : ""
            font.family: "Arial"
            font.pixelSize: routingSwitch.height / 4.2
            color: "#d1d3d4"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "sendName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: routingSwitch.backend ? routingSwitch.backend.name : ""
            font.pixelSize: routingSwitch.height / 3.5
            color: "white"
            elide: Text.ElideRight
        }
    }
}
