import QtQuick 2.3
import "controls"

// A momentary answer button of the popups: the shared Button painted with the
// graphics factory's pictures of `styleText`, reporting a release inside it.
Button {
    id: popupButton
    signal activated()
    property string styleText: "MOMENTARY_DEFAULT"

    width: 100 * _screenScalingFactor
    height: 30 * _screenScalingFactor
    latching: false
    nonLatchingActivateOnRelease: true
    scaleWhenPressed: false
    driver: QtObject {
        property bool value: false
        function setValue(v) {
            value = v;
            if (v)
                popupButton.activated();
        }
    }
    style: Image {
        sourceSize.width: Math.max(1, popupButton.width)
        sourceSize.height: Math.max(1, popupButton.height)
        source: "image://graphicsfactory/BUTTON_" + popupButton.styleText
                + (popupButton.pressed ? "*ON**DOWN*" : "*ON**UP*")
    }
    textComponent.font.family: "Arial"
    // The shared Button sizes its label in pixels: 14 points at 96 dpi.
    textComponent.font.pixelSize: Math.round(14 * 96 / 72 * _fontScalingFactor)
    textComponent.color: "white"
    textComponent.textFormat: Text.PlainText
}
