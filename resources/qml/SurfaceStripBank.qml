import QtQuick 2.3
import QtQuick.Window 2.0

// One fader bank: its strips with group separators after every fourth, and
// its layer keys. Small, in the row of banks, a tap on a strip selects it and
// asks for the bank to be enlarged, a vertical swipe or the wheel changes the
// layer and a right click toggles the strip's Mix key; large, every key works
// as on the surface.
Item {
    id: bankView
    property var bank: null
    property bool smallView: true
    property bool enableStripSelection: smallView
    // The design sizes of the two views; the user sizes the bank.
    readonly property real baseWidth: smallView ? 884 : 2002
    readonly property real baseHeight: smallView ? 483 : 1343
    implicitWidth: 884
    implicitHeight: 483
    readonly property real wf: width / baseWidth
    readonly property real hf: height / baseHeight
    property real stripWidth: Math.round((smallView ? 68 : 147) * wf)
    property real separatorWidth: Math.round((smallView ? 2 : 3) * wf)
    readonly property int stripCount: bank ? bank.channelStripList.count : 0
    signal bankPressed()

    // Wheel: one layer per event.
    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        enabled: bankView.enableStripSelection
        visible: enabled
        acceptedButtons: Qt.NoButton
        onWheel: {
            wheel.accepted = true;
            if (bankView.bank)
                bankView.bank.changeCurrentLayerToNext(wheel.angleDelta.y > 0);
        }
    }

    Row {
        id: stripRow
        Repeater {
            objectName: "strips"
            model: bankView.bank ? bankView.bank.channelStripList : null
            delegate: Item {
                id: cell
                objectName: "stripCell"
                readonly property var stripBackEnd: qtObject
                width: bankView.stripWidth + bankView.separatorWidth
                height: bankView.height

                SurfaceStrip {
                    id: surfaceStrip
                    objectName: "surfaceStrip"
                    x: bankView.separatorWidth
                    width: bankView.stripWidth
                    height: cell.height
                    smallView: bankView.smallView
                    channel: cell.stripBackEnd
                    keyLabelHost: keyLabelLayer
                    keyLabelOrigin: Qt.point(cell.x + x, cell.y + y)
                }
                Rectangle {
                    objectName: "groupSeparator"
                    x: bankView.stripWidth + bankView.separatorWidth / 2
                    width: 1
                    height: (572 / 665) * cell.height
                    anchors.bottom: parent.bottom
                    color: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
                    visible: (index + 1) % 4 === 0 && index !== bankView.stripCount - 1
                }
                BorderRect {
                    objectName: "selectionFrame"
                    x: surfaceStrip.x - borderWidth
                    y: -borderWidth / 2
                    width: surfaceStrip.width + 2 * borderWidth
                    height: cell.height + borderWidth
                    color: "yellow"
                    borderWidth: Math.round(4 * bankView.stripWidth / (bankView.smallView ? 68 : 147))
                    visible: bankView.enableStripSelection && cell.stripBackEnd !== null
                             && cell.stripBackEnd.selSwitchDriver !== null && cell.stripBackEnd.selSwitchDriver.value
                }
                MouseArea {
                    objectName: "mixClickArea"
                    anchors.fill: stripTouch
                    enabled: bankView.enableStripSelection
                    visible: enabled
                    acceptedButtons: Qt.RightButton
                    onClicked: {
                        var mix = cell.stripBackEnd ? cell.stripBackEnd.mixSwitchDriver : null;
                        if (mix)
                            mix.setValue(!mix.value);
                    }
                }
                MultiPointTouchArea {
                    id: stripTouch
                    objectName: "stripTouchArea"
                    x: surfaceStrip.x
                    width: surfaceStrip.width
                    height: surfaceStrip.faderContainerY
                    enabled: bankView.enableStripSelection
                    visible: enabled
                    mouseEnabled: true
                    maximumTouchPoints: 1
                    property real startY: 0
                    property bool swipeActive: false
                    touchPoints: [ TouchPoint { id: stripPoint } ]
                    onPressed: {
                        if (touchPoints.length === 1)
                            startY = touchPoints[0].y;
                    }
                    onUpdated: {
                        if (touchPoints.length !== 1)
                            return;
                        var millimetres = (startY - touchPoints[0].y) / Screen.pixelDensity;
                        if (Math.abs(millimetres) > 5 && !swipeActive) {
                            swipeActive = true;
                            if (bankView.bank)
                                bankView.bank.changeCurrentLayerToNext(millimetres < 0);
                        }
                    }
                    onReleased: {
                        if (touchPoints.length === 1 && !swipeActive) {
                            var p = touchPoints[0];
                            if (p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height) {
                                var sel = cell.stripBackEnd ? cell.stripBackEnd.selSwitchDriver : null;
                                if (sel)
                                    sel.setValue(!sel.value);
                                bankView.bankPressed();
                            }
                        }
                        swipeActive = false;
                    }
                    onCanceled: swipeActive = false
                }
            }
        }
    }

    // The keys' labels of every strip, above all of their faces (and above
    // the selection frames, which stand clear of the keys).
    Item {
        id: keyLabelLayer
        objectName: "keyLabelLayer"
        x: stripRow.x
        y: stripRow.y
    }

    SurfaceLayerPanel {
        objectName: "layerPanel"
        bank: bankView.bank
        smallView: bankView.smallView
        x: bankView.stripCount * (bankView.stripWidth + bankView.separatorWidth) + (bankView.smallView ? 0 : 10 * bankView.wf)
        width: bankView.stripWidth * ((bankView.smallView ? 50 : 152) / (bankView.smallView ? 68 : 147))
        height: (bankView.smallView ? 166 : 533) * bankView.hf
        y: bankView.height - height - 4 * bankView.hf
    }
}
