import QtQuick 2.3

// A button on `driver.value` painted by the graphics factory: the key names
// the button's style and its on, pressed and disabled state.
Button {
    id: factoryButton
    property string styleText: "BUTTON_RED_RECT_BUTTON"
    scaleWhenPressed: false

    function faceSource() {
        return "image://graphicsfactory/" + styleText + " " + (on ? "*ON*" : "*OFF*")
               + (pressed ? " *DOWN*" : "") + (enabled ? "" : " *DISABLED*");
    }

    style: drawnStyle
    drawnStyle: Image {
        objectName: "factoryButtonFace"
        sourceSize.width: Math.max(1, factoryButton.width)
        sourceSize.height: Math.max(1, factoryButton.height)
        source: factoryButton.faceSource()
    }
    // The same picture, drawn by the key itself while its style is its own
    // (a loader would make an item and a context for it on every key). It
    // lies under the label and the touch area, as the loader's item did.
    Image {
        objectName: "factoryButtonFace"
        z: -1
        anchors.fill: parent
        visible: factoryButton.style === factoryButton.drawnStyle
        sourceSize.width: Math.max(1, factoryButton.width)
        sourceSize.height: Math.max(1, factoryButton.height)
        source: visible ? factoryButton.faceSource() : ""
    }
}
