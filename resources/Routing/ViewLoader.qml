import QtQuick 2.5

// One view of the routing screen, made while its routing type is the current
// one and dropped when another is: a hidden screen does no work in the
// background, and a rebuild of the models only reaches the view in sight.
Loader {
    property int viewType: 0
    property int currentType: 0
    property bool screenVisible: false
    property var popupParentItem: null

    anchors.fill: parent
    visible: currentType === viewType
    active: visible
    // A view's popupParent starts undefined, so the test is whether the view
    // has the property at all, not what it holds.
    onLoaded: if ("popupParent" in item) item.popupParent = popupParentItem
}
