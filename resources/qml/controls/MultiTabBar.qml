import QtQuick 2.3

// A row of tabs any number of which may be active: a pressed tab only asks,
// through `tabPressed`, to change; its owner answers with `tabChange`.
Item {
    id: bar
    property var tabNameList: []
    property var tabDataList: []
    property alias tabBar: repeater
    property bool vertical: false
    property bool reverseOrder: false
    property string tabStyle: "FREE"
    property int tabCount: tabDataList.length
    property real scaleFactor: 1.0

    signal tabPressed(int tabId, bool active)
    signal tabChange(int tabId, bool active)

    onTabChange: {
        for (var i = 0; i < repeater.count; ++i) {
            var tab = repeater.itemAt(i);
            if (tab && tab.tabId === tabId)
                tab.active = active;
        }
    }

    width: vertical ? row.height : row.width
    height: vertical ? row.width : row.height

    Row {
        id: row
        // Upright bars turn about their top-left corner and come down by their length.
        rotation: bar.vertical ? -90 : 0
        transformOrigin: Item.TopLeft
        y: bar.vertical ? width : 0
        Repeater {
            id: repeater
            model: bar.reverseOrder ? bar.tabNameList.slice().reverse() : bar.tabNameList
            delegate: Tab {
                readonly property int listIndex: bar.reverseOrder ? bar.tabNameList.length - 1 - index : index
                objectName: "tab_" + modelData
                tabName: modelData
                tabId: listIndex < bar.tabDataList.length ? bar.tabDataList[listIndex] : 0
                style: bar.tabStyle
                resizeToFit: true
                margin: 4 * bar.scaleFactor
                scaleFactor: bar.scaleFactor
                active: listIndex === 0
                onClicked: bar.tabPressed(tabId, !active)
            }
        }
    }
}
