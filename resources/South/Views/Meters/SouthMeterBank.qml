import QtQuick 2.15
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
    readonly property bool shown: owner !== null && owner.quickWidgetVisible
    // A strip at x (a row position plus the left scale) is in sight while
    // x lies between these two.
    readonly property real sightFrom: flick.contentX - stripRow.x - stripWidth
    readonly property real sightTo: flick.contentX + 1024 * s - stripRow.x

    // The scales' numbers, drawn in a point-sized font, outgrow the 16 pixels
    // between the column's margins on a screen denser than 72 dots per inch:
    // the picture then widens about its middle, evenly so the middle keeps its
    // pixel, to the widest number, never past its column.
    readonly property real scaleTextWidth: owner ? owner.scaleTextWidth : 0
    readonly property int scalePlaceWidth: scaleWidth - 4 * s
    readonly property int scalePictureWidth: Math.min(scaleWidth, scalePlaceWidth
                                                      + 2 * Math.ceil(Math.max(0, scaleTextWidth - scalePlaceWidth) / 2))
    width: 1024 * s
    height: 166 * s
    clip: true

    Image {
        // The bottom of the 1024 x 768 screen background, all the page can
        // show. Only that band is kept, small enough for the picture cache to
        // hold it between views, so a new view seldom decodes it again; when
        // it does, off the interface thread.
        asynchronous: true
        source: "qrc:/Backgrounds/Background01.png"
        sourceClipRect: Qt.rect(0, 768 - 166, 1024, 166)
        width: 1024 * root.s
        height: 166 * root.s
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Rectangle {
        id: leftScale
        width: root.scaleWidth
        height: root.height
        anchors.left: parent.left
        color: "#A0000000"
        MeterScalePicture {
            objectName: "leftMeterScale"
            side: "LEFT"
        }
    }
    Rectangle {
        id: rightScale
        width: root.scaleWidth
        height: root.height
        anchors.right: parent.right
        color: "#A0000000"
        MeterScalePicture {
            objectName: "rightMeterScale"
            side: "RIGHT"
        }
    }

    // A scale from -30 dB to +18 dB beside the strips' level meters: their
    // -48 dB to 0 dB read against 18 dB of headroom.
    component MeterScalePicture: Image {
        property string side
        x: (root.scaleWidth - width) / 2
        y: 7 * root.s
        width: root.scalePictureWidth
        height: Math.max(1, root.height - 69 * root.s)
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/METER_SCALE " + side + " Min:**" + (-30 * 256) + "** Max:**" + (18 * 256) + "**_ACTIVE"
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
                // Every row's strip is made: at once while it is in sight
                // and the view is shown, in the background otherwise, so a
                // strip flicked into sight is already there.
                delegate: IncubatingLoader {
                    id: loader
                    readonly property var strip: model.qtObject
                    readonly property var unwrapped: strip ? strip.unwrap : null
                    x: index * root.stripWidth
                    visible: root.shown && x + root.scaleWidth >= root.sightFrom
                             && x + root.scaleWidth <= root.sightTo
                    asynchronous: !visible
                    sourceComponent: (unwrapped && unwrapped.IsValid) ? stripComponent : gapComponent
                }
            }
        }
    }

    // The loader is the parent of what it makes.
    Component {
        id: stripComponent
        SouthChannelStrip {
            channel: parent ? parent.unwrapped : null
            // A strip out of sight follows no meters: readings of a long
            // bank cost nothing where nobody sees them.
            drivers: parent && parent.visible ? parent.strip : null
            width: root.stripWidth
            height: root.height
            s: root.s
        }
    }
    Component {
        id: gapComponent
        Item {
            width: root.stripWidth * (parent && parent.unwrapped ? parent.unwrapped.Width : 1)
            height: root.height
        }
    }
}
