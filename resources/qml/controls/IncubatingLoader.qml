import QtQuick 2.15

// A loader that may make its item in slices, off the interface's way. Rows of
// a list or view that is made again lose their context at once and their
// items only later: an item still being made would go on in a context that is
// gone, and be given up with a message. Going, it stops the making first.
Loader {
    Component.onDestruction: active = false
}
