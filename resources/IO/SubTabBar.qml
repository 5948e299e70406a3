import QtQuick 2.0

// The socket locations above a matrix.
SocketTabBar {
    vertical: false
    tabCount1: 7
}
