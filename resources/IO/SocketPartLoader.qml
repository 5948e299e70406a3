import QtQuick 2.0

// A part of a socket popup that comes and goes with what the socket has. Left
// unsized a Loader takes its item's size but keeps it once the item has gone,
// so a popup that grows to hold its parts stayed as tall as controls it no
// longer held. This one is as tall as its item and of no height, and hidden
// from rows, while it holds none.
Loader {
    visible: !!item
    height: item ? item.implicitHeight : 0
}
