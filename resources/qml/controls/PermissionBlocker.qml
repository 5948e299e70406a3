import QtQuick 2.3

// Laid over a control's touch area while the user may not change it: a touch
// explains why, on the shared popup under `popupParent`.
MouseArea {
    id: blocker
    property var popupParent
    property var popup: null
    anchors.fill: parent
    z: 100
    // Every button: a rotary takes the right one too, and a right-button
    // drag through the blocker turned it without the right.
    acceptedButtons: Qt.AllButtons

    function hidePopup() {
        if (popup)
            popup.hideMessage();
    }

    onClicked: {
        if (popupParent === undefined || popupParent === null) {
            console.error("popupParent is undefined!");
            return;
        }
        if (!popup) {
            var component = Qt.createComponent("qrc:/qml/PopupMessage.qml");
            popup = component.createObject(popupParent);
        }
        popup.showMessage("User Permissions", "Current user does not have permission to modify these settings",
                          "WARNING", true, function() {}, function() {}, "OK", "", false);
    }
}
