import QtQuick 2.0
import QZItems 1.0
import QZDrivers 1.0
import "qrc:/qml"

// The information popup of one socket: its name and patch, and why it is not
// available when it is not. The input and output popups add the socket's
// own settings.
PopupMessage {
    id: socketPopup
    objectName: "ioSocketInfoPopup"
    property var backend: null
    readonly property var config: typeof _config !== "undefined" ? _config : null
    readonly property bool editorMode: typeof _editor !== "undefined" && _editor
    property bool havePermission: !!config && config.haveInputPreAmpPermission
    property alias existenceWarningAlias: existenceWarning

    function reasonText() {
        var b = backend;
        if (!b)
            return "";
        if (b.OtherTypeFitted) {
            if (b.SlotType === Socket.CorvexInputSlot)
                return qsTr("an input card is fitted instead.");
            if (b.SlotType === Socket.CorvexOutputSlot)
                return qsTr("an output card is fitted instead.");
            if (b.SlotType === Socket.CorvexEmptySlot)
                return qsTr("there is no card fitted.");
            return "dunno";
        }
        if (b.IsIOPortSocket && b.SocketOutOfRange)
            return qsTr("the card fitted in the I/O Port does not support this many channels.");
        if (b.IsIOPortSocket)
            return qsTr("there is no card fitted in the I/O Port.");
        if (b.IsMixRackLocalSocket)
            return qsTr("the MixRack does not support this many channels");
        return qsTr("the device is not connected.");
    }

    function warningText() {
        if (!backend)
            return "";
        return qsTr("This ") + (backend.IsInput ? qsTr("input") : qsTr("output"))
                + qsTr(" socket is not available because ") + reasonText();
    }

    // In the content area, 9 below the lowest of the rest of it (the message,
    // the icon, a popup's own controls), so that the popup, which grows to
    // hold its content, holds the warning too: measured from the popup it
    // lay below the popup's bottom edge, over the grid.
    SocketPartLoader {
        id: existenceWarning
        objectName: "ioExistenceWarning"
        active: !!socketPopup.backend && !socketPopup.backend.Exists
        anchors.left: parent.left
        anchors.right: parent.right
        y: {
            var bottom = 0;
            var content = socketPopup.contentItem ? socketPopup.contentItem.children : [];
            for (var i = 0; i < content.length; ++i) {
                var child = content[i];
                if (child !== existenceWarning && child.visible && child.height > 0)
                    bottom = Math.max(bottom, child.y + child.height);
            }
            return bottom + 9;
        }
        sourceComponent: Text {
            objectName: "ioExistenceWarningText"
            text: socketPopup.warningText()
            color: "yellow"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Arial"
            font.pixelSize: Math.max(1, 14 * _fontScalingFactor)
            textFormat: Text.PlainText
        }
    }
}
