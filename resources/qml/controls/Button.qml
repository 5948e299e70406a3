import QtQuick 2.3

// A plain button on `driver.value`: latching toggles on a release inside it,
// otherwise it is on while pressed (or acts on release when asked to).
Item {
    id: button
    // A key given no driver gets its own at its completion (see below); made
    // here, it would be made for every key, and nearly every key replaces it.
    property var driver
    property bool latching: true
    // A latching key that a press only ever switches on, as the console's
    // layer keys: a press on the lit key leaves it lit.
    property bool keepsOn: false
    property bool nonLatchingActivateOnRelease: false
    property alias buttonName: label.text
    property bool on: driver ? driver.value : false
    property color buttonColor: "#0ec800"
    property alias textComponent: label
    property alias touchArea: touch
    property alias enabled: touch.enabled
    property bool pressed: point.pressed && inside(point.x, point.y)
    property bool scaleWhenPressed: true
    property Component style: Rectangle {
        radius: 0.1 * Math.min(button.width, button.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: button.on ? Qt.lighter(button.buttonColor, 2.0) : "lightgrey" }
            GradientStop { position: 1.0; color: button.on ? button.buttonColor : "grey" }
        }
    }
    property bool pressRemembered: false

    function setValue(value) { if (driver) driver.setValue(value); }
    function inside(x, y) { return x >= 0 && y >= 0 && x <= width && y <= height; }

    scale: pressed && scaleWhenPressed ? 0.95 : 1.0

    // Where the label is drawn: null draws it on the face, as a child of the
    // button. A row of keys passes one item above all of its faces, so that
    // the scene graph can draw the faces in one batch and the labels in
    // another instead of alternating face, label, face, label.
    property Item labelLayer: null

    // A derived key may draw its default face itself (`drawnStyle`): while
    // that is the style, no loader is made, nor a loaded item with its own
    // context. Any other style is loaded by a loader filling the button
    // under its label and touch area, made once the button is complete, when
    // such a style is first wanted: nearly every key draws its own face, and
    // the empty loader each of them had (an item, its anchors and two
    // bindings, completed with the key) was about a thirtieth of the key's
    // making. Few buttons take another style, so its text is compiled where
    // it is made.
    property Component drawnStyle: null
    property Loader styleLoader: null
    function loadStyle() {
        var wanted = style !== drawnStyle ? style : null;
        if (!styleLoader && wanted)
            styleLoader = Qt.createQmlObject("import QtQuick 2.3\nLoader { z: -1; anchors.fill: parent }",
                                             button, "styleLoader");
        if (styleLoader)
            styleLoader.sourceComponent = wanted;
    }
    onStyleChanged: if (complete) loadStyle()
    onDrawnStyleChanged: if (complete) loadStyle()
    Text {
        id: label
        textFormat: Text.PlainText
        parent: button.labelLayer ? button.labelLayer : button
        anchors.centerIn: button.labelLayer ? undefined : parent
        visible: button.visible
        opacity: button.labelLayer ? button.opacity : 1
        font.pixelSize: 12
        scale: 1 / button.scale
    }
    // In a layer, the label stands where the anchors would centre it on the
    // face (they round an odd width's centre up, as `centre` does); the
    // positions named make the binding follow the key wherever it moves
    // within the layer's item, and the layer wherever it is put. Only a key
    // in a layer binds them (two Binding objects on every key cost about a
    // third of what its label costs to make); on the face the label is
    // anchored. Leaving a layer, the label keeps its place until the anchors
    // centre it on the face again.
    // A key given its layer as it is made is placed once it is complete: its
    // size and place, and its label's size, are only final then, and each
    // of them would run both bindings again on the way.
    function centre(size) { return Math.trunc(size) % 2 ? (size + 1) / 2 : size / 2; }
    function labelPlace() {
        return button.labelLayer.mapFromItem(button, centre(button.width) - centre(label.width),
                                             centre(button.height) - centre(label.height));
    }
    function placeLabel() {
        if (labelLayer) {
            label.x = Qt.binding(function() {
                return button.labelLayer && button.x + button.parent.x + button.labelLayer.x >= -1e9
                       ? labelPlace().x : 0; });
            label.y = Qt.binding(function() {
                return button.labelLayer && button.y + button.parent.y + button.labelLayer.y >= -1e9
                       ? labelPlace().y : 0; });
        } else {
            label.x = label.x;
            label.y = label.y;
        }
    }
    property bool complete: false
    onLabelLayerChanged: if (complete) placeLabel()

    // The driver of a key left without one: a local value that setValue
    // stores. It is made once the key is complete, since a key's own driver
    // is set by then; a key whose driver is null keeps none, as before. Few
    // keys are left without one, so its text is compiled where it is made.
    Component.onCompleted: {
        complete = true;
        loadStyle();
        if (labelLayer)
            placeLabel();
        if (driver === undefined)
            driver = Qt.createQmlObject("import QtQml 2.2\nQtObject { property bool value: false; function setValue(v) { value = v; } }",
                                        button, "localDriver");
    }

    MultiPointTouchArea {
        id: touch
        anchors.fill: parent
        maximumTouchPoints: 1
        mouseEnabled: true
        touchPoints: [ TouchPoint { id: point } ]
        onPressed: {
            if (button.nonLatchingActivateOnRelease)
                button.pressRemembered = true;
            else if (!button.latching)
                button.setValue(true);
        }
        onCanceled: button.pressRemembered = false
        onReleased: {
            if (touchPoints.length !== 1)
                return;
            var isInside = button.inside(touchPoints[0].x, touchPoints[0].y);
            if (button.nonLatchingActivateOnRelease && button.pressRemembered && isInside) {
                button.setValue(true);
                button.pressRemembered = false;
            }
            if (!button.latching)
                button.setValue(false);
            else if (isInside && button.driver)
                button.setValue(button.keepsOn || !button.driver.value);
        }
    }
}
