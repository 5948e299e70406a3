import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Layouts 1.1
import SouthConfig 1.0
import "qrc:/qml/controls"

// The south area setup page: the kinds of view that can be added beside the
// views chosen for the south area, and under them the settings of the chosen
// view selected. The page edits only the chosen-view model and the views'
// records; applying or discarding is the popup's business.
Item {
    id: root
    objectName: "southSetupPage"
    property real s: _screenScalingFactor
    // The setup form, absent when the page is loaded alone.
    property var owner: typeof _parent !== "undefined" ? _parent : null
    // Pictures are drawn once the setup has been shown, never while the form
    // takes itself away; loaded alone, at once.
    readonly property bool drawn: typeof _parent === "undefined" ? true : (owner ? owner.shown : false)
    readonly property var chosenEntry: chosenList.currentItem
    readonly property int selectedRow: chosenEntry ? chosenEntry.draggingIndex : -1

    width: 800 * s
    height: 600 * s
    clip: true

    // The popup frame's picture, its title bar above the page, so that the
    // page continues the frame the popup draws around it.
    Image {
        id: background
        objectName: "pageBackground"
        x: -4 * root.s
        y: -40 * root.s
        width: root.width + 8 * root.s
        height: root.height + 44 * root.s
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: root.drawn ? "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER" : ""
    }

    RowLayout {
        anchors.top: background.top
        anchors.bottom: settings.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 40 * root.s
        anchors.leftMargin: 10 * root.s
        anchors.rightMargin: 10 * root.s
        anchors.bottomMargin: 10 * root.s
        spacing: 4 * root.s

        DropList {
            id: availableList
            objectName: "availableList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            titleText: qsTr("Available Views")
            model: root.owner ? root.owner.availableViewModes : null
            copyOnDrag: true
            drawn: root.drawn
            otherListView: chosenList
        }
        DropList {
            id: chosenList
            objectName: "chosenList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            titleText: qsTr("Chosen Views")
            model: root.owner ? root.owner.viewModes : null
            selectable: true
            drawn: root.drawn
            otherListView: availableList
        }
    }

    Panel {
        id: settings
        objectName: "settingsPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * root.s
        height: 180 * root.s
        style: "COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        source: root.drawn ? "image://graphicsfactory/PANEL_" + style : ""
        title: root.chosenEntry
               ? qsTr("Configure Selected View") + " - " + root.chosenEntry.titleText + " (" + qsTr("View") + " "
                 + (root.selectedRow + 1) + ")"
               : qsTr("Configure Selected View")

        Item {
            id: content
            anchors.fill: parent
            anchors.topMargin: 32 * root.s

            NoSelectionMessage {
                anchors.fill: parent
                visible: root.chosenEntry === null
            }

            // One settings page per chosen view, made once with the view and
            // shown while that view is selected.
            Repeater {
                model: root.owner ? root.owner.viewModes : null
                delegate: IncubatingLoader {
                    id: loader
                    objectName: "settingsLoader"
                    readonly property var config: model.qtObject
                    width: content.width
                    height: content.height
                    active: true
                    visible: root.selectedRow === index
                    asynchronous: !visible
                    // The settings pages draw pictures: made once the setup
                    // has been shown.
                    readonly property bool wanted: root.drawn
                    property bool started: false
                    onWantedChanged: start()
                    Component.onCompleted: start()
                    function start() {
                        if (started || !wanted)
                            return;
                        started = true;
                        var type = config ? config.Type : -1;
                        if (type === BaseConfig.SouthSeparateGraphs)
                            setSource("qrc:/South/Views/SeparatePEQ/SeparateGraphsConfig.qml", { "config": config });
                        else if (type === BaseConfig.SouthUnifiedGraph)
                            setSource("qrc:/South/Views/UnifiedPEQ/UnifiedGraphConfig.qml", { "config": config });
                        else if (type === BaseConfig.SouthValuesOnly)
                            setSource("qrc:/South/Views/PEQValues/ValuesOnlyConfig.qml");
                        else if (type === BaseConfig.SouthMeters)
                            setSource("qrc:/South/Views/Meters/SouthMetersConfig.qml",
                                      { "config": config, "popupParent": root });
                        else
                            setSource("qrc:/South/NoSelectionMessage.qml");
                    }
                }
            }
        }
    }
}
