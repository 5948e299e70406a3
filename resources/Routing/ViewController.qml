import QtQuick 2.5

// Ties an overview to its detail list: the overview writes the position, the detail
// follows it while it is not being flicked and writes its own position back
// while it is. An item without size, so that a view can hold it like any
// other part.
Item {
    visible: false
    property real position: 0
    property real largestX: 0
    // Detail width over content width: how much of the list one view shows.
    property real widthRatio: 1

    function moveTo(to) {
        position = Math.max(0, Math.min(largestX, to));
    }
}
