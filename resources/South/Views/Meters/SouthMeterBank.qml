import QtQuick 2.3
import "qrc:/qml/controls"

// The strips of a south meter bank between two meter scales, flicked
// sideways when they do not fit. Strips outside the window, or all of them
// while the view is hidden, load asynchronously and stay hidden.
Item {
    id: root
    property real s: (typeof _screenScalingFactor !== "undefined") ? _screenScalingFactor : 1.0
    property int stripWidth: 32 * s
    property int scaleWidth: 20 * s
    // The view that loads the page, absent when the page is loaded alone.
    property var owner: typeof _parent !== "undefined" ? _parent : null
    property var channels: owner ? owner.Channels : null
    width: 1024 * s
    height: 166 * s
    clip: true

    Image {
        // Decoded off the interface thread: a new view never waits for the
        // screen-sized picture.
        asynchronous: true
        source: "qrc:/Backgrounds/Background01.png"
        width: 1024 * root.s
        height: 768 * root.s
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: leftScale
        width: root.scaleWidth
        height: root.height
        anchors.left: parent.left
        color: "#A0000000"
        Image {
            x: 2 * root.s
            y: 7 * root.s
            width: parent.width - 4 * root.s
            height: Math.max(1, root.height - 69 * root.s)
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
            source: "image://graphicsfactory/METER_SCALE LEFT Min:**" + (-7680 + 4608) + "** Max:**" + (4608 + 4608) + "**_ACTIVE"
        }
    }
    Rectangle {
        id: rightScale
        width: root.scaleWidth
        height: root.height
        anchors.right: parent.right
        color: "#A0000000"
        Image {
            x: 2 * root.s
            y: 7 * root.s
            width: parent.width - 4 * root.s
            height: Math.max(1, root.height - 69 * root.s)
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
            source: "image://graphicsfactory/METER_SCALE RIGHT Min:**" + (-7680 + 4608) + "** Max:**" + (4608 + 4608) + "**_ACTIVE"
        }
    }

    Flickable {
        id: flick
        objectName: "southMeterFlickable"
        anchors.left: leftScale.right
        anchors.right: rightScale.left
        height: root.height
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(stripRow.width, root.width - 2 * root.scaleWidth)
        contentHeight: height
        clip: true

        Item {
            id: stripRow
            objectName: "southMeterRow"
            width: (root.channels ? root.channels.count : 0) * root.stripWidth
            height: root.height
            x: Math.max(0, (flick.contentWidth - width) / 2)

            Repeater {
                model: root.channels
                delegate: Loader {
                    id: loader
                    property var strip: model.qtObject
                    property var unwrapped: strip ? strip.unwrap : null
                    property real stripX: index * root.stripWidth + root.scaleWidth
                    property bool inView: stripX + root.stripWidth >= flick.contentX - stripRow.x
                                          && stripX <= flick.contentX + 1024 * root.s - stripRow.x
                    x: index * root.stripWidth
                    visible: root.owner !== null && root.owner.quickWidgetVisible && inView
                    asynchronous: !visible
                    sourceComponent: (unwrapped && unwrapped.IsValid) ? stripComponent : gapComponent
                    Component {
                        id: stripComponent
                        SouthChannelStrip {
                            channel: loader.unwrapped
                            // A strip out of sight follows no meters: readings
                            // of a long bank cost nothing where nobody sees them.
                            drivers: loader.visible ? loader.strip : null
                            width: root.stripWidth
                            height: root.height
                            s: root.s
                        }
                    }
                    Component {
                        id: gapComponent
                        Item {
                            width: root.stripWidth * (loader.unwrapped ? loader.unwrapped.Width : 1)
                            height: root.height
                        }
                    }
                }
            }
        }
    }
}
