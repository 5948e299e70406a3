import QtQuick 2.5
import QtQuick.Controls.Styles 1.4

// The check boxes of the editor's setup pages: the stock box beside a label
// in Arial at a size in pixels (the platform's own label takes the
// application's point size, which grows with the screen's density).
CheckBoxStyle {
    id: editorCheckBoxStyle
    property real pixelSize: 15
    property color textColor: "black"
    label: Text {
        text: control.text
        color: editorCheckBoxStyle.textColor
        font.family: "Arial"
        font.pixelSize: editorCheckBoxStyle.pixelSize
    }
}
