import QtQuick 2.3
import QZItems 1.0
import "controls"

// A titled popup centred in its parent over a blocking layer. What a popup
// declares inside it goes into the content item below the title, and the
// popup grows to hold it; children marked `noReparent` stay on the popup.
PopupBase {
    id: popup
    property bool blocking: true
    property alias title: titleText.text
    property var blockingLayer: null
    property var blockingLayerIncubator: null

    anchors.centerIn: parent
    width: 500 * _screenScalingFactor
    visible: false
    z: parent ? parent.z + 2 : 2

    function show() {
        popup.visible = true;
        if (blockingLayerIncubator && blockingLayerIncubator.status === Component.Loading)
            blockingLayerIncubator.forceCompletion();
        if (blockingLayer)
            blockingLayer.visible = true;
    }

    function hide() {
        popup.visible = false;
        if (blockingLayer)
            blockingLayer.visible = false;
    }

    function takeBlockingLayer(layer) {
        blockingLayer = layer;
        blockingLayer.anchors.fill = popup.parent;
        blockingLayer.visible = popup.visible;
        blockingLayer.closeRequest.connect(function() {
            if (!popup.blocking)
                popup.hide();
        });
    }

    Panel {
        property bool noReparent: true
        anchors.fill: parent
        // Touches on the panel end here instead of on the blocking layer.
        MouseArea { anchors.fill: parent }
    }

    Text {
        id: titleText
        objectName: "popupTitle"
        property bool noReparent: true
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 9 * _screenScalingFactor
        font.family: "Arial"
        font.pixelSize: 14 * _fontScalingFactor
        color: "#e1e1e1"
        textFormat: Text.PlainText
    }

    Component.onCompleted: {
        contentItem.anchors.top = titleText.bottom;
        contentItem.anchors.bottom = popup.bottom;
        contentItem.anchors.left = popup.left;
        contentItem.anchors.right = popup.right;
        contentItem.anchors.margins = 9;
        if (!popup.parent)
            return;
        var component = Qt.createComponent("BlockingLayer.qml");
        blockingLayerIncubator = component.incubateObject(popup.parent, { "z": 1 }, Qt.Asynchronous);
        if (blockingLayerIncubator.status === Component.Ready) {
            takeBlockingLayer(blockingLayerIncubator.object);
        } else {
            blockingLayerIncubator.onStatusChanged = function(status) {
                if (status === Component.Ready)
                    popup.takeBlockingLayer(popup.blockingLayerIncubator.object);
            };
        }
    }
}
