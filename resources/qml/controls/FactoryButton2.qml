import QtQuick 2.3

// A button on `driver.value` painted by the graphics factory: the key names
// the button's style and its on, pressed and disabled state.
Button {
    id: factoryButton
    property string styleText: "BUTTON_RED_RECT_BUTTON"
    scaleWhenPressed: false
    style: Image {
        objectName: "factoryButtonFace"
        sourceSize.width: Math.max(1, factoryButton.width)
        sourceSize.height: Math.max(1, factoryButton.height)
        source: "image://graphicsfactory/" + factoryButton.styleText + " " + (factoryButton.on ? "*ON*" : "*OFF*")
                + (factoryButton.pressed ? " *DOWN*" : "") + (factoryButton.enabled ? "" : " *DISABLED*")
    }
}
