import QtQuick 2.3
import QtQuick.Controls 1.3
import QtQuick.Controls.Private 1.0

// The group boxes of the editor's setup pages: white frame and title, the
// title on a grey-green plate over the frame's top edge. A style, not an
// item: a GroupBox takes it as its `style`. The first-run dialog gives its
// own colours and size.
Style {
    id: editorGroupBoxStyle
    readonly property GroupBox control: __control
    // The length of one of the style's pixels: the margins and the title's
    // place grow with a title drawn larger (the first-run dialog's, by the
    // screen's scale), so that the content stays clear of the title.
    property real unit: 1
    padding { top: 16 * unit; left: 16 * unit; right: 16 * unit; bottom: 16 * unit }
    property color textColor: "white"
    property color frameColor: "white"
    property color plateColor: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    // The page's labels' size, in pixels: a title in the application's
    // point size would grow with the screen's density.
    property real titlePixelSize: 15
    property Component checkbox: Item {}
    property Component panel: Item {
        anchors.fill: parent
        Rectangle {
            objectName: "groupBoxFrame"
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: editorGroupBoxStyle.frameColor
            visible: !control.flat
        }
        Rectangle {
            objectName: "groupBoxTitlePlate"
            x: (16 - 4) * editorGroupBoxStyle.unit
            y: -7 * editorGroupBoxStyle.unit
            width: titleLabel.implicitWidth + 8 * editorGroupBoxStyle.unit
            height: titleLabel.implicitHeight
            color: editorGroupBoxStyle.plateColor
            visible: control.title.length > 0
            Text {
                id: titleLabel
                textFormat: Text.PlainText
                x: 4 * editorGroupBoxStyle.unit
                text: control.title
                color: editorGroupBoxStyle.textColor
                font.family: "Arial"
                font.pixelSize: editorGroupBoxStyle.titlePixelSize
            }
        }
    }
}
