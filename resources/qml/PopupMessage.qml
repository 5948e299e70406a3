import QtQuick 2.3

// The shared popup: a title, a message (text or a function giving it) and up
// to two answers over a dimmed backdrop when blocking. Its creator sets
// `parent` to the item the popup covers.
Item {
    id: popup
    anchors.fill: parent
    visible: false
    z: 1000

    property bool blocking: false
    property var positiveCallback: null
    property var negativeCallback: null
    property alias title: titleText.text
    property alias message: messageText.text
    property string icon: ""
    property string positiveText: ""
    property string negativeText: ""
    property bool showCloseButton: false

    function showMessage(title, message, icon, blocking, positiveCallback, negativeCallback,
                         positiveText, negativeText, showCloseButton) {
        popup.title = title || "";
        popup.message = (typeof message === "function") ? message() : (message || "");
        popup.icon = icon || "";
        popup.blocking = !!blocking;
        popup.positiveCallback = positiveCallback || null;
        popup.negativeCallback = negativeCallback || null;
        popup.positiveText = positiveText || (positiveCallback ? "OK" : "");
        popup.negativeText = negativeText || (negativeCallback ? "Cancel" : "");
        popup.showCloseButton = !!showCloseButton;
        popup.visible = true;
    }

    function hideMessage() {
        popup.visible = false;
    }

    function answer(callback) {
        hideMessage();
        if (callback)
            callback();
    }

    Rectangle {
        anchors.fill: parent
        visible: popup.blocking
        color: _blockingLayerColour
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: 360 * _screenScalingFactor
        height: column.height + 24 * _screenScalingFactor
        radius: 6 * _screenScalingFactor
        color: "#52575C"
        border.color: "#A7A9AC"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 24 * _screenScalingFactor
            spacing: 10 * _screenScalingFactor

            Text {
                id: titleText
                objectName: "popupTitle"
                width: parent.width
                color: "white"
                font.bold: true
                font.pointSize: 12 * _fontScalingFactor
                wrapMode: Text.Wrap
            }
            Text {
                id: messageText
                objectName: "popupMessage"
                width: parent.width
                color: "white"
                font.pointSize: 10 * _fontScalingFactor
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8 * _screenScalingFactor
                Repeater {
                    model: [
                        { text: popup.negativeText, callback: popup.negativeCallback },
                        { text: popup.positiveText, callback: popup.positiveCallback },
                        { text: popup.showCloseButton ? "Close" : "", callback: null }
                    ]
                    delegate: Rectangle {
                        visible: modelData.text !== ""
                        width: 90 * _screenScalingFactor
                        height: 32 * _screenScalingFactor
                        radius: 4 * _screenScalingFactor
                        color: "#231F20"
                        Text {
                            anchors.centerIn: parent
                            text: modelData.text
                            color: "white"
                            font.pointSize: 10 * _fontScalingFactor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: popup.answer(modelData.callback)
                        }
                    }
                }
            }
        }
    }
}
