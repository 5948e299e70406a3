import QtQuick 2.3
import "qrc:/Gains.js" as Gains

// A meter painted by the graphics factory for its range; two opaque masks
// hide it above the reading, leaving a line at the peak. Opaque masks rather
// than transparency keep the drawing cheap.
Rectangle {
    id: meter
    property alias backgroundColour: peakMask.color
    property alias backgroundPeakColour: valueMask.color
    property int peakThickness: 1
    property bool inverted: false
    property string style: "METER_STYLE_DEFAULT"
    property var driver: null
    property int min: driver ? driver.bottomOfMeter : Gains.MINUS_INFINITY
    property int max: driver ? driver.topOfMeter : Gains.PLUS_10_DB

    width: 8
    height: 100
    color: "transparent"

    // Both masks follow the driver only while there is one and the meter shows.
    // A mask keeps the meter's full height and is scaled to the part it
    // covers: a rectangle of no height has no scene node, and a node that
    // goes and comes back makes the scene graph rebuild every batch of the
    // window in that frame (a gain-reduction meter at rest sits at zero).
    function setBindings() {
        if (!complete)
            return;
        if (!driver || !visible) {
            peakScale.yScale = 0;
            valueMask.y = 0;
            valueScale.yScale = 0;
            return;
        }
        if (inverted) {
            peakMask.y = Qt.binding(function() { return meter.height - meter.height * peakScale.yScale; });
            peakScale.yScale = Qt.binding(function() { return meter.driver.peak; });
            valueMask.y = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak ? meter.height * (1 - meter.driver.value) : 0; });
            valueScale.yScale = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak && meter.height > 0
                       ? Math.max(0, meter.height * (meter.driver.value - meter.driver.peak) - meter.peakThickness)
                         / meter.height : 0; });
        } else {
            peakMask.y = 0;
            peakScale.yScale = Qt.binding(function() { return 1 - meter.driver.peak; });
            valueMask.y = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak
                       ? meter.height * (1 - meter.driver.peak) + meter.peakThickness : 0; });
            valueScale.yScale = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak && meter.height > 0
                       ? Math.max(0, meter.height * (meter.driver.peak - meter.driver.value) - meter.peakThickness)
                         / meter.height : 0; });
        }
    }

    // The masks' bindings are first built once the meter is complete: a
    // meter given its driver, direction and place as it is made would
    // otherwise build them for each of those (three or four times a meter),
    // and completion builds them again from the final values anyway.
    property bool complete: false
    Component.onCompleted: {
        complete = true;
        setBindings();
    }
    // Through the meter's id: a meter being taken down hears its visibility
    // change once its own scope has gone, and the id then reads null.
    onDriverChanged: if (meter) meter.setBindings()
    onInvertedChanged: if (meter) meter.setBindings()
    onVisibleChanged: if (meter) meter.setBindings()

    Image {
        id: picture
        objectName: "meterPicture"
        anchors.fill: parent
        // The meter's size, which the picture fills. The picture's own size
        // is only set as it completes, and each size it passed through on
        // the way started a load of its own (two more per meter).
        sourceSize.width: Math.max(1, meter.width)
        sourceSize.height: Math.max(1, meter.height)
        source: "image://graphicsfactory/" + meter.style + " Min:**" + (meter.min + 4608) + "** Max:**"
                + (meter.max + 4608) + "**_ACTIVE"
    }
    Rectangle {
        id: peakMask
        objectName: "peakMask"
        width: parent.width
        height: meter.height
        transform: Scale { id: peakScale; yScale: 0 }
        color: Qt.rgba(0, 0.1, 0, 1)
    }
    Rectangle {
        id: valueMask
        objectName: "valueMask"
        width: parent.width
        height: meter.height
        transform: Scale { id: valueScale; yScale: 0 }
        color: Qt.rgba(0, 0.1, 0, 1)
    }
}
