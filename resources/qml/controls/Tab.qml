import QtQuick 2.3

// One tab painted by the graphics factory; acts on a release of its one
// touch point inside it.
Image {
    id: tab
    property real scaleFactor: 1.0
    property bool active: false
    property alias tabName: nameText.text
    property alias subtitle: subtitleText.text
    property int tabId: 0
    property bool resizeToFit: false
    property string style: ""
    property alias textObject: nameText
    property real margin: 13 * scaleFactor

    signal clicked(int tabId)

    width: resizeToFit ? nameText.implicitWidth + 2 * margin : 70 * scaleFactor
    height: 41 * scaleFactor
    sourceSize.width: Math.max(1, width)
    sourceSize.height: Math.max(1, height)
    source: "image://graphicsfactory/" + (active ? "TAB_ACTIVE_" : "TAB_INACTIVE_") + style

    Column {
        anchors.centerIn: parent
        Text {
            id: nameText
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#d1d3d4"
            font.pixelSize: 12 * _fontScalingFactor
        }
        Text {
            id: subtitleText
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            color: "#d1d3d4"
            font.pixelSize: 8 * _fontScalingFactor
        }
    }

    MultiPointTouchArea {
        anchors.fill: parent
        maximumTouchPoints: 1
        mouseEnabled: true
        onReleased: {
            if (touchPoints.length !== 1)
                return;
            var point = touchPoints[0];
            if (point.x >= 0 && point.y >= 0 && point.x <= tab.width && point.y <= tab.height)
                tab.clicked(tab.tabId);
        }
    }
}
