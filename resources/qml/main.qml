import QtQuick 2.3
import QtQuick.Window 2.2
import QtQuick.Controls 1.3 as Controls
import QtQuick.Controls.Styles 1.3 as ControlStyles
import QZQml 1.0
import QZDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/QZNet"

// The editor's main window: the "Main" tab with the picture of the surface
// and the touch screen, the "System" tab, and above them the selected
// channel, the selected mix and the Home key. Sizes are design units of a
// 2732 x 2048 window, scaled to the window.
Item {
    id: mainApplicationWindow
    objectName: "mainApplicationWindow"
    implicitWidth: 2732
    implicitHeight: 2048
    focus: true
    property bool connectedStateFlag: false
    property bool connectionProblemShown: false
    readonly property real mainApplicationWindowWidthRatio: width > 0 ? width / implicitWidth : 1
    readonly property real mainApplicationWindowHeightRatio: height > 0 ? height / implicitHeight : 1
    readonly property real wRatio: mainApplicationWindowWidthRatio
    readonly property real hRatio: mainApplicationWindowHeightRatio
    readonly property color backgroundColour: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    readonly property color selectedTabColour: Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1)
    readonly property real tabBarHeight: 89 * hRatio

    // The application object is set by the program; a view without it (the
    // file loaded alone) binds nothing.
    readonly property var applicationObject: typeof _application !== "undefined" ? _application : null
    readonly property var backEnd: applicationObject ? applicationObject.surfaceQmlBackEnd : null
    Binding { target: mainApplicationWindow.applicationObject; when: mainApplicationWindow.applicationObject !== null; property: "widthScalingFactor"; value: mainApplicationWindow.mainApplicationWindowWidthRatio }
    Binding { target: mainApplicationWindow.applicationObject; when: mainApplicationWindow.applicationObject !== null; property: "heightScalingFactor"; value: mainApplicationWindow.mainApplicationWindowHeightRatio }
    // The window's own clear is the background: no rectangle of the
    // window's size is drawn under everything in every frame (Mesa draws in
    // software, each such layer a few milliseconds of a frame), so the tab
    // bar, the tabs' frame and the overview leave their background to it.
    Binding { target: mainApplicationWindow.Window.window; when: mainApplicationWindow.Window.window !== null; property: "color"; value: mainApplicationWindow.backgroundColour }

    // The text a channel box shows: the bold short type, then the name (the
    // mix box leaves the name out for the main mix).
    function channelText(channel, isMix) {
        if (!channel)
            return "";
        var type = channel.getChannelTypeShortName();
        var text = "<b>" + type + "</b> ";
        if (!(isMix && type === "Main"))
            text += markupOf(channel.name);
        return text;
    }
    // A name is the user's text: in a styled text it is shown as typed, not
    // read as markup ("<b>", "&amp;" and the like are allowed in names).
    function markupOf(name) {
        return String(name).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }
    function textColourOn(channel, boxColour) {
        if (!channel)
            return "white";
        return channel.getContrastRatio("white", boxColour) < 4.5 ? "black" : "white";
    }

    RemoteConnectionManagerInterface { id: connectionInterface }

    // Set by the application once the window's first whole frame is on the
    // screen.
    property bool firstFrameShown: false
    // The "System" tab's page is hidden at the start: it is made once the
    // first frame is on the screen, not in the window's load, unless it is
    // needed before. Opening the tab makes it at once (a Tab makes its page
    // as it shows). A connection under way (a pass started while connecting
    // to a unit) has the page take the window to the tab and block the tab
    // bar: it is made with the window, as it was. A change of the back end's
    // state makes it at once too; the page starts in the state it reads. Not
    // made yet, the back end is disconnected, where the page's state machine
    // waits for the user's "Connect" on the page itself: it misses nothing.
    function makeSystemPageIfWanted() {
        if (tabView.count === 2 && (firstFrameShown
                                    || connectionInterface.connectionState !== RemoteConnectionManagerInterface.Disconnected))
            systemTab.active = true;
    }
    onFirstFrameShownChanged: makeSystemPageIfWanted()
    Connections {
        target: connectionInterface
        function onConnectionStateChanged() { mainApplicationWindow.makeSystemPageIfWanted(); }
    }

    Controls.TabView {
        id: tabView
        objectName: "tabView"
        anchors.fill: parent
        // The system tab is made once both tabs are in the view, which has
        // then laid out its tab bar: made as its own Tab completes, its page
        // was made at no size and laid out again at each step of the view's
        // layout (five times, every text of the page and of its connection
        // tab with it).
        onCountChanged: mainApplicationWindow.makeSystemPageIfWanted()
        onCurrentIndexChanged: {
            if (currentIndex === 0 && mainTab.item)
                mainTab.item.forceActiveFocus();
        }
        style: ControlStyles.TabViewStyle {
            frameOverlap: 0
            tab: Item {
                implicitWidth: (159 + 2 * 28 + (styleData.index === 1 ? 56 : 0)) * mainApplicationWindow.wRatio
                implicitHeight: mainApplicationWindow.tabBarHeight
                Text {
                    id: tabTitle
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: styleData.title
                    font.family: "Arial"
                    font.pixelSize: Math.max(1, (32 + (styleData.selected ? 4 : 0)) * mainApplicationWindow.wRatio)
                    font.bold: styleData.selected
                    color: styleData.selected ? mainApplicationWindow.selectedTabColour : "white"
                }
                Rectangle {
                    objectName: "connectedDot"
                    visible: styleData.index === 1 && mainApplicationWindow.connectedStateFlag
                    width: parent.height / 4
                    height: width
                    radius: width / 2
                    color: "green"
                    anchors.verticalCenter: parent.verticalCenter
                    x: tabTitle.x + tabTitle.width + width / 2
                }
            }
            tabBar: Item {
                Image {
                    anchors.centerIn: parent
                    height: parent.height * 65 / 90
                    width: parent.height * 435 / 90
                    sourceSize.width: Math.max(1, width)
                    sourceSize.height: Math.max(1, height)
                    // Drawn at the size it is shown at, so without mipmaps:
                    // building them made Mesa compile its blit shaders in
                    // the first frame, about 90 ms of the start.
                    source: "qrc:/Images/PELLANOR_Logo.svg"
                }
            }
            frame: Item {}
        }
        Controls.Tab {
            id: mainTab
            title: qsTr("Main")
            OverviewTab { objectName: "overviewTab" }
        }
        Controls.Tab {
            id: systemTab
            title: qsTr("System")
            // Made after the window's first frame or when first needed
            // (makeSystemPageIfWanted): the connection page's state machine
            // must run (and may ask for this tab) before the user ever opens
            // it.
            SystemSetupPage {
                objectName: "systemSetupPage"
                backEnd: connectionInterface
                windowCurrentTab: tabView.currentIndex
                windowWidthRatio: mainApplicationWindow.wRatio
                windowHeightRatio: mainApplicationWindow.hRatio
                onConnectedStateFlagChanged: mainApplicationWindow.connectedStateFlag = connectedStateFlag
                onConnectionProblemShownChanged: mainApplicationWindow.connectionProblemShown = connectionProblemShown
                onWindowTabRequested: tabView.currentIndex = index
                onWindowTabBarBlocked: tabBarBlockingLayer.enabled = blocked
            }
        }
    }

    Repeater {
        model: [
            { label: "Sel: ", x: 2175, mix: false },
            { label: "Mix: ", x: 2500, mix: true }
        ]
        delegate: Rectangle {
            id: channelBox
            objectName: modelData.mix ? "mixBox" : "selBox"
            readonly property var channel: mainApplicationWindow.backEnd
                                           ? (modelData.mix ? mainApplicationWindow.backEnd.selectedMixChannel
                                                            : mainApplicationWindow.backEnd.selectedChannel) : null
            readonly property string fullText: mainApplicationWindow.channelText(channel, modelData.mix)
            property alias shownText: boxText.text
            visible: tabView.currentIndex === 0
            x: modelData.x * mainApplicationWindow.wRatio
            y: 15 * mainApplicationWindow.hRatio
            width: 225 * mainApplicationWindow.wRatio
            height: 60 * mainApplicationWindow.hRatio
            radius: 8 * mainApplicationWindow.wRatio
            color: channel ? channel.Colour : "grey"

            // Full text; else the name alone; else as much of the name as
            // fits, followed by "...".
            function fit() {
                boxText.text = fullText;
                if (width <= 0 || fullText.length === 0 || boxText.contentWidth <= boxText.width)
                    return;
                var kept = channel ? String(channel.name) : "";
                boxText.text = mainApplicationWindow.markupOf(kept);
                while (boxText.contentWidth > boxText.width && kept.length > 0) {
                    kept = kept.substring(0, kept.length - 1);
                    boxText.text = mainApplicationWindow.markupOf(kept) + "...";
                }
            }
            onWidthChanged: fit()
            onFullTextChanged: fit()
            Component.onCompleted: fit()

            Text {
                textFormat: Text.PlainText
                anchors.right: parent.left
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: modelData.label
                color: "gray"
                font.family: "Arial"
                font.pixelSize: boxText.font.pixelSize
            }
            Text {
                id: boxText
                objectName: "boxText"
                anchors.fill: parent
                anchors.leftMargin: 5 * mainApplicationWindow.wRatio
                anchors.rightMargin: 5 * mainApplicationWindow.wRatio
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.StyledText
                font.family: "Arial"
                font.pixelSize: Math.max(1, Math.min(36 * mainApplicationWindow.wRatio, channelBox.height))
                color: mainApplicationWindow.textColourOn(channelBox.channel, channelBox.color)
            }
        }
    }

    FactoryButton2 {
        id: homeKey
        objectName: "homeKey"
        visible: tabView.currentIndex === 0
        x: 1800 * mainApplicationWindow.wRatio
        y: 15 * mainApplicationWindow.hRatio
        height: 60 * mainApplicationWindow.hRatio
        width: (90 / 50) * height
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        buttonName: "Home"
        textComponent.font.family: "Arial"
        textComponent.font.pixelSize: Math.max(1, 28 * mainApplicationWindow.hRatio)
        driver: QtSignalSlotSwitchDriver { objectName: "driver"; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceHomeSwitchName() }
    }

    MultiPointTouchArea {
        id: tabBarBlockingLayer
        objectName: "tabBarBlockingLayer"
        width: mainApplicationWindow.width
        height: mainApplicationWindow.tabBarHeight
        enabled: false
        mouseEnabled: true
    }

    // A connection problem, on every tab: over the logo in the tab bar, where
    // neither the picture nor the touch screen covers it.
    Rectangle {
        objectName: "connectionProblemNotice"
        visible: mainApplicationWindow.connectionProblemShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 * mainApplicationWindow.hRatio
        width: 900 * mainApplicationWindow.wRatio
        height: mainApplicationWindow.tabBarHeight - 20 * mainApplicationWindow.hRatio
        radius: 8 * mainApplicationWindow.wRatio
        color: "#c0392b"
        Text {
            textFormat: Text.PlainText
            objectName: "connectionProblemNoticeText"
            anchors.centerIn: parent
            text: qsTr("Connection problem - Please wait")
            color: "white"
            font.family: "Arial"
            font.bold: true
            font.pixelSize: Math.max(1, 32 * mainApplicationWindow.wRatio)
        }
    }

    Component.onCompleted: {
        console.log("Desktop " + Screen.desktopAvailableWidth + " " + Screen.desktopAvailableHeight);
        QmlAssignmentsUtility.createControlSurfaceHomeSwitchLink();
    }
}
