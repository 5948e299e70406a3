import QtQuick 2.3

// A button painted by the graphics factory that reports clicks; latching
// buttons toggle `on`. Only the first finger counts: up to five are taken so
// that a second hand on the screen does not disturb it. With `hold` it acts
// once the finger has stayed down for `holdTimeOut`.
Image {
    id: factoryButton
    property real scaleFactor: 1.0
    property var popupParent
    property bool havePermission: true
    property string style: "LATCHING_GREY_GREEN"
    property alias text: label.text
    property alias fontSize: label.font.pixelSize
    property alias textColour: label.colourWhenEnabled
    property bool hold: false
    property int holdTimeOut: 1000
    property bool latching: false
    property bool pressed: false
    // A non-latching button shows its on pictures.
    property bool on: !latching
    property alias extendedMargins: touch.anchors
    property alias touchArea: touch
    readonly property string pictureState: !enabled ? "Disabled"
                                           : (on ? "On" : "Off") + "+" + (pressed ? "Down" : "Up")

    signal clicked()

    // Inside the touch area, which `extendedMargins` may make larger than the
    // picture.
    function inside(point) {
        return point.x >= 0 && point.y >= 0 && point.x <= touch.width && point.y <= touch.height;
    }
    function lists(points, point) {
        for (var i = 0; i < points.length; ++i)
            if (points[i] === point)
                return true;
        return false;
    }
    function act() {
        if (latching)
            on = !on;
        clicked();
    }

    width: 55 * scaleFactor
    height: 30 * scaleFactor
    sourceSize.width: Math.max(1, width)
    sourceSize.height: Math.max(1, height)
    source: "image://graphicsfactory/BUTTON_" + style + ({
        "On+Down": "*ON**DOWN*",
        "Off+Down": "*OFF**DOWN*",
        "On+Up": "*ON**UP*",
        "Off+Up": "*OFF**UP*",
        "Disabled": "*DISABLED*"
    })[pictureState]

    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "factoryButtonText"
        anchors.fill: parent
        anchors.topMargin: !factoryButton.latching && factoryButton.pressed ? 1 * factoryButton.scaleFactor : 0
        text: qsTr("Button")
        property color colourWhenEnabled: "white"
        color: factoryButton.enabled ? colourWhenEnabled : Qt.rgba(0.5, 0.5, 0.5, 1.0)
        font.family: "Arial"
        font.pixelSize: 14 * _fontScalingFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Timer {
        id: holdTimer
        objectName: "holdTimer"
        interval: factoryButton.holdTimeOut
        repeat: false
        onTriggered: factoryButton.act()
    }

    MultiPointTouchArea {
        id: touch
        objectName: "factoryButtonTouchArea"
        anchors.fill: parent
        maximumTouchPoints: 5
        mouseEnabled: true
        touchPoints: [ TouchPoint { id: tracked } ]
        property int pointsDown: 0

        onPressed: {
            pointsDown += touchPoints.length;
            if (!factoryButton.lists(touchPoints, tracked))
                return;
            if (factoryButton.hold)
                holdTimer.restart();
            factoryButton.pressed = true;
        }
        onUpdated: {
            if (pointsDown !== 1 || !tracked.pressed)
                return;
            if (!factoryButton.inside(tracked)) {
                holdTimer.stop();
                factoryButton.pressed = false;
            } else {
                if (factoryButton.hold && !holdTimer.running)
                    holdTimer.start();
                factoryButton.pressed = true;
            }
        }
        onReleased: {
            var alone = pointsDown === 1;
            pointsDown = Math.max(0, pointsDown - touchPoints.length);
            if (!factoryButton.lists(touchPoints, tracked))
                return;
            factoryButton.pressed = false;
            if (factoryButton.hold) {
                holdTimer.stop();
                return;
            }
            if (alone && factoryButton.inside(tracked))
                factoryButton.act();
        }
        onCanceled: {
            pointsDown = 0;
            // A cancelled touch must not fire later from the hold timer.
            holdTimer.stop();
            factoryButton.pressed = false;
        }
    }

    PermissionBlocker {
        id: blocker
        anchors.fill: touch
        enabled: !factoryButton.havePermission
        visible: enabled
        popupParent: factoryButton.popupParent
    }
    onHavePermissionChanged: if (havePermission) blocker.hidePopup()
}
