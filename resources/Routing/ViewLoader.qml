import QtQuick 2.5

// One view of the routing screen, shown for its routing type; made in the
// background while the screen is hidden and another type is current, so that
// switching channels does not stall the screen.
Loader {
    property int viewType: 0
    property int currentType: 0
    property bool screenVisible: false
    property var popupParentItem: null

    anchors.fill: parent
    visible: currentType === viewType
    asynchronous: !screenVisible && currentType !== viewType
    onLoaded: if (item.popupParent !== undefined) item.popupParent = popupParentItem
}
