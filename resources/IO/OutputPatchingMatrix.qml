import QtQuick 2.0

// The Outputs page: sources down, output sockets across.
MatrixPage {
    pageType: 0
}
