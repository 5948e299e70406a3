import QtQuick 2.0
import QZDrivers 1.0
import "qrc:/qml/controls"

// The Lumo6 layer key strip: its standard picture, or the expanded one with every control's
// texts; a touch on the header asks the picture to expand or collapse it.
Item {
    id: stripParent
    property var strip: null
    property int stripIndex: 0
    property bool expand: false
    property real standardStripWidth: 0
    property real standardStripHeight: 0
    property real expandedStripWidth: 0
    property real expandedStripHeight: 0
    signal expandRequested(int index)
    signal minimiseRequested()

    width: expand ? expandedStripWidth : standardStripWidth
    height: expand ? expandedStripHeight : standardStripHeight

    Lumo6LayerKeyStripChild {
        objectName: "standard"
        anchors.fill: parent
        visible: !stripParent.expand
        strip: parent.strip
        stripIndex: parent.stripIndex
        onExpand: stripParent.expandRequested(stripParent.stripIndex)
    }
    Lumo6LayerStripChildExpanded {
        objectName: "expanded"
        anchors.fill: parent
        visible: stripParent.expand
        strip: parent.strip
        onMinimise: stripParent.minimiseRequested()
    }
}
