import QtQuick 2.3

// A row of tabs, one per name; the pressed tab becomes the current one.
Item {
    id: bar
    property real scaleFactor: 1.0
    property alias tabNameList: repeater.model
    property var tabDataList: []
    property alias tabBar: repeater
    property bool vertical: false
    property string tabStyle: ""
    property int currentTabId: 0
    property real tabHeight: 40 * scaleFactor

    signal tabPressed(int tabId)

    width: vertical ? row.height : row.width
    height: vertical ? row.width : row.height

    Row {
        id: row
        spacing: 6 * bar.scaleFactor
        // Upright bars turn about their top-left corner and come down by their length.
        rotation: bar.vertical ? -90 : 0
        transformOrigin: Item.TopLeft
        y: bar.vertical ? width : 0
        Repeater {
            id: repeater
            model: []
            delegate: Tab {
                objectName: "tab_" + modelData
                tabName: modelData
                tabId: index < bar.tabDataList.length ? bar.tabDataList[index] : 0
                height: bar.tabHeight
                style: bar.tabStyle
                resizeToFit: true
                scaleFactor: bar.scaleFactor
                active: tabId === bar.currentTabId
                onClicked: {
                    bar.tabPressed(tabId);
                    bar.currentTabId = tabId;
                }
            }
        }
    }
}
