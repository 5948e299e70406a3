import QtQuick 2.3

// A list of texts as wide as its widest text allows and as high as all of
// them; a touched text is reported by `selected`.
ListView {
    id: listBox
    property real scaleFactor: 1.0
    // The widest text of the items made so far.
    property real widestItem: 0

    signal selected(int index)

    function noteItemWidth(itemWidth) {
        if (itemWidth > widestItem)
            widestItem = itemWidth;
    }

    width: widestItem + 45 * scaleFactor
    height: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onModelChanged: widestItem = 0

    delegate: ListItem {
        itemDescription: modelData
        listView: listBox
        itemIndex: index
        scaleFactor: listBox.scaleFactor
        onMinimumWidthChanged: listBox.noteItemWidth(minimumWidth)
        Component.onCompleted: listBox.noteItemWidth(minimumWidth)
    }
}
