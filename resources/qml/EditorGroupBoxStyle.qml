import QtQuick 2.3
import QtQuick.Controls 1.3
import QtQuick.Controls.Private 1.0

// The group boxes of the editor's setup pages: white frame and title, the
// title on a grey-green plate over the frame's top edge. A style, not an
// item: a GroupBox takes it as its `style`.
Style {
    id: editorGroupBoxStyle
    readonly property GroupBox control: __control
    padding { top: 16; left: 16; right: 16; bottom: 16 }
    property color textColor: "white"
    property Component checkbox: Item {}
    property Component panel: Item {
        anchors.fill: parent
        Rectangle {
            objectName: "groupBoxFrame"
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: "white"
            visible: !control.flat
        }
        Rectangle {
            objectName: "groupBoxTitlePlate"
            x: 16 - 4
            y: -7
            width: titleLabel.implicitWidth + 8
            height: titleLabel.implicitHeight
            color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
            visible: control.title.length > 0
            Text {
                id: titleLabel
                x: 4
                text: control.title
                color: editorGroupBoxStyle.textColor
            }
        }
    }
}
