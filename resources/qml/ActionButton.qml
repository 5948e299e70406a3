import QtQuick 2.5
import "qrc:/qml/controls"

// A painted editor button that acts once, on a release inside it: the
// buttons of the system pages and their questions.
FactoryButton2 {
    id: actionButton
    signal clicked()
    styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
    latching: false
    nonLatchingActivateOnRelease: true
    textComponent.font.family: "Arial"
    driver: QtObject {
        property bool value: false
        function setValue(v) {
            value = v;
            if (v)
                actionButton.clicked();
        }
    }
}
