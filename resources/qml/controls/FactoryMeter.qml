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
    function setBindings() {
        if (!driver || !visible) {
            peakMask.height = 0;
            valueMask.y = 0;
            valueMask.height = 0;
            return;
        }
        if (inverted) {
            peakMask.y = Qt.binding(function() { return meter.height - peakMask.height; });
            peakMask.height = Qt.binding(function() { return meter.height * meter.driver.peak; });
            valueMask.y = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak ? meter.height * (1 - meter.driver.value) : 0; });
            valueMask.height = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak
                       ? Math.max(0, meter.height * (meter.driver.value - meter.driver.peak) - meter.peakThickness) : 0; });
        } else {
            peakMask.y = 0;
            peakMask.height = Qt.binding(function() { return meter.height * (1 - meter.driver.peak); });
            valueMask.y = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak
                       ? meter.height * (1 - meter.driver.peak) + meter.peakThickness : 0; });
            valueMask.height = Qt.binding(function() {
                return meter.driver.value !== meter.driver.peak
                       ? Math.max(0, meter.height * (meter.driver.peak - meter.driver.value) - meter.peakThickness) : 0; });
        }
    }

    Component.onCompleted: setBindings()
    onDriverChanged: setBindings()
    onInvertedChanged: setBindings()
    onVisibleChanged: setBindings()

    Image {
        id: picture
        objectName: "meterPicture"
        anchors.fill: parent
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/" + meter.style + " Min:**" + (meter.min + 4608) + "** Max:**"
                + (meter.max + 4608) + "**_ACTIVE"
    }
    Rectangle {
        id: peakMask
        objectName: "peakMask"
        width: parent.width
        height: 0
        color: Qt.rgba(0, 0.1, 0, 1)
    }
    Rectangle {
        id: valueMask
        objectName: "valueMask"
        width: parent.width
        height: 0
        color: Qt.rgba(0, 0.1, 0, 1)
    }
}
