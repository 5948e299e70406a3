import QtQuick 2.5
import "qrc:/qml/controls"

// A send's pre/post button (only when the send has one) above its on button.
Column {
    id: switches

    property QtObject sendData: null
    property var popupParent
    property bool havePermission: false
    readonly property real s: _screenScalingFactor

    FactoryButton {
        objectName: "prePostButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: switches.sendData ? switches.sendData.hasPrePost : false
        scaleFactor: switches.s
        style: "LATCHING_PRE_POST"
        on: switches.sendData ? switches.sendData.prePost : false
        text: on ? qsTr("Pre") : qsTr("Post")
        havePermission: switches.havePermission
        popupParent: switches.popupParent
        onClicked: if (switches.sendData) switches.sendData.setPrePost(!on)
    }
    FactoryButton {
        objectName: "sendOnButton"
        anchors.horizontalCenter: parent.horizontalCenter
        scaleFactor: switches.s
        style: "LATCHING_GREY_GREEN"
        on: switches.sendData ? switches.sendData.sendOn : false
        text: on ? qsTr("On") : qsTr("Off")
        havePermission: switches.havePermission
        popupParent: switches.popupParent
        onClicked: if (switches.sendData) switches.sendData.setSendOn(!on)
    }
}
