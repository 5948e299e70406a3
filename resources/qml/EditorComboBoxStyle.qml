import QtQuick 2.5
import QtQuick.Controls.Styles 1.4

// The combo boxes of the editor's setup pages, their lists included, in
// Arial at a size in pixels: the platform's own combo box letters its text
// in the application's point size, which grows with the screen's density.
ComboBoxStyle {
    font.family: "Arial"
    font.pixelSize: 15
}
