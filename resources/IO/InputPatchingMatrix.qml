import QtQuick 2.0

// The Inputs page: channel inputs down, input sockets across.
MatrixPage {
    pageType: 1
}
