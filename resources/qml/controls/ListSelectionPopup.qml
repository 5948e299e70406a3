import QtQuick 2.3
import QtGraphicalEffects 1.0

// The open list of a list selection: a list box on a panel over a dimmed
// layer. While it shows, the external rotary steps through the list; a touch
// on the layer closes it, a chosen text becomes the driver's current one.
Rectangle {
    id: popup
    property var driver: null
    property alias boxWidth: list.width
    property real scaleFactor: 1.0
    property bool displayAsConnected: driver ? driver.displayAsConnected === true : false
    readonly property real glowRadius: 20 * scaleFactor

    z: parent ? parent.z + 4 : 4
    color: _blockingLayerColour
    visible: false

    onVisibleChanged: {
        if (!driver)
            return;
        if (visible)
            driver.requestToggleExternalControl();
        else
            driver.requestDisconnectExternalControl();
    }

    // Every button and the wheel end here: a right-button drag turned a
    // rotary of the page beneath and the wheel scrolled its lists.
    MouseArea {
        objectName: "blockingLayer"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: popup.visible = false
        onWheel: wheel.accepted = true
    }

    Panel {
        objectName: "listPopupPanel"
        style: "LIST_POPUP_PANEL"
        anchors.centerIn: parent
        width: list.width + 12 * popup.scaleFactor
        height: list.height + 12 * popup.scaleFactor

        Glow {
            objectName: "listGlow"
            anchors.fill: box
            source: box
            radius: popup.glowRadius
            samples: 16
            color: _tftActiveColour
            visible: popup.displayAsConnected
        }
        Image {
            id: box
            objectName: "listBackground"
            anchors.centerIn: parent
            clip: true
            width: list.width + 2 * popup.glowRadius + 4 * popup.scaleFactor
            height: list.height + 2 * popup.glowRadius + 4 * popup.scaleFactor
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
            source: popup.displayAsConnected ? "image://graphicsfactory/LIST_BOX_BACKGROUND_TFTACTIVE"
                                             : "image://graphicsfactory/LIST_BOX_BACKGROUND_DEFAULT"

            ListBox {
                id: list
                objectName: "listBox"
                anchors.centerIn: parent
                scaleFactor: popup.scaleFactor
                model: popup.driver ? popup.driver.descriptions : []
                currentIndex: popup.driver ? popup.driver.currentIndex : -1
                onSelected: {
                    if (popup.driver)
                        popup.driver.setCurrentIndex(index);
                    popup.visible = false;
                }
            }
        }
    }
}
