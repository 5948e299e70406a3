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

    width: row.width
    height: row.height

    Row {
        id: row
        spacing: 6 * bar.scaleFactor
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
