import QtQuick 2.3
import "controls"

// The shared message popup: a title, a message (text, or a function giving
// it), an icon and up to two answers. Its creator sets the parent the popup
// covers; showMessage fills and shows it, hideMessage puts it away and
// restores the defaults.
Popup {
    id: popupMessage
    z: 2

    property string message: ""
    property string okText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    property string icon: "WARNING"
    property bool showCloseButton: false
    property var positiveResponse: function() {}
    property var negativeResponse: function() {}

    function showMessage(title, message, icon, blocking, positiveCallback, negativeCallback,
                         positiveText, negativeText, showCloseButton) {
        popupMessage.title = title;
        popupMessage.message = Qt.binding(function() {
            return (typeof message === "function") ? message() : message;
        });
        popupMessage.icon = icon;
        popupMessage.blocking = blocking;
        popupMessage.positiveResponse = positiveCallback || function() {};
        popupMessage.negativeResponse = negativeCallback || function() {};
        popupMessage.okText = positiveText === undefined ? qsTr("OK") : positiveText;
        popupMessage.cancelText = negativeText === undefined ? qsTr("Cancel") : negativeText;
        popupMessage.showCloseButton = !!showCloseButton;
        popupMessage.show();
    }

    function hideMessage() {
        popupMessage.hide();
        popupMessage.message = "";
        popupMessage.icon = "WARNING";
        popupMessage.blocking = true;
        popupMessage.okText = qsTr("OK");
        popupMessage.cancelText = qsTr("Cancel");
        popupMessage.positiveResponse = function() {};
        popupMessage.negativeResponse = function() {};
    }

    Image {
        id: iconImage
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 20 * _screenScalingFactor
        width: 50 * _screenScalingFactor
        height: 50 * _screenScalingFactor
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/ICON_" + popupMessage.icon
    }

    Flickable {
        id: messageArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: iconImage.left
        height: Math.min(messageText.height, 400)
        contentWidth: width
        contentHeight: messageText.height
        interactive: messageText.height > height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Text {
            id: messageText
            objectName: "popupMessage"
            width: messageArea.width
            text: popupMessage.message
            font.family: "Arial"
            font.pixelSize: 14 * _fontScalingFactor
            color: "#e1e1e1"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    Row {
        id: buttonRow
        anchors.top: messageArea.bottom
        anchors.topMargin: 9
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 9 * _screenScalingFactor

        PopupMessageButton {
            objectName: "popupOkButton"
            visible: popupMessage.okText !== ""
            buttonName: popupMessage.okText
            styleText: "MOMENTARY_BORDER_GREEN_OVERLAY_PILL"
            onActivated: {
                popupMessage.positiveResponse();
                popupMessage.hide();
            }
        }
        PopupMessageButton {
            objectName: "popupCancelButton"
            visible: popupMessage.cancelText !== ""
            buttonName: popupMessage.cancelText
            styleText: "MOMENTARY_BORDER_RED_OVERLAY_PILL"
            onActivated: {
                popupMessage.negativeResponse();
                popupMessage.hide();
            }
        }
    }

    PopupMessageButton {
        objectName: "popupCloseButton"
        property bool noReparent: true
        visible: popupMessage.showCloseButton
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 55 * _screenScalingFactor
        buttonName: "Close"
        styleText: "MOMENTARY_BORDER_RED_OVERLAY_PILL"
        onActivated: popupMessage.hide()
    }
}
