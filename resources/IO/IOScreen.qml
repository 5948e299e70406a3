import QtQuick 2.0
import QtQuick.Controls 1.2
import QZItems 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml"

// The I/O patching screen: the title, the Outputs / Inputs / Tie Lines tabs,
// one page per tab (all three built at once, the hidden ones in the
// background, so switching only shows and hides them) and the bar of the
// assign mode at the bottom. The pages are built once the widget sets "_load"
// (when it is first shown; a host without "_load" builds them at once). Every
// page is unloaded when the widget clears "_config".
Item {
    id: ioRoot
    objectName: "ioRoot"
    focus: true
    width: 100
    height: 62

    readonly property var config: typeof _config !== "undefined" ? _config : null
    readonly property bool pagesWanted: typeof _load === "undefined" || _load
    readonly property bool editor: typeof _editor !== "undefined" && _editor
    readonly property int cellSize: typeof _ioCellSize !== "undefined" ? _ioCellSize : 50
    readonly property real s: _screenScalingFactor
    readonly property real fs: _fontScalingFactor
    property bool shiftPressed: false
    readonly property bool assignMode: leftPatch.pressed || rightPatch.pressed || (editor && shiftPressed)
    readonly property bool assignModeOn: !!config && config.AssignMode
    readonly property bool fullScreenOn: !!config && config.fullScreen
    readonly property int currentTab: mainTabs.currentTabId

    function havePermission() {
        var loaders = [outputPage, inputPage, tieLinePage];
        if (currentTab < 0 || currentTab > 2)
            return false;
        var loader = loaders[currentTab];
        return loader.active && !!loader.item && loader.item.havePermission;
    }

    Keys.onPressed: {
        if (event.modifiers & Qt.ShiftModifier) {
            shiftPressed = true;
            event.accepted = true;
        }
        if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && visible && editor
                && typeof _application !== "undefined" && _application && _application.surfaceQmlBackEnd) {
            if (event.key === Qt.Key_Tab)
                _application.surfaceQmlBackEnd.tabPressed();
            else
                _application.surfaceQmlBackEnd.backTabPressed();
            event.accepted = true;
        }
    }
    Keys.onReleased: {
        if (!(event.modifiers & Qt.ShiftModifier)) {
            shiftPressed = false;
            event.accepted = true;
        }
    }

    Image {
        objectName: "ioBackground"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1024 * ioRoot.s
        height: 768 * ioRoot.s
        // Decoding never enlarges a picture: from a factor of 1 up, the size
        // asked would decode the same pixels, only under a cache key of their
        // own beside the other screens' copy of the same background. Below
        // 1 it decodes the picture smaller, as drawn.
        sourceSize: ioRoot.s < 1 ? Qt.size(width, height) : undefined
        source: ioRoot.fullScreenOn ? "qrc:/Backgrounds/Background_Full.png" : "qrc:/Backgrounds/Background01.png"
    }

    Image {
        id: title
        objectName: "ioTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        width: 115 * ioRoot.s
        height: 36 * ioRoot.s
        sourceSize.width: width
        sourceSize.height: height
        source: "image://graphicsfactory/TAB_TITLE"
        Text {
            objectName: "ioTitleText"
            anchors.fill: parent
            text: "I/O"
            color: "black"
            font.family: "Arial"
            font.pixelSize: Math.max(1, 20 * ioRoot.fs)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    TabBar {
        id: mainTabs
        objectName: "ioMainTabs"
        anchors.top: parent.top
        anchors.topMargin: 1 * ioRoot.s
        anchors.left: title.right
        anchors.leftMargin: 16 * ioRoot.s
        scaleFactor: ioRoot.s
        tabHeight: 36 * ioRoot.s
        tabNameList: [qsTr("Outputs"), qsTr("Inputs"), qsTr("Tie Lines")]
        tabDataList: [0, 1, 2]
        currentTabId: 0
        onCurrentTabIdChanged: if (ioRoot.config) ioRoot.config.inputOutputTabChanged(currentTabId)
    }

    Panel {
        id: panel
        style: "TRANSPARENT"
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            id: pages
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: assignBar.top
            anchors.margins: 9 * ioRoot.s

            IncubatingLoader {
                id: outputPage
                objectName: "ioOutputPage"
                anchors.fill: parent
                active: !!ioRoot.config && ioRoot.pagesWanted
                visible: ioRoot.currentTab === 0
                asynchronous: !visible
                onVisibleChanged: if (visible) active = Qt.binding(function() { return !!ioRoot.config && ioRoot.pagesWanted; })
                sourceComponent: Component { OutputPatchingMatrix { popupParent: ioRoot } }
            }
            IncubatingLoader {
                id: inputPage
                objectName: "ioInputPage"
                anchors.fill: parent
                active: !!ioRoot.config && ioRoot.pagesWanted
                visible: ioRoot.currentTab === 1
                asynchronous: !visible
                onVisibleChanged: if (visible) active = Qt.binding(function() { return !!ioRoot.config && ioRoot.pagesWanted; })
                sourceComponent: Component { InputPatchingMatrix { popupParent: ioRoot } }
            }
            IncubatingLoader {
                id: tieLinePage
                objectName: "ioTieLinePage"
                anchors.fill: parent
                active: !!ioRoot.config && ioRoot.pagesWanted
                visible: ioRoot.currentTab === 2
                asynchronous: !visible
                onVisibleChanged: if (visible) active = Qt.binding(function() { return !!ioRoot.config && ioRoot.pagesWanted; })
                sourceComponent: Component { TieLinePatchingMatrix { popupParent: ioRoot } }
            }
        }

        Rectangle {
            id: assignBar
            objectName: "ioAssignBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "#A0000000"
            readonly property bool permitted: ioRoot.havePermission()
            height: (ioRoot.assignModeOn || !permitted) ? leftPatch.height + 8 : 0
            clip: true
            Behavior on height { SmoothedAnimation { duration: 300 } }

            FactoryButton {
                id: leftPatch
                objectName: "ioLeftPatchButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 4 * ioRoot.s
                width: 70 * ioRoot.s
                height: 40 * ioRoot.s
                text: "Patch"
                style: "MOMENTARY_GREEN"
                visible: ioRoot.assignModeOn && assignBar.permitted
            }
            FactoryButton {
                id: rightPatch
                objectName: "ioRightPatchButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 4 * ioRoot.s
                width: 70 * ioRoot.s
                height: 40 * ioRoot.s
                text: qsTr("Patch")
                style: "MOMENTARY_GREEN"
                visible: ioRoot.assignModeOn && assignBar.permitted
            }
            Text {
                objectName: "ioModeText"
                anchors.centerIn: parent
                visible: ioRoot.assignModeOn && assignBar.permitted
                text: ioRoot.assignMode ? qsTr("Patch mode")
                                        : (ioRoot.editor ? qsTr("Navigate mode: Hold Shift for Patch Mode")
                                                         : qsTr("Navigate mode"))
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * ioRoot.fs)
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                textFormat: Text.PlainText
            }
            Text {
                objectName: "ioViewOnlyText"
                anchors.centerIn: parent
                visible: !assignBar.permitted
                text: qsTr("You do not have permission to edit these controls. View only")
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * ioRoot.fs)
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                textFormat: Text.PlainText
            }
        }
    }
}
