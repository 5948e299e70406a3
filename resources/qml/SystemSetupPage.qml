import QtQuick 2.5
import QtQuick.Controls 1.4 as Controls
import QtQuick.Controls.Styles 1.4 as ControlStyles
import QtQuick.Dialogs 1.2 as Dialogs
import QZQml 1.0
import "qrc:/qml"

// The window's "System" tab: help and about, the folder that stands in for
// the USB drive, and the "Online" (connection) and "Offline" (models, cards,
// expanders) tabs. While a connection needs the user, or a unit is
// connected, the page keeps to "Online" and asks the window to do the same.
// Sizes are design units of 2732 x 1959.
Rectangle {
    id: systemSetupPage
    objectName: "systemSetupPage"
    implicitWidth: 2732
    implicitHeight: 1959
    color: pageColour

    // The window's connection back end.
    property var backEnd: null
    // The window's tab now, and its width and height ratios (the tab style).
    property int windowCurrentTab: 0
    property real windowWidthRatio: wRatio
    property real windowHeightRatio: hRatio
    readonly property bool connectedStateFlag: onlineTab.item ? onlineTab.item.connectedStateFlag : false
    // The connection's keep-alives are late: the window says so where the
    // user is, without changing tabs.
    readonly property bool connectionProblemShown: onlineTab.item ? onlineTab.item.connectionProblemShown : false
    // The window is asked to show one of its tabs, or to block its tab bar.
    signal windowTabRequested(int index)
    signal windowTabBarBlocked(bool blocked)

    readonly property color pageColour: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    readonly property color selectedTabColour: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
    readonly property real wRatio: width > 0 ? width / implicitWidth : 1
    readonly property real hRatio: height > 0 ? height / implicitHeight : 1
    readonly property real fontSize: Math.max(1, 32 * Math.min(wRatio, hRatio))
    readonly property real buttonWidth: 250 * wRatio
    readonly property real buttonHeight: 80 * hRatio

    property bool connectionTabOnly: false
    property int rememberedTab: 0
    property bool restoreOriginalTab: false

    // A path too long for its line keeps its first 41 characters and the 41
    // before its last one.
    function shortenedPath(path) {
        if (path.length < 86)
            return path;
        return path.substring(0, 41) + "..." + path.substring(path.length - 42, path.length - 1);
    }

    function applicationObject() { return typeof _application !== "undefined" ? _application : null; }

    USBDriveSelector { id: usbDrive }

    Dialogs.FileDialog {
        id: folderChooser
        objectName: "folderChooser"
        title: qsTr("Select your USB drive or directory")
        selectFolder: true
        folder: usbDrive.currentDrive
        onAccepted: usbDrive.setUSBLocation(folderChooser.fileUrl)
    }

    component PageButton: ActionButton {
        width: systemSetupPage.buttonWidth
        height: systemSetupPage.buttonHeight
        textComponent.font.pixelSize: systemSetupPage.fontSize
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 40 * systemSetupPage.wRatio
        y: 30 * systemSetupPage.hRatio
        spacing: 20 * systemSetupPage.wRatio
        PageButton {
            objectName: "manualButton"
            width: 0.66 * systemSetupPage.buttonWidth
            buttonName: qsTr("Manual")
            onClicked: {
                var application = systemSetupPage.applicationObject();
                if (application)
                    application.openHelpManual();
            }
        }
        PageButton {
            objectName: "aboutButton"
            width: 0.66 * systemSetupPage.buttonWidth
            buttonName: qsTr("About")
            onClicked: {
                var application = systemSetupPage.applicationObject();
                if (application)
                    application.openAboutDialog();
            }
        }
    }

    Row {
        id: usbRow
        x: 40 * systemSetupPage.wRatio
        y: 30 * systemSetupPage.hRatio
        height: systemSetupPage.buttonHeight
        spacing: 30 * systemSetupPage.wRatio
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Current USB Drive Location:")
            color: "white"
            font.family: "Arial"
            font.pixelSize: systemSetupPage.fontSize
        }
        Text {
            textFormat: Text.PlainText
            objectName: "usbPathText"
            anchors.verticalCenter: parent.verticalCenter
            text: systemSetupPage.shortenedPath(usbDrive.currentDrivePath)
            color: "white"
            font.family: "Arial"
            font.bold: true
            font.pixelSize: systemSetupPage.fontSize
        }
        PageButton {
            objectName: "selectUSBDriveButton"
            width: 400 * systemSetupPage.wRatio
            buttonName: qsTr("Select USB Drive")
            // The folder is handed to the chooser once it is open: the file
            // dialog made at its first opening starts in the working folder,
            // whatever folder the chooser was given before.
            onClicked: {
                folderChooser.open();
                folderChooser.folder = usbDrive.currentDrive;
            }
        }
    }

    Rectangle {
        id: tabFrame
        x: 40 * systemSetupPage.wRatio
        y: usbRow.y + usbRow.height + 30 * systemSetupPage.hRatio
        width: parent.width - 2 * x
        height: parent.height - y - 40 * systemSetupPage.hRatio
        color: "transparent"
        border.color: "white"
        border.width: 1

        Controls.TabView {
            id: pageTabView
            objectName: "pageTabView"
            anchors.fill: parent
            anchors.margins: 1
            // As in the window's own tab view: the connection tab is made
            // once both tabs are in, at the size it is shown at.
            onCountChanged: if (count === 2) onlineTab.active = true
            style: ControlStyles.TabViewStyle {
                frameOverlap: 0
                tab: Item {
                    implicitWidth: (159 + 2 * 28 + (styleData.index === 1 ? 56 : 0)) * systemSetupPage.windowWidthRatio
                    implicitHeight: 89 * systemSetupPage.windowHeightRatio
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: styleData.title
                        font.family: "Arial"
                        font.pixelSize: Math.max(1, (styleData.selected ? 36 : 32) * systemSetupPage.windowWidthRatio)
                        font.bold: styleData.selected
                        color: styleData.selected ? systemSetupPage.selectedTabColour : "white"
                    }
                }
                tabBar: Rectangle { color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1) }
                frame: Rectangle { color: systemSetupPage.pageColour }
            }
            Controls.Tab {
                id: onlineTab
                title: qsTr("Online")
                // Made with the page (as the view takes its tabs, above): its
                // state machine runs whichever tab shows.
                ConnectionTab { backEnd: systemSetupPage.backEnd }
            }
            Controls.Tab {
                id: offlineTab
                title: qsTr("Offline")
                OfflineSetupPage { connectedStateFlag: systemSetupPage.connectedStateFlag }
            }
        }

        // Keeps the user on "Online" while a connection needs it.
        MultiPointTouchArea {
            objectName: "pageTabBarBlockingLayer"
            width: parent.width
            height: 89 * systemSetupPage.windowHeightRatio
            enabled: systemSetupPage.connectionTabOnly || systemSetupPage.connectedStateFlag
            mouseEnabled: true
        }
    }

    Connections {
        target: onlineTab.item
        function onRequestConnectionTabOnly(connectionTabOnly, restoreOriginalTab) {
            if (connectionTabOnly) {
                systemSetupPage.rememberedTab = systemSetupPage.windowCurrentTab;
                systemSetupPage.restoreOriginalTab = restoreOriginalTab;
                systemSetupPage.windowTabRequested(1);
                pageTabView.currentIndex = 0;
            }
            systemSetupPage.windowTabBarBlocked(connectionTabOnly);
            systemSetupPage.connectionTabOnly = connectionTabOnly;
        }
        function onConnected() {
            systemSetupPage.windowTabRequested(systemSetupPage.restoreOriginalTab ? systemSetupPage.rememberedTab : 0);
        }
    }
}
