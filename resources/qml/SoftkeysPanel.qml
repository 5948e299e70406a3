import QtQuick 2.3
import QtQuick.Window 2.0
import "qrc:/qml/controls"

// The 26 soft keys as a scrolling column of coloured keys. Each key presses
// its soft key of the surface on release; its colour and lit state come only
// from the surface, through the key's LED driver.
BasePanel {
    id: softkeysPanel
    implicitWidth: 196
    implicitHeight: 1090
    readonly property real w: width / implicitWidth
    readonly property real h: height / implicitHeight
    readonly property var backEnd: (typeof _application !== "undefined" && _application) ? _application.surfaceQmlBackEnd : null
    readonly property real maxButtonSizeMM: (typeof _application !== "undefined" && _application) ? _application.maxButtonSizeMM : 15
    property real maxButtonPixelWidth: 1.2 * maxButtonSizeMM * Screen.pixelDensity
    property real buttonPixelWidth: Math.min(120 * w, maxButtonPixelWidth)
    property real buttonPixelWidthHeightRatio: 90 / 50
    property real buttonPixelHeight: buttonPixelWidth / buttonPixelWidthHeightRatio
    property alias listView: softkeyList

    panelTextAlias.text: "Softkeys"
    panelTitleRectAlias.z: 2

    function pageUp() {
        if (softkeyList.atYBeginning)
            return;
        var page = softkeyList.height;
        softkeyList.contentY = softkeyList.contentY - page > 0 ? softkeyList.contentY - page : 0;
    }
    function pageDown() {
        if (softkeyList.atYEnd)
            return;
        var page = softkeyList.height;
        softkeyList.contentY = softkeyList.contentY + page < softkeyList.contentHeight - page
                ? softkeyList.contentY + page : softkeyList.contentHeight - page;
    }

    ListView {
        id: softkeyList
        objectName: "softkeyList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110 * softkeysPanel.h
        width: softkeysPanel.buttonPixelWidth
        height: 920 * softkeysPanel.h
        spacing: (26 / 90) * softkeysPanel.buttonPixelWidth
        model: softkeysPanel.backEnd ? softkeysPanel.backEnd.softkeySwitchDriverList : null
        cacheBuffer: Math.max(0, count * (softkeysPanel.buttonPixelHeight + spacing))
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        delegate: FactoryButton2 {
            id: softkey
            readonly property var ledDriver: softkeysPanel.backEnd ? softkeysPanel.backEnd.softkeyLedDriverList.get(index) : null
            readonly property int colour: ledDriver ? ledDriver.integerValue : 0
            width: softkeysPanel.buttonPixelWidth
            height: softkeysPanel.buttonPixelHeight
            driver: qtObject
            latching: false
            nonLatchingActivateOnRelease: true
            on: colour > 0
            styleText: "BUTTON_EDITOR_RGB_RECT_BUTTON **" + colour + "**"
            buttonName: index + 1
            textComponent.font.family: "Arial"
            textComponent.font.pixelSize: Math.max(1, (32 / 90) * softkeysPanel.buttonPixelWidth)
        }
    }

    // Panel-coloured covers above and below the list hide keys scrolled out of
    // it without clipping them.
    Rectangle {
        y: softkeysPanel.radius
        width: softkeysPanel.width - 2
        x: 1
        height: Math.max(0, softkeyList.y - y)
        color: softkeysPanel.fillColour
        z: 1
    }
    Rectangle {
        y: softkeyList.y + softkeyList.height
        x: 1
        width: softkeysPanel.width - 2
        height: softkeysPanel.buttonPixelHeight
        color: softkeysPanel.fillColour
        z: 1
    }
    Rectangle {
        y: softkeyList.y + softkeyList.height + softkeysPanel.buttonPixelHeight
        width: softkeysPanel.width
        height: 1
        color: softkeysPanel.borderColour
        z: 1
    }

    Image {
        id: upArrow
        objectName: "upArrow"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60 * softkeysPanel.h
        width: softkeysPanel.buttonPixelWidth / 2
        height: softkeysPanel.buttonPixelHeight / 2
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/EDITOR_ARROW_UP " + (softkeyList.atYBeginning ? "" : "ENABLED")
        MouseArea {
            anchors.centerIn: parent
            width: 50 * softkeysPanel.w
            height: 50 * softkeysPanel.h
            onPressed: softkeysPanel.pageUp()
        }
    }
    Image {
        id: downArrow
        objectName: "downArrow"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: softkeysPanel.height - 10 * softkeysPanel.h - height
        width: softkeysPanel.buttonPixelWidth / 2
        height: softkeysPanel.buttonPixelHeight / 2
        sourceSize.width: Math.max(1, width)
        sourceSize.height: Math.max(1, height)
        source: "image://graphicsfactory/EDITOR_ARROW_DOWN " + (softkeyList.atYEnd ? "" : "ENABLED")
        MouseArea {
            anchors.centerIn: parent
            width: 50 * softkeysPanel.w
            height: 50 * softkeysPanel.h
            onPressed: softkeysPanel.pageDown()
        }
    }
}
