import QtQuick 2.3

// One text of a list box, on a picture that shows whether it is touched or
// the list's current item.
Item {
    id: listItem
    property alias itemDescription: label.text
    property var listView: null
    property alias minimumWidth: label.implicitWidth
    property real scaleFactor: 1.0
    // The item's place in its list, which the list sets.
    property int itemIndex: -1

    width: listView ? listView.width : label.implicitWidth
    height: background.height + 4 * scaleFactor

    states: [ State { name: "Loading" }, State { name: "Touched" }, State { name: "Selected" }, State { name: "Normal" } ]
    state: background.width <= 0 ? "Loading"
           : touch.pressed ? "Touched"
           : listView && listView.currentIndex === itemIndex ? "Selected" : "Normal"

    Image {
        id: background
        objectName: "listItemBackground"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2 * listItem.scaleFactor
        height: label.fontInfo.pixelSize + 20 * listItem.scaleFactor
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: ({
            "Loading": "",
            "Touched": "image://graphicsfactory/LIST_ITEM_TOUCHED",
            "Selected": "image://graphicsfactory/LIST_ITEM_SELECTED",
            "Normal": "image://graphicsfactory/LIST_ITEM"
        })[listItem.state]
    }
    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "listItemText"
        anchors.centerIn: background
        font.family: "Arial"
        font.pixelSize: 12 * _fontScalingFactor
        color: listItem.state === "Touched" || listItem.state === "Selected" ? "#1d1d1d" : "#d1d3d4"
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: {
            console.log(label.text + " selected");
            if (listItem.listView)
                listItem.listView.selected(listItem.itemIndex);
        }
    }
}
