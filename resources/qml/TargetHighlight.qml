import QtQuick 2.12
import QZQml 1.0

// A copy/paste/reset highlight over one target of a strip.
Rectangle {
    id: root

    property alias text: label
    property alias channel: backEnd.channel
    property alias target: backEnd.target
    property alias backEndVisible: backEnd.visible
    property alias backEnd: backEnd
    property bool visibleOverride: false
    property bool inhibitMousePress: false

    signal pressed()

    color: backEnd.colour
    border.width: backEnd.borderWidth
    border.color: backEnd.borderColour
    radius: 5
    visible: backEnd.visible && !visibleOverride

    TargetHighlightBackEnd {
        id: backEnd
    }

    Item {
        id: content
        anchors.centerIn: parent
        width: parent.width / 2
        height: label.height + indicator.height

        Text {
            id: label
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            // The widget forms' highlights letter their label in the touch
            // screen's 16-point regular: the same size here, in pixels.
            font.family: "Arial"
            font.pixelSize: 16 * _fontScalingFactor
            text: backEnd.text
        }
        Image {
            id: indicator
            objectName: "indicator"
            anchors.top: label.bottom
            width: content.width
            height: content.width
            fillMode: Image.PreserveAspectFit
            // The factory paints a picture only at a size asked for.
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
            source: backEnd.iconStyle === "" ? "" : "image://graphicsfactory/" + backEnd.iconStyle
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: backEnd.visible
        onPressed: {
            root.pressed()
            if (!root.inhibitMousePress)
                backEnd.mousePressed()
        }
    }

    Component.onCompleted: backEnd.connectToUICopyPasteResetManager()
}
