import QtQuick 2.0

// The input socket locations beside the tie-line matrix.
SocketTabBar {
    vertical: true
    inputs: true
    tabCount1: 6
}
