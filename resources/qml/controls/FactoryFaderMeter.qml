import QtQuick 2.3

// A fader painted by the graphics factory with a meter down its track; the
// knob slides over the meter.
Fader {
    id: faderMeter
    property string style: "FADER_STYLE_DEFAULT"
    property alias meter: trackMeter

    faderBackground.source: "image://graphicsfactory/" + style + " BACKGROUND"
    // The fader's size, which the background fills (see FactoryMeter).
    faderBackground.sourceSize.width: Math.max(1, faderMeter.width)
    faderBackground.sourceSize.height: Math.max(1, faderMeter.height)
    faderKnob.source: "image://graphicsfactory/" + style + " KNOB"
    faderKnob.width: faderBackground.width / 2
    faderKnob.height: faderBackground.height / 10
    faderKnob.sourceSize.width: Math.max(1, faderKnob.width)
    faderKnob.sourceSize.height: Math.max(1, faderKnob.height)
    faderKnob.z: 2

    FactoryMeter {
        id: trackMeter
        objectName: "faderMeter"
        z: 1
        anchors.centerIn: parent
        width: 0.2 * faderMeter.width
        height: faderMeter.height
    }
}
