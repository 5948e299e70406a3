import QtQuick 2.3

// A closed list selection showing the driver's current text; a touch opens
// its list over `popupParent`. The list is made once a popup parent is given,
// without holding up the page, and kept.
Image {
    id: widget
    property QtObject driver: null
    property var popupParent
    property var popup: null
    property alias mouseEnabled: touch.enabled
    property bool havePermission: true
    property real scaleFactor: 1.0
    property var incubator: null
    readonly property string disabledWord: enabled ? "" : "*DISABLED"

    function close() {
        if (popup)
            popup.visible = false;
    }
    function adopt(made) {
        popup = made;
        widget.width = Qt.binding(function() { return widget.popup.boxWidth; });
        widget.source = Qt.binding(function() { return "image://graphicsfactory/LIST_SELECTION" + widget.disabledWord; });
    }
    function makePopup() {
        if (popupParent === undefined || popupParent === null)
            return;
        if (popup) {
            console.log("popup already created");
            popup.parent = popupParent;
            popup.anchors.fill = popupParent;
            return;
        }
        if (incubator)
            return;
        var component = Qt.createComponent("ListSelectionPopup.qml");
        incubator = component.incubateObject(popupParent, {
            "anchors.fill": popupParent,
            "driver": Qt.binding(function() { return widget.driver; }),
            "scaleFactor": Qt.binding(function() { return widget.scaleFactor; })
        });
        if (incubator.status === Component.Ready) {
            adopt(incubator.object);
        } else {
            incubator.onStatusChanged = function(status) {
                if (status === Component.Ready)
                    widget.adopt(widget.incubator.object);
            };
        }
    }

    height: 30 * scaleFactor
    sourceSize.width: Math.max(1, width)
    sourceSize.height: Math.max(1, height)

    onPopupParentChanged: makePopup()
    Component.onCompleted: makePopup()
    // The list lives under the popup parent, which a loader's widget does not
    // take down with it: the list goes with its widget, also one still being
    // made, so that a page making its lists again and again (the routing
    // screen's source row as the channel's kind changes) keeps none behind.
    Component.onDestruction: {
        if (incubator && incubator.status === Component.Loading) {
            incubator.onStatusChanged = function(status) {};
            incubator.forceCompletion();
        }
        var made = popup ? popup : (incubator ? incubator.object : null);
        if (made)
            made.destroy();
    }
    onMouseEnabledChanged: if (!mouseEnabled) close()
    onVisibleChanged: close()

    Text {
        textFormat: Text.PlainText
        objectName: "currentText"
        anchors.left: parent.left
        anchors.right: handle.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: widget.height / 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: widget.driver ? widget.driver.currentDescription : ""
        color: "#d1d3d4"
        font.family: "Arial"
        font.pixelSize: 12 * _fontScalingFactor
    }
    Image {
        id: handle
        objectName: "listSelectionHandle"
        anchors.right: parent.right
        anchors.top: parent.top
        width: widget.height
        height: widget.height
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/LIST_SELECTION_HANDLE" + widget.disabledWord
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: if (widget.popup) widget.popup.visible = true
    }
    PermissionBlocker {
        id: blocker
        enabled: !widget.havePermission
        visible: enabled
        popupParent: widget.popupParent
    }
    onHavePermissionChanged: if (havePermission) blocker.hidePopup()
}
