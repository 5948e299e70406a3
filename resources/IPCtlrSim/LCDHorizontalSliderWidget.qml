import QtQuick 2.12

// A titled slider of the south area: its title at the left, a groove with a fill and a round thumb
// at the fill's end. A plain slider fills from the left to the value (0..1);
// a centre-zero one fills from the centre toward the value's side (-1..1).
Item {
    id: slider
    property string title: ""
    property real value: 0
    property bool centreZero: false
    property color fillColour: "red"
    property real pixelSize: 7
    property real brightness: 1.0

    readonly property real position: centreZero ? (Math.max(-1, Math.min(1, value)) + 1) / 2
                                                : Math.max(0, Math.min(1, value))
    readonly property real start: centreZero ? 0.5 : 0

    objectName: "lcdSlider"
    Text {
        id: caption
        objectName: "lcdSliderTitle"
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.03
        width: parent.width * 0.27
        height: parent.height
        text: slider.title
        color: "white"
        font.family: "Arial Narrow"
        textFormat: Text.PlainText
        font.pixelSize: slider.pixelSize
        verticalAlignment: Text.AlignVCenter
    }
    Item {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: caption.right
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.06
        height: parent.height * 0.5

        Rectangle {
            objectName: "lcdSliderGroove"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: parent.height * 0.4
            radius: height / 2
            color: Qt.lighter(Qt.rgba(70 / 255, 70 / 255, 70 / 255, 1), slider.brightness)
        }
        Rectangle {
            objectName: "lcdSliderFill"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * Math.min(slider.start, slider.position)
            width: parent.width * Math.abs(slider.position - slider.start)
            height: parent.height * 0.4
            color: Qt.lighter(slider.fillColour, slider.brightness)
        }
        Rectangle {
            objectName: "lcdSliderThumb"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * slider.position - width / 2
            width: parent.height
            height: parent.height
            radius: width / 2
            color: Qt.lighter("white", slider.brightness)
        }
    }
}
